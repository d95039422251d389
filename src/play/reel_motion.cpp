#include "play/reel_motion.h"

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
  struct Row {
    float wait;
    double h;
    int first[6];
  };
  static const Row kRows[5] = {
      {1.5f, 0.6, {2, 4, 6, 8, 10, 5}},  // 0, 5 and any other mode
      {0.2f, 0.14, {2, 3, 4, 6, 5, 4}}, {0.2f, 0.12, {2, 2, 2, 4, 4, 3}},
      {0.15f, 0.1, {1, 1, 1, 2, 3, 3}}, {0.1f, 0.08, {1, 1, 1, 1, 1, 1}},
  };
  const Row& row = kRows[(mode >= 1 && mode <= 4) ? mode : 0];
  REEL_END_WAIT = row.wait;
  const double h = row.h;
  const int* first = row.first;
  int cells[12];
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
  double h;
  if (mode == 3 || mode == 4) {
    REEL_END_WAIT = 0.5f;
    h = 0.08;
  } else if (mode == 1 || mode == 2) {
    REEL_END_WAIT = 1.0f;
    h = 0.16;
  } else {
    REEL_END_WAIT = 2.4f;
    h = 0.6;
  }
  // The centre's last step is 6 to 14 cells.
  const int v = static_cast<int>(pv::Random32() % 5u) * 2 + 2 + 4;

  const int side[12] = {2, 4, 6, 8, 10, 5, 5, 10, 8, 6, 4, 2};
  const int centre[12] = {2, 4, 6, 8, 10, 5, 5, 10, 8, 6, 8, v};
  float sideSecs[12];
  Times(h, sideSecs);
  float centreSecs[12];
  for (int k = 0; k < 12; ++k) {
    const double d = h * kTimeFactor[k];
    centreSecs[k] = k < 8 ? static_cast<float>(d) : static_cast<float>(d * 3.6f);
  }
  LFT.Fill(side, sideSecs);
  RIG.Fill(side, sideSecs);
  CTR.Fill(centre, centreSecs);
  LFT.REEL_CALC_STEP = CTR.REEL_CALC_STEP = RIG.REEL_CALC_STEP = 35;
  LFT.REEL_DEC_NUM = RIG.REEL_DEC_NUM = 35;
  CTR.REEL_DEC_NUM = 37 + v;
  LFT.REEL_RUN_FLG = CTR.REEL_RUN_FLG = RIG.REEL_RUN_FLG = 0;
  pv::Log("VeskoPlay::REEL_SETTING_CENTER_LONG mode=[%d] last=[%d]", mode, v);
}

ReelSteps& ReelMotion::Reel(int reel) {
  if (reel == 1) return CTR;
  if (reel == 2) return RIG;
  return LFT;
}
