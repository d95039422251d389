// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::EnableDisplay() {
  pv::Log("VeskoPlay::EnableDisplay() not built yet");
}

void VeskoPlay::DisableDisplay() {
  pv::Log("VeskoPlay::DisableDisplay() not built yet");
}

void VeskoPlay::DSP_TERMINAL_MESSAGE_W(float delayIn, float stay, float y, const std::string& line1, const std::string& line2) {
  pv::Log("VeskoPlay::DSP_TERMINAL_MESSAGE_W() not built yet");
}
