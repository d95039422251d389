// The spin starter: a lit lamp becomes a spin, judged by the lottery, with the reels started by timers.
#include "play/vesko_play.h"

#include "platform/log.h"

namespace {

const char* KindName(SpinKind kind) {
  switch (kind) {
    case SpinKind::kHit: return "hit";
    case SpinKind::kStopHit: return "stop-hit";
    case SpinKind::kReach: return "reach";
    default: return "miss";
  }
}

}  // namespace

// Each timer tick starts at most one spin, and none while a spin runs, no lamp is lit, the game
// has ended or the scene is being left. The running flag is raised before the spin's work, so
// later ticks return at once until the spin's end clears it.
void VeskoPlay::MainLogicRAZOV_MJ(float dt) {
  if (NOW_KAITEN_FLG != 0 || DIN_LAMP_PIKA_NUM_MJ < 1 || GAME_END_FLG_MJ == 1 || ALREADY_POP_FLG != 0) return;
  NOW_KAITEN_FLG = 1;
  EVENT_RAZOV_MAIN_MJ();
}

LotteryInput VeskoPlay::MakeLotteryInput() const {
  const int m = ModeSlot(DIN_GAME_MODE);
  LotteryInput in;
  in.DIN_GAME_MODE = DIN_GAME_MODE;
  in.SYS_MACHINE_SPEC_ATARI_KAKURITSU = SYS_MACHINE_SPEC_ATARI_KAKURITSU;
  in.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU;
  in.SYS_DATA_K_NUM = SYS_DATA_K_NUM[m];
  in.SYS_DATA_ATARI_NUM = SYS_DATA_ATARI_NUM[m];
  in.SYS_P_DATA_TOTAL_PLAY_NUM = SYS_P_DATA_TOTAL_PLAY_NUM[m];
  return in;
}

void VeskoPlay::EVENT_RAZOV_MAIN_MJ() {
  LONG_REEL_FLG = 0;
  BGM_STOP();
  REEL_BGM_START();
  RENEW_LANP_CNTDOWN_MJ();
  RENEW_LANP_FLOW_MJ();
  // The last spin may have left tiles dimmed; they go back to normal opacity before the reels run.
  PAI_FUTOUMEI_ALL();
  const LotteryInput in = MakeLotteryInput();
  const bool hold = IsHoldSpin(in);
  // The layer is itself the ReelResult, so the lottery writes the chosen table straight into it.
  SPIN_KIND = JudgeSpin(in, *this);
  const int m = ModeSlot(DIN_GAME_MODE);
  // The counters rise when the centre reel ends, so the running spin is one ahead: with 11
  // counted, this logs spin 12.
  pv::Log("VeskoPlay::EVENT_RAZOV_MAIN_MJ() mode %d spin %d (%d since the bonus)%s: %s, suit %d, lamps %d",
          DIN_GAME_MODE, SYS_DATA_TTL_K_NUM[m] + 1, SYS_DATA_K_NUM[m] + 1, hold ? " hold" : "", KindName(SPIN_KIND),
          PIN_MAN_SOU_TYPE, DIN_LAMP_PIKA_NUM_MJ);
  switch (SPIN_KIND) {
    case SpinKind::kHit:
    case SpinKind::kStopHit: LONG_REEL_ATARI(); break;
    case SpinKind::kReach: LONG_REEL_HAZURE(); break;
    default: NORMAL_REEL_HAZURE(); break;
  }
}

// The qualified name is needed: the layer's own form without arguments hides the base's, and so it
// is for the two paths below.
int VeskoPlay::JUDGE_ATARI_HAZURE_MJ() { return SpinLottery::JUDGE_ATARI_HAZURE_MJ(MakeLotteryInput(), *this); }

void VeskoPlay::Atari_Ctrl_MJ() {
  SPIN_KIND = SpinLottery::Atari_Ctrl_MJ(*this);
  LONG_REEL_ATARI();
}

void VeskoPlay::Hazure_Ctrl_MJ() {
  SPIN_KIND = SpinLottery::Hazure_Ctrl_MJ(MakeLotteryInput(), *this);
  if (SPIN_KIND == SpinKind::kReach)
    LONG_REEL_HAZURE();
  else
    NORMAL_REEL_HAZURE();
}

// The delays all count from this call and are not chained. A plain miss returns before the music
// timers, so its musicStop and musicStart values go unused.
void VeskoPlay::StartReelTimers(const ReelStartTimes& times, bool longReach) {
  scheduleOnce([this](float dt) { REEL_LFT_START(dt); }, 0.0f, "REEL_LFT_START");
  scheduleOnce([this](float dt) { REEL_RIG_START(dt); }, times.right, "REEL_RIG_START");
  scheduleOnce([this](float dt) { REEL_CTR_START(dt); }, times.centre, "REEL_CTR_START");
  if (!longReach) return;
  scheduleOnce([this](float dt) { BGM_LONGREACH_STOP(dt); }, times.musicStop, "BGM_LONGREACH_STOP");
  scheduleOnce([this](float dt) { BGM_LONGREACH_START(dt); }, times.musicStart, "BGM_LONGREACH_START");
}

// The step tables are set before the timers that start the reels. A reach miss uses the same
// settings call and start times, so the start timing does not tell the two apart.
void VeskoPlay::LONG_REEL_ATARI() {
  REEL_SETTING_CENTER_LONG();
  StartReelTimers(LongStartTimes(DIN_GAME_MODE), true);
}

void VeskoPlay::LONG_REEL_HAZURE() {
  REEL_SETTING_CENTER_LONG();
  StartReelTimers(LongStartTimes(DIN_GAME_MODE), true);
}

void VeskoPlay::NORMAL_REEL_HAZURE() {
  REEL_SETTING_NORMAL_SHORT();
  StartReelTimers(NormalStartTimes(DIN_GAME_MODE), false);
}
