#pragma once
// The schema of the key/value store: every key any scene reads or writes, with its type, its default
// and, where a damaged value could break the game, the range it is held to when read.
#include <string>
#include <vector>

#include "platform/store.h"

// Every stored key. Keys with "%d" take the play mode first, then a second index.
enum class StoreKey : int {
  // Settings
  sound_on_flg,
  bgm_on_flg,
  BGM_VOLUME_LVL,
  SE_VOLUME_LVL,
  TMP_VER_UP_VOL_FLG,
  vib_on_flg,
  setting_lang_type,
  SWITCH_ON_FULL_AUTO_FLG,
  DSP_PLAY_DATA_MODE,
  // Unlocks and collection
  MODE_1_PIN_LOCK,
  MODE_2_MAN_LOCK,
  MODE_3_SOU_LOCK,
  MODE_4_JI_HAI_LOCK,
  MODE_5_SHORT_LOCK,
  SYS_G_GACHA_PIN_OPEN_FLG,
  SYS_G_GACHA_MAN_OPEN_FLG,
  SYS_G_GACHA_SOU_OPEN_FLG,
  SYS_G_GACHA_JIHAI_OPEN_FLG,
  SYS_G_GACHA_ZENBU_FLG,
  SYS_GET_GACHA_CHARA_FLG,
  NAME_SYS_OPEN_GACHA_ANIMAL_NUM,
  ZUKAN_FUNC_OPEN_FLG,
  SYS_SONG_OPEN_FLG,
  BRENDALOW_OPENING_MODE,
  // Play-scene flags
  NOW_ON_BONUS_FLG,
  PLAYING_BGM_NO,
  ALREADY_TAP_BIG_GRAPH_CHANGE_FLG,
  // The current game of a mode
  CHUDAN_FLG_MJ,
  SYS_DATA_K_NUM,
  SYS_DATA_TTL_K_NUM,
  SYS_DATA_ATARI_NUM,
  SYS_DATA_SADAMA_NUM,
  SYS_DATA_SADAMA_SYOUHI_NUM,
  SYS_DATA_HORYU_NUM,
  PIN_MAN_SOU_TYPE_BF,
  SYS_DATA_HORYU_REN_NUM,
  SYS_DATA_HORYU_REN_NUM_MAX,
  SYS_DATA_YAMI_CUT_NUM,
  SYS_DATA_BF_DEME_LFT0,
  SYS_DATA_BF_DEME_LFT1,
  SYS_DATA_BF_DEME_LFT2,
  SYS_DATA_BF_DEME_CTR0,
  SYS_DATA_BF_DEME_CTR1,
  SYS_DATA_BF_DEME_CTR2,
  SYS_DATA_BF_DEME_RIG0,
  SYS_DATA_BF_DEME_RIG1,
  SYS_DATA_BF_DEME_RIG2,
  // The machine of a mode
  SYS_BORDER_LINE_BASE,
  SYS_BORDER_LINE_NUM,
  SYS_MACHINE_SPEC_ATARI_KAKURITSU,
  SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU,
  // The slump-graph history of a mode
  SADAMA_100_CNT,
  LATEST_H_CNT_SZ,
  VC_T_SIZE,
  VC_T_POINT,
  VC_T_SDATA,
  VC_100_SIZE,
  VC_100_SDATA,
  // The records of a mode
  SYS_P_DATA_TOTAL_PLAY_NUM,
  SYS_P_DATA_MAX_SADAMA,
  SYS_P_DATA_MAX_ATARI,
  SYS_P_DATA_MAX_HORYU,
  SYS_P_DATA_RUIKEI_ATARI,
  SYS_P_DATA_RUIKEI_SADAMA,
  SYS_P_DATA_SADAMA_BEST,
  // Diagnostics
  SYSTEM_ERROR_NO,
  COUNT
};

// What a read does with a value outside the key's range.
enum class OutOfRange {
  Keep,     // any value is accepted
  Clamp,    // held to the nearest end of the range
  Default,  // replaced by the key's default
};

// One row of the schema.
struct StoredKeyInfo {
  StoreKey key;
  const char* format;   // the key string, "%d" standing for the mode and the second index
  int indices;          // how many "%d" the key takes: 0, 1 or 2
  int indexCount;       // valid values of the last index (modes count 6, lists their length)
  bool isDouble;        // stored as a double, else as an int
  double defaultValue;  // passed at every read
  OutOfRange policy;
  double lo, hi;  // the accepted range when policy is not Keep
};

// Reads and writes through the schema, so every scene uses the same keys, types, defaults and ranges.
class StoredKeys {
 public:
  // Slots of the slump graph's thinned history that are read back; more points are dropped.
  static constexpr int kMaxThinnedPoints = 10000;

  // The schema row of a key.
  static const StoredKeyInfo& info(StoreKey key);
  // The whole schema, in the order of the enum.
  static const std::vector<StoredKeyInfo>& all();
  // The key string with its indices filled in (mode first).
  static std::string name(StoreKey key, int a = 0, int b = 0);

  // Reads an int key; a value outside the key's range is clamped or replaced, with one log line.
  static int readInt(pv::KeyValueStore& store, StoreKey key, int a = 0, int b = 0);
  // Reads a double key; a non-finite value reads as the default, with one log line.
  static double readDouble(pv::KeyValueStore& store, StoreKey key, int a = 0, int b = 0);
  static void writeInt(pv::KeyValueStore& store, StoreKey key, int value, int a = 0, int b = 0);
  static void writeDouble(pv::KeyValueStore& store, StoreKey key, double value, int a = 0, int b = 0);
};
