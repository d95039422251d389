// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::DRAW_SLUMP_GRAPH() {
  pv::Log("VeskoPlay::DRAW_SLUMP_GRAPH() not built yet");
}
