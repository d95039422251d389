#pragma once
// Collected tiles and mode locks, read once per visit of the play scene.
#include "platform/store.h"

struct CollectionFlags {
  int SYS_G_GACHA_PIN_OPEN_FLG[9] = {};    // circle tiles 1 to 9
  int SYS_G_GACHA_MAN_OPEN_FLG[9] = {};    // character tiles 1 to 9
  int SYS_G_GACHA_SOU_OPEN_FLG[9] = {};    // bamboo tiles 1 to 9
  int SYS_G_GACHA_JIHAI_OPEN_FLG[7] = {};  // East, South, West, North, White, Green, Red
  int SYS_G_GACHA_ZENBU_FLG[34] = {};      // the full tile set
  int MODE_1_PIN_LOCK = 1;                 // 1 = locked or incomplete
  int MODE_2_MAN_LOCK = 1;
  int MODE_3_SOU_LOCK = 1;
  int MODE_4_JI_HAI_LOCK = 1;

  // Reads every got-flag and the four locks.
  void READ_ALL_GACHA_FLG(pv::KeyValueStore& store);
};
