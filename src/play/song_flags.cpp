// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::READ_ALL_SONG_OPEN_FLG() {
  pv::Log("VeskoPlay::READ_ALL_SONG_OPEN_FLG() not built yet");
}

int VeskoPlay::SELECT_OPEN_SONG_RANDOM_NO() {
  pv::Log("VeskoPlay::SELECT_OPEN_SONG_RANDOM_NO() not built yet");
  return -1;
}

void VeskoPlay::SAVE_SONG_OPEN_FLG(int song) {
  pv::Log("VeskoPlay::SAVE_SONG_OPEN_FLG() not built yet");
}

void VeskoPlay::SAVE_GACHA_CHARA_FLG(int animal) {
  pv::Log("VeskoPlay::SAVE_GACHA_CHARA_FLG() not built yet");
}

void VeskoPlay::READ_GACHA_CHARA_FLG() {
  pv::Log("VeskoPlay::READ_GACHA_CHARA_FLG() not built yet");
}
