#pragma once
// The title layer: settings, audio, language and mode locks at start, the title picture, START, the
// title music, and the launch of a mode into the play scene. The full title (menu, windows, opening
// animation) builds on this.
#include <string>

#include "platform/key_code.h"
#include "platform/layer.h"
#include "platform/size.h"
#include "records/collection_flags.h"

namespace pv {
class Event;
class EventCustom;
class KeyValueStore;
class Scene;
class Touch;
}  // namespace pv

class Vesko_Top : public pv::Layer, public CollectionFlags {
 public:
  // A plain scene whose second child is a new title layer; the whole start-up runs inside.
  static pv::Scene* createScene();
  static Vesko_Top* create();
  ~Vesko_Top() override;
  // The start-up, in its fixed order.
  bool init() override;

  // Colours of the title's texts.
  void SET_INIT_SETTING();
  // Audio levels, with the one-time migration to music 2 and effects 4.
  void SET_AUDIO_SETTING();
  // Levels to volumes and on-flags, stored and flushed.
  void SET_AUDIO_REAL_DATA();
  // Vibration, and the device's language stored under "setting_lang_type" (outside 1..4 as 4).
  void READ_SETTING_DATA();
  // Reads the mode locks and opens those whose condition is met, storing each change.
  void READ_GAME_MODE_LOCK();
  // The settings window's switches: full auto and vibration.
  void CHANGE_AHDL_IMG_FLG();
  void CHANGE_VIB_IMG_FLG();
  // The records window's page of a mode (read with the stored defaults).
  void CHG_MODE_RESULT_DATA(int mode);
  // The records window stores and reads the page it showed last.
  void DATA_CLOSE_BTN_TOUCH_UP();
  void DSP_DATA_WINDOW();

  // Touch switch.
  void EnableDisplay();
  void DisableDisplay();
  // The effect texture of the title's particles.
  void SET_EFF_TEXTURE();
  // The screen: background picture and START.
  void makeInitGuiRazov_MJ();
  // The opening: touch comes on when START is in, 5 s after it starts.
  void OPENING_START_AniMation();
  void OPENING_STOP_AniMation();
  void initTouchSetting();
  bool onTouchBegan(pv::Touch* touch, pv::Event* event);
  void onTouchMoved(pv::Touch* touch, pv::Event* event);
  void onTouchEnded(pv::Touch* touch, pv::Event* event);
  void onKeyReleased(pv::KeyCode key, pv::Event* event);
  // The return from play ("Game_End_Razov").
  void eventHandlerEnd(pv::EventCustom* event);

  // Title music and the button sound.
  void PlayBGM_MJ_Sound();
  void StopBGM_MJ_Sound();
  void PlayBTNPushSound();

  // Launches a mode: the play scene is pushed with a 0.5 s fade, then setPlaymode(mode, 0).
  void START_GAME_MODE(int mode);
  // The harness's entry: launches a mode at the first frame, whatever its lock.
  void TEST_START_GAME_MODE(int mode);

  static constexpr int kStartBtnTag = 70100;
  static constexpr const char* kTitleMusic = "nc127388_64kbps.ogg";

  pv::KeyValueStore* USER_DEFAULT = nullptr;
  pv::Size WIN_SIZE;
  int SWITCH_ON_FULL_AUTO_FLG = 1;
  int sound_on_flg = 1, bgm_on_flg = 1, vib_on_flg = 1;
  int setting_lang_type = 2;
  int BGM_VOLUME_LVL = 2, SE_VOLUME_LVL = 4;
  float BGM_VOLUME = 0.5f, SE_VOLUME = 1.0f;
  int MODE_5_SHORT_LOCK = 1;             // the other four locks come with CollectionFlags
  int DSP_PLAY_DATA_MODE = 0;            // records page shown last
  int DISP_ENABLE_FLG = 0;               // touch handling allowed
  int NOW_ALLREADDY_GAME_START_FLG = 0;  // a mode was launched and play has not returned
  int WIN_OPEN_FLG = 0, START_WIN_OPEN_FLG = 0, HI_SIM_WIN_OPEN_FLG = 0, NOW_DSP_APL_FIN_FLG = 0;

 protected:
  Vesko_Top() = default;

 private:
  pv::KeyValueStore& store();
};
