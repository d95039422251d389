/*
 * Checks that a game survives being stored and picked up again, including saves made in the middle
 * of a bonus. A test starts a visit on a store, sets or plays the counters, saves, and then starts
 * a second visit whose state can only have come from that store. Starting either resumes the
 * stored game or begins a new one and draws its machine. A save during a bonus writes the state as
 * if the bonus were already paid, while the running game goes on unchanged. The last test does the
 * same on a real database file with an edited row.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scratch_dir.h"
#include "platform/sqlite_store.h"
#include "records/play_records.h"
#include "records/system_error.h"
#include "support/log_capture.h"

namespace {

// Stored keys carry the mode as a suffix: "SYS_DATA_K_NUM" in mode 0 is "SYS_DATA_K_NUM_0".
std::string Key(const char* base, int mode) { return std::string(base) + "_" + std::to_string(mode); }

// The store lives as long as one test, so several visits started in it follow one another on the
// same data, while separate tests share nothing through it.
class GameStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetLogQuiet(true);
    // New games draw their machine at random; the fixed seed makes those draws the same on each
    // run.
    pv::SeedRandom(1234);
  }
  // A visit of the play scene in a mode on the shared store.
  PlayRecords Start(int mode) {
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(store, mode);
    return r;
  }
  pv::MemoryStore store;
};

// Modes 0 and 5 refuse to resume after too many spins without a bonus; mode 3 has no such limit at
// the 37 spins used here. Its odds are fixed too, so 241 and 16 can be expected outright.
TEST_F(GameStoreTest, MidGameSavedAndFoundBackInAFreshVisit) {
  PlayRecords a = Start(3);
  const int m = 3;
  // Going past 100 leaves a part of the next block as well, so both the finished and the
  // unfinished history have to come back.
  for (int i = 0; i < 130; ++i) a.SYS_RENEW_SADAMA_NUM(store, m);  // a history with a completed block
  a.SYS_DATA_SADAMA_NUM[m] = -1234;
  a.SYS_DATA_SADAMA_SYOUHI_NUM[m] = 1500;
  a.SYS_DATA_TTL_K_NUM[m] = 100;
  a.SYS_DATA_K_NUM[m] = 37;
  a.SYS_DATA_ATARI_NUM[m] = 2;
  a.SYS_DATA_HORYU_REN_NUM[m] = 2;
  a.SYS_DATA_HORYU_REN_NUM_MAX[m] = 3;
  a.SYS_DATA_YAMI_CUT_NUM[m] = 1;
  a.DIN_LAMP_PIKA_NUM_MJ = 3;
  a.NOW_KAITEN_FLG = 1;
  a.PIN_MAN_SOU_TYPE_BF = 2;
  const int deme[3][3] = {{1, 2, 3}, {9, 8, 7}, {16, 15, 14}};
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) a.LAST_DEME[reel][row] = deme[reel][row];
  a.SAVE_SYSTEM_DATA_MJ(store, 1);

  EXPECT_FALSE(store.has("SYS_DATA_K_NUM_0"));  // other modes untouched
  PlayRecords b = Start(m);
  EXPECT_EQ(b.CHUDAN_FLG_MJ[m], 1);
  EXPECT_EQ(b.SYS_DATA_SADAMA_NUM[m], -1234);
  EXPECT_EQ(b.SYS_DATA_SADAMA_SYOUHI_NUM[m], 1500);
  EXPECT_EQ(b.SYS_DATA_TTL_K_NUM[m], 100);
  EXPECT_EQ(b.SYS_DATA_K_NUM[m], 37);
  EXPECT_EQ(b.SYS_DATA_ATARI_NUM[m], 2);
  EXPECT_EQ(b.SYS_DATA_HORYU_REN_NUM[m], 2);
  EXPECT_EQ(b.SYS_DATA_HORYU_REN_NUM_MAX[m], 3);
  EXPECT_EQ(b.SYS_DATA_YAMI_CUT_NUM[m], 1);
  EXPECT_EQ(b.DIN_LAMP_PIKA_NUM_MJ, 4);  // the running spin is spun again
  EXPECT_EQ(b.LAMP_NO_CNTDOWN_FLG, 0);
  EXPECT_EQ(b.PIN_MAN_SOU_TYPE_BF, 2);
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(b.LAST_DEME[reel][row], deme[reel][row]);
  EXPECT_EQ(b.VC_T, a.VC_T);
  EXPECT_EQ(b.VC_100, a.VC_100);
  EXPECT_EQ(b.SADAMA_100_CNT, a.SADAMA_100_CNT);
  EXPECT_EQ(b.LATEST_H_CNT_SZ, 130);
  EXPECT_EQ(b.BORDER_LINE_BASE, a.BORDER_LINE_BASE);
  EXPECT_EQ(b.BORDER_LINE_NUM, a.BORDER_LINE_NUM);
  EXPECT_EQ(b.SYS_MACHINE_SPEC_ATARI_KAKURITSU, 241);
  EXPECT_EQ(b.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, 16);
  // The rates are worked out anew on resuming: 1500 balls over 100 spins are 15 a spin, and 100
  // spins over 2 hits are 50.
  EXPECT_FLOAT_EQ(b.KAITEN_RITSU[m], 250.0f / 15.0f);
  EXPECT_EQ(b.ATARI_KAKURITSU_BUNSHI[m], 1);
  EXPECT_EQ(b.ATARI_KAKURITSU[m], 50.0f);
  // The clock follows from the consumption, 1500 * 7 / 10 = 1050 seconds, which is 17 full minutes
  // after the 09:00 start.
  EXPECT_EQ(b.TIME_STAMP, 1050);
  EXPECT_EQ(b.CALC_TIME_STAMP(m), "AM 09:17");
  EXPECT_EQ(b.BONUS_TTL_DEDAMA, 2400);
}

// A running spin is stored as one more held ball, since it will be spun again. Four lamps and a
// running spin make 5, but only four lamps can be lit on resuming, so the fifth is remembered by
// LAMP_NO_CNTDOWN_FLG instead.
TEST_F(GameStoreTest, HoldLampsOfARunningSpin) {
  struct Case {
    int lamps, spinning, stored, resumedLamps, noCountdown;
  };
  const Case cases[] = {{4, 1, 5, 4, 1}, {3, 1, 4, 4, 0}, {4, 0, 4, 4, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}};
  for (const auto& c : cases) {
    PlayRecords a = Start(1);
    a.DIN_LAMP_PIKA_NUM_MJ = c.lamps;
    a.NOW_KAITEN_FLG = c.spinning;
    a.SAVE_SYSTEM_DATA_MJ(store, 1);
    EXPECT_EQ(store.getIntegerForKey("SYS_DATA_HORYU_NUM_1", -1), c.stored);
    PlayRecords b = Start(1);
    EXPECT_EQ(b.DIN_LAMP_PIKA_NUM_MJ, c.resumedLamps) << c.lamps << "/" << c.spinning;
    EXPECT_EQ(b.LAMP_NO_CNTDOWN_FLG, c.noCountdown);
  }
}

// Mode 0 gives up the stored game from 50 spins since the bonus and mode 5 from 4; modes 1, 3 and
// 4 resume at the same or higher counts.
TEST_F(GameStoreTest, ResumeGates) {
  struct Case {
    int mode, spinsSinceBonus;
    bool resumed;
  };
  const Case cases[] = {{0, 49, true}, {0, 50, false}, {0, 51, false}, {5, 3, true},
                        {5, 4, false}, {1, 500, true}, {4, 50, true},  {3, 4, true}};
  for (const auto& c : cases) {
    store.setIntegerForKey(Key("CHUDAN_FLG_MJ", c.mode), 1);
    store.setIntegerForKey(Key("SYS_DATA_K_NUM", c.mode), c.spinsSinceBonus);
    store.setIntegerForKey(Key("SYS_DATA_TTL_K_NUM", c.mode), 777);
    PlayRecords r = Start(c.mode);
    EXPECT_EQ(r.CHUDAN_FLG_MJ[c.mode], c.resumed ? 1 : 0) << c.mode << " at " << c.spinsSinceBonus;
    EXPECT_EQ(r.SYS_DATA_TTL_K_NUM[c.mode], c.resumed ? 777 : 0);
    // No history was stored, so a resumed game has no sample, whereas a new game begins with one.
    EXPECT_EQ(r.VC_100.size(), c.resumed ? 0u : 1u);
  }
}

TEST_F(GameStoreTest, NewGameDrawsItsMachineBeforeAnySave) {
  store.setIntegerForKey("SYS_DATA_ATARI_NUM_5", 9);  // from an earlier game
  const int flushes = store.flushCount();
  PlayRecords r = Start(5);
  // One flush for the border line and one for the hit odds; the machine is stored even if the
  // player leaves without a save.
  EXPECT_EQ(store.flushCount(), flushes + 2);
  EXPECT_EQ(r.SYS_MACHINE_SPEC_ATARI_KAKURITSU, r.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU);
  EXPECT_EQ(store.getIntegerForKey("SYS_MACHINE_SPEC_ATARI_KAKURITSU_5", -1), r.SYS_MACHINE_SPEC_ATARI_KAKURITSU);
  EXPECT_EQ(store.getIntegerForKey("SYS_BORDER_LINE_BASE_5", -1), r.BORDER_LINE_BASE);
  // Starting anew does not clear the old counters in the store. They stay until a save replaces
  // them, and only the records in memory begin at 0.
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_ATARI_NUM_5", -1), 9);
  EXPECT_EQ(store.getIntegerForKey("CHUDAN_FLG_MJ_5", 0), 0);
  EXPECT_EQ(r.SYS_DATA_ATARI_NUM[5], 0);
  EXPECT_EQ(r.LAST_DEME[0][1], 14);
  EXPECT_EQ(r.LAST_DEME[1][1], 15);
  EXPECT_EQ(r.LAST_DEME[2][1], 16);
  EXPECT_EQ(r.LAST_DEME[2][0], 17);
  EXPECT_EQ(r.CALC_TIME_STAMP(5), "AM 09:00");
}

// A hit on the spin that reaches the limit (mode 0's 50th, mode 5's 4th) saved before the return to
// normal play: the stored game counts the hit, holds no spin since the bonus and is resumed.
TEST_F(GameStoreTest, SaveInTheBonusEndingWindowIsResumed) {
  // winCallDone tells whether the hit was already counted by the game, payoutDone whether its
  // balls were already credited. The save has to supply whichever is still lacking and must not
  // repeat the other.
  struct Case {
    int mode, spins;
    bool winCallDone, payoutDone;
    int storedHits, storedSadama;
  };
  // Difference -700 at the hit; a running payout is credited in full, a finished one holds 2300 + 40.
  const Case cases[] = {
      {0, 50, false, false, 1, 1600}, {0, 50, true, false, 1, 1600}, {0, 50, true, true, 1, 1640},
      {5, 4, false, false, 1, 1600},  {5, 4, true, true, 1, 1640},
  };
  for (const auto& c : cases) {
    pv::MemoryStore s;
    PlayRecords a;
    a.SYS_RENEW_INIT_ALL_DATA(s, c.mode);
    const int m = c.mode;
    a.SYS_DATA_SADAMA_NUM[m] = -700;
    a.SYS_DATA_SADAMA_SYOUHI_NUM[m] = 700;
    a.SYS_DATA_K_NUM[m] = c.spins;
    a.SYS_DATA_TTL_K_NUM[m] = c.spins;
    a.DIN_LAMP_PIKA_NUM_MJ = 2;
    a.NOW_KAITEN_FLG = 1;
    a.SYS_BONUS_SPIN_START();
    if (c.winCallDone) {
      a.SYS_RENEW_ATARI_NUM(m);
      a.SYS_UPDATE_HORYU_REN(m);
    }
    // Counted balls are collected aside and reach the difference only at the end of the payout:
    // -700 + 460 * 5 + 40 = 1640. If the save comes first it adds the bonus size itself, giving
    // 1600.
    a.SYS_BONUS_PAYOUT_START();
    if (c.payoutDone) {
      for (int i = 0; i < a.BONUS_TAMA_NUM; ++i) a.SYS_BONUS_COUNT_UP_SADAMA_NUM(m, a.BONUS_DEDAMA_UNIT);
      a.SYS_BONUS_PAYOUT_END(s, 40);
    }
    // A copy to compare with, because the save has to settle the bonus without changing the live
    // records.
    const PlayRecords before = a;
    a.SAVE_SYSTEM_DATA_MJ(s, 1);
    // Storing the 50 or 4 spins as they stand would make the next start refuse the game, so the
    // bonus must already have reset them.
    EXPECT_EQ(s.getIntegerForKey(Key("SYS_DATA_K_NUM", m), -1), 0);
    // An ordinary running spin would be added to the two lamps and give 3. This spin has already
    // produced its hit and must not be spun again.
    EXPECT_EQ(s.getIntegerForKey(Key("SYS_DATA_HORYU_NUM", m), -1), 2);
    EXPECT_EQ(s.getIntegerForKey(Key("SYS_DATA_ATARI_NUM", m), -1), c.storedHits);
    EXPECT_EQ(s.getIntegerForKey(Key("SYS_DATA_SADAMA_NUM", m), 0), c.storedSadama);
    EXPECT_EQ(s.getIntegerForKey(Key("SYS_DATA_HORYU_REN_NUM_MAX", m), -1), 1);
    // The running game is left as it was.
    EXPECT_EQ(a.SYS_DATA_K_NUM[m], c.spins);
    EXPECT_EQ(a.SYS_DATA_ATARI_NUM[m], before.SYS_DATA_ATARI_NUM[m]);
    EXPECT_EQ(a.SYS_DATA_SADAMA_NUM[m], before.SYS_DATA_SADAMA_NUM[m]);
    EXPECT_EQ(a.BONUS_NOW_FLG, before.BONUS_NOW_FLG);

    PlayRecords b;
    b.SYS_RENEW_INIT_ALL_DATA(s, m);
    EXPECT_EQ(b.CHUDAN_FLG_MJ[m], 1) << "mode " << m;
    EXPECT_EQ(b.SYS_DATA_ATARI_NUM[m], 1);
    EXPECT_EQ(b.SYS_DATA_SADAMA_NUM[m], c.storedSadama);
    EXPECT_EQ(b.DIN_LAMP_PIKA_NUM_MJ, 2);
  }
}

// Background and foreground during a payout: the bonus is paid once, by the payout, with one
// clock step and one graph sample.
TEST_F(GameStoreTest, BackgroundSaveDuringABonusPaysItOnce) {
  PlayRecords a = Start(1);
  const int m = 1;
  a.SYS_DATA_SADAMA_NUM[m] = -500;
  a.SYS_DATA_SADAMA_SYOUHI_NUM[m] = 1000;
  a.INIT_TIME_STAMP(1000);
  a.NOW_KAITEN_FLG = 1;
  a.SYS_BONUS_SPIN_START();
  a.SYS_RENEW_ATARI_NUM(m);
  a.SYS_UPDATE_HORYU_REN(m);
  a.SYS_BONUS_PAYOUT_START();
  for (int i = 0; i < 100; ++i) a.SYS_BONUS_COUNT_UP_SADAMA_NUM(m, 5);
  const size_t samples = a.VC_100.size();
  const int clock = a.TIME_STAMP;

  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  // All of the bonus is stored, not just the 500 counted so far: -500 + 2300 = 1800.
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_1", 0), 1800);
  EXPECT_EQ(store.getIntegerForKey("VC_100_SIZE_1", 0), static_cast<int>(samples) + 1);
  EXPECT_EQ(a.SYS_DATA_SADAMA_NUM[m], -500);
  EXPECT_EQ(a.BONUS_NOW_FLG, 1);
  EXPECT_EQ(a.TIME_STAMP, clock);
  EXPECT_EQ(a.VC_100.size(), samples);

  // The payout goes on from the hundredth ball as if nothing had been saved; the 7 passed at its
  // end is added on top.
  for (int i = 100; i < a.BONUS_TAMA_NUM; ++i) a.SYS_BONUS_COUNT_UP_SADAMA_NUM(m, 5);
  a.SYS_BONUS_PAYOUT_END(store, 7);
  EXPECT_EQ(a.SYS_DATA_SADAMA_NUM[m], 1807);
  EXPECT_EQ(a.TIME_STAMP, clock + 180);
  EXPECT_EQ(a.VC_100.size(), samples + 1);
  // From here the bonus is over, so the next save writes the live difference as it is and credits
  // nothing more.
  a.SYS_BONUS_SPIN_END();
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_1", 0), 1807);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_K_NUM_1", -1), 0);
}

// The collection's save stores the settled state too, so a process that dies meanwhile loses nothing.
TEST_F(GameStoreTest, CollectionSaveStoresTheBonusAndKeepsItRunning) {
  PlayRecords a = Start(2);
  a.SYS_BONUS_SPIN_START();
  a.SYS_RENEW_ATARI_NUM(2);
  a.SYS_UPDATE_HORYU_REN(2);
  a.SYS_BONUS_PAYOUT_START();
  a.SAVE_SYSTEM_DATA_MJ(store, 2);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_2", 0), 1900);
  EXPECT_EQ(a.BONUS_NOW_FLG, 1);
  EXPECT_EQ(a.SYS_DATA_SADAMA_NUM[2], 0);
}

// A frozen bonus pays two bonuses in all, whenever it is cut short.
TEST_F(GameStoreTest, FrozenBonusCutShortPaysTwoBonuses) {
  PlayRecords a = Start(0);
  a.SYS_BONUS_SPIN_START();
  a.SYS_RENEW_ATARI_NUM(0);
  a.SYS_UPDATE_HORYU_REN(0);
  a.SYS_BONUS_PAYOUT_START();
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), 2300);  // before the freeze
  // With the freeze running, the save adds a second bonus to the one being paid: 2300 + 2300 =
  // 4600.
  a.FREEZE_STATE = 2;
  a.FREEZE_NOW_FLG = 1;
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), 4600);  // during the presentation
  // Credits the freeze's own 2300 to the live records and clears the running flag. The save after
  // it therefore adds only the ordinary bonus and stays at 4600.
  a.SYS_ADD_FREEZE_DEDAMA(store);
  EXPECT_EQ(a.SYS_DATA_SADAMA_NUM[0], 2300);
  EXPECT_EQ(a.FREEZE_NOW_FLG, 0);
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  EXPECT_EQ(store.getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), 4600);  // after its own credit
}

// Twelve spins in mode 4 would be resumed after the save, so the empty start shows that the
// discard worked. The discard itself does not flush the store.
TEST_F(GameStoreTest, DiscardedGameStartsAnew) {
  PlayRecords a = Start(4);
  a.SYS_DATA_TTL_K_NUM[4] = 12;
  a.SAVE_SYSTEM_DATA_MJ(store, 1);
  const int flushes = store.flushCount();
  a.INIT_SYSTEM_DATA_MJ(store);
  EXPECT_EQ(store.flushCount(), flushes);
  PlayRecords b = Start(4);
  EXPECT_EQ(b.CHUDAN_FLG_MJ[4], 0);
  EXPECT_EQ(b.SYS_DATA_TTL_K_NUM[4], 0);
}

// Kind 1 takes balls away and counts them as consumed, kind 2 adds them. The error is the number
// stored when the amount is refused, 0 when it is accepted.
struct UpdateCase {
  int kind, n;
  int sadama, consumed, error;
};

// The limit is 999999 in either direction; a refused amount leaves both counters at 0 and costs
// one flush for its error number.
TEST_F(GameStoreTest, BallUpdatesAreGuardedOnTheirAmount) {
  const UpdateCase cases[] = {
      {1, 999999, -999999, 999999, 0}, {1, 1000000, 0, 0, 5}, {1, -1000000, 0, 0, 5},
      {2, 999999, 999999, 0, 0},       {2, 1000000, 0, 0, 6}, {2, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    pv::MemoryStore s;
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(s, 1);
    const int flushes = s.flushCount();
    r.SYS_UPDATE_SADAMA_DATA(s, 1, c.n, c.kind);
    EXPECT_EQ(r.SYS_DATA_SADAMA_NUM[1], c.sadama) << c.kind << " " << c.n;
    EXPECT_EQ(r.SYS_DATA_SADAMA_SYOUHI_NUM[1], c.consumed);
    EXPECT_EQ(s.getIntegerForKey("SYSTEM_ERROR_NO", 0), c.error);
    EXPECT_EQ(s.flushCount(), flushes + (c.error ? 1 : 0));
    // Refused or not, the clock steps and the graph takes a sample.
    EXPECT_EQ(r.VC_100, (std::vector<int>{0, c.sadama}));
    // A kind 1 update moves the clock by its consumption, so a refused one adds 0 seconds. Kind 2
    // adds 180 even when refused or when the amount is 0.
    EXPECT_EQ(r.TIME_STAMP, (c.kind == 1 ? c.consumed * 7 / 10 : 180));
  }
}

// The amounts themselves are small; it is the sum that goes too far, 998000 + 2300 = 1000300. Each
// way of crediting a bonus has its own number, and the difference stays where it was. Every case
// uses a fresh store so that an earlier number cannot be read by mistake.
TEST_F(GameStoreTest, BonusCreditsOutOfRangeStoreTheirErrorNumber) {
  std::vector<int> errors;
  {
    pv::MemoryStore s;
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(s, 0);
    r.SYS_DATA_SADAMA_NUM[0] = 998000;
    r.SYS_BONUS_SPIN_START();
    r.SYS_BONUS_PAYOUT_START();
    for (int i = 0; i < r.BONUS_TAMA_NUM; ++i) r.SYS_BONUS_COUNT_UP_SADAMA_NUM(0, 5);
    r.SYS_BONUS_PAYOUT_END(s, 0);
    EXPECT_EQ(r.SYS_DATA_SADAMA_NUM[0], 998000);
    errors.push_back(s.getIntegerForKey("SYSTEM_ERROR_NO", 0));
  }
  // The frozen bonus runs first because the numbers are compared in order: 2 with the freeze, 3
  // without it.
  for (int freeze : {1, 0}) {
    pv::MemoryStore s;
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(s, 0);
    r.SYS_DATA_SADAMA_NUM[0] = 998000;
    r.SYS_BONUS_SPIN_START();
    r.FREEZE_STATE = freeze ? 2 : 0;
    r.FREEZE_NOW_FLG = freeze;
    r.BONUS_CHUDAN_FLOW(s);
    EXPECT_EQ(r.SYS_DATA_SADAMA_NUM[0], 998000);
    errors.push_back(s.getIntegerForKey("SYSTEM_ERROR_NO", 0));
  }
  {
    pv::MemoryStore s;
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(s, 0);
    r.SYS_DATA_SADAMA_NUM[0] = 998000;
    r.SYS_ADD_FREEZE_DEDAMA(s);
    errors.push_back(s.getIntegerForKey("SYSTEM_ERROR_NO", 0));
  }
  EXPECT_EQ(errors, (std::vector<int>{1, 2, 3, 4}));
}

// A start reports the number but does not clear it, so the second visit, in another mode, logs it
// again.
TEST_F(GameStoreTest, StoredErrorNumberIsLoggedAtEveryStart) {
  store.setIntegerForKey("SYSTEM_ERROR_NO", 5);
  int seen = 0;
  pv::SetLogSink([&](const std::string& line) {
    if (line == "VeskoPlay::SYS_RENEW_INIT_ALL_DATA() SYSTEM_ERROR_NO=[5] !!!!!!") ++seen;
  });
  Start(0);
  Start(2);
  // The sink holds a reference to the local count and has to be removed before the test returns.
  pv::SetLogSink({});
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(store.getIntegerForKey("SYSTEM_ERROR_NO", 0), 5);
}

}  // namespace

namespace {

// Changes a stored value through a connection of its own. ASSERT needs a void function and returns
// only from this helper, so a failure here does not stop the calling test by itself.
void EditRow(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

}  // namespace

// A stored game whose counter was edited: a number kept as text resumes as that number; a counter no
// read can use starts a new game, after a copy of the store is kept aside and the log says why.
TEST(GameStore, ResumedCounterIsReadAsItsNumberOrTheGameStartsAnewAfterACopy) {
  // The values are SQL literals pasted into the statement, quotes included. 4294967296 is 2 to the
  // 32nd: cut to 32 bits it would become 0 and pass for a real counter.
  const struct {
    const char* value;
    bool resumes;
  } cases[] = {{"'15000'", true}, {"'15k'", false}, {"x'3135'", false}, {"4294967296", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ScratchDir dir;
    const std::string file = dir.file(pv::SqliteStore::kFileName);
    {
      auto store = pv::SqliteStore::open(file);
      ASSERT_TRUE(store);
      PlayRecords a;
      a.SYS_RENEW_INIT_ALL_DATA(*store, 1);
      a.SYS_DATA_SADAMA_NUM[1] = 2000;
      a.SYS_DATA_SADAMA_SYOUHI_NUM[1] = 1000;
      a.SYS_DATA_TTL_K_NUM[1] = 40;
      a.SAVE_SYSTEM_DATA_MJ(*store, 1);
    }
    EditRow(file, std::string("UPDATE kv SET value = ") + c.value + " WHERE key = 'SYS_DATA_SADAMA_NUM_1'");
    // Capturing begins before the file is opened again, so messages from both the opening and the
    // start are counted.
    LogCapture log;
    auto store = pv::SqliteStore::open(file);
    ASSERT_TRUE(store);
    PlayRecords b;
    b.SYS_RENEW_INIT_ALL_DATA(*store, 1);
    EXPECT_EQ(b.CHUDAN_FLG_MJ[1], c.resumes ? 1 : 0);
    EXPECT_EQ(b.SYS_DATA_SADAMA_NUM[1], c.resumes ? 15000 : 0);
    // Only one row was edited, but an unreadable counter has to reset the untouched ones too:
    // keeping the 40 spins beside a difference of 0 would mix two games.
    EXPECT_EQ(b.SYS_DATA_TTL_K_NUM[1], c.resumes ? 40 : 0);
    EXPECT_EQ(b.SYS_DATA_SADAMA_SYOUHI_NUM[1], c.resumes ? 1000 : 0) << "a game half resumed";
    // Counts the files whose name begins with the given prefix; rfind with position 0 can match
    // only at the start of the name.
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      copies += e.path().filename().string().rfind("store.sqlite.unreadable-", 0) == 0;
    EXPECT_EQ(copies, c.resumes ? 0 : 1);
    EXPECT_EQ(log.Count("its counter SYS_DATA_SADAMA_NUM_1 is unreadable"), c.resumes ? 0 : 1);
  }
}
