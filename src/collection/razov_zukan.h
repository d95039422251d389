#pragma once
// The collection layer: the animal gallery and the music player over the play scene. For now it
// reads its settings and flags, plays its opening once and leaves by the back key.
#include <memory>

#include "content/vesko_data.h"
#include "platform/key_code.h"
#include "platform/layer.h"

namespace pv {
class Event;
class KeyValueStore;
class Scene;
}  // namespace pv

class RazovZukan : public pv::Layer {
 public:
  // A plain scene whose second child is a new collection layer.
  static pv::Scene* createScene();
  static RazovZukan* create();
  ~RazovZukan() override;
  bool init() override;

  // The entry, called by the play scene after the push; the argument carries nothing.
  void setPlaymodeRazov(int unused);
  // The share result while the collection shows: one log line.
  void RCV_TwitterResponceAndroid(int code);
  // Settings, collected animals and unlocked songs, read with their defaults.
  void READ_AUDIO_REAL_DATA();
  void GetUserDefaultData();
  void READ_GACHA_CHARA_FLG();
  void READ_ALL_SONG_OPEN_FLG();
  // Back to the play scene: a 0.8 s fade, then "Zukan_End_Razov".
  void POPSCENE_ZUKAN();
  void onKeyReleased(pv::KeyCode key, pv::Event* event);

  std::unique_ptr<Vesko_Data> pVeskoData;  // this layer's catalogue
  int sound_on_flg = 1, bgm_on_flg = 1, vib_on_flg = 1;
  int setting_lang_type = 2;
  int BGM_VOLUME_LVL = 2, SE_VOLUME_LVL = 4;
  float BGM_VOLUME = 0.5f, SE_VOLUME = 1.0f;
  int SYS_GET_GACHA_CHARA_FLG[24] = {};
  int SYS_SONG_OPEN_FLG[17] = {};
  int BRENDALOW_OPENING_MODE = 1;  // 1 = the opening movie has not played yet
  int POP_DONE_FLG = 0;

 protected:
  RazovZukan() = default;
};
