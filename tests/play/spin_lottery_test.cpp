/*
 * Judges single spins outside the play layer and checks the kind of spin, the flags it leaves and
 * the random draws it takes. A LotteryInput goes into JudgeSpin, which sets its flags on the
 * lottery object and writes the reels' outcome into a separate result record. What the tests share
 * is the global random generator, so each test that judges spins seeds it first, and an added or
 * reordered draw shifts every later number. The start times at the end are plain lookups by mode
 * and need no seed.
 */
#include "play/spin_lottery.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "standalone_logic.h"
#include "support/log_capture.h"

namespace {

// Of all 32-bit draws only 0, 2147483647 and 4294967294 are multiples of it, so a hit is possible
// but as good as never seen.
constexpr int kNeverOdds = INT_MAX;  // a hit only when a draw is a multiple of it

// Notes the first n draws of a seed and then seeds again, so the code run next meets the same
// numbers. A draw in between would shift them all.
std::vector<uint32_t> Draws(uint64_t seed, int n) {
  pv::SeedRandom(seed);
  std::vector<uint32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(pv::Random32());
  pv::SeedRandom(seed);
  return v;
}

// Games already settled mean that mode 0 forces nothing, and no hit means no hold spin. Both odds
// are equal, so it does not matter which field the spin reads.
LotteryInput Settled(int mode, int odds) {
  LotteryInput in;
  in.DIN_GAME_MODE = mode;
  in.SYS_MACHINE_SPEC_ATARI_KAKURITSU = odds;
  in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = odds;
  in.SYS_P_DATA_TOTAL_PLAY_NUM = 3;
  in.SYS_DATA_ATARI_NUM = 0;
  in.SYS_DATA_K_NUM = 20;
  return in;
}

TEST(SpinLottery, DrawOrderOfEachKindOfSpin) {
  LogCapture log;
  struct Case {
    const char* what;
    LotteryInput in;
    // Draws before the result table: lottery, then freeze (mode 0 unforced hit), suit, hit bit or reach.
    int before;
    bool suitDrawn;
  };
  // One hit and three spins since make a hold spin. It has no reach draw, and mode 2 has a fixed
  // suit, so the lottery draw is the only one before the table.
  LotteryInput hold = Settled(2, kNeverOdds);
  hold.SYS_DATA_ATARI_NUM = 1;
  hold.SYS_DATA_K_NUM = 3;
  const Case cases[] = {
      {"mode 1 miss", Settled(1, kNeverOdds), 2, false},
      {"mode 0 miss", Settled(0, kNeverOdds), 3, true},
      {"mode 4 miss: no reach draw", Settled(4, kNeverOdds), 2, true},
      {"mode 5 miss: no reach draw", Settled(5, kNeverOdds), 2, true},
      {"hold miss: no reach draw", hold, 1, false},
      {"mode 0 hit: freeze draw", Settled(0, 1), 4, true},
      {"mode 3 hit: no freeze draw", Settled(3, 1), 2, false},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 100; seed < 160; ++seed) {
      // Twelve are enough: the longest spins here use 4 + 3 or 3 + 4 draws, and the check then
      // reads v[7].
      const std::vector<uint32_t> v = Draws(seed, 12);
      if (c.in.SYS_MACHINE_SPEC_ATARI_KAKURITSU != 1) {
        ASSERT_NE(v[0] % kNeverOdds, 0u);
      }
      StandaloneLottery s;
      StandaloneResult r;
      const SpinKind kind = s.JudgeSpin(c.in, r);
      int tableDraws = 0;
      switch (kind) {
        case SpinKind::kHit: tableDraws = 2; break;
        case SpinKind::kStopHit:
        case SpinKind::kReach: tableDraws = 3; break;
        case SpinKind::kPlainMiss: tableDraws = 4; break;
      }
      const int used = c.before + tableDraws;
      // Looks at the generator's next number to learn how many were used: a mode 1 reach takes 2 +
      // 3 draws, so v[5] must follow.
      EXPECT_EQ(pv::Random32(), v[used]) << c.what << " seed " << seed;
      // The result table's first draw comes right after the decisions.
      if (kind != SpinKind::kPlainMiss) {
        EXPECT_EQ(r.ATARI_PTN_BF, static_cast<int>(v[c.before] % 5u)) << c.what;
      }
      if (c.suitDrawn) {
        // Counts back from the table's first draw. In modes 4 and 5 the suit comes last, at v[1].
        // Elsewhere one draw follows it, so mode 0 has it at v[1] on a miss (3 - 2) and at v[2] on
        // a hit (4 - 2), where the freeze draw comes first.
        const int suitAt = c.before - (c.in.DIN_GAME_MODE == 4 || c.in.DIN_GAME_MODE == 5 ? 1 : 2);
        EXPECT_EQ(s.PIN_MAN_SOU_TYPE, static_cast<int>(v[suitAt] % 3u)) << c.what;
      }
      EXPECT_EQ(r.PIN_MAN_SOU_TYPE_BF, s.PIN_MAN_SOU_TYPE);
      if (c.in.DIN_GAME_MODE == 0 && kind != SpinKind::kPlainMiss && kind != SpinKind::kReach) {
        EXPECT_EQ(s.FREEZE_STATE, v[1] % 10u == 0 ? 1 : 0) << seed;
      }
      if (c.in.DIN_GAME_MODE == 1) {
        // Mode 1 has a fixed suit, which makes v[1] the reach draw: one in 15 reaches.
        EXPECT_EQ(kind == SpinKind::kReach, v[1] % 15u == 0) << seed;
      }
      if (c.in.SYS_MACHINE_SPEC_ATARI_KAKURITSU == 1) {
        // The last draw before the table chooses between the two hits: odd gives a stop hit, even
        // a plain one.
        EXPECT_EQ(kind, (v[c.before - 1] & 1u) ? SpinKind::kStopHit : SpinKind::kHit) << c.what;
      }
    }
  }
}

