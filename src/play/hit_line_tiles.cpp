// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI(int line, int tile, int suit) {
  pv::Log("VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI() not built yet");
}

void VeskoPlay::ANIM_MJ_PI_FOR_ARATI_NARABI() {
  pv::Log("VeskoPlay::ANIM_MJ_PI_FOR_ARATI_NARABI() not built yet");
}

void VeskoPlay::NOT_ANIM_MJ_PI_FOR_ARATI_NARABI() {
  pv::Log("VeskoPlay::NOT_ANIM_MJ_PI_FOR_ARATI_NARABI() not built yet");
}

void VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI() {
  pv::Log("VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI() not built yet");
}

void VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(int line, int tile, int suit) {
  pv::Log("VeskoPlay::MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA() not built yet");
}

void VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI_GIRA() {
  pv::Log("VeskoPlay::DEL_MJ_PI_FOR_ARATI_NARABI_GIRA() not built yet");
}

std::string VeskoPlay::GET_RANDOM_GIRA_LIGHT() {
  pv::Log("VeskoPlay::GET_RANDOM_GIRA_LIGHT() not built yet");
  return std::string();
}

int VeskoPlay::GET_OPEN_ANIMAL_NO() {
  pv::Log("VeskoPlay::GET_OPEN_ANIMAL_NO() not built yet");
  return -1;
}
