// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeBaseDigitMJ() {
  pv::Log("VeskoPlay::MakeBaseDigitMJ() not built yet");
}

void VeskoPlay::FREEZE_ALL_TOUMEI() {
  pv::Log("VeskoPlay::FREEZE_ALL_TOUMEI() not built yet");
}

void VeskoPlay::FREEZE_ALL_FUTOUMEI() {
  pv::Log("VeskoPlay::FREEZE_ALL_FUTOUMEI() not built yet");
}
