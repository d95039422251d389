#include "title/vesko_top.h"

#include "app/audio_manager.h"
#include "app/enemy_sprite.h"
#include "app/net_launcher.h"
#include "common/play_mode.h"
#include "common/stored_keys.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_keyboard.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "platform/touch.h"
#include "platform/transition_fade.h"
#include "play/vesko_play.h"

namespace {

// Levels 0..3 as the settings window offers them; anything else plays at full volume.
float VolumeOf(int level) {
  switch (level) {
    case 0: return 0.0f;
    case 1: return 0.2f;
    case 2: return 0.5f;
    case 3: return 0.8f;
    default: return 1.0f;
  }
}

bool AllSet(const int* flags, int n) {
  for (int i = 0; i < n; ++i)
    if (flags[i] != 1) return false;
  return true;
}

}  // namespace

pv::Scene* Vesko_Top::createScene() {
  pv::Scene* scene = pv::Scene::create();
  Vesko_Top* layer = Vesko_Top::create();
  if (layer) scene->addChild(layer, 0);
  return scene;
}

Vesko_Top* Vesko_Top::create() {
  Vesko_Top* layer = new Vesko_Top();
  return pv::FinishCreate(layer, layer->init());
}

Vesko_Top::~Vesko_Top() {
  pv::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(VeskoPlay::kGameEndEvent);
}

pv::KeyValueStore& Vesko_Top::store() {
  return USER_DEFAULT ? *USER_DEFAULT : *pv::KeyValueStore::getInstance();
}

bool Vesko_Top::init() {
  if (!pv::Layer::init()) return false;
  pv::Log("Vesko_Top::init() start");
  USER_DEFAULT = pv::KeyValueStore::getInstance();
  SWITCH_ON_FULL_AUTO_FLG = StoredKeys::readInt(store(), StoreKey::SWITCH_ON_FULL_AUTO_FLG);
  SET_INIT_SETTING();
  SET_AUDIO_SETTING();
  READ_SETTING_DATA();
  NOW_DSP_APL_FIN_FLG = 0;
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
  NOW_ALLREADDY_GAME_START_FLG = 0;
  WIN_OPEN_FLG = 0;
  READ_GAME_MODE_LOCK();
  DisableDisplay();
  SET_EFF_TEXTURE();
  makeInitGuiRazov_MJ();
  OPENING_START_AniMation();
  initTouchSetting();
  PlayBGM_MJ_Sound();
  for (int mode = 0; mode <= 4; ++mode)
    pv::Log("P%d_%06d", mode, StoredKeys::readInt(store(), StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, mode));
  pv::EventListenerKeyboard* keys = pv::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](pv::KeyCode key, pv::Event* event) { onKeyReleased(key, event); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  pv::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      VeskoPlay::kGameEndEvent, [this](pv::EventCustom* event) { eventHandlerEnd(event); });
  pv::Log("Vesko_Top::init() end");
  return true;
}

void Vesko_Top::SET_INIT_SETTING() { pv::Log("Vesko_Top::SET_INIT_SETTING()"); }

void Vesko_Top::SET_AUDIO_SETTING() {
  pv::KeyValueStore& s = store();
  sound_on_flg = StoredKeys::readInt(s, StoreKey::sound_on_flg);
  bgm_on_flg = StoredKeys::readInt(s, StoreKey::bgm_on_flg);
  if (StoredKeys::readInt(s, StoreKey::TMP_VER_UP_VOL_FLG) == 0) {
    // Once per installation: whatever levels an older version stored become 2 and 4.
    StoredKeys::writeInt(s, StoreKey::BGM_VOLUME_LVL, 2);
    StoredKeys::writeInt(s, StoreKey::SE_VOLUME_LVL, 4);
    StoredKeys::writeInt(s, StoreKey::TMP_VER_UP_VOL_FLG, 1);
    s.flush();
    pv::Log("Vesko_Top::SET_AUDIO_SETTING() volume levels set to 2 and 4 once");
  }
  BGM_VOLUME_LVL = StoredKeys::readInt(s, StoreKey::BGM_VOLUME_LVL);
  SE_VOLUME_LVL = StoredKeys::readInt(s, StoreKey::SE_VOLUME_LVL);
  SET_AUDIO_REAL_DATA();
}