TEST(SpinLottery, ForcedFirstHitOfTheFirstEntertainmentGame) {
  LogCapture log;
  pv::SeedRandom(9);
  for (int spin = 0; spin < 500; ++spin) {
    // The counts of settled games and of hits stay at their defaults, which must mean a first game
    // without a hit. The odds hardly ever hit, so the hit has to come from the forcing, and K_NUM
    // up to 499 shows that it does not lapse.
    LotteryInput in;
    in.DIN_GAME_MODE = 0;
    in.SYS_MACHINE_SPEC_ATARI_KAKURITSU = kNeverOdds;
    in.SYS_DATA_K_NUM = spin;
    StandaloneLottery s;
    StandaloneResult r;
    ASSERT_EQ(s.JudgeSpin(in, r), SpinKind::kStopHit) << spin;
    EXPECT_EQ(s.ATARI_FLG, 1);
    EXPECT_EQ(s.KYOUSEI_ATARI_FLG, 1);
    EXPECT_EQ(s.FREEZE_STATE, 1);
    EXPECT_EQ(s.LONG_REEL_FLG, 1);
    EXPECT_EQ(r.REEL_NO_TBL_PTN, -2);
  }
  EXPECT_EQ(log.Count("forced first hit"), 500);

  // Not forced once a mode-0 game is settled, once this game has had its bonus, or in any other mode.
  LotteryInput settled;
  settled.SYS_MACHINE_SPEC_ATARI_KAKURITSU = kNeverOdds;
  settled.SYS_P_DATA_TOTAL_PLAY_NUM = 1;
  LotteryInput bonused = settled;
  bonused.SYS_P_DATA_TOTAL_PLAY_NUM = 0;
  bonused.SYS_DATA_ATARI_NUM = 1;
  // Ten spins after the hit, beyond the hold spins, whose odds are not set here.
  bonused.SYS_DATA_K_NUM = 10;
  LotteryInput other = settled;
  // With no game settled, only the mode keeps this input from being forced.
  other.SYS_P_DATA_TOTAL_PLAY_NUM = 0;
  other.DIN_GAME_MODE = 5;
  for (const LotteryInput& in : {settled, bonused, other}) {
    for (int spin = 0; spin < 200; ++spin) {
      StandaloneLottery s;
      StandaloneResult r;
      s.JudgeSpin(in, r);
      ASSERT_EQ(s.ATARI_FLG, 0);
      ASSERT_EQ(s.KYOUSEI_ATARI_FLG, 0);
      ASSERT_EQ(s.FREEZE_STATE, 0);
    }
  }
}

