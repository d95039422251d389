// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeDotBorderSc() {
  pv::Log("VeskoPlay::MakeDotBorderSc() not built yet");
}

void VeskoPlay::MakeOpeningDotSc() {
  pv::Log("VeskoPlay::MakeOpeningDotSc() not built yet");
}