void Vesko_Top::SET_AUDIO_REAL_DATA() {
  BGM_VOLUME = VolumeOf(BGM_VOLUME_LVL);
  SE_VOLUME = VolumeOf(SE_VOLUME_LVL);
  bgm_on_flg = BGM_VOLUME_LVL != 0 ? 1 : 0;
  sound_on_flg = SE_VOLUME_LVL != 0 ? 1 : 0;
  pv::KeyValueStore& s = store();
  StoredKeys::writeInt(s, StoreKey::BGM_VOLUME_LVL, BGM_VOLUME_LVL);
  StoredKeys::writeInt(s, StoreKey::SE_VOLUME_LVL, SE_VOLUME_LVL);
  StoredKeys::writeInt(s, StoreKey::sound_on_flg, sound_on_flg);
  StoredKeys::writeInt(s, StoreKey::bgm_on_flg, bgm_on_flg);
  s.flush();
  pv::Log("Vesko_Top::SET_AUDIO_REAL_DATA() BGM %d (%1.1f) SE %d (%1.1f)", BGM_VOLUME_LVL, BGM_VOLUME,
          SE_VOLUME_LVL, SE_VOLUME);
}

void Vesko_Top::READ_SETTING_DATA() {
  pv::KeyValueStore& s = store();
  vib_on_flg = StoredKeys::readInt(s, StoreKey::vib_on_flg);
  int device = NetLauncher::get_Language_type_Android();
  // A failed look-up gives 0; every language choice reads such a value as simplified Chinese, and
  // the pictures named after the language must exist, so only 1..4 is ever stored.
  setting_lang_type = LanguageTypeOf(device);
  StoredKeys::writeInt(s, StoreKey::setting_lang_type, setting_lang_type);
  s.flush();
  pv::Log("Vesko_Top::READ_SETTING_DATA() vib=%d device language=%d stored=%d", vib_on_flg, device,
          setting_lang_type);
}

void Vesko_Top::READ_GAME_MODE_LOCK() {
  pv::KeyValueStore& s = store();
  CollectionFlags::READ_ALL_GACHA_FLG(s);
  MODE_5_SHORT_LOCK = StoredKeys::readInt(s, StoreKey::MODE_5_SHORT_LOCK);
  struct Unlock {
    int* lock;
    StoreKey key;
    bool open;
    const char* name;
  };
  const Unlock unlocks[] = {
      {&MODE_1_PIN_LOCK, StoreKey::MODE_1_PIN_LOCK, AllSet(SYS_G_GACHA_PIN_OPEN_FLG, 9), "MODE_1_PIN_LOCK"},
      {&MODE_2_MAN_LOCK, StoreKey::MODE_2_MAN_LOCK, AllSet(SYS_G_GACHA_MAN_OPEN_FLG, 9), "MODE_2_MAN_LOCK"},
      {&MODE_3_SOU_LOCK, StoreKey::MODE_3_SOU_LOCK, AllSet(SYS_G_GACHA_SOU_OPEN_FLG, 9), "MODE_3_SOU_LOCK"},
      {&MODE_4_JI_HAI_LOCK, StoreKey::MODE_4_JI_HAI_LOCK, AllSet(SYS_G_GACHA_JIHAI_OPEN_FLG, 7),
       "MODE_4_JI_HAI_LOCK"},
      {&MODE_5_SHORT_LOCK, StoreKey::MODE_5_SHORT_LOCK,
       StoredKeys::readInt(s, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, PLAY_MODE_ENTAME) > 0, "MODE_5_SHORT_LOCK"},
  };
  for (const Unlock& u : unlocks) {
    if (*u.lock == 0 || !u.open) continue;
    *u.lock = 0;
    StoredKeys::writeInt(s, u.key, 0);
    s.flush();
    // The notice and the review request of a new unlock come with the title's windows.
    pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() %s opened", u.name);
  }
  pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() locks %d %d %d %d %d", MODE_1_PIN_LOCK, MODE_2_MAN_LOCK,
          MODE_3_SOU_LOCK, MODE_4_JI_HAI_LOCK, MODE_5_SHORT_LOCK);
}

