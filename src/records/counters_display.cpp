// The counters count now; their displays on the digit panel are not built yet.
#include "play/vesko_play.h"

#include "platform/log.h"
#include "platform/store.h"

void VeskoPlay::SYS_RENEW_KAITEN_NUM(int mode) {
  PlayRecords::SYS_RENEW_KAITEN_NUM(mode);
}

void VeskoPlay::SYS_RENEW_TTL_KAITEN_NUM(int mode) {
  PlayRecords::SYS_RENEW_TTL_KAITEN_NUM(mode);
}

void VeskoPlay::SYS_INIT_KAITEN_NUM(int mode) {
  PlayRecords::SYS_INIT_KAITEN_NUM(mode);
}

void VeskoPlay::SYS_RENEW_ATARI_NUM(int mode) {
  PlayRecords::SYS_RENEW_ATARI_NUM(mode);
}

void VeskoPlay::SYS_RENEW_KAITEN_RITSU(int mode) {
  SYS_CALC_KAITEN_RITSU(mode);
}

void VeskoPlay::SYS_RENEW_ATARI_KAKURITSU(int mode) {
  SYS_CALC_ATARI_KAKURITSU(mode);
}

void VeskoPlay::SYS_RENEW_SADAMA_NUM(int mode) {
  PlayRecords::SYS_RENEW_SADAMA_NUM(store(), mode);
  DRAW_SLUMP_GRAPH();
}

void VeskoPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP(%d) display not built yet", mode);
}

void VeskoPlay::SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode) {
  PlayRecords::SYS_BONUS_COUNT_UP_SADAMA_NUM(mode, BONUS_DEDAMA_UNIT);
}

void VeskoPlay::SYS_INIT_DISP_ALL(int mode) {
  pv::Log("VeskoPlay::SYS_INIT_DISP_ALL(%d) display not built yet", mode);
}
