// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::SELECT_DROP_GACHA_CAPSULE() {
  pv::Log("VeskoPlay::SELECT_DROP_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::MAKE_DROP_GACHA_CAPSULE(int kind) {
  pv::Log("VeskoPlay::MAKE_DROP_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::OPEN_GACHA_CAPSULE(int kind) {
  pv::Log("VeskoPlay::OPEN_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::DELETE_GACHA_CAPSULE_ENEMY(int kind) {
  pv::Log("VeskoPlay::DELETE_GACHA_CAPSULE_ENEMY() not built yet");
}

int VeskoPlay::GET_GACHA_ANIMAL_NO() {
  pv::Log("VeskoPlay::GET_GACHA_ANIMAL_NO() not built yet");
  return 0;
}

int VeskoPlay::GET_GACHA_MAJAN_PI_NO() {
  pv::Log("VeskoPlay::GET_GACHA_MAJAN_PI_NO() not built yet");
  return 0;
}

void VeskoPlay::SEND_PI_COLLECTION_MSG() {
  pv::Log("VeskoPlay::SEND_PI_COLLECTION_MSG() not built yet");
}

void VeskoPlay::EFFECT_CAPSULE_ANIMAL() {
  pv::Log("VeskoPlay::EFFECT_CAPSULE_ANIMAL() not built yet");
}
