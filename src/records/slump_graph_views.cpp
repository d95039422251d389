// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MAKE_SLUMP_GRAPH() {
  pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() not built yet");
}

void VeskoPlay::CHANGE_BIG_GRAPH() {
  pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() not built yet");
}

void VeskoPlay::CHANGE_SML_GRAPH() {
  pv::Log("VeskoPlay::CHANGE_SML_GRAPH() not built yet");
}

void VeskoPlay::CHANGE_BIG_GRAPH_COMP() {
  pv::Log("VeskoPlay::CHANGE_BIG_GRAPH_COMP() not built yet");
}

void VeskoPlay::CHANGE_SML_GRAPH_COMP() {
  pv::Log("VeskoPlay::CHANGE_SML_GRAPH_COMP() not built yet");
}

void VeskoPlay::CHANGE_GRAPH_Z_ORDER_BIG(pv::Sprite* sprite) {
  pv::Log("VeskoPlay::CHANGE_GRAPH_Z_ORDER_BIG() not built yet");
}

void VeskoPlay::CHANGE_GRAPH_Z_ORDER_SML(pv::Sprite* sprite) {
  pv::Log("VeskoPlay::CHANGE_GRAPH_Z_ORDER_SML() not built yet");
}

void VeskoPlay::Play_BIG_GRAPH_Sound() {
  pv::Log("VeskoPlay::Play_BIG_GRAPH_Sound() not built yet");
}

void VeskoPlay::Play_SML_GRAPH_Sound() {
  pv::Log("VeskoPlay::Play_SML_GRAPH_Sound() not built yet");
}
