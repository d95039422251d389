// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::REEL_SETTING_NORMAL_SHORT() {
  pv::Log("VeskoPlay::REEL_SETTING_NORMAL_SHORT() not built yet");
}

void VeskoPlay::REEL_SETTING_CENTER_LONG() {
  pv::Log("VeskoPlay::REEL_SETTING_CENTER_LONG() not built yet");
}

void VeskoPlay::REEL_LFT_START(float dt) {
  pv::Log("VeskoPlay::REEL_LFT_START() not built yet");
}

void VeskoPlay::REEL_RIG_START(float dt) {
  pv::Log("VeskoPlay::REEL_RIG_START() not built yet");
}

void VeskoPlay::REEL_CTR_START(float dt) {
  pv::Log("VeskoPlay::REEL_CTR_START() not built yet");
}

void VeskoPlay::REEL_CTRL_LFT() {
  pv::Log("VeskoPlay::REEL_CTRL_LFT() not built yet");
}

void VeskoPlay::REEL_CTRL_RIG() {
  pv::Log("VeskoPlay::REEL_CTRL_RIG() not built yet");
}

void VeskoPlay::REEL_CTRL_CTR() {
  pv::Log("VeskoPlay::REEL_CTRL_CTR() not built yet");
}

void VeskoPlay::REEL_MOV_LFT_N1(float t) {
  pv::Log("VeskoPlay::REEL_MOV_LFT_N1() not built yet");
}

void VeskoPlay::REEL_MOV_RIG_N1(float t) {
  pv::Log("VeskoPlay::REEL_MOV_RIG_N1() not built yet");
}

void VeskoPlay::REEL_MOV_CTR_N1(float t) {
  pv::Log("VeskoPlay::REEL_MOV_CTR_N1() not built yet");
}

void VeskoPlay::CALC_REEL_LFT() {
  pv::Log("VeskoPlay::CALC_REEL_LFT() not built yet");
}

void VeskoPlay::CALC_REEL_CTR() {
  pv::Log("VeskoPlay::CALC_REEL_CTR() not built yet");
}

void VeskoPlay::CALC_REEL_RIG() {
  pv::Log("VeskoPlay::CALC_REEL_RIG() not built yet");
}

void VeskoPlay::CALC_HAZURE_LFT() {
  pv::Log("VeskoPlay::CALC_HAZURE_LFT() not built yet");
}

void VeskoPlay::CALC_HAZURE_CTR() {
  pv::Log("VeskoPlay::CALC_HAZURE_CTR() not built yet");
}

void VeskoPlay::CALC_HAZURE_RIG() {
  pv::Log("VeskoPlay::CALC_HAZURE_RIG() not built yet");
}

void VeskoPlay::REEL_LFT_END() {
  pv::Log("VeskoPlay::REEL_LFT_END() not built yet");
}

void VeskoPlay::REEL_RIG_END() {
  pv::Log("VeskoPlay::REEL_RIG_END() not built yet");
}
