/*
 * Counts spins, hits and payout balls per play mode and derives two rates from them. A new total
 * spin or hit recalculates the hit probability at once, while the rotation rate waits for its own
 * call. The hold chain reads the hit count and the spins since the last bonus, so it must be
 * updated after the hit is counted and before those spins are cleared.
 */
#include "records/game_counters.h"

#include <climits>

namespace {
// Counters saturate instead of wrapping.
void Increment(int& v) {
  if (v < INT_MAX) ++v;
}
}  // namespace

void GameCounters::SYS_RENEW_KAITEN_NUM(int mode) { Increment(SYS_DATA_K_NUM[ModeSlot(mode)]); }

void GameCounters::SYS_RENEW_TTL_KAITEN_NUM(int mode) {
  Increment(SYS_DATA_TTL_K_NUM[ModeSlot(mode)]);
  SYS_CALC_ATARI_KAKURITSU(mode);
}

void GameCounters::SYS_INIT_KAITEN_NUM(int mode) { SYS_DATA_K_NUM[ModeSlot(mode)] = 0; }

void GameCounters::SYS_RENEW_ATARI_NUM(int mode) {
  Increment(SYS_DATA_ATARI_NUM[ModeSlot(mode)]);
  SYS_CALC_ATARI_KAKURITSU(mode);
}

void GameCounters::SYS_UPDATE_HORYU_REN(int mode) {
  const int m = ModeSlot(mode);
  // The first hit starts both chain and record at 1. A later hit within 4 spins extends the chain;
  // from 5 spins on the chain restarts at 1 and the record stays.
  if (SYS_DATA_ATARI_NUM[m] == 1) {
    SYS_DATA_HORYU_REN_NUM[m] = 1;
    SYS_DATA_HORYU_REN_NUM_MAX[m] = 1;
  } else if (SYS_DATA_K_NUM[m] > 4) {
    SYS_DATA_HORYU_REN_NUM[m] = 1;
  } else {
    Increment(SYS_DATA_HORYU_REN_NUM[m]);
    if (SYS_DATA_HORYU_REN_NUM[m] > SYS_DATA_HORYU_REN_NUM_MAX[m])
      SYS_DATA_HORYU_REN_NUM_MAX[m] = SYS_DATA_HORYU_REN_NUM[m];
  }
}

void GameCounters::SYS_CALC_KAITEN_RITSU(int mode) {
  const int m = ModeSlot(mode);
  if (SYS_DATA_TTL_K_NUM[m] == 0) {
    KAITEN_RITSU[m] = 0.0f;
    return;
  }
  // Balls per spin: 5000 balls over 1000 spins give 5, hence 50 spins per 250 balls.
  const float q = static_cast<float>(SYS_DATA_SADAMA_SYOUHI_NUM[m]) / static_cast<float>(SYS_DATA_TTL_K_NUM[m]);
  // Spins without any consumption (only a damaged store) would divide by zero.
  KAITEN_RITSU[m] = q > 0.0f ? 250.0f / q : 0.0f;
}

void GameCounters::SYS_CALC_ATARI_KAKURITSU(int mode) {
  const int m = ModeSlot(mode);
  if (SYS_DATA_ATARI_NUM[m] == 0) {
    ATARI_KAKURITSU_BUNSHI[m] = 0;
    ATARI_KAKURITSU[m] = static_cast<float>(SYS_DATA_TTL_K_NUM[m]);
  } else {
    ATARI_KAKURITSU_BUNSHI[m] = 1;
    ATARI_KAKURITSU[m] = static_cast<float>(SYS_DATA_TTL_K_NUM[m] / SYS_DATA_ATARI_NUM[m]);
  }
}

void GameCounters::SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode, int unit) {
  int& v = SYS_DATA_SADAMA_NUM_BONUS[ModeSlot(mode)];
  // Tests before adding, so the sum can't overflow; unit must not be negative, or the subtraction
  // would.
  v = (v > INT_MAX - unit) ? INT_MAX : v + unit;
}
