/*
 * Turns balls consumed and payouts into the hall's time of day. TIME_STAMP holds the seconds since
 * opening, recomputed at each update from the consumption plus TIME_STAMP_ADD, which gathers
 * payout time until INIT_TIME_STAMP clears it. The display and closing methods only read it and
 * add kOpening.
 */
#include "records/hall_clock.h"

#include <climits>
#include <cstdio>

#include "common/mode_rules.h"
#include "common/play_mode.h"
#include "content/texts.h"

namespace {

// The volatile variable forces the product into a float. Kept in higher precision, ten balls would
// stay just under 7 and truncate to 6.
int ConsumedSeconds(int consumed) {
  // Single precision, as the clock always was: two balls are 1 s, ten are 7 s.
  volatile float seconds = static_cast<float>(consumed) * 0.7f;
  // Caps at half of INT_MAX so that the cast stays in range and leaves room for the payout time
  // added later.
  if (seconds >= static_cast<float>(INT_MAX / 2)) return INT_MAX / 2;
  if (seconds <= 0.0f) return 0;
  return static_cast<int>(seconds);
}

}  // namespace

int HallClock::CLOSING_TIME(int mode) { return RulesOf(mode).closingTime; }

void HallClock::INIT_TIME_STAMP(int consumed) {
  TIME_STAMP_ADD = 0;
  TIME_STAMP = ConsumedSeconds(consumed);
}

void HallClock::UPDATE_TIME_STAMP(int kind, int consumed) {
  // Kind 1 refreshes the clock without a payout step; the bound keeps TIME_STAMP_ADD from growing
  // until it overflows.
  if (kind != 1 && TIME_STAMP_ADD <= INT_MAX / 4) TIME_STAMP_ADD += kPayoutStep;
  TIME_STAMP = ConsumedSeconds(consumed) + TIME_STAMP_ADD;
}

int HallClock::CHECK_GAME_END_TIME(int mode) const {
  if (!RulesOf(mode).closesHall) return 0;
  return static_cast<long long>(kOpening) + TIME_STAMP >= CLOSING_TIME(mode) ? 1 : 0;
}

std::string HallClock::CALC_TIME_STAMP(int mode) const {
  long long t = static_cast<long long>(kOpening) + TIME_STAMP;
  const int c = CLOSING_TIME(mode);
  if (RulesOf(mode).clockStopsAtClosing && t > c) t = c;
  const long long h = t / 3600, mi = (t % 3600) / 60;
  char buf[48];
  // The hour stays on the 24-hour scale beside PM: 47100 seconds read PM 13:05.
  std::snprintf(buf, sizeof buf, h > 11 ? "PM %02lld:%02lld" : "AM %02lld:%02lld", h, mi);
  return buf;
}

std::string HallClock::CALC_TIME_STAMP_REMAIN(int mode, int languageType) const {
  long long r = CLOSING_TIME(mode) - (static_cast<long long>(kOpening) + TIME_STAMP);
  if (r < 0) r = 0;
  const long long h = r / 3600;
  long long mi = (r % 3600) / 60;
  if (r % 60 > 0) mi += 1;
  char buf[48];
  std::snprintf(buf, sizeof buf, Text(TextId::hall_clock_remain, languageType), h, mi);
  return buf;
}
