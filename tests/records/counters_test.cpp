/*
 * Checks the figures kept for a game and the numbers a machine is set up with, using neither a
 * scene nor a window. The counters are per-mode arrays that a test fills directly or through the
 * renewal calls, and the derived rates are then read back as numbers or as panel text. The machine
 * draws are tested in two layers: static functions take the random values as arguments, so tables
 * can pin each result, and the storing methods run on a seeded generator and are compared with
 * those functions.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/random.h"
#include "records/digit_panel_text.h"
#include "records/game_counters.h"
#include "records/machine_spec.h"

namespace {

struct RateCase {
  int consumed, total, hits;
  const char* rate;
  const char* numerator;
  const char* denominator;
};

// The rate is 250 divided by the balls consumed per spin, to one decimal: 20000 / 1234 is 16.2 a
// spin and gives 15.4. Without a hit the numerator is 0 and the denominator is the plain spin
// count. Denominators are padded to three places, yet 1234 keeps all four digits.
TEST(GameCounters, RatesAsThePanelShowsThem) {
  const RateCase cases[] = {
      {0, 0, 0, "0.0", "0", "  0"},          // new game
      {1000, 72, 0, "18.0", "0", " 72"},     // 250 / (1000 / 72)
      {5000, 0, 0, "0.0", "0", "  0"},       // no spins, whatever the consumption
      {14000, 1000, 3, "17.9", "1", "333"},  // 1000 / 3 cut to 333
      {70, 5, 0, "17.9", "0", "  5"},       {20000, 1234, 0, "15.4", "0", "1234"},
      {0, 10, 0, "0.0", "0", " 10"},  // spins without consumption do not divide by zero
  };
  for (const auto& c : cases) {
    GameCounters g;
    g.SYS_DATA_SADAMA_SYOUHI_NUM[1] = c.consumed;
    g.SYS_DATA_TTL_K_NUM[1] = c.total;
    g.SYS_DATA_ATARI_NUM[1] = c.hits;
    // The counters were written straight into the arrays, so both rates must be worked out before
    // they are read.
    g.SYS_CALC_KAITEN_RITSU(1);
    g.SYS_CALC_ATARI_KAKURITSU(1);
    EXPECT_EQ(DigitPanelText::KAITEN_RITSU_TEXT(g.KAITEN_RITSU[1]), c.rate) << c.consumed << "/" << c.total;
    EXPECT_EQ(DigitPanelText::COUNT_TEXT(g.ATARI_KAKURITSU_BUNSHI[1]), c.numerator);
    EXPECT_EQ(DigitPanelText::ATARI_KAKURITSU_TEXT(g.ATARI_KAKURITSU[1]), c.denominator);
  }
}

TEST(GameCounters, HoldChainCountsHitsWithinFourSpinsOfTheLastBonus) {
  GameCounters g;
  const int m = 0;
  g.SYS_DATA_K_NUM[m] = 30;  // the first hit starts the chain whatever the spin count
  struct Step {
    int spinsSinceBonus, chain, longest;
  };
  // A hit at spin 4 still extends the chain, one at spin 5 restarts it at 1 while the longest
  // stays 4. The last step lets the restarted chain grow again below that longest.
  const Step steps[] = {{30, 1, 1}, {3, 2, 2}, {4, 3, 3}, {2, 4, 4}, {5, 1, 4}, {1, 2, 4}};
  for (const auto& s : steps) {
    g.SYS_DATA_K_NUM[m] = s.spinsSinceBonus;
    g.SYS_RENEW_ATARI_NUM(m);
    g.SYS_UPDATE_HORYU_REN(m);
    EXPECT_EQ(g.SYS_DATA_HORYU_REN_NUM[m], s.chain) << "hit at spin " << s.spinsSinceBonus;
    EXPECT_EQ(g.SYS_DATA_HORYU_REN_NUM_MAX[m], s.longest);
  }
  EXPECT_EQ(g.SYS_DATA_ATARI_NUM[m], 6);
}

TEST(GameCounters, SpinCountsFeedTheProbabilityAndResetAfterABonus) {
  GameCounters g;
  for (int i = 0; i < 7; ++i) {
    g.SYS_RENEW_KAITEN_NUM(2);
    g.SYS_RENEW_TTL_KAITEN_NUM(2);
  }
  // No calculation is called here: the renewal calls keep the probability current themselves.
  // Before the first hit it equals the total of spins.
  EXPECT_EQ(g.ATARI_KAKURITSU[2], 7.0f);
  g.SYS_RENEW_ATARI_NUM(2);
  g.SYS_RENEW_ATARI_NUM(2);
  EXPECT_EQ(g.ATARI_KAKURITSU[2], 3.0f);  // 7 / 2 cut
  g.SYS_INIT_KAITEN_NUM(2);
  EXPECT_EQ(g.SYS_DATA_K_NUM[2], 0);
  EXPECT_EQ(g.SYS_DATA_TTL_K_NUM[2], 7);
  EXPECT_EQ(g.SYS_DATA_K_NUM[1], 0);  // other modes untouched
}

struct BorderCase {
  int mode;
  uint32_t r, r1, r2;
  int base;
};

// The expected lines fit a lowest value plus a remainder: mode 0 gives 16 + r % 5, so r = 5 wraps
// back to 16. Mode 2 takes its range from r1 (even 12 to 15, odd 20 to 23) and the place in it
// from r2 % 4. The largest r in mode 4 needs unsigned arithmetic: 4294967295 % 13 is 8, and 15 + 8
// is 23.
TEST(MachineSpec, BorderLineDrawsPerMode) {
  const BorderCase cases[] = {
      {0, 0, 0, 0, 16}, {0, 4, 0, 0, 20}, {0, 5, 0, 0, 16},  {5, 9, 0, 0, 20},  {7, 3, 0, 0, 19},
      {1, 0, 0, 0, 15}, {1, 6, 0, 0, 21}, {2, 0, 1, 3, 23},  {2, 0, 0, 0, 12},  {2, 0, 2, 7, 15},
      {2, 0, 3, 4, 20}, {3, 0, 0, 0, 17}, {3, 13, 0, 0, 23}, {4, 12, 0, 0, 27}, {4, 0xFFFFFFFFu, 0, 0, 23},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MachineSpec::DRAW_BORDER_LINE_BASE(c.mode, c.r, c.r1, c.r2), c.base) << "mode " << c.mode;
}

TEST(MachineSpec, NewMachinesStoreBorderLineAndBallsPerSpin) {
  // Balls per spin for each border line, by whole-number division of 250.
  const int perSpin[28] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  20, 19,
                           17, 16, 15, 14, 13, 13, 12, 11, 11, 10, 10, 10, 9,  9};
  pv::SeedRandom(7);
  for (int mode : {2, 4}) {
    for (int i = 0; i < 200; ++i) {
      pv::MemoryStore store;
      MachineSpec machine;
      machine.SET_BORDER_LINE_DATA(store, mode);
      ASSERT_GE(machine.BORDER_LINE_BASE, 12);
      ASSERT_LE(machine.BORDER_LINE_BASE, 27);
      // Mode 2 draws from two separate ranges, and this is the gap between them.
      if (mode == 2) {
        EXPECT_FALSE(machine.BORDER_LINE_BASE >= 16 && machine.BORDER_LINE_BASE <= 19);
      }
      EXPECT_EQ(machine.BORDER_LINE_NUM, perSpin[machine.BORDER_LINE_BASE]);
      EXPECT_EQ(store.getIntegerForKey("SYS_BORDER_LINE_BASE_" + std::to_string(mode), -1), machine.BORDER_LINE_BASE);
      EXPECT_EQ(store.getIntegerForKey("SYS_BORDER_LINE_NUM_" + std::to_string(mode), -1), machine.BORDER_LINE_NUM);
      // Both keys go out in one flush.
      EXPECT_EQ(store.flushCount(), 1);
    }
  }
}

struct OddsCase {
  int mode;
  uint32_t r, r1, r2;
  int odds, hold;
};

// Modes 6 and -1 get 240 and 16 whatever the draws. In mode 5 the two odds are equal; in the mode
// 4 rows r stays 0 and r1 and r2 decide.
TEST(MachineSpec, HitOddsPerMode) {
  const OddsCase cases[] = {
      {0, 0, 0, 0, 40, 4},   {1, 0, 0, 0, 240, 16}, {2, 0, 0, 0, 245, 16},  {3, 0, 0, 0, 241, 16}, {4, 0, 4, 0, 600, 5},
      {4, 0, 0, 5, 200, 16}, {4, 0, 7, 9, 400, 10}, {5, 0, 0, 0, 3, 3},     {5, 1, 0, 0, 3, 3},    {5, 3, 0, 0, 5, 5},
      {5, 9, 0, 0, 6, 6},    {6, 3, 4, 5, 240, 16}, {-1, 3, 4, 5, 240, 16},
  };
  for (const auto& c : cases) {
    int odds = 0, hold = 0;
    MachineSpec::DRAW_ATARI_KAKURITSU(c.mode, c.r, c.r1, c.r2, odds, hold);
    EXPECT_EQ(odds, c.odds) << "mode " << c.mode;
    EXPECT_EQ(hold, c.hold) << "mode " << c.mode;
  }
}

struct DrawCountCase {
  int mode;
  int borderDraws, oddsDraws;
};

// A new machine draws only the values its mode uses, in order: a replayed seed depends on it.
TEST(MachineSpec, NewMachinesDrawOnlyTheValuesTheirModeUses) {
  const DrawCountCase cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {3, 1, 0}, {4, 1, 2}, {5, 1, 1}, {7, 1, 0}};
  for (const auto& c : cases) {
    // Three values are enough: the largest count in the table is two, and the value after those
    // shows where the generator stopped.
    uint32_t r[3];
    pv::SeedRandom(11);
    for (uint32_t& v : r) v = pv::Random32();
    pv::MemoryStore store;
    MachineSpec machine;
    pv::SeedRandom(11);
    machine.SET_BORDER_LINE_DATA(store, c.mode);
    // After k draws the generator's next value is r[k], so one draw too many or too few fails
    // here.
    EXPECT_EQ(pv::Random32(), r[c.borderDraws]) << "mode " << c.mode;
    const uint32_t br = c.borderDraws == 1 ? r[0] : 0, b1 = c.borderDraws == 2 ? r[0] : 0,
                   b2 = c.borderDraws == 2 ? r[1] : 0;
    EXPECT_EQ(machine.BORDER_LINE_BASE, MachineSpec::DRAW_BORDER_LINE_BASE(c.mode, br, b1, b2)) << "mode " << c.mode;

    // Seeded again so that the odds are drawn from r[0] on, not from where the border line left
    // off.
    pv::SeedRandom(11);
    machine.SET_MACHINE_ATARI_KAKURITSU_DATA(store, c.mode);
    EXPECT_EQ(pv::Random32(), r[c.oddsDraws]) << "mode " << c.mode;
    int odds = 0, hold = 0;
    const uint32_t orr = c.oddsDraws == 1 ? r[0] : 0, o1 = c.oddsDraws == 2 ? r[0] : 0,
                   o2 = c.oddsDraws == 2 ? r[1] : 0;
    MachineSpec::DRAW_ATARI_KAKURITSU(c.mode, orr, o1, o2, odds, hold);
    EXPECT_EQ(machine.SYS_MACHINE_SPEC_ATARI_KAKURITSU, odds) << "mode " << c.mode;
    EXPECT_EQ(machine.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, hold) << "mode " << c.mode;
  }
}

// The return value is the number of balls, each worth 5: mode 2 pays its 1900 as 380 balls.
TEST(MachineSpec, BonusPayoutPerMode) {
  const int ttl[7] = {2300, 2300, 1900, 2400, 2400, 2300, 2300};
  for (int mode = 0; mode < 7; ++mode) {
    MachineSpec machine;
    EXPECT_EQ(machine.BONUS_DEDAMA_DATA(mode), ttl[mode] / 5);
    EXPECT_EQ(machine.BONUS_TTL_DEDAMA, ttl[mode]);
    EXPECT_EQ(machine.BONUS_DEDAMA_UNIT, 5);
  }
}

struct ChargeCase {
  int borderLine;
  uint32_t r1, r2;
  int charge;
};

TEST(MachineSpec, ChargeVariesAroundTheBorderLineAndIsGuarded) {
  const ChargeCase cases[] = {
      {14, 0, 0, 14},  {14, 1, 13, 1}, {14, 0, 13, 27}, {9, 1, 8, 1},      {20, 0, 19, 39},
      {101, 0, 0, 14}, {0, 1, 13, 1},  {-5, 0, 3, 17},  {100, 0, 99, 199},
  };
  pv::SetLogQuiet(true);
  for (const auto& c : cases)
    EXPECT_EQ(MachineSpec::COUNT_TAMA_NUM_FOR(c.borderLine, c.r1, c.r2), c.charge) << "BL " << c.borderLine;
  pv::SeedRandom(11);
  MachineSpec machine;
  machine.BORDER_LINE_NUM = 9;
  for (int i = 0; i < 500; ++i) {
    // A border line of 9 moves by at most 8 either way, which gives 1 to 17.
    int n = machine.CALC_COUNT_TAMA_NUM(0);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 17);
  }
}

}  // namespace
