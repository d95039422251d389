#pragma once
// The simulated hall clock of the clock modes: 09:00 at the start of a game, 0.7 s per ball consumed
// and 180 s per payout update; rebuilt from the consumption at every start of the play scene.
#include <string>

struct HallClock {
  static constexpr int kOpening = 32400;   // 09:00 in seconds of the day
  static constexpr int kPayoutStep = 180;  // seconds added by each payout update

  int TIME_STAMP = 0;      // seconds since 09:00
  int TIME_STAMP_ADD = 0;  // seconds added by payouts during this visit

  // Closing time of a mode in seconds of the day; modes without one use 12:00 for the texts.
  static int CLOSING_TIME(int mode);

  // Rebuilds the clock from the balls consumed.
  void INIT_TIME_STAMP(int consumed);
  // Steps the clock after an update of the difference (kind 1 charge, other payout).
  void UPDATE_TIME_STAMP(int kind, int consumed);
  // 1 when a clock mode has reached its closing time.
  int CHECK_GAME_END_TIME(int mode) const;
  // Time of day, "AM %02d:%02d" or "PM %02d:%02d"; held at the closing time except in mode 0.
  std::string CALC_TIME_STAMP(int mode) const;
  // Time left to closing in the player's language, minutes rounded up.
  std::string CALC_TIME_STAMP_REMAIN(int mode, int languageType) const;
};
