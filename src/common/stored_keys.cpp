/*
 * Holds the table that describes each stored key and routes reads and writes through it. A read
 * finds the key's row by its enum value, builds the key string from the row's format and the
 * indices, asks the store for the value with the row's default as fallback, and then applies the
 * row's out-of-range policy. Writes use the same row only for the key string and store the value
 * unchecked, so the ranges are enforced at reading time. The table is constant after start-up; the
 * functions keep no other state.
 */
#include "common/stored_keys.h"

#include <cmath>
#include <cstdio>

#include "platform/log.h"

namespace {

using K = StoreKey;
using P = OutOfRange;

// Held ranges. Counters that only grow by one stay far below the int limit; ball values stay within
// the game's own magnitude limit; the history's sample numbers stay below 100 x the block limit.
constexpr double kBalls = 999999;
// Far enough below the int limit of 2,147,483,647 that a counter read at its ceiling can still be
// increased.
constexpr double kCount = 99999999;
// Must stay within int, because readInt casts the range end it clamps to back to int.
constexpr double kConsumed = 999999999;
// The sample number limit below is computed from this, so raising it raises that one a hundredfold
// and can push it past int.
constexpr double kBlocks = 20000000;
// Comes to 2,000,000,099. The one range that adds another 100 ends at 2,000,000,199, still below
// the int limit.
constexpr double kSampleNo = 100 * kBlocks + 99;
// Lies below -kBalls, so any real ball value, even -999,999, compares as better. The rows that use
// it as default also use it as their lower end; with -kBalls there, clamping would turn "no
// record" into a record of -999,999.
constexpr double kNone = -9999999;  // "no record yet" of the best values and ranking slots
// A double represents whole numbers exactly up to 2^53, about 9.007e15, so this leaves ample room
// for further additions.
constexpr double kTotal = 1.0e15;   // cumulative doubles stay exact when ints are added
// As the upper end of an int key it never rejects a value; the rows that use it are really guarded
// by their lower end of 1, which keeps a zero divisor out.
constexpr double kIntMax = 2147483647;

// clang-format off
const std::vector<StoredKeyInfo> kKeys = {
  {K::sound_on_flg, "sound_on_flg", 0, 0, false, 1, P::Keep, 0, 0},
  {K::bgm_on_flg, "bgm_on_flg", 0, 0, false, 1, P::Keep, 0, 0},
  {K::BGM_VOLUME_LVL, "BGM_VOLUME_LVL", 0, 0, false, 2, P::Keep, 0, 0},
  {K::SE_VOLUME_LVL, "SE_VOLUME_LVL", 0, 0, false, 4, P::Keep, 0, 0},
  {K::TMP_VER_UP_VOL_FLG, "TMP_VER_UP_VOL_FLG", 0, 0, false, 0, P::Keep, 0, 0},
  {K::vib_on_flg, "vib_on_flg", 0, 0, false, 1, P::Keep, 0, 0},
  {K::setting_lang_type, "setting_lang_type", 0, 0, false, 2, P::Keep, 0, 0},
  {K::SWITCH_ON_FULL_AUTO_FLG, "SWITCH_ON_FULL_AUTO_FLG", 0, 0, false, 1, P::Keep, 0, 0},
  // A page index of the records window.
  {K::DSP_PLAY_DATA_MODE, "DSP_PLAY_DATA_MODE", 0, 0, false, 0, P::Default, 0, 5},

  {K::MODE_1_PIN_LOCK, "MODE_1_PIN_LOCK", 0, 0, false, 1, P::Keep, 0, 0},
  {K::MODE_2_MAN_LOCK, "MODE_2_MAN_LOCK", 0, 0, false, 1, P::Keep, 0, 0},
  {K::MODE_3_SOU_LOCK, "MODE_3_SOU_LOCK", 0, 0, false, 1, P::Keep, 0, 0},
  {K::MODE_4_JI_HAI_LOCK, "MODE_4_JI_HAI_LOCK", 0, 0, false, 1, P::Keep, 0, 0},
  {K::MODE_5_SHORT_LOCK, "MODE_5_SHORT_LOCK", 0, 0, false, 1, P::Keep, 0, 0},
  {K::SYS_G_GACHA_PIN_OPEN_FLG, "SYS_G_GACHA_PIN_OPEN_FLG_%d", 1, 9, false, 0, P::Keep, 0, 0},
  {K::SYS_G_GACHA_MAN_OPEN_FLG, "SYS_G_GACHA_MAN_OPEN_FLG_%d", 1, 9, false, 0, P::Keep, 0, 0},
  {K::SYS_G_GACHA_SOU_OPEN_FLG, "SYS_G_GACHA_SOU_OPEN_FLG_%d", 1, 9, false, 0, P::Keep, 0, 0},
  {K::SYS_G_GACHA_JIHAI_OPEN_FLG, "SYS_G_GACHA_JIHAI_OPEN_FLG_%d", 1, 7, false, 0, P::Keep, 0, 0},
  {K::SYS_G_GACHA_ZENBU_FLG, "SYS_G_GACHA_ZENBU_FLG_%d", 1, 34, false, 0, P::Keep, 0, 0},
  {K::SYS_GET_GACHA_CHARA_FLG, "SYS_GET_GACHA_CHARA_FLG_%d", 1, 24, false, 0, P::Keep, 0, 0},
  // Grows by one per opened capsule; the writer caps it at 9,999,999.
  {K::NAME_SYS_OPEN_GACHA_ANIMAL_NUM, "NAME_SYS_OPEN_GACHA_ANIMAL_NUM", 0, 0, false, 0, P::Clamp, 0, 9999999},
  {K::ZUKAN_FUNC_OPEN_FLG, "ZUKAN_FUNC_OPEN_FLG", 0, 0, false, 0, P::Keep, 0, 0},
  {K::SYS_SONG_OPEN_FLG, "SYS_SONG_OPEN_FLG_%d", 1, 17, false, 0, P::Keep, 0, 0},
  {K::BRENDALOW_OPENING_MODE, "BRENDALOW_OPENING_MODE", 0, 0, false, 1, P::Keep, 0, 0},

  {K::NOW_ON_BONUS_FLG, "NOW_ON_BONUS_FLG", 0, 0, false, 0, P::Keep, 0, 0},
  // Indexes the song table.
  {K::PLAYING_BGM_NO, "PLAYING_BGM_NO", 0, 0, false, 0, P::Default, 0, 16},
  {K::ALREADY_TAP_BIG_GRAPH_CHANGE_FLG, "ALREADY_TAP_BIG_GRAPH_CHANGE_FLG", 0, 0, false, 0, P::Keep, 0, 0},

  // Anything but 1 is no game to resume: the restore and the board must agree on it.
  {K::CHUDAN_FLG_MJ, "CHUDAN_FLG_MJ_%d", 1, 6, false, 0, P::Default, 0, 1},
  {K::SYS_DATA_K_NUM, "SYS_DATA_K_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_DATA_TTL_K_NUM, "SYS_DATA_TTL_K_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_DATA_ATARI_NUM, "SYS_DATA_ATARI_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_DATA_SADAMA_NUM, "SYS_DATA_SADAMA_NUM_%d", 1, 6, false, 0, P::Clamp, -kBalls, kBalls},
  {K::SYS_DATA_SADAMA_SYOUHI_NUM, "SYS_DATA_SADAMA_SYOUHI_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kConsumed},
  // Lamps lit, plus one for a spin that was running.
  {K::SYS_DATA_HORYU_NUM, "SYS_DATA_HORYU_NUM_%d", 1, 6, false, 0, P::Clamp, 0, 5},
  // Indexes the tile tables of the three suits.
  {K::PIN_MAN_SOU_TYPE_BF, "PIN_MAN_SOU_TYPE_BF_%d", 1, 6, false, 0, P::Default, 0, 2},
  {K::SYS_DATA_HORYU_REN_NUM, "SYS_DATA_HORYU_REN_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_DATA_HORYU_REN_NUM_MAX, "SYS_DATA_HORYU_REN_NUM_MAX_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_DATA_YAMI_CUT_NUM, "SYS_DATA_YAMI_CUT_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  // Tile numbers index the strips; the new-game right top is 17.
  {K::SYS_DATA_BF_DEME_LFT0, "SYS_DATA_BF_DEME_LFT0_%d", 1, 6, false, 13, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_LFT1, "SYS_DATA_BF_DEME_LFT1_%d", 1, 6, false, 14, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_LFT2, "SYS_DATA_BF_DEME_LFT2_%d", 1, 6, false, 15, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_CTR0, "SYS_DATA_BF_DEME_CTR0_%d", 1, 6, false, 16, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_CTR1, "SYS_DATA_BF_DEME_CTR1_%d", 1, 6, false, 15, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_CTR2, "SYS_DATA_BF_DEME_CTR2_%d", 1, 6, false, 14, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_RIG0, "SYS_DATA_BF_DEME_RIG0_%d", 1, 6, false, 17, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_RIG1, "SYS_DATA_BF_DEME_RIG1_%d", 1, 6, false, 16, P::Default, 1, 17},
  {K::SYS_DATA_BF_DEME_RIG2, "SYS_DATA_BF_DEME_RIG2_%d", 1, 6, false, 15, P::Default, 1, 17},

  // The spin charge takes a remainder by the border line.
  {K::SYS_BORDER_LINE_BASE, "SYS_BORDER_LINE_BASE_%d", 1, 6, false, 14, P::Default, 1, 100},
  {K::SYS_BORDER_LINE_NUM, "SYS_BORDER_LINE_NUM_%d", 1, 6, false, 14, P::Default, 1, 100},
  // The lottery takes a remainder by the odds.
  {K::SYS_MACHINE_SPEC_ATARI_KAKURITSU, "SYS_MACHINE_SPEC_ATARI_KAKURITSU_%d", 1, 6, false, 240, P::Default, 1, kIntMax},
  {K::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, "SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU_%d", 1, 6, false, 16, P::Default, 1, kIntMax},

  {K::SADAMA_100_CNT, "SADAMA_100_CNT_%d", 1, 6, false, 0, P::Clamp, 0, kBlocks},
  {K::LATEST_H_CNT_SZ, "LATEST_H_CNT_SZ_%d", 1, 6, false, 0, P::Clamp, 0, kSampleNo + 100},
  // Sizes of what is read back: bounded so a damaged store cannot stall the start or exhaust memory.
  {K::VC_T_SIZE, "VC_T_SIZE_%d", 1, 6, false, 0, P::Clamp, 0, StoredKeys::kMaxThinnedPoints},
  {K::VC_T_POINT, "VC_T_POINT_%d_%d", 2, StoredKeys::kMaxThinnedPoints, false, 0, P::Clamp, 0, kSampleNo},
  {K::VC_T_SDATA, "VC_T_SDATA_%d_%d", 2, StoredKeys::kMaxThinnedPoints, false, 0, P::Clamp, -kBalls, kBalls},
  {K::VC_100_SIZE, "VC_100_SIZE_%d", 1, 6, false, 0, P::Clamp, 0, 99},
  {K::VC_100_SDATA, "VC_100_SDATA_%d_%d", 2, 100, false, 0, P::Clamp, -kBalls, kBalls},

  {K::SYS_P_DATA_TOTAL_PLAY_NUM, "SYS_P_DATA_TOTAL_PLAY_NUM_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_P_DATA_MAX_SADAMA, "SYS_P_DATA_MAX_SADAMA_%d", 1, 6, false, kNone, P::Clamp, kNone, kBalls},
  {K::SYS_P_DATA_MAX_ATARI, "SYS_P_DATA_MAX_ATARI_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_P_DATA_MAX_HORYU, "SYS_P_DATA_MAX_HORYU_%d", 1, 6, false, 0, P::Clamp, 0, kCount},
  {K::SYS_P_DATA_RUIKEI_ATARI, "SYS_P_DATA_RUIKEI_ATARI_%d", 1, 6, true, 0.0, P::Clamp, -kTotal, kTotal},
  {K::SYS_P_DATA_RUIKEI_SADAMA, "SYS_P_DATA_RUIKEI_SADAMA_%d", 1, 6, true, 0.0, P::Clamp, -kTotal, kTotal},
  {K::SYS_P_DATA_SADAMA_BEST, "SYS_P_DATA_SADAMA_BEST_%d_%d", 2, 10, false, kNone, P::Clamp, kNone, kBalls},

  {K::SYSTEM_ERROR_NO, "SYSTEM_ERROR_NO", 0, 0, false, 0, P::Keep, 0, 0},
};
// clang-format on

}  // namespace

// The enum value is used directly as the row number, with no search and no bounds check. Rows must
// therefore stand in exactly the order of the enum, one per key: a row inserted in one place only
// would shift every later key to its neighbour's format, default and range. COUNT is not a valid
// argument.
const StoredKeyInfo& StoredKeys::info(StoreKey key) { return kKeys[static_cast<size_t>(key)]; }

// Hands out the table itself, not a copy. It is filled during static initialisation, so
// initialisers of globals in other source files must not depend on it.
const std::vector<StoredKeyInfo>& StoredKeys::all() { return kKeys; }

// For example, SYS_DATA_K_NUM with a = 2 gives "SYS_DATA_K_NUM_2", and VC_T_POINT with a = 3, b =
// 12 gives "VC_T_POINT_3_12". The indices are not compared with indexCount, so a mode of 0 quietly
// names a key of its own.
std::string StoredKeys::name(StoreKey key, int a, int b) {
  const StoredKeyInfo& k = info(key);
  if (k.indices == 0) return k.format;
  // Ample for the longest format with its numbers filled in; snprintf would cut a longer name
  // short, and two cut names could then coincide.
  char buf[96];
  // Both indices are passed even when the format takes one; printf ignores surplus arguments.
  std::snprintf(buf, sizeof buf, k.format, a, b);
  return buf;
}

// For rows with isDouble false; the flag is not tested here, so the caller has to pick the read
// that matches the row.
int StoredKeys::readInt(pv::KeyValueStore& store, StoreKey key, int a, int b) {
  const StoredKeyInfo& k = info(key);
  int def = static_cast<int>(k.defaultValue);
  int v = store.getIntegerForKey(name(key, a, b), def);
  // Keep must be tested before the range, since those rows carry 0 and 0 as their ends: a stored
  // volume of 2 would otherwise count as out of range.
  if (k.policy == OutOfRange::Keep || (v >= k.lo && v <= k.hi)) return v;
  // SYS_DATA_HORYU_NUM accepts 0 to 5 and clamps, so 9 reads as 5 and -2 as 0. PLAYING_BGM_NO
  // accepts 0 to 16 and takes the default, so 20 reads as 0, not 16.
  int held = k.policy == OutOfRange::Default ? def : static_cast<int>(v < k.lo ? k.lo : k.hi);
  // Only the returned value is corrected. The store keeps the bad one, so the line repeats at each
  // read until something writes the key.
  pv::Log("StoredKeys::readInt %s=[%d] out of range, read as %d", name(key, a, b).c_str(), v, held);
  return held;
}

double StoredKeys::readDouble(pv::KeyValueStore& store, StoreKey key, int a, int b) {
  const StoredKeyInfo& k = info(key);
  double v = store.getDoubleForKey(name(key, a, b), k.defaultValue);
  double held = v;
  // Tested first because NaN compares false with both ends and would pass as in range. It applies
  // whatever the policy, and infinity also becomes the default instead of the nearest end.
  if (!std::isfinite(v)) {
    held = k.defaultValue;
  } else if (k.policy != OutOfRange::Keep && (v < k.lo || v > k.hi)) {
    // A cumulative total stored as 2e15 is clamped to 1e15.
    held = k.policy == OutOfRange::Default ? k.defaultValue : (v < k.lo ? k.lo : k.hi);
  } else {
    // The accepted value leaves here, so the log line below is reached only after a correction.
    return v;
  }
  pv::Log("StoredKeys::readDouble %s=[%g] out of range, read as %g", name(key, a, b).c_str(), v, held);
  return held;
}

// A value outside the range is stored as given: writing 12 to SYS_DATA_HORYU_NUM succeeds, and the
// next readInt returns 5.
void StoredKeys::writeInt(pv::KeyValueStore& store, StoreKey key, int value, int a, int b) {
  store.setIntegerForKey(name(key, a, b), value);
}

void StoredKeys::writeDouble(pv::KeyValueStore& store, StoreKey key, double value, int a, int b) {
  store.setDoubleForKey(name(key, a, b), value);
}
