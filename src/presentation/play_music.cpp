// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::BGM_STOP() {
  pv::Log("VeskoPlay::BGM_STOP() not built yet");
}

void VeskoPlay::REEL_BGM_START() {
  pv::Log("VeskoPlay::REEL_BGM_START() not built yet");
}

void VeskoPlay::BGM_LONGREACH_STOP(float dt) {
  pv::Log("VeskoPlay::BGM_LONGREACH_STOP() not built yet");
}

void VeskoPlay::BGM_LONGREACH_START(float dt) {
  pv::Log("VeskoPlay::BGM_LONGREACH_START() not built yet");
}

void VeskoPlay::GAME_OPENING_BGM() {
  pv::Log("VeskoPlay::GAME_OPENING_BGM() not built yet");
}

void VeskoPlay::BONUS_BGM_START_REAL(float dt) {
  pv::Log("VeskoPlay::BONUS_BGM_START_REAL() not built yet");
}

void VeskoPlay::BONUS_BGM_RESTART(int song) {
  pv::Log("VeskoPlay::BONUS_BGM_RESTART() not built yet");
}

void VeskoPlay::PlayFreezeInaSound(float dt) {
  pv::Log("VeskoPlay::PlayFreezeInaSound() not built yet");
}

void VeskoPlay::GAME_END_BGM_START(float dt) {
  pv::Log("VeskoPlay::GAME_END_BGM_START() not built yet");
}

void VeskoPlay::PlayPochiBTNSound() {
  pv::Log("VeskoPlay::PlayPochiBTNSound() not built yet");
}

void VeskoPlay::PlayReelStopSound() {
  pv::Log("VeskoPlay::PlayReelStopSound() not built yet");
}

void VeskoPlay::PlaySHAKINNSound() {
  pv::Log("VeskoPlay::PlaySHAKINNSound() not built yet");
}