TEST(SpinLottery, HoldSpinsUseTheHoldOddsAndAlwaysReach) {
  LogCapture log;
  pv::SeedRandom(31);
  struct Case {
    int atariNum, kNum;
    bool hold;
  };
  // A hold spin needs a hit and at most three spins since: one hit with 3 spins is one, with 4 it
  // is not, and without a hit even 0 spins is not.
  const Case cases[] = {{1, 0, true}, {1, 3, true}, {2, 1, true}, {1, 4, false}, {0, 0, false}, {0, 3, false}};
  for (int mode = 0; mode <= 5; ++mode) {
    for (const Case& c : cases) {
      LotteryInput in = Settled(mode, kNeverOdds);
      in.SYS_DATA_ATARI_NUM = c.atariNum;
      in.SYS_DATA_K_NUM = c.kNum;
      EXPECT_EQ(SpinLottery::IsHoldSpin(in), c.hold);
      // Odds 1 hit every time; whichever field the spin reads decides it.
      in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = c.hold ? 1 : kNeverOdds;
      StandaloneLottery s;
      StandaloneResult r;
      s.JudgeSpin(in, r);
      EXPECT_EQ(s.ATARI_FLG, c.hold ? 1 : 0) << mode;
      if (!c.hold) continue;
      // A missed hold spin always reaches.
      in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = kNeverOdds;
      // Runs in mode 4 too, which never reaches outside hold spins.
      for (int i = 0; i < 50; ++i) {
        StandaloneLottery m;
        ASSERT_EQ(m.JudgeSpin(in, r), SpinKind::kReach) << mode;
        EXPECT_EQ(m.LONG_REEL_FLG, 1);
      }
    }
  }
}

TEST(SpinLottery, ReachChanceAndSuitByMode) {
  LogCapture log;
  pv::SeedRandom(4242);
  struct Case {
    int mode;
    int fixedSuit;  // -1 drawn
    bool reachAlways, reachNever;
  };
  // Mode 9 is a number with no rule of its own: its suit is drawn and it reaches by chance.
  const Case cases[] = {{0, -1, false, false}, {1, 0, false, false}, {2, 1, false, false}, {3, 2, false, false},
                        {4, -1, false, true},  {5, -1, true, false}, {9, -1, false, false}};
  for (const Case& c : cases) {
    int reaches = 0, plain = 0;
    int suits[3] = {};
    for (int i = 0; i < 3000; ++i) {
      StandaloneLottery s;
      StandaloneResult r;
      const SpinKind k = s.JudgeSpin(Settled(c.mode, kNeverOdds), r);
      ASSERT_TRUE(k == SpinKind::kReach || k == SpinKind::kPlainMiss);
      EXPECT_EQ(s.LONG_REEL_FLG, k == SpinKind::kReach ? 1 : 0);
      (k == SpinKind::kReach ? reaches : plain)++;
      ASSERT_GE(s.PIN_MAN_SOU_TYPE, 0);
      ASSERT_LE(s.PIN_MAN_SOU_TYPE, 2);
      ++suits[s.PIN_MAN_SOU_TYPE];
    }
    if (c.reachAlways) {
      EXPECT_EQ(plain, 0) << c.mode;
    }
    if (c.reachNever) {
      EXPECT_EQ(reaches, 0) << c.mode;
    }
    if (!c.reachAlways && !c.reachNever) {
      EXPECT_TRUE(reaches > 0 && plain > 0) << c.mode;
    }
    for (int t = 0; t < 3; ++t) {
      if (c.fixedSuit < 0)
        EXPECT_GT(suits[t], 0) << c.mode;
      else
        EXPECT_EQ(suits[t], t == c.fixedSuit ? 3000 : 0) << c.mode;
    }
  }
}

