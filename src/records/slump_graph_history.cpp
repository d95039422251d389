// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::SAVE_GRAPH_DATA_MJ() {
  pv::Log("VeskoPlay::SAVE_GRAPH_DATA_MJ() not built yet");
}

void VeskoPlay::RESTORE_GRAPH_DATA_MJ() {
  pv::Log("VeskoPlay::RESTORE_GRAPH_DATA_MJ() not built yet");
}
