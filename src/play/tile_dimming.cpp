// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::PAI_FUTOUMEI_ALL() {
  pv::Log("VeskoPlay::PAI_FUTOUMEI_ALL() not built yet");
}

void VeskoPlay::PAI_FUTOUMEI_LFT() {
  pv::Log("VeskoPlay::PAI_FUTOUMEI_LFT() not built yet");
}

void VeskoPlay::PAI_FUTOUMEI_RIG() {
  pv::Log("VeskoPlay::PAI_FUTOUMEI_RIG() not built yet");
}

void VeskoPlay::PAI_FUTOUMEI_CTR() {
  pv::Log("VeskoPlay::PAI_FUTOUMEI_CTR() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_LFT() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_LFT() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_RIG() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_RIG() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_ALL_ATARI() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_ALL_ATARI() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_CTR_ATARI() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_CTR_ATARI() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_LFT_ATARI() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_LFT_ATARI() not built yet");
}

void VeskoPlay::PAI_HANTOUMEI_RIG_ATARI() {
  pv::Log("VeskoPlay::PAI_HANTOUMEI_RIG_ATARI() not built yet");
}

void VeskoPlay::PAI_ZENTOUMEI_ALL() {
  pv::Log("VeskoPlay::PAI_ZENTOUMEI_ALL() not built yet");
}

void VeskoPlay::PAI_ZENTOUMEI_LFT() {
  pv::Log("VeskoPlay::PAI_ZENTOUMEI_LFT() not built yet");
}

void VeskoPlay::PAI_ZENTOUMEI_CTR() {
  pv::Log("VeskoPlay::PAI_ZENTOUMEI_CTR() not built yet");
}

void VeskoPlay::PAI_ZENTOUMEI_RIG() {
  pv::Log("VeskoPlay::PAI_ZENTOUMEI_RIG() not built yet");
}
