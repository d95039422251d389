// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeTopBtnAll_RAZOV() {
  pv::Log("VeskoPlay::MakeTopBtnAll_RAZOV() not built yet");
}

void VeskoPlay::ZUKAN_BTN_ENABLE_START() {
  pv::Log("VeskoPlay::ZUKAN_BTN_ENABLE_START() not built yet");
}
