// Not built yet, except the settlement of a bonus cut short: the others log their call.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::ChipMunk_MakeDollBox() {
  pv::Log("VeskoPlay::ChipMunk_MakeDollBox() not built yet");
}

void VeskoPlay::ChipMunk_TamaControll() {
  pv::Log("VeskoPlay::ChipMunk_TamaControll() not built yet");
}

void VeskoPlay::RAZOV_TAMA_A_CTRL() {
  pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() not built yet");
}

void VeskoPlay::BONUS_CHUDAN_FLOW() { PlayRecords::BONUS_CHUDAN_FLOW(store()); }

void VeskoPlay::DEL_YAMI_LFT_RIG() {
  pv::Log("VeskoPlay::DEL_YAMI_LFT_RIG() not built yet");
}
