// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeCoffreeBtn() {
  pv::Log("VeskoPlay::MakeCoffreeBtn() not built yet");
}

void VeskoPlay::DSPCoffreeBtn() {
  pv::Log("VeskoPlay::DSPCoffreeBtn() not built yet");
}

void VeskoPlay::PUSH_COFFEEBtn() {
  pv::Log("VeskoPlay::PUSH_COFFEEBtn() not built yet");
}