TEST(SpinLottery, FreezeOnlyInModeZeroAndKeptOnMisses) {
  LogCapture log;
  pv::SeedRandom(555);
  int freezes = 0, plainHits = 0;
  for (int i = 0; i < 2000; ++i) {
    StandaloneLottery s;
    StandaloneResult r;
    // Odds of 1 make every spin a hit. One in ten freezes, so about 200 are expected against 1800.
    s.JudgeSpin(Settled(0, 1), r);
    (s.FREEZE_STATE == 1 ? freezes : plainHits)++;
  }
  EXPECT_GT(freezes, 0);
  EXPECT_GT(plainHits, freezes);
  for (int mode : {1, 2, 3, 4, 5}) {
    StandaloneLottery s;
    StandaloneResult r;
    s.JudgeSpin(Settled(mode, 1), r);
    EXPECT_EQ(s.FREEZE_STATE, 0) << mode;
  }
  // A running freeze state is neither set nor cleared by a miss.
  StandaloneLottery s;
  s.FREEZE_STATE = 2;
  StandaloneResult r;
  s.JudgeSpin(Settled(0, kNeverOdds), r);
  EXPECT_EQ(s.FREEZE_STATE, 2);
}

TEST(SpinLottery, EverySpinClearsTheStopHitLine) {
  LogCapture log;
  pv::SeedRandom(8);
  StandaloneLottery s;
  StandaloneResult r;
  // Values left from an earlier spin, as a reused record would hold them. The spin below is a miss
  // and must still put both back to -1.
  r.STOP_ATARI_PTN = 3;
  r.STOP_ATARI_PNO = 9;
  s.JudgeSpin(Settled(4, kNeverOdds), r);
  EXPECT_EQ(r.STOP_ATARI_PTN, -1);
  EXPECT_EQ(r.STOP_ATARI_PNO, -1);
}

TEST(SpinLottery, DamagedOddsNeverDivideByZero) {
  LogCapture log;
  pv::SeedRandom(12);
  // Each is replaced by 1, and any draw % 1 is 0, so the spin always hits. A spin reads one of the
  // two odds, hence three log lines for three spins.
  for (int odds : {0, -1, INT_MIN}) {
    LotteryInput in = Settled(2, odds);
    StandaloneLottery s;
    StandaloneResult r;
    s.JudgeSpin(in, r);
    EXPECT_EQ(s.ATARI_FLG, 1) << odds;
  }
  EXPECT_EQ(log.Count("below 1, 1 used"), 3);
}

TEST(SpinLottery, ReelStartTimes) {
  struct Case {
    int mode;
    ReelStartTimes normal, longReach;
  };
  // The fields run right, centre, music stop, music start. The zeros of the normal times are not
  // compared. Mode -3 shows that a number outside the table gets mode 0's times.
  const Case cases[] = {
      {0, {1.0f, 2.0f, 0, 0}, {1.0f, 2.0f, 6.5f, 6.6f}},  {1, {0.4f, 0.8f, 0, 0}, {0.2f, 0.4f, 1.3f, 1.4f}},
      {2, {0.3f, 0.6f, 0, 0}, {0.2f, 0.4f, 1.3f, 1.4f}},  {3, {0.2f, 0.4f, 0, 0}, {0.1f, 0.2f, 0.65f, 0.7f}},
      {4, {0.1f, 0.2f, 0, 0}, {0.1f, 0.2f, 0.65f, 0.7f}}, {5, {1.0f, 2.0f, 0, 0}, {1.0f, 2.0f, 6.5f, 6.6f}},
      {-3, {1.0f, 2.0f, 0, 0}, {1.0f, 2.0f, 6.5f, 6.6f}},
  };
  for (const Case& c : cases) {
    const ReelStartTimes n = SpinLottery::NormalStartTimes(c.mode);
    const ReelStartTimes l = SpinLottery::LongStartTimes(c.mode);
    EXPECT_FLOAT_EQ(n.right, c.normal.right) << c.mode;
    EXPECT_FLOAT_EQ(n.centre, c.normal.centre) << c.mode;
    EXPECT_FLOAT_EQ(l.right, c.longReach.right) << c.mode;
    EXPECT_FLOAT_EQ(l.centre, c.longReach.centre) << c.mode;
    EXPECT_FLOAT_EQ(l.musicStop, c.longReach.musicStop) << c.mode;
    EXPECT_FLOAT_EQ(l.musicStart, c.longReach.musicStart) << c.mode;
  }
}

}  // namespace
