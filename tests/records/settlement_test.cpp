/*
 * Checks how finished games turn into stored records, from ranking one score up to settling a
 * whole game in a key-value store. The ModeRecords tests call the ranking and the settlement
 * directly, then compare the object's arrays and the store's keys with worked results. The
 * PlayRecords tests go through the game-end call, which must also clear the resume flag. State
 * passes between objects through the store, so a new object over the same store acts as a later
 * visit or a restarted process.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log.h"
#include "records/mode_records.h"
#include "records/play_records.h"
#include "support/commit_log_store.h"

namespace {

// Marks an unused ranking slot. It also serves as a fallback when slot keys are read, so there an
// absent key and a stored empty slot compare equal.
constexpr int kNone = ModeRecords::kNoRecord;

// The slots go in sorted downwards with unused ones last, d is the new score, and expected is the
// same array afterwards. The length stays fixed: with ten full slots, 850 lands behind 900 and the
// trailing 0 falls out, while -50 changes nothing.
struct RankCase {
  std::vector<int> slots;
  int d;
  std::vector<int> expected;
};

TEST(ModeRecords, RankingKeepsTheBestFirst) {
  const std::vector<int> tenDown = {900, 800, 700, 600, 500, 400, 300, 200, 100, 0};
  const RankCase cases[] = {
      {{kNone}, -850, {-850}},
      {{300, -20, kNone}, 100, {300, 100, -20}},
      {{300, 100, -20, 5, kNone}, 7, {300, 100, 7, 5, -20}},
      {tenDown, -50, tenDown},
      {tenDown, 850, {900, 850, 800, 700, 600, 500, 400, 300, 200, 100}},
      {{400, 200, kNone}, 200, {400, 200, 200}},
  };
  for (const auto& c : cases) {
    // The ranking edits the array in place through a raw pointer, so it gets a copy of the const
    // case.
    std::vector<int> slots = c.slots;
    ModeRecords::RANK_IN_SADAMA_BEST(slots.data(), static_cast<int>(slots.size()), c.d);
    EXPECT_EQ(slots, c.expected) << c.d;
  }
}

struct Game {
  int sadama, atari, horyuMax;
};

// State after each game, running totals included: -850 + 3000 - 850 + 120 gives a ruikeiSadama of
// 1420. The second -850 takes a slot of its own.
struct Expected {
  int plays, maxSadama, maxAtari, maxHoryu;
  double ruikeiAtari, ruikeiSadama;
  std::vector<int> best;  // slots 0 to 9
};

TEST(ModeRecords, SettlementsUpdateRecordsAndRanking) {
  pv::SetLogQuiet(true);
  pv::MemoryStore store;
  const Game games[] = {{-850, 0, 0}, {3000, 2, 1}, {-850, 1, 3}, {120, 2, 2}};
  const Expected after[] = {
      {1, -850, 0, 0, 0, -850, {-850, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
      {2, 3000, 2, 1, 2, 2150, {3000, -850, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
      {3, 3000, 2, 3, 3, 1300, {3000, -850, -850, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
      {4, 3000, 2, 3, 5, 1420, {3000, 120, -850, -850, kNone, kNone, kNone, kNone, kNone, kNone}},
  };
  for (int g = 0; g < 4; ++g) {
    ModeRecords r;  // a fresh visit reads everything back
    const int flushes = store.flushCount();
    ASSERT_TRUE(r.SAVE_GAME_END_MEMORY_DATA(store, 2, games[g].sadama, games[g].atari, games[g].horyuMax));
    EXPECT_EQ(store.flushCount(), flushes) << "the caller commits the records with its own writes";
    const Expected& e = after[g];
    EXPECT_EQ(r.SYS_P_DATA_TOTAL_PLAY_NUM[2], e.plays);
    EXPECT_EQ(r.SYS_P_DATA_MAX_SADAMA[2], e.maxSadama);
    EXPECT_EQ(r.SYS_P_DATA_MAX_ATARI[2], e.maxAtari);
    EXPECT_EQ(r.SYS_P_DATA_MAX_HORYU[2], e.maxHoryu);
    // The fallback of -1 keeps a missing key from passing for the total of 0 expected after the
    // first game.
    EXPECT_EQ(store.getDoubleForKey("SYS_P_DATA_RUIKEI_ATARI_2", -1), e.ruikeiAtari);
    EXPECT_EQ(store.getDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_2", -1), e.ruikeiSadama);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_SADAMA_BEST_2_" + std::to_string(i), kNone), e.best[i])
          << "game " << g << " slot " << i;
  }
  // Records that did not improve were never written.
  EXPECT_FALSE(store.has("SYS_P_DATA_MAX_ATARI_0"));
  // A zero does not beat the starting maximum, so both keys stay absent even after a settled game.
  ModeRecords first;
  pv::MemoryStore fresh;
  first.SAVE_GAME_END_MEMORY_DATA(fresh, 0, -10, 0, 0);
  EXPECT_FALSE(fresh.has("SYS_P_DATA_MAX_ATARI_0"));
  EXPECT_FALSE(fresh.has("SYS_P_DATA_MAX_HORYU_0"));
}

TEST(ModeRecords, SettlementRangeAndLongTotals) {
  pv::SetLogQuiet(true);
  // The second column is both the expected result and the play count: 999999 either way is still
  // settled, one more is refused, counts no play and stores error 8.
  const int limits[][2] = {{999999, 1}, {-999999, 1}, {1000000, 0}, {-1000000, 0}};
  for (const auto& l : limits) {
    pv::MemoryStore store;
    ModeRecords r;
    EXPECT_EQ(r.SAVE_GAME_END_MEMORY_DATA(store, 1, l[0], 1, 1), l[1] == 1) << l[0];
    EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_1", 0), l[1]);
    EXPECT_EQ(store.getIntegerForKey("SYSTEM_ERROR_NO", 0), l[1] ? 0 : 8);
  }
  pv::MemoryStore store;
  // 2147483000 + 999999 = 2148482999 exceeds a 32-bit int's 2147483647, so the total has to stay a
  // double throughout.
  store.setDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_4", 2147483000.0);
  ModeRecords r;
  r.SAVE_GAME_END_MEMORY_DATA(store, 4, 999999, 0, 0);
  EXPECT_EQ(store.getDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_4", 0), 2148482999.0);
}

TEST(ModeRecords, TenthGameOnwardsKeepsTenSlots) {
  pv::SetLogQuiet(true);
  pv::MemoryStore store;
  for (int g = 0; g < 12; ++g) {
    ModeRecords r;
    r.SAVE_GAME_END_MEMORY_DATA(store, 5, g * 100, 0, 0);
  }
  // Twelve games of 0 to 1100: the two lowest dropped out.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_SADAMA_BEST_5_" + std::to_string(i), kNone), 1100 - 100 * i);
  // Shifting the list down must not spill into an eleventh key.
  EXPECT_FALSE(store.has("SYS_P_DATA_SADAMA_BEST_5_10"));
}

TEST(PlayRecords, GameEndSettlesOnceAndClearsTheResumeFlag) {
  pv::SetLogQuiet(true);
  pv::MemoryStore store;
  PlayRecords a;
  // The mode given here is the one settled later, since SYS_GAME_END_DATA takes none.
  a.SYS_RENEW_INIT_ALL_DATA(store, 0);
  a.SYS_DATA_SADAMA_NUM[0] = 2500;
  a.SYS_DATA_ATARI_NUM[0] = 3;
  a.SYS_DATA_HORYU_REN_NUM_MAX[0] = 2;
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  EXPECT_EQ(store.getIntegerForKey("CHUDAN_FLG_MJ_0", 0), 1);
  EXPECT_TRUE(a.SYS_GAME_END_DATA(store));
  // Read with a fallback of 1, so the flag must really be stored as 0; a missing key would fail.
  EXPECT_EQ(store.getIntegerForKey("CHUDAN_FLG_MJ_0", 1), 0);
  EXPECT_EQ(a.GAME_END_FLG_MJ, 1);
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_MAX_SADAMA_0", 0), 2500);
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_MAX_ATARI_0", 0), 3);
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_MAX_HORYU_0", 0), 2);
  // Reaching the game end again (the settle button after the last spin) counts nothing more.
  EXPECT_FALSE(a.SYS_GAME_END_DATA(store));
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0), 1);
  EXPECT_EQ(store.getDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_0", 0), 2500.0);
  EXPECT_FALSE(store.has("SYS_P_DATA_SADAMA_BEST_0_1"));
  PlayRecords b;
  b.SYS_RENEW_INIT_ALL_DATA(store, 0);
  EXPECT_EQ(b.CHUDAN_FLG_MJ[0], 0);
  EXPECT_EQ(b.SYS_P_DATA_TOTAL_PLAY_NUM[0], 1);
  // The next game is settled in its turn.
  b.SYS_DATA_SADAMA_NUM[0] = -40;
  EXPECT_TRUE(b.SYS_GAME_END_DATA(store));
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0), 2);
  EXPECT_EQ(store.getIntegerForKey("SYS_P_DATA_SADAMA_BEST_0_1", 0), -40);
}

// A process killed after any commit of a game's end and started again has counted the game once, also
// when the game it finds is resumed and ends again.
TEST(PlayRecords, GameEndCountsOnceWhereverTheProcessDies) {
  pv::SetLogQuiet(true);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    CommitLogStore store;
    PlayRecords a;
    a.SYS_RENEW_INIT_ALL_DATA(store, mode);
    a.SYS_DATA_SADAMA_NUM[mode] = 2500;
    a.SYS_DATA_K_NUM[mode] = 12;
    a.SAVE_SYSTEM_DATA_MJ(store, 1);
    const size_t before = store.commits.size();
    ASSERT_TRUE(a.SYS_GAME_END_DATA(store));
    // Without a commit the loop below would run zero times and prove nothing.
    ASSERT_GT(store.commits.size(), before);
    for (size_t n = before; n < store.commits.size(); ++n) {
      auto restart = CommitLogStore::Reopen(store.commits[n]);
      PlayRecords b;
      b.SYS_RENEW_INIT_ALL_DATA(*restart, mode);
      // A flag still at 1 means the game is resumed and ends again; at 0 it must already be
      // counted. Clearing the flag in an earlier commit than the count would give 0 plays here,
      // and in a later one 2.
      if (b.CHUDAN_FLG_MJ[mode] == 1) b.SYS_GAME_END_DATA(*restart);
      EXPECT_EQ(restart->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_" + std::to_string(mode), 0), 1)
          << "killed after commit " << n - before << " of the game end";
      // A game ranked twice would put a second 2500 into slot 1.
      EXPECT_EQ(restart->getIntegerForKey("SYS_P_DATA_SADAMA_BEST_" + std::to_string(mode) + "_1", kNone), kNone);
    }
  }
}

}  // namespace
