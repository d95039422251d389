// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::Make_Reach_LAMP() {
  pv::Log("VeskoPlay::Make_Reach_LAMP() not built yet");
}

void VeskoPlay::LAMP_APEAR_ANIMATION(float t) {
  pv::Log("VeskoPlay::LAMP_APEAR_ANIMATION() not built yet");
}

void VeskoPlay::LAMP_DISAPEAR_ANIMATION(float t) {
  pv::Log("VeskoPlay::LAMP_DISAPEAR_ANIMATION() not built yet");
}

void VeskoPlay::CHANGE_LAMP_IMG_FOR_ATARI_PTN(int line) {
  pv::Log("VeskoPlay::CHANGE_LAMP_IMG_FOR_ATARI_PTN() not built yet");
}

void VeskoPlay::LAMP_CHIKA_CHIKA1() {
  pv::Log("VeskoPlay::LAMP_CHIKA_CHIKA1() not built yet");
}

void VeskoPlay::LAMP_CHIKA_STOP() {
  pv::Log("VeskoPlay::LAMP_CHIKA_STOP() not built yet");
}