void Vesko_Top::CHANGE_AHDL_IMG_FLG() {
  SWITCH_ON_FULL_AUTO_FLG = SWITCH_ON_FULL_AUTO_FLG == 1 ? 0 : 1;
  StoredKeys::writeInt(store(), StoreKey::SWITCH_ON_FULL_AUTO_FLG, SWITCH_ON_FULL_AUTO_FLG);
  store().flush();
}

void Vesko_Top::CHANGE_VIB_IMG_FLG() {
  vib_on_flg = vib_on_flg == 1 ? 0 : 1;
  StoredKeys::writeInt(store(), StoreKey::vib_on_flg, vib_on_flg);
  store().flush();
}

void Vesko_Top::CHG_MODE_RESULT_DATA(int mode) {
  pv::KeyValueStore& s = store();
  int m = ModeSlot(mode);
  // The records window's texts come with the window; the values are read as it will show them.
  pv::Log("Vesko_Top::CHG_MODE_RESULT_DATA(%d) played=%d max=%d atari=%d horyu=%d best0=%d", mode,
          StoredKeys::readInt(s, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, m),
          StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_SADAMA, m),
          StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_ATARI, m),
          StoredKeys::readInt(s, StoreKey::SYS_P_DATA_MAX_HORYU, m),
          StoredKeys::readInt(s, StoreKey::SYS_P_DATA_SADAMA_BEST, m, 0));
}

void Vesko_Top::DATA_CLOSE_BTN_TOUCH_UP() {
  StoredKeys::writeInt(store(), StoreKey::DSP_PLAY_DATA_MODE, DSP_PLAY_DATA_MODE);
  store().flush();
}

void Vesko_Top::DSP_DATA_WINDOW() {
  DSP_PLAY_DATA_MODE = ModeSlot(StoredKeys::readInt(store(), StoreKey::DSP_PLAY_DATA_MODE));
  if (!IsPlayMode(DSP_PLAY_DATA_MODE)) DSP_PLAY_DATA_MODE = 0;
  CHG_MODE_RESULT_DATA(DSP_PLAY_DATA_MODE);
}

void Vesko_Top::EnableDisplay() { DISP_ENABLE_FLG = 1; }
void Vesko_Top::DisableDisplay() { DISP_ENABLE_FLG = 0; }

void Vesko_Top::SET_EFF_TEXTURE() { pv::Log("Vesko_Top::SET_EFF_TEXTURE() comes with the particles"); }

void Vesko_Top::makeInitGuiRazov_MJ() {
  WIN_SIZE = pv::Director::getInstance()->getVisibleSize();
  float w = WIN_SIZE.width, h = WIN_SIZE.height;
  if (pv::Sprite* back = pv::Sprite::create("MJ_BG_INAZUMA_FADE_BLUE_2.png")) {
    back->setPosition(w / 2, h / 2);
    back->setScale(w / 640, h / 1136);
    addChild(back, 1, 1);
  }
  EnemySprite* start = EnemySprite::create("START_BTN.png");
  if (start) {
    float s = w / 640;
    start->setScale(s);
    start->setPosition(w / 2, h * 0.2f);
    start->setRealSize(300 * s, 100 * s);
    addChild(start, kStartBtnTag, kStartBtnTag);
  }
}

void Vesko_Top::OPENING_START_AniMation() {
  // START is in 5 s after the opening starts; touch waits for it.
  scheduleOnce([this](float) { EnableDisplay(); }, 5.0f, "OPENING_START");
}

