// The end of a spin and the modes' end rules: a limit of spins without a bonus or the hall clock's
// closing time, as the mode's rules say. Also when the coffee can comes in.
#include "play/vesko_play.h"

#include <cstdio>

#include "common/mode_rules.h"
#include "platform/log.h"

namespace {

void ClockText(int secondsSinceOpening, char (&out)[8]) {
  const int t = secondsSinceOpening + HallClock::kOpening;
  std::snprintf(out, sizeof out, "%02d:%02d", (t / 3600) % 100, (t / 60) % 60);
}

}  // namespace

void VeskoPlay::ALL_REEL_STOP_MJ(float dt) {
  NOW_KAITEN_FLG = 0;
  const int m = ModeSlot(DIN_GAME_MODE);
  const int k = SYS_DATA_K_NUM[m];
  const ModeRules& rules = RulesOf(DIN_GAME_MODE);
  bool ended = false;
  if (rules.spinLimit > 0) {
    const int limit = rules.spinLimit;
    if (k > limit) pv::Log("VeskoPlay::ALL_REEL_STOP_MJ() SYS_DATA_K_NUM=[%d] above %d: abnormal count", k, limit);
    if (k >= limit) {
      pv::Log("VeskoPlay::ALL_REEL_STOP_MJ() game ends: mode %d, %d spins without a bonus (%d spins, %d hits)",
              DIN_GAME_MODE, k, SYS_DATA_TTL_K_NUM[m], SYS_DATA_ATARI_NUM[m]);
      GAME_END_ENTAME_MODE();
      ended = true;
    }
  } else if (CHECK_GAME_END_TIME(DIN_GAME_MODE) == 1) {
    char now[8], closing[8];
    ClockText(TIME_STAMP, now);
    ClockText(CLOSING_TIME(DIN_GAME_MODE) - HallClock::kOpening, closing);
    pv::Log(
        "VeskoPlay::ALL_REEL_STOP_MJ() game ends: mode %d, hall clock %s reached closing time %s (%d spins, "
        "%d hits)",
        DIN_GAME_MODE, now, closing, SYS_DATA_TTL_K_NUM[m], SYS_DATA_ATARI_NUM[m]);
    GAME_END_ENTAME_MODE();
    ended = true;
  }
  if (!ended && rules.coffeeCanAtSpin > 0 && k == rules.coffeeCanAtSpin && SYS_DATA_ATARI_NUM[m] > 0) DSPCoffreeBtn();
  SAVE_AS_PLAY_GOES_ON(false);
}

void VeskoPlay::ALL_REEL_STOP_MJ_BONUS_END(float dt) { NOW_KAITEN_FLG = 0; }
