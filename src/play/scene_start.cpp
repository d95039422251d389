/*
 * Brings up the play scene for one mode: stored settings are read, the display is built on them,
 * and the spin and lamp timers start. setPlaymode is the way in and hands the building to
 * makeInitGuiRazov, which either puts back the last tiles of an interrupted game or opens a new
 * one. Both paths place the reels through SET_DEME. eventBackZukan later picks up the bonus state
 * from the store and restarts its music if needed.
 */
#include "play/vesko_play.h"

#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_keyboard.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/store.h"

float VeskoPlay::SpinStarterInterval(int mode) { return RulesOf(mode).spinStarterInterval; }

float VeskoPlay::LampFeederInterval(int mode) { return RulesOf(mode).lampFeederInterval; }

void VeskoPlay::setPlaymode(int mode, int option) {
  pv::Log("VeskoPlay::setPlaymode(%d, %d)", mode, option);
  ALREADY_POP_FLG = 0;
  // Set before the stored settings are read, because the full-auto switch is copied into this
  // mode's slot.
  DIN_GAME_MODE = mode;
  USER_DEFAULT = pv::KeyValueStore::getInstance();
  MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ();
  READ_AUDIO_REAL_DATA();
  POPSCENE_END_FLG = 0;
  LAST_SAVE_TIME = pv::Director::getInstance()->getTotalTime();
  SYS_RENEW_INIT_ALL_DATA(DIN_GAME_MODE);
  makeInitGuiRazov();
  initTouchSetting();
  EnableDisplay();
  // Cleared every frame; a plain full-window node until the engine offers a render target.
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  OFF_SCREEN_RT = pv::Node::create();
  OFF_SCREEN_RT->setContentSize(
      pv::Size(static_cast<float>(static_cast<int>(win.width)), static_cast<float>(static_cast<int>(win.height))));
  OFF_SCREEN_RT->setPosition(win.width / 2, win.height / 2);
  addChild(OFF_SCREEN_RT);
  // The renderer draws in order without a depth buffer: there is no depth test to switch off.
  scheduleUpdate();
  pv::EventListenerKeyboard* keys = pv::EventListenerKeyboard::create();
  // The lambda holds a bare this pointer, so the listener must not outlive the scene object.
  keys->onKeyReleased = [this](pv::KeyCode key, pv::Event* event) { onKeyReleased(key, event); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  pv::Log("VeskoPlay::setPlaymode() end");
}

void VeskoPlay::MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ() {
  pv::KeyValueStore& s = store();
  AudioSettings::Read(s).ApplyTo(*this);
  vib_on_flg = StoredKeys::readInt(s, StoreKey::vib_on_flg);
  // Used as a picture-name suffix: only 1..4 may reach the pictures.
  setting_lang_type = LanguageTypeOf(StoredKeys::readInt(s, StoreKey::setting_lang_type));
  ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = StoredKeys::readInt(s, StoreKey::ALREADY_TAP_BIG_GRAPH_CHANGE_FLG);
  SWITCH_ON_FULL_AUTO_FLG = StoredKeys::readInt(s, StoreKey::SWITCH_ON_FULL_AUTO_FLG);
  // One stored switch serves all modes; here it is copied to the current mode's slot and the other
  // slots are left alone.
  FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] = SWITCH_ON_FULL_AUTO_FLG;
  pv::Log("VeskoPlay::MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ() sound=%d bgm=%d vib=%d lang=%d full_auto=%d", sound_on_flg,
          bgm_on_flg, vib_on_flg, setting_lang_type, SWITCH_ON_FULL_AUTO_FLG);
}

void VeskoPlay::READ_AUDIO_REAL_DATA() {
  AudioSettings::Read(store()).ApplyTo(*this);
  pv::Log("VeskoPlay::READ_AUDIO_REAL_DATA() BGM %d (%1.1f) SE %d (%1.1f)", BGM_VOLUME_LVL, BGM_VOLUME, SE_VOLUME_LVL,
          SE_VOLUME);
}

