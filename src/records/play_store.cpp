// The game store's operations as the layer calls them: the layer's store and mode. Every batch of
// writes ends in a flush inside the store's own operations.
#include "play/vesko_play.h"

#include "platform/director.h"
#include "platform/log.h"
#include "platform/store.h"

int VeskoPlay::SAVE_SYSTEM_DATA_MJ(int kind) {
  LAST_SAVE_TIME = pv::Director::getInstance()->getTotalTime();
  return PlayRecords::SAVE_SYSTEM_DATA_MJ(store(), kind);
}

void VeskoPlay::RESTORE_SYSTEM_DATA_MJ() { PlayRecords::RESTORE_SYSTEM_DATA_MJ(store()); }

void VeskoPlay::INIT_SYSTEM_DATA_MJ() { PlayRecords::INIT_SYSTEM_DATA_MJ(store()); }

void VeskoPlay::SYS_RENEW_INIT_ALL_DATA(int mode) {
  PlayRecords::SYS_RENEW_INIT_ALL_DATA(store(), mode);
  // A new game's reels also stop on the opening layout until the first spin has been judged.
  if (CHUDAN_FLG_MJ[ModeSlot(DIN_GAME_MODE)] == 0) INIT_DEME_DAISANGEN();
  pv::Log("VeskoPlay::SYS_RENEW_INIT_ALL_DATA(%d) %s lamps=%d", DIN_GAME_MODE,
          CHUDAN_FLG_MJ[ModeSlot(DIN_GAME_MODE)] ? "resumed" : "new game", DIN_LAMP_PIKA_NUM_MJ);
}

void VeskoPlay::INIT_START_GAME_DATA() { PlayRecords::INIT_START_GAME_DATA(store(), ModeSlot(DIN_GAME_MODE)); }

int VeskoPlay::BONUS_DEDAMA_DATA() { return PlayRecords::BONUS_DEDAMA_DATA(DIN_GAME_MODE); }

void VeskoPlay::SET_BORDER_LINE_DATA() { PlayRecords::SET_BORDER_LINE_DATA(store(), ModeSlot(DIN_GAME_MODE)); }

void VeskoPlay::RESTORE_BORDER_LINE_DATA() { PlayRecords::RESTORE_BORDER_LINE_DATA(store(), ModeSlot(DIN_GAME_MODE)); }

void VeskoPlay::SET_MACHINE_ATARI_KAKURITSU_DATA() {
  PlayRecords::SET_MACHINE_ATARI_KAKURITSU_DATA(store(), ModeSlot(DIN_GAME_MODE));
}

void VeskoPlay::RESTORE_MACHINE_ATARI_KAKURITSU_DATA() {
  PlayRecords::RESTORE_MACHINE_ATARI_KAKURITSU_DATA(store(), ModeSlot(DIN_GAME_MODE));
}

int VeskoPlay::SYS_UPDATE_SADAMA_DATA(int mode, int n, int kind) {
  PlayRecords::SYS_UPDATE_SADAMA_DATA(store(), mode, n, kind);
  DRAW_SLUMP_GRAPH();
  return 0;
}

int VeskoPlay::SAVE_GAME_END_MEMORY_DATA() {
  PlayRecords::SAVE_GAME_END_MEMORY_DATA(store());
  return 0;
}

void VeskoPlay::READ_ALL_GACHA_FLG() { PlayRecords::READ_ALL_GACHA_FLG(store()); }

void VeskoPlay::INIT_TIME_STAMP() { PlayRecords::INIT_TIME_STAMP(SYS_DATA_SADAMA_SYOUHI_NUM[ModeSlot(DIN_GAME_MODE)]); }

void VeskoPlay::UPDATE_TIME_STAMP(int kind) {
  PlayRecords::UPDATE_TIME_STAMP(kind, SYS_DATA_SADAMA_SYOUHI_NUM[ModeSlot(DIN_GAME_MODE)]);
}
