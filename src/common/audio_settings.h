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
};
