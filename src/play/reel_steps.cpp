/*
 * Turns a table of twelve speed steps into running cell totals, then compares the count of cells
 * moved with those totals to pick the next cell's duration or call for the reskin, the landing or
 * the end.
 */
#include "play/reel_steps.h"

void ReelSteps::Fill(const int cells[12], const float seconds[12]) {
  float sum = 0;
  for (int k = 0; k < 12; ++k) {
    REEL_STEP_CELL[k] = static_cast<float>(cells[k]);
    REEL_STEP_TIME[k] = seconds[k];
    sum += REEL_STEP_CELL[k];
    REEL_STEP_LIMIT[k] = sum;
  }
}

bool ReelSteps::Start() {
  REEL_STEP = 0;
  if (REEL_RUN_FLG == 1) return false;
  REEL_RUN_FLG = 1;
  return true;
}

ReelCtrl ReelSteps::Decide() const {
  const float s = static_cast<float>(REEL_STEP);
  ReelCtrl c{false, false, false, 0.0f};
  c.reskin = s == REEL_STEP_LIMIT[5];
  c.land = REEL_STEP == REEL_CALC_STEP;
  if (s >= REEL_STEP_LIMIT[11]) {
    c.end = true;
    return c;
  }
  for (int k = 0; k < 12; ++k) {
    // The comparison is strict: if step 0 has 4 cells, a count of 4 already takes step 1's time.
    if (REEL_STEP_LIMIT[k] > s) {
      c.seconds = REEL_STEP_TIME[k];
      break;
    }
  }
  return c;
}

int ReelSteps::TotalCells() const { return static_cast<int>(REEL_STEP_LIMIT[11]); }

double ReelSteps::RunSeconds() const {
  double t = 0;
  for (int k = 0; k < 12; ++k) t += static_cast<double>(REEL_STEP_CELL[k]) * REEL_STEP_TIME[k];
  return t;
}
