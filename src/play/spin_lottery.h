#pragma once
// The lottery that judges each spin and decides how it is shown, without drawing or timers.
#include "common/freeze_state.h"
#include "common/mode_rules.h"
#include "play/reel_result.h"

// The play layer's values that one spin's judgement reads; counters are those of the mode played.
struct LotteryInput {
  int DIN_GAME_MODE = 0;
  int SYS_MACHINE_SPEC_ATARI_KAKURITSU = 240;       // hit odds 1 in N
  int SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 16;  // hit odds 1 in N in the hold spins
  int SYS_DATA_K_NUM = 0;                           // spins since the last bonus
  int SYS_DATA_ATARI_NUM = 0;                       // bonuses in this game
  int SYS_P_DATA_TOTAL_PLAY_NUM = 0;                // settled games of the mode
};

// How a judged spin is shown.
enum class SpinKind { kHit, kStopHit, kReach, kPlainMiss };

// The lottery's fields of the play layer and the spin start's decisions.
struct SpinLottery {
  // The freeze's state is kept by the game store; the lottery draws it.
  explicit SpinLottery(FreezeState& freeze) : freezeState(freeze) {}
  SpinLottery(const SpinLottery&) = delete;
  SpinLottery& operator=(const SpinLottery&) = delete;

  FreezeState& freezeState;
  int ATARI_FLG = 0;          // the verdict of the running spin
  int KYOUSEI_ATARI_FLG = 0;  // the running hit is the forced first hit
  int LONG_REEL_FLG = 0;      // the running spin shows a reach (every hit and every reach miss)
  int PIN_MAN_SOU_TYPE = 0;   // suit shown on the reels this spin

  // One spin's judgement in the fixed draw order: lottery, freeze, suit, hit bit or reach, result table.
  // The long-reach settings' draw (ReelMotion::REEL_SETTING_CENTER_LONG) follows it.
  SpinKind JudgeSpin(const LotteryInput& in, ReelResult& result);

  // The verdict: 1 hit, 0 miss; may set the forced hit and the freeze; clears the stop-hit line.
  int JUDGE_ATARI_HAZURE_MJ(const LotteryInput& in, ReelResult& result);
  // Hit path: a direct hit or a stop-hit table.
  SpinKind Atari_Ctrl_MJ(ReelResult& result);
  // Miss path: a reach or a plain-miss table.
  SpinKind Hazure_Ctrl_MJ(const LotteryInput& in, ReelResult& result);

  // A game with a bonus while fewer than four spins have followed it.
  static bool IsHoldSpin(const LotteryInput& in);
  // Whether a spin shows the long reach (every kind but a plain miss).
  static bool IsLongReach(SpinKind kind) { return kind != SpinKind::kPlainMiss; }
  // Reel start times of a plain miss and of a long reach, by mode.
  static ReelStartTimes NormalStartTimes(int mode);
  static ReelStartTimes LongStartTimes(int mode);
};
