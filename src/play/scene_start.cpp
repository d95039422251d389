// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::setPlaymode(int mode, int option) {
  pv::Log("VeskoPlay::setPlaymode() not built yet");
}

void VeskoPlay::MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ() {
  pv::Log("VeskoPlay::MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ() not built yet");
}

void VeskoPlay::READ_AUDIO_REAL_DATA() {
  pv::Log("VeskoPlay::READ_AUDIO_REAL_DATA() not built yet");
}

void VeskoPlay::makeInitGuiRazov() {
  pv::Log("VeskoPlay::makeInitGuiRazov() not built yet");
}

int VeskoPlay::GET_ASPECT_4_3() {
  pv::Log("VeskoPlay::GET_ASPECT_4_3() not built yet");
  return 0;
}

void VeskoPlay::eventBackZukan(pv::EventCustom* event) {
  pv::Log("VeskoPlay::eventBackZukan() not built yet");
}
