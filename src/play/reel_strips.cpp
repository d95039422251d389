// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeInitReel_MJ() {
  pv::Log("VeskoPlay::MakeInitReel_MJ() not built yet");
}

void VeskoPlay::makeSpriteBatchNode_RAZOV_MJ() {
  pv::Log("VeskoPlay::makeSpriteBatchNode_RAZOV_MJ() not built yet");
}

void VeskoPlay::MakeInitReel_MJ_PI(int suit) {
  pv::Log("VeskoPlay::MakeInitReel_MJ_PI() not built yet");
}

void VeskoPlay::CHG_Reel_MJ_PI_LFT(int suit) {
  pv::Log("VeskoPlay::CHG_Reel_MJ_PI_LFT() not built yet");
}

void VeskoPlay::CHG_Reel_MJ_PI_CTR(int suit) {
  pv::Log("VeskoPlay::CHG_Reel_MJ_PI_CTR() not built yet");
}

void VeskoPlay::CHG_Reel_MJ_PI_RIG(int suit) {
  pv::Log("VeskoPlay::CHG_Reel_MJ_PI_RIG() not built yet");
}

void VeskoPlay::SET_DEME(int left, int centre, int right) {
  pv::Log("VeskoPlay::SET_DEME() not built yet");
}
