#pragma once
// The stored sound settings every scene starts from, and the volume each level plays at.

#include "platform/store.h"

// Volume of a stored sound or music level: 0, 0.2, 0.5, 0.8, any other 1.0.
constexpr float VolumeOfLevel(int level) {
  switch (level) {
    case 0: return 0.0f;
    case 1: return 0.2f;
    case 2: return 0.5f;
    case 3: return 0.8f;
    default: return 1.0f;
  }
}

struct AudioSettings {
  int soundOn = 0;
  int bgmOn = 0;
  int bgmLevel = 0;
  int seLevel = 0;
  float bgmVolume() const { return VolumeOfLevel(bgmLevel); }
  float seVolume() const { return VolumeOfLevel(seLevel); }

  static AudioSettings Read(pv::KeyValueStore& store);

  // Sets a scene's copies, kept under the same names in every scene: the flags sound_on_flg and
  // bgm_on_flg, the levels BGM_VOLUME_LVL and SE_VOLUME_LVL, the volumes BGM_VOLUME and SE_VOLUME.
  template <class Scene>
  void ApplyTo(Scene& scene) const {
    scene.sound_on_flg = soundOn;
    scene.bgm_on_flg = bgmOn;
    scene.BGM_VOLUME_LVL = bgmLevel;
    scene.SE_VOLUME_LVL = seLevel;
    scene.BGM_VOLUME = bgmVolume();
    scene.SE_VOLUME = seVolume();
  }
};