void Vesko_Top::OPENING_STOP_AniMation() { unschedule("OPENING_START"); }

void Vesko_Top::initTouchSetting() {
  pv::EventListenerTouchOneByOne* touch = pv::EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](pv::Touch* t, pv::Event* e) { return onTouchBegan(t, e); };
  touch->onTouchMoved = [this](pv::Touch* t, pv::Event* e) { onTouchMoved(t, e); };
  touch->onTouchEnded = [this](pv::Touch* t, pv::Event* e) { onTouchEnded(t, e); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
}

bool Vesko_Top::onTouchBegan(pv::Touch* touch, pv::Event* event) { return true; }

void Vesko_Top::onTouchMoved(pv::Touch* touch, pv::Event* event) {}

void Vesko_Top::onTouchEnded(pv::Touch* touch, pv::Event* event) {
  if (DISP_ENABLE_FLG == 0) return;
  auto* start = dynamic_cast<EnemySprite*>(getChildByTag(kStartBtnTag));
  // The start window with its mode buttons comes with the full title; START plays the
  // entertainment mode, which is never locked.
  if (start && start->isTouchPoint(touch->getLocation())) START_GAME_MODE(PLAY_MODE_ENTAME);
}

void Vesko_Top::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  if (NOW_ALLREADDY_GAME_START_FLG == 1) return;
  if (key != pv::KeyCode::BACK) return;
  pv::Log("Vesko_Top::onKeyReleased() back key; the app-exit dialog comes with the title's windows");
}

void Vesko_Top::eventHandlerEnd(pv::EventCustom* event) {
  pv::Log("Vesko_Top::eventHandlerEnd() back from play");
  pv::Director::getInstance()->purgeCachedData();
  StopBGM_MJ_Sound();
  PlayBGM_MJ_Sound();
  OPENING_START_AniMation();
  READ_GAME_MODE_LOCK();
  NOW_ALLREADDY_GAME_START_FLG = 0;
}

void Vesko_Top::PlayBGM_MJ_Sound() {
  if (bgm_on_flg != 1) return;
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(BGM_VOLUME);
  pv::MusicPlayer::getInstance().playBackgroundMusic(kTitleMusic, true);
}

void Vesko_Top::StopBGM_MJ_Sound() { pv::MusicPlayer::getInstance().stopBackgroundMusic(); }

void Vesko_Top::PlayBTNPushSound() {
  pv::Log("Vesko_Top::PlayBTNPushSound() %1.3f", SE_VOLUME * 0.5f);
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("butotn6", false, SE_VOLUME * 0.5f);
}

void Vesko_Top::START_GAME_MODE(int mode) {
  if (NOW_ALLREADDY_GAME_START_FLG == 1) {
    pv::Log("Vesko_Top::START_GAME_MODE(%d) a mode is already starting", mode);
    return;
  }
  NOW_ALLREADDY_GAME_START_FLG = 1;
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
  PlayBTNPushSound();
  StopBGM_MJ_Sound();
  DisableDisplay();
  OPENING_STOP_AniMation();
  pv::Scene* scene = VeskoPlay::createScene();
  pv::Director::getInstance()->pushScene(pv::TransitionFade::create(0.5f, scene));
  pv::Log("Vesko_Top::START_GAME_MODE(%d) play scene pushed", mode);
  const auto& children = scene->getChildren();
  VeskoPlay* play = children.size() >= 2 ? dynamic_cast<VeskoPlay*>(children[1]) : nullptr;
  if (play) play->setPlaymode(mode, 0);
}

void Vesko_Top::TEST_START_GAME_MODE(int mode) {
  pv::Log("Vesko_Top::TEST_START_GAME_MODE(%d) test entry: mode locks bypassed", mode);
  // At the first frame, when the title runs and a push can follow it.
  scheduleOnce([this, mode](float) { START_GAME_MODE(mode); }, 0.0f, "TEST_START_GAME_MODE");
}
