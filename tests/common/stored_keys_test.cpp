/*
 * Checks the StoredKeys table and the reads built on it: a key's number is its row's position, a
 * name is made from the row's format and up to two indices, and a damaged stored value is replaced
 * on reading. The read tests write into a pv::MemoryStore, either under the name that
 * StoredKeys::name() builds or under the same string spelled out, and read back with readInt or
 * readDouble. The range test also counts log lines through a sink that refers to its own locals,
 * so the sink has to be taken out before that test ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <set>
#include <string>

#include "common/stored_keys.h"
#include "platform/log.h"

namespace {

TEST(StoredKeys, SchemaRowsMatchTheirKeysAndIndices) {
  const auto& all = StoredKeys::all();
  ASSERT_EQ(all.size(), static_cast<size_t>(StoreKey::COUNT));
  std::set<std::string> formats;
  for (size_t i = 0; i < all.size(); ++i) {
    // A row added out of enum order shifts every row after it, and each of them is reported here
    // with its format.
    EXPECT_EQ(static_cast<size_t>(all[i].key), i) << all[i].format;
    EXPECT_TRUE(formats.insert(all[i].format).second) << "duplicate " << all[i].format;
    int placeholders = 0;
    // The condition stores the match in p and ends the loop on null. The step of 2 passes the "%d"
    // just found, so a format with two of them counts 2.
    for (const char* p = all[i].format; (p = std::strstr(p, "%d")) != nullptr; p += 2) ++placeholders;
    EXPECT_EQ(placeholders, all[i].indices) << all[i].format;
    // Defaults are doubles even for int keys. A whole number survives the conversion to int
    // without losing a fraction.
    EXPECT_EQ(all[i].defaultValue, std::trunc(all[i].defaultValue)) << all[i].format;
  }
}

// An index the key does not use is written as 0 here. For VC_T_POINT, a = 2 and b = 17 must give
// "VC_T_POINT_2_17".
struct NameCase {
  StoreKey key;
  int a, b;
  const char* name;
  bool isDouble;
  double def;
};

// Keys whose strings, types or defaults are easy to get wrong.
TEST(StoredKeys, NamesTypesAndDefaults) {
  const NameCase cases[] = {
      {StoreKey::sound_on_flg, 0, 0, "sound_on_flg", false, 1},
      {StoreKey::setting_lang_type, 0, 0, "setting_lang_type", false, 2},
      {StoreKey::SE_VOLUME_LVL, 0, 0, "SE_VOLUME_LVL", false, 4},
      {StoreKey::BRENDALOW_OPENING_MODE, 0, 0, "BRENDALOW_OPENING_MODE", false, 1},
      {StoreKey::MODE_5_SHORT_LOCK, 0, 0, "MODE_5_SHORT_LOCK", false, 1},
      {StoreKey::SYS_G_GACHA_ZENBU_FLG, 33, 0, "SYS_G_GACHA_ZENBU_FLG_33", false, 0},
      {StoreKey::SYS_DATA_BF_DEME_RIG0, 5, 0, "SYS_DATA_BF_DEME_RIG0_5", false, 17},
      {StoreKey::SYS_DATA_BF_DEME_CTR0, 0, 0, "SYS_DATA_BF_DEME_CTR0_0", false, 16},
      {StoreKey::SYS_BORDER_LINE_BASE, 1, 0, "SYS_BORDER_LINE_BASE_1", false, 14},
      {StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, 4, 0, "SYS_MACHINE_SPEC_ATARI_KAKURITSU_4", false, 240},
      {StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, 0, 0, "SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU_0", false, 16},
      {StoreKey::VC_T_POINT, 2, 17, "VC_T_POINT_2_17", false, 0},
      {StoreKey::VC_100_SDATA, 5, 99, "VC_100_SDATA_5_99", false, 0},
      {StoreKey::SYS_P_DATA_MAX_SADAMA, 3, 0, "SYS_P_DATA_MAX_SADAMA_3", false, -9999999},
      {StoreKey::SYS_P_DATA_SADAMA_BEST, 3, 9, "SYS_P_DATA_SADAMA_BEST_3_9", false, -9999999},
      {StoreKey::SYS_P_DATA_RUIKEI_SADAMA, 4, 0, "SYS_P_DATA_RUIKEI_SADAMA_4", true, 0},
      {StoreKey::SYS_P_DATA_RUIKEI_ATARI, 0, 0, "SYS_P_DATA_RUIKEI_ATARI_0", true, 0},
      {StoreKey::SYSTEM_ERROR_NO, 0, 0, "SYSTEM_ERROR_NO", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredKeys::name(c.key, c.a, c.b), c.name);
    EXPECT_EQ(StoredKeys::info(c.key).isDouble, c.isDouble) << c.name;
    EXPECT_EQ(StoredKeys::info(c.key).defaultValue, c.def) << c.name;
  }
}

// A row whose expected value equals the stored one stands for a value in range. The count of log
// lines relies on that.
struct IntReadCase {
  StoreKey key;
  int stored;
  int expected;
};

// Two kinds of repair occur, depending on the key. Some fall back to the default: 0 for
// SYS_MACHINE_SPEC_ATARI_KAKURITSU reads as 240. Others go to the nearest bound: 9 for
// SYS_DATA_HORYU_NUM reads as 5, and -1 as 0. The 77 for setting_lang_type comes back as stored.
TEST(StoredKeys, DamagedIntsAreHeldToTheirRangeWithOneLogLine) {
  pv::SetLogQuiet(true);
  const IntReadCase cases[] = {
      {StoreKey::SYS_BORDER_LINE_NUM, 0, 14},
      {StoreKey::SYS_BORDER_LINE_NUM, 101, 14},
      {StoreKey::SYS_BORDER_LINE_NUM, 100, 100},
      {StoreKey::SYS_BORDER_LINE_BASE, -3, 14},
      {StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, 0, 240},
      {StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, INT_MIN, 16},
      {StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, 1, 1},
      {StoreKey::SYS_DATA_SADAMA_NUM, 2000000, 999999},
      {StoreKey::SYS_DATA_SADAMA_NUM, INT_MIN, -999999},
      {StoreKey::SYS_DATA_SADAMA_NUM, -999999, -999999},
      {StoreKey::SYS_DATA_SADAMA_SYOUHI_NUM, -7, 0},
      {StoreKey::SYS_DATA_HORYU_NUM, 9, 5},
      {StoreKey::SYS_DATA_HORYU_NUM, -1, 0},
      {StoreKey::SYS_DATA_K_NUM, INT_MAX, 99999999},
      {StoreKey::PIN_MAN_SOU_TYPE_BF, 3, 0},
      {StoreKey::SYS_DATA_BF_DEME_LFT0, 0, 13},
      {StoreKey::SYS_DATA_BF_DEME_RIG0, 17, 17},
      {StoreKey::VC_100_SIZE, 100000, 99},
      {StoreKey::VC_T_SIZE, INT_MAX, StoredKeys::kMaxThinnedPoints},
      {StoreKey::SYS_P_DATA_MAX_SADAMA, INT_MIN, -9999999},
      {StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, -2, 0},
      {StoreKey::DSP_PLAY_DATA_MODE, 6, 0},
      {StoreKey::PLAYING_BGM_NO, 17, 0},
      {StoreKey::setting_lang_type, 77, 77},
      {StoreKey::CHUDAN_FLG_MJ, -1, 0},
      {StoreKey::CHUDAN_FLG_MJ, 2, 0},
      {StoreKey::CHUDAN_FLG_MJ, 1, 1},
  };
  int lines = 0;
  pv::SetLogSink([&](const std::string& line) {
    if (line.find("out of range") != std::string::npos) ++lines;
  });
  int expectedLines = 0;
  for (const auto& c : cases) {
    // A new store for each row, since several rows use the same key.
    pv::MemoryStore store;
    store.setIntegerForKey(StoredKeys::name(c.key, 1), c.stored);
    EXPECT_EQ(StoredKeys::readInt(store, c.key, 1), c.expected) << StoredKeys::name(c.key, 1) << "=" << c.stored;
    // A value that comes back unchanged must not log, so only the repaired rows add to the
    // expected count.
    if (c.stored != c.expected) ++expectedLines;
  }
  // The sink holds a reference to lines, which goes out of scope with this test.
  pv::SetLogSink({});
  EXPECT_EQ(lines, expectedLines);
}

TEST(StoredKeys, WrongTypesAndNonFiniteDoublesReadAsDefaults) {
  pv::SetLogQuiet(true);
  pv::MemoryStore store;
  // The right name but the wrong type. Getting 14 and not 20 shows that the double is not
  // converted.
  store.setDoubleForKey("SYS_BORDER_LINE_NUM_0", 20.0);
  EXPECT_EQ(StoredKeys::readInt(store, StoreKey::SYS_BORDER_LINE_NUM, 0), 14);
  store.setIntegerForKey("SYS_P_DATA_RUIKEI_SADAMA_0", 5);
  EXPECT_EQ(StoredKeys::readDouble(store, StoreKey::SYS_P_DATA_RUIKEI_SADAMA, 0), 0.0);
  // Pairs of written and expected values. NaN and the infinities give the default 0.0, while
  // finite values that are too large stop at 1e15 or -1e15. 2147483648.5 lies past the int range
  // and has a fraction, and must come back whole.
  const double doubles[][2] = {{NAN, 0.0},    {INFINITY, 0.0}, {-INFINITY, 0.0},
                               {1e300, 1e15}, {-1e300, -1e15}, {2147483648.5, 2147483648.5}};
  for (const auto& d : doubles) {
    store.setDoubleForKey("SYS_P_DATA_RUIKEI_ATARI_2", d[0]);
    EXPECT_EQ(StoredKeys::readDouble(store, StoreKey::SYS_P_DATA_RUIKEI_ATARI, 2), d[1]) << d[0];
  }
}

}  // namespace
