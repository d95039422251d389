// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::STOP_KARA_ATARI() {
  pv::Log("VeskoPlay::STOP_KARA_ATARI() not built yet");
}

void VeskoPlay::STOP_KARA_ATARI_REEL_MOVE(float dt) {
  pv::Log("VeskoPlay::STOP_KARA_ATARI_REEL_MOVE() not built yet");
}

void VeskoPlay::REEL_CTRL_CTR_SUBERI() {
  pv::Log("VeskoPlay::REEL_CTRL_CTR_SUBERI() not built yet");
}

void VeskoPlay::REEL_MOV_CTR_SUBERI(float t) {
  pv::Log("VeskoPlay::REEL_MOV_CTR_SUBERI() not built yet");
}

void VeskoPlay::REEL_CTR_END() {
  pv::Log("VeskoPlay::REEL_CTR_END() not built yet");
}
