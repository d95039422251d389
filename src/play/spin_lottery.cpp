/*
 * Judges one spin and chooses the reel table that shows it. JudgeSpin clears the reach flag, takes
 * the verdict, settles the suit and then passes to the hit or the miss path, which fills the
 * ReelResult and returns the SpinKind. The verdict has to come first: it sets KYOUSEI_ATARI_FLG,
 * which the hit path reads. A freeze is passed on through the shared freezeState.
 */
#include "play/spin_lottery.h"

#include "platform/log.h"
#include "platform/random.h"

namespace {

// Odds come from the store; a value below 1 would divide by zero.
uint32_t Odds(int n, const char* what) {
  if (n >= 1) return static_cast<uint32_t>(n);
  pv::Log("VeskoPlay::JUDGE_ATARI_HAZURE_MJ %s=[%d] below 1, 1 used", what, n);
  return 1u;
}

}  // namespace

// The spin is counted after its judgement, so counts 0 to 3 cover the first four spins after a
// bonus; the fifth is judged with 4. Without the bonus test, the opening spins of a new game would
// pass too.
bool SpinLottery::IsHoldSpin(const LotteryInput& in) { return in.SYS_DATA_ATARI_NUM != 0 && in.SYS_DATA_K_NUM <= 3; }

int SpinLottery::JUDGE_ATARI_HAZURE_MJ(const LotteryInput& in, ReelResult& result) {
  const bool hold = IsHoldSpin(in);
  const uint32_t n = hold ? Odds(in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, "ATARI_KAKURITSU_HORYU")
                          : Odds(in.SYS_MACHINE_SPEC_ATARI_KAKURITSU, "ATARI_KAKURITSU");
  // With n = 240 the remainder runs from 0 to 239 and 0 alone is a hit; n = 1 makes each spin a
  // hit.
  uint32_t r = pv::Random32() % n;
  KYOUSEI_ATARI_FLG = 0;
  // Until the first entertainment game is settled, each of its spins hits until its first bonus.
  const ModeRules& rules = RulesOf(in.DIN_GAME_MODE);
  if (rules.forcedFirstHits && in.SYS_P_DATA_TOTAL_PLAY_NUM == 0 && in.SYS_DATA_ATARI_NUM == 0) {
    r = 0;
    KYOUSEI_ATARI_FLG = 1;
    pv::Log("VeskoPlay::JUDGE_ATARI_HAZURE_MJ forced first hit");
  }
  const int hit = r == 0 ? 1 : 0;
  if (hit == 1 && rules.freeze) {
    // A forced hit freezes without a draw, other hits one time in ten. Nothing here sets the state
    // back to 0.
    if (KYOUSEI_ATARI_FLG == 1 || pv::Random32() % 10u == 0) freezeState.FREEZE_STATE = 1;
  }
  result.STOP_ATARI_PTN = -1;
  result.STOP_ATARI_PNO = -1;
  pv::Log("VeskoPlay::JUDGE_ATARI_HAZURE_MJ mode=[%d] hold=[%d] odds=[%u] hit=[%d] freeze=[%d]", in.DIN_GAME_MODE,
          hold ? 1 : 0, n, hit, freezeState.FREEZE_STATE);
  return hit;
}

SpinKind SpinLottery::Atari_Ctrl_MJ(ReelResult& result) {
  uint32_t bit = pv::Random32() & 1u;
  // A forced first hit is shown as a stop-hit, whatever bit was drawn.
  if (KYOUSEI_ATARI_FLG == 1) bit = 1;
  SpinKind kind;
  if (bit == 0) {
    result.SET_REEL_NO_TBL_ATARI();
    kind = SpinKind::kHit;
  } else {
    result.SET_REEL_NO_TBL_STOP_ATARI();
    kind = SpinKind::kStopHit;
  }
  LONG_REEL_FLG = 1;
  return kind;
}

SpinKind SpinLottery::Hazure_Ctrl_MJ(const LotteryInput& in, ReelResult& result) {
  bool reach;
  if (IsHoldSpin(in)) {
    reach = true;
  } else {
    const int oneIn = RulesOf(in.DIN_GAME_MODE).reachOneIn;
    // 1 gives a reach each time and 0 or less gives none, both without a draw, which also keeps
    // zero out of the modulo.
    reach = oneIn <= 1 ? oneIn == 1 : pv::Random32() % static_cast<uint32_t>(oneIn) == 0;
  }
  if (reach) {
    LONG_REEL_FLG = 1;
    result.SET_REEL_NO_TBL_HAZURE_REACH();
    return SpinKind::kReach;
  }
  result.SET_REEL_NO_TBL_HAZURE();
  return SpinKind::kPlainMiss;
}

SpinKind SpinLottery::JudgeSpin(const LotteryInput& in, ReelResult& result) {
  LONG_REEL_FLG = 0;
  ATARI_FLG = JUDGE_ATARI_HAZURE_MJ(in, result);
  const int suit = RulesOf(in.DIN_GAME_MODE).reelSuit;
  PIN_MAN_SOU_TYPE = suit >= 0 ? suit : static_cast<int>(pv::Random32() % 3u);
  result.lastOutcome.PIN_MAN_SOU_TYPE_BF = PIN_MAN_SOU_TYPE;
  return ATARI_FLG == 1 ? Atari_Ctrl_MJ(result) : Hazure_Ctrl_MJ(in, result);
}

ReelStartTimes SpinLottery::NormalStartTimes(int mode) { return RulesOf(mode).reelStartNormal; }

ReelStartTimes SpinLottery::LongStartTimes(int mode) { return RulesOf(mode).reelStartLong; }
