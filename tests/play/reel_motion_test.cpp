/*
 * Steps reel controllers through whole spins without a clock and checks cell counts, run times and
 * the tiles they land on. A ReelMotion setter fills the step tables of the three reels; RunReel
 * then asks Decide before each cell, jumps the offset at the landing step and moves on with
 * NextCell, and ShownTile turns the final offset back into tiles. The long setter draws the centre
 * reel's last step from the shared random generator, so tests that need a known length seed it
 * right before the call.
 */
#include "play/reel_motion.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/random.h"
#include "play/reel_strip.h"
#include "play/spin_lottery.h"
#include "standalone_logic.h"
#include "support/log_capture.h"

namespace {

// Steps are noted before that step's cell moves, so landedAt 35 means 35 cells have already run;
// -1 means it never happened. moves is counted by the loop itself, apart from REEL_STEP.
struct RunOutcome {
  int cells = 0;
  double seconds = 0;
  int landedAt = -1;
  int reskinAt = -1;
  int moves = 0;
  bool offsetsInCycle = true;  // every move ends at 1..16
};

// Drives one reel's control cell by cell, as the move callbacks would, without a clock.
RunOutcome RunReel(ReelSteps& st, int reel, int startOfst, int topTile) {
  RunOutcome out;
  st.REEL_OFST = startOfst;
  st.REEL_RUN_FLG = 0;
  if (!st.Start()) return out;
  // The longest table has 86 cells, so the limit of 1000 only stops a controller that never
  // reports its end.
  for (int guard = 0; guard < 1000; ++guard) {
    const ReelCtrl c = st.Decide();
    if (c.reskin) out.reskinAt = st.REEL_STEP;
    if (c.land) {
      // Jumps the offset so that the REEL_DEC_NUM cells still to run end with topTile in the top
      // row. This has to come before NextCell, or the count would be one cell off.
      st.REEL_OFST = reel::LandingOffset(reel, topTile, st.REEL_DEC_NUM);
      out.landedAt = st.REEL_STEP;
    }
    if (c.end) break;
    const reel::CellMove m = reel::NextCell(st.REEL_OFST);
    st.REEL_OFST = m.to;
    if (m.to < 1 || m.to > 16) out.offsetsInCycle = false;
    out.seconds += c.seconds;
    ++st.REEL_STEP;
    ++out.moves;
  }
  out.cells = st.REEL_STEP;
  return out;
}

// Seeds whose first draw gives r % 5 == want, so the long table's last centre step is known.
uint64_t SeedForLastStep(int want) {
  for (uint64_t seed = 1;; ++seed) {
    pv::SeedRandom(seed);
    if (static_cast<int>(pv::Random32() % 5u) == want) {
      // The trial draw has moved the generator on, so it is seeded again. The next draw must be
      // the setter's.
      pv::SeedRandom(seed);
      return seed;
    }
  }
}

TEST(ReelMotion, NormalTablesByMode) {
  LogCapture log;
  struct Case {
    int mode;
    int cells;
    double seconds;  // one reel's run, worked from the step table
    float endWait;
    float firstCell;
  };
  const Case cases[] = {
      {0, 70, 4.404, 1.5f, 0.18f},  {1, 48, 0.7588, 0.2f, 0.042f}, {2, 34, 0.468, 0.2f, 0.036f},
      {3, 22, 0.214, 0.15f, 0.03f}, {4, 12, 0.1296, 0.1f, 0.024f}, {5, 70, 4.404, 1.5f, 0.18f},
      {-1, 70, 4.404, 1.5f, 0.18f},
  };
  for (const Case& c : cases) {
    ReelMotion m;
    // The flags start raised to show that the setter lowers them; Start refuses a reel whose flag
    // is still 1.
    m.LFT.REEL_RUN_FLG = m.CTR.REEL_RUN_FLG = m.RIG.REEL_RUN_FLG = 1;
    m.REEL_SETTING_NORMAL_SHORT(c.mode);
    EXPECT_FLOAT_EQ(m.REEL_END_WAIT, c.endWait) << c.mode;
    for (int reel = 0; reel < 3; ++reel) {
      ReelSteps& st = m.Reel(reel);
      EXPECT_EQ(st.REEL_RUN_FLG, 0);
      EXPECT_EQ(st.TotalCells(), c.cells) << c.mode;
      EXPECT_EQ(st.REEL_CALC_STEP, c.cells / 2) << c.mode;
      EXPECT_EQ(st.REEL_DEC_NUM, c.cells / 2) << c.mode;
      EXPECT_FLOAT_EQ(st.REEL_STEP_TIME[0], c.firstCell) << c.mode;
      EXPECT_NEAR(st.RunSeconds(), c.seconds, 1e-5) << c.mode;
      const RunOutcome run = RunReel(st, reel, 4, 9);
      EXPECT_EQ(run.moves, c.cells) << c.mode;
      EXPECT_NEAR(run.seconds, c.seconds, 1e-5) << c.mode;
      // Halfway: the re-skin and the landing come before the second half's first cell.
      EXPECT_EQ(run.landedAt, c.cells / 2) << c.mode;
      EXPECT_EQ(run.reskinAt, c.cells / 2) << c.mode;
    }
  }
  ReelMotion m0;
  m0.REEL_SETTING_NORMAL_SHORT(0);
  // Running totals of cells: steps of 2, 4, 6, 8, 10 and 5 reach 35, where the reel lands, and 5,
  // 10, 8, 6, 4 and 2 more reach 70.
  const float limits[12] = {2, 6, 12, 20, 30, 35, 40, 50, 58, 64, 68, 70};
  for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(m0.LFT.REEL_STEP_LIMIT[k], limits[k]) << k;
  ReelMotion m4;
  m4.REEL_SETTING_NORMAL_SHORT(4);
  for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(m4.RIG.REEL_STEP_CELL[k], 1.0f) << k;
}

TEST(ReelMotion, LongDecelerationOfTheCentreReel) {
  LogCapture log;
  struct Case {
    int mode;
    float endWait;
    double side;                    // left and right run
    double centreBase, centrePerV;  // centre run = base + perV * v
  };
  const Case cases[] = {
      {0, 2.4f, 4.404, 9.3744, 0.648},    {5, 2.4f, 4.404, 9.3744, 0.648},    {1, 1.0f, 1.1744, 2.49984, 0.1728},
      {2, 1.0f, 1.1744, 2.49984, 0.1728}, {3, 0.5f, 0.5872, 1.24992, 0.0864}, {4, 0.5f, 0.5872, 1.24992, 0.0864},
  };
  for (const Case& c : cases) {
    for (int r = 0; r < 5; ++r) {
      // The draw r makes the centre's last step 2r + 6 cells long: 6, 8, 10, 12 or 14. The landing
      // comes after 35 cells, so 72 + v - 35 leaves 37 + v to run.
      const int v = 2 * r + 6;
      SeedForLastStep(r);
      ReelMotion m;
      m.REEL_SETTING_CENTER_LONG(c.mode);
      EXPECT_FLOAT_EQ(m.REEL_END_WAIT, c.endWait);
      EXPECT_EQ(m.CTR.TotalCells(), 72 + v);
      EXPECT_FLOAT_EQ(m.CTR.REEL_STEP_CELL[11], static_cast<float>(v));
      EXPECT_EQ(m.CTR.REEL_DEC_NUM, 37 + v);
      for (ReelSteps* st : {&m.LFT, &m.RIG}) {
        EXPECT_EQ(st->TotalCells(), 70);
        EXPECT_EQ(st->REEL_DEC_NUM, 35);
        EXPECT_NEAR(st->RunSeconds(), c.side, 1e-5) << c.mode;
      }
      EXPECT_EQ(m.CTR.REEL_CALC_STEP, 35);
      EXPECT_NEAR(m.CTR.RunSeconds(), c.centreBase + c.centrePerV * v, 1e-4) << c.mode << " v " << v;
      const RunOutcome run = RunReel(m.CTR, reel::kCtr, 13, 5);
      EXPECT_EQ(run.moves, 72 + v);
      EXPECT_EQ(run.landedAt, 35);
      EXPECT_EQ(reel::ShownTile(reel::kCtr, m.CTR.REEL_OFST, 0), 5);
    }
  }
  // Mode 0's shortest and longest centre runs.
  SeedForLastStep(0);
  ReelMotion shortest;
  shortest.REEL_SETTING_CENTER_LONG(0);
  // 9.3744 + 0.648 x 6 = 13.2624 for v = 6; v = 14 below gives 9.3744 + 9.072 = 18.4464.
  EXPECT_NEAR(shortest.CTR.RunSeconds(), 13.2624, 1e-4);
  SeedForLastStep(4);
  ReelMotion longest;
  longest.REEL_SETTING_CENTER_LONG(0);
  EXPECT_NEAR(longest.CTR.RunSeconds(), 18.4464, 1e-4);
}

TEST(ReelMotion, LongReachLandingWorkedByHand) {
  LogCapture log;
  // Centre top tile 1 with v = 10: 47 cells after the landing.
  EXPECT_EQ(reel::LandingOffset(reel::kCtr, 1, 47), 15);
  SeedForLastStep(2);
  ReelMotion m;
  m.REEL_SETTING_CENTER_LONG(0);
  ASSERT_EQ(m.CTR.REEL_DEC_NUM, 47);
  RunReel(m.CTR, reel::kCtr, 13, 1);
  // 47 cells are one short of three turns of 16, so a landing at 15 ends at 14. The start at 13
  // has no effect, because the landing overwrites it.
  EXPECT_EQ(m.CTR.REEL_OFST, 14);
  EXPECT_EQ(reel::ShownTile(reel::kCtr, m.CTR.REEL_OFST, 0), 1);
}

TEST(ReelMotion, ReelsLandOnTheResultTableInEveryMode) {
  LogCapture log;
  pv::SeedRandom(2718);
  int kinds[4] = {};
  for (int mode = 0; mode <= 5; ++mode) {
    for (int spin = 0; spin < 400; ++spin) {
      LotteryInput in;
      in.DIN_GAME_MODE = mode;
      in.SYS_P_DATA_TOTAL_PLAY_NUM = 1;
      in.SYS_MACHINE_SPEC_ATARI_KAKURITSU = 4;  // plenty of hits
      in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 4;
      in.SYS_DATA_ATARI_NUM = spin % 3;
      in.SYS_DATA_K_NUM = spin % 7;
      StandaloneLottery s;
      StandaloneResult r;
      const SpinKind kind = s.JudgeSpin(in, r);
      ++kinds[static_cast<int>(kind)];
      ReelMotion m;
      if (SpinLottery::IsLongReach(kind))
        m.REEL_SETTING_CENTER_LONG(mode);
      else
        m.REEL_SETTING_NORMAL_SHORT(mode);
      for (int reel = 0; reel < 3; ++reel) {
        // Gives 0 to 16: a reel may start at offset 0, though no move may end there.
        const int start = static_cast<int>(pv::Random32() % 17u);
        const RunOutcome run = RunReel(m.Reel(reel), reel, start, r.LandingTopTile(reel));
        ASSERT_TRUE(run.offsetsInCycle);
        for (int row = 0; row < 3; ++row)
          ASSERT_EQ(reel::ShownTile(reel, m.Reel(reel).REEL_OFST, row), r.REEL_NO_TBL[reel][row])
              << "mode " << mode << " spin " << spin << " reel " << reel << " row " << row;
      }
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(kinds[k], 0) << k;
}

TEST(ReelMotion, StartIgnoresARunningReel) {
  ReelSteps st;
  st.REEL_STEP = 12;
  EXPECT_TRUE(st.Start());
  EXPECT_EQ(st.REEL_RUN_FLG, 1);
  st.REEL_STEP = 5;
  // The refused start still sets REEL_STEP back to 0, so the 5 is lost.
  EXPECT_FALSE(st.Start());
  EXPECT_EQ(st.REEL_STEP, 0);
}

}  // namespace