int VeskoPlay::GET_ASPECT_4_3() {
  // The ratio is taken in single precision, as the window size is, and compared in double.
  float ratio = WIN_SIZE.width > 0 ? WIN_SIZE.height / WIN_SIZE.width : 0.0f;
  double r = ratio;
  // A 768 x 1024 window has ratio 1.333 and gives 1, 640 x 960 has 1.5 and gives 2, and 1080 x
  // 1920 has 1.778 and gives 0. A width of zero makes the ratio 0, which also gives 1.
  if (r < 1.35) return 1;
  if (r < 1.52) return 2;
  return 0;
}

void VeskoPlay::makeInitGuiRazov() {
  pv::Log("VeskoPlay::makeInitGuiRazov() start");
  WIN_SIZE = pv::Director::getInstance()->getVisibleSize();
  FLG_4_3 = GET_ASPECT_4_3();
  // The catalogue must exist before READ_ALL_SONG_OPEN_FLG, which asks it for the number of songs.
  // Its song names depend on the language type, so the settings must have been read by now.
  CONTENT_DATA = std::make_unique<Vesko_Data>();
  CONTENT_DATA->Init_Name_Array_SONG_ALL(0, setting_lang_type);
  CONTENT_DATA->Init_Name_Array_UKIYOE();
  READ_ALL_SONG_OPEN_FLG();
  NOW_ON_BONUS_FLG = 0;
  // The stored flag is cleared along with the member because eventBackZukan reads it back from the
  // store; a 1 left from an earlier run would restart bonus music.
  StoredKeys::writeInt(store(), StoreKey::NOW_ON_BONUS_FLG, 0);
  store().flush();
  INIT_MJ_PARAMETER();
  MakeBannerBG();
  MakeTopBtnAll_RAZOV();
  MakeBaseDigitMJ();
  MakeTopArea_BASE_BG();
  MakeBack_Ground_MJ();
  Make_Reach_LAMP();
  SYS_INIT_DISP_ALL(DIN_GAME_MODE);
  MakeDotBorderSc();
  MakeCoffreeBtn();
  const int m = ModeSlot(DIN_GAME_MODE);
  if (CHUDAN_FLG_MJ[m] == 1) {
    pv::Log("VeskoPlay::makeInitGuiRazov() resumed game");
    // SET_DEME expects middle-row tiles, hence index 1 of each reel's last result.
    SET_DEME(LAST_DEME[0][1], LAST_DEME[1][1], LAST_DEME[2][1]);
  } else {
    pv::Log("VeskoPlay::makeInitGuiRazov() new game");
    GAME_OPENING_BGM();
    SET_DEME(14, 15, 16);
    MakeOpeningDotSc();
  }
  // Cleared once it has been used, so the resume applies to a single start.
  CHUDAN_FLG_MJ[m] = 0;
  MAKE_SLUMP_GRAPH();
  DRAW_SLUMP_GRAPH();
  const float spin = SpinStarterInterval(DIN_GAME_MODE);
  const float lamp = LampFeederInterval(DIN_GAME_MODE);
  // The timers are set up last, after the reels, lamps and graph that the game logic works with.
  schedule([this](float dt) { MainLogicRAZOV_MJ(dt); }, spin, "MainLogicRAZOV_MJ");
  schedule([this](float dt) { LOOP_COUNTUP_LANP_IF_ON(dt); }, lamp, "LOOP_COUNTUP_LANP_IF_ON");
  pv::Log("VeskoPlay::makeInitGuiRazov() timers: spin starter %.2f s, lamp feeder %.2f s", spin, lamp);
}

void VeskoPlay::eventBackZukan(pv::EventCustom* event) {
  PUSH_ZUKAN_GO_NOW_FLG = 0;
  NOW_ON_BONUS_FLG = StoredKeys::readInt(store(), StoreKey::NOW_ON_BONUS_FLG);
  if (NOW_ON_BONUS_FLG == 1) {
    // Read as stored: the restart itself refuses a number outside the song table.
    BONUS_BGM_RESTART(store().getIntegerForKey(StoredKeys::name(StoreKey::PLAYING_BGM_NO).c_str(), 0));
    pv::Log("VeskoPlay::eventBackZukan() Zukan_End_Razov: back during a bonus");
  } else {
    pv::Log("VeskoPlay::eventBackZukan() Zukan_End_Razov: no music to restart");
  }
  // Runs whether or not music was restarted.
  pv::Director::getInstance()->purgeCachedData();
}
