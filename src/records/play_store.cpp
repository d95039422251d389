// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

int VeskoPlay::SAVE_SYSTEM_DATA_MJ(int kind) {
  pv::Log("VeskoPlay::SAVE_SYSTEM_DATA_MJ() not built yet");
  return 0;
}

void VeskoPlay::RESTORE_SYSTEM_DATA_MJ() {
  pv::Log("VeskoPlay::RESTORE_SYSTEM_DATA_MJ() not built yet");
}

void VeskoPlay::INIT_SYSTEM_DATA_MJ() {
  pv::Log("VeskoPlay::INIT_SYSTEM_DATA_MJ() not built yet");
}

void VeskoPlay::SYS_RENEW_INIT_ALL_DATA(int mode) {
  pv::Log("VeskoPlay::SYS_RENEW_INIT_ALL_DATA() not built yet");
}

void VeskoPlay::INIT_START_GAME_DATA() {
  pv::Log("VeskoPlay::INIT_START_GAME_DATA() not built yet");
}

int VeskoPlay::BONUS_DEDAMA_DATA() {
  pv::Log("VeskoPlay::BONUS_DEDAMA_DATA() not built yet");
  return 0;
}

void VeskoPlay::SET_BORDER_LINE_DATA() {
  pv::Log("VeskoPlay::SET_BORDER_LINE_DATA() not built yet");
}

void VeskoPlay::RESTORE_BORDER_LINE_DATA() {
  pv::Log("VeskoPlay::RESTORE_BORDER_LINE_DATA() not built yet");
}

void VeskoPlay::SET_MACHINE_ATARI_KAKURITSU_DATA() {
  pv::Log("VeskoPlay::SET_MACHINE_ATARI_KAKURITSU_DATA() not built yet");
}

void VeskoPlay::RESTORE_MACHINE_ATARI_KAKURITSU_DATA() {
  pv::Log("VeskoPlay::RESTORE_MACHINE_ATARI_KAKURITSU_DATA() not built yet");
}

int VeskoPlay::SYS_UPDATE_SADAMA_DATA(int mode, int n, int kind) {
  pv::Log("VeskoPlay::SYS_UPDATE_SADAMA_DATA() not built yet");
  return 0;
}

int VeskoPlay::SAVE_GAME_END_MEMORY_DATA() {
  pv::Log("VeskoPlay::SAVE_GAME_END_MEMORY_DATA() not built yet");
  return 0;
}

void VeskoPlay::READ_ALL_GACHA_FLG() {
  pv::Log("VeskoPlay::READ_ALL_GACHA_FLG() not built yet");
}

void VeskoPlay::INIT_TIME_STAMP() {
  pv::Log("VeskoPlay::INIT_TIME_STAMP() not built yet");
}

void VeskoPlay::UPDATE_TIME_STAMP(int kind) {
  pv::Log("VeskoPlay::UPDATE_TIME_STAMP() not built yet");
}
