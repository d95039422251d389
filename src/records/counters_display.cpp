// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::SYS_RENEW_KAITEN_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_KAITEN_NUM() not built yet");
}

void VeskoPlay::SYS_RENEW_TTL_KAITEN_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_TTL_KAITEN_NUM() not built yet");
}

void VeskoPlay::SYS_INIT_KAITEN_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_INIT_KAITEN_NUM() not built yet");
}

void VeskoPlay::SYS_RENEW_ATARI_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_ATARI_NUM() not built yet");
}

void VeskoPlay::SYS_RENEW_KAITEN_RITSU(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_KAITEN_RITSU() not built yet");
}

void VeskoPlay::SYS_RENEW_ATARI_KAKURITSU(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_ATARI_KAKURITSU() not built yet");
}

void VeskoPlay::SYS_RENEW_SADAMA_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_SADAMA_NUM() not built yet");
}

void VeskoPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP() not built yet");
}

void VeskoPlay::SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode) {
  pv::Log("VeskoPlay::SYS_BONUS_COUNT_UP_SADAMA_NUM() not built yet");
}

void VeskoPlay::SYS_INIT_DISP_ALL(int mode) {
  pv::Log("VeskoPlay::SYS_INIT_DISP_ALL() not built yet");
}
