#pragma once
// Per-mode records over the settled games and the best-ten ranking of ball differences.
#include "common/play_mode.h"
#include "platform/store.h"

struct ModeRecords {
  static constexpr int kNoRecord = -9999999;  // best difference or ranking slot not yet set
  static constexpr int kRankSlots = 10;

  int SYS_P_DATA_TOTAL_PLAY_NUM[kPlayModeSlots] = {};      // settled games
  int SYS_P_DATA_MAX_SADAMA[kPlayModeSlots];               // best difference of one game
  int SYS_P_DATA_MAX_ATARI[kPlayModeSlots] = {};           // most bonuses in one game
  int SYS_P_DATA_MAX_HORYU[kPlayModeSlots] = {};           // longest hold chain of one game
  double SYS_P_DATA_RUIKEI_ATARI[kPlayModeSlots] = {};     // bonuses of all settled games
  double SYS_P_DATA_RUIKEI_SADAMA[kPlayModeSlots] = {};    // difference of all settled games
  int SYS_P_DATA_SADAMA_BEST[kPlayModeSlots][kRankSlots];  // ranking, best first

  ModeRecords();

  // Loads the six records of a mode (not the ranking).
  void INIT_START_GAME_DATA(pv::KeyValueStore& store, int mode);
  // Settles one game: records and ranking written, left for the caller's flush; false (error 8)
  // when the difference is out of range, leaving every record as it was.
  bool SAVE_GAME_END_MEMORY_DATA(pv::KeyValueStore& store, int mode, int sadama, int atari, int horyuMax);
  // Puts d among the first n slots, best first; the lowest of the n + 1 values drops out.
  static void RANK_IN_SADAMA_BEST(int* slots, int n, int d);
};
