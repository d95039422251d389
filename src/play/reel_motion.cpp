/*
 * Works out how many cells each reel runs in each of twelve steps and how long a cell takes,
 * scaled from the mode's base time. Either setting overwrites all three step tables, the end wait
 * and the run flags, so one call prepares a whole spin.
 */
#include "play/reel_motion.h"

#include "common/mode_rules.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Seconds per cell of the twelve steps, as multiples of the mode's base time.
const double kTimeFactor[12] = {0.3, 0.18, 0.15, 0.1, 0.05, 0.03, 0.03, 0.05, 0.1, 0.15, 0.18, 0.3};

void Times(double h, float out[12]) {
  for (int k = 0; k < 12; ++k) out[k] = static_cast<float>(h * kTimeFactor[k]);
}

}  // namespace

void ReelMotion::REEL_SETTING_NORMAL_SHORT(int mode) {
  const ReelRunNormal& row = RulesOf(mode).reelNormal;
  REEL_END_WAIT = row.wait;
  const double h = row.baseTime;
  const int* first = row.firstCells;
  int cells[12];
  // Mirroring the first six counts makes the total even, so its half falls exactly between the
  // sixth and seventh steps.
  for (int k = 0; k < 6; ++k) {
    cells[k] = first[k];
    cells[11 - k] = first[k];
  }
  float secs[12];
  Times(h, secs);
  for (ReelSteps* r : {&LFT, &CTR, &RIG}) {
    r->Fill(cells, secs);
    r->REEL_CALC_STEP = r->TotalCells() / 2;
    r->REEL_DEC_NUM = r->TotalCells() / 2;
    r->REEL_RUN_FLG = 0;
  }
  pv::Log("VeskoPlay::REEL_SETTING_NORMAL_SHORT mode=[%d] cells=[%d]", mode, LFT.TotalCells());
}

void ReelMotion::REEL_SETTING_CENTER_LONG(int mode) {
  const ReelRunLong& row = RulesOf(mode).reelLong;
  REEL_END_WAIT = row.wait;
  const double h = row.baseTime;
  // The centre's last step is 6 to 14 cells.
  const int v = static_cast<int>(pv::Random32() % 5u) * 2 + 2 + 4;

  const int side[12] = {2, 4, 6, 8, 10, 5, 5, 10, 8, 6, 4, 2};
  const int centre[12] = {2, 4, 6, 8, 10, 5, 5, 10, 8, 6, 8, v};
  float sideSecs[12];
  Times(h, sideSecs);
  float centreSecs[12];
  for (int k = 0; k < 12; ++k) {
    const double d = h * kTimeFactor[k];
    // The first eight steps keep the sides' pace over the same 50 cells; after them each cell
    // takes 3.6 times as long.
    centreSecs[k] = k < 8 ? static_cast<float>(d) : static_cast<float>(d * 3.6f);
  }
  LFT.Fill(side, sideSecs);
  RIG.Fill(side, sideSecs);
  CTR.Fill(centre, centreSecs);
  LFT.REEL_CALC_STEP = CTR.REEL_CALC_STEP = RIG.REEL_CALC_STEP = 35;
  LFT.REEL_DEC_NUM = RIG.REEL_DEC_NUM = 35;
  // The sides run 35 cells in each half. The centre's last six steps add up to 5+10+8+6+8+v, so v
  // = 6 gives 43; change the cell lists and these numbers together.
  CTR.REEL_DEC_NUM = 37 + v;
  LFT.REEL_RUN_FLG = CTR.REEL_RUN_FLG = RIG.REEL_RUN_FLG = 0;
  pv::Log("VeskoPlay::REEL_SETTING_CENTER_LONG mode=[%d] last=[%d]", mode, v);
}

ReelSteps& ReelMotion::Reel(int reel) {
  if (reel == 1) return CTR;
  if (reel == 2) return RIG;
  return LFT;
}
