// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::POPSCENE_MJ() {
  pv::Log("VeskoPlay::POPSCENE_MJ() not built yet");
}

void VeskoPlay::PUSHSCENE_ZUKAN() {
  pv::Log("VeskoPlay::PUSHSCENE_ZUKAN() not built yet");
}
