// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MainLogicRAZOV_MJ(float dt) {
  static bool logged = false;  // called every frame or tick: one line is enough
  if (!logged) pv::Log("VeskoPlay::MainLogicRAZOV_MJ() not built yet");
  logged = true;
}

void VeskoPlay::EVENT_RAZOV_MAIN_MJ() {
  pv::Log("VeskoPlay::EVENT_RAZOV_MAIN_MJ() not built yet");
}

int VeskoPlay::JUDGE_ATARI_HAZURE_MJ() {
  pv::Log("VeskoPlay::JUDGE_ATARI_HAZURE_MJ() not built yet");
  return 0;
}

void VeskoPlay::Atari_Ctrl_MJ() {
  pv::Log("VeskoPlay::Atari_Ctrl_MJ() not built yet");
}

void VeskoPlay::Hazure_Ctrl_MJ() {
  pv::Log("VeskoPlay::Hazure_Ctrl_MJ() not built yet");
}

void VeskoPlay::LONG_REEL_ATARI() {
  pv::Log("VeskoPlay::LONG_REEL_ATARI() not built yet");
}

void VeskoPlay::LONG_REEL_HAZURE() {
  pv::Log("VeskoPlay::LONG_REEL_HAZURE() not built yet");
}

void VeskoPlay::NORMAL_REEL_HAZURE() {
  pv::Log("VeskoPlay::NORMAL_REEL_HAZURE() not built yet");
}

LotteryInput VeskoPlay::MakeLotteryInput() const {
  pv::Log("VeskoPlay::MakeLotteryInput() not built yet");
  return LotteryInput();
}
