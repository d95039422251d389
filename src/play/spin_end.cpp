// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::ALL_REEL_STOP_MJ(float dt) {
  pv::Log("VeskoPlay::ALL_REEL_STOP_MJ() not built yet");
}

void VeskoPlay::ALL_REEL_STOP_MJ_BONUS_END(float dt) {
  pv::Log("VeskoPlay::ALL_REEL_STOP_MJ_BONUS_END() not built yet");
}
