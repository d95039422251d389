// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::RAZOV_TAMA_B_CTRL() {
  pv::Log("VeskoPlay::RAZOV_TAMA_B_CTRL() not built yet");
}

void VeskoPlay::RAZOV_TAMA_B_CTRL_KARA() {
  pv::Log("VeskoPlay::RAZOV_TAMA_B_CTRL_KARA() not built yet");
}
