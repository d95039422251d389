#pragma once
// Per-mode counters of the running game and the two rates derived from them.
#include "common/play_mode.h"

struct GameCounters {
  int SYS_DATA_ATARI_NUM[kPlayModeSlots] = {};          // bonuses in the game
  int SYS_DATA_K_NUM[kPlayModeSlots] = {};              // spins since the last bonus
  int SYS_DATA_TTL_K_NUM[kPlayModeSlots] = {};          // total spins of the game
  int SYS_DATA_SADAMA_NUM[kPlayModeSlots] = {};         // ball difference of the game
  int SYS_DATA_SADAMA_SYOUHI_NUM[kPlayModeSlots] = {};  // balls consumed in the game
  int SYS_DATA_SADAMA_NUM_BONUS[kPlayModeSlots] = {};   // the difference as it counts up during a payout
  int SYS_DATA_HORYU_NUM[kPlayModeSlots] = {};          // hold lamps saved with the game
  int CHUDAN_FLG_MJ[kPlayModeSlots] = {};               // 1 = the stored game is resumed
  int SYS_DATA_HORYU_REN_NUM[kPlayModeSlots] = {};      // current hold chain
  int SYS_DATA_HORYU_REN_NUM_MAX[kPlayModeSlots] = {};  // longest hold chain of the game
  int SYS_DATA_YAMI_CUT_NUM[kPlayModeSlots] = {};       // darkness cuts of the game
  float KAITEN_RITSU[kPlayModeSlots] = {};              // spins per 250 balls consumed
  int ATARI_KAKURITSU_BUNSHI[kPlayModeSlots] = {};      // shown probability's numerator: 1 once there is a hit
  float ATARI_KAKURITSU[kPlayModeSlots] = {};           // shown probability's denominator: spins per hit

  // One more spin since the last bonus.
  void SYS_RENEW_KAITEN_NUM(int mode);
  // One more spin in the game; the probability follows.
  void SYS_RENEW_TTL_KAITEN_NUM(int mode);
  // Spins since the last bonus back to 0 (end of a bonus).
  void SYS_INIT_KAITEN_NUM(int mode);
  // One more hit; the probability follows.
  void SYS_RENEW_ATARI_NUM(int mode);
  // The hold chain after a hit has been counted.
  void SYS_UPDATE_HORYU_REN(int mode);
  // Recomputes the rotation rate.
  void SYS_CALC_KAITEN_RITSU(int mode);
  // Recomputes the shown hit probability.
  void SYS_CALC_ATARI_KAKURITSU(int mode);
  // One payout ball credited to the bonus counter (no range test: the payout's end tests it).
  void SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode, int unit);
};
