#pragma once
// The machine a game is played on: border line, hit odds and bonus payout, drawn for each new game
// and read back at every resume.
#include <cstdint>

#include "platform/store.h"

struct MachineSpec {
  int BORDER_LINE_BASE = 14;                        // spins per 250 balls
  int BORDER_LINE_NUM = 14;                         // balls per stored spin on average
  int SYS_MACHINE_SPEC_ATARI_KAKURITSU = 240;       // hit odds 1 in N
  int SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 16;  // hit odds in the hold spins after a bonus
  int BONUS_TTL_DEDAMA = 2300;                      // balls paid by one bonus
  int BONUS_DEDAMA_UNIT = 5;                        // balls credited per payout ball
  int BONUS_TAMA_NUM = 0;                           // payout balls per bonus

  // The border line a mode draws from three random values.
  static int DRAW_BORDER_LINE_BASE(int mode, uint32_t r, uint32_t r1, uint32_t r2);
  // The hit odds and hold odds a mode draws from three random values.
  static void DRAW_ATARI_KAKURITSU(int mode, uint32_t r, uint32_t r1, uint32_t r2, int& odds, int& holdOdds);
  // Balls charged for one stored spin around a border line, from two random values.
  static int COUNT_TAMA_NUM_FOR(int borderLineNum, uint32_t r1, uint32_t r2);

  // Draws the border line of a new game, stores both keys and flushes.
  void SET_BORDER_LINE_DATA(pv::KeyValueStore& store, int mode);
  void RESTORE_BORDER_LINE_DATA(pv::KeyValueStore& store, int mode);
  // Draws the hit odds of a new game, stores both keys and flushes.
  void SET_MACHINE_ATARI_KAKURITSU_DATA(pv::KeyValueStore& store, int mode);
  void RESTORE_MACHINE_ATARI_KAKURITSU_DATA(pv::KeyValueStore& store, int mode);
  // Sets the payout of a mode's bonus; returns the payout balls.
  int BONUS_DEDAMA_DATA(int mode);
  // Balls charged for one stored spin on this machine (the argument is not used).
  int CALC_COUNT_TAMA_NUM(int mode) const;
};
