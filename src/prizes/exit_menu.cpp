// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::DSP_EXIT_WINDOW() {
  pv::Log("VeskoPlay::DSP_EXIT_WINDOW() not built yet");
}

void VeskoPlay::DEL_EXIT_WINDOW() {
  pv::Log("VeskoPlay::DEL_EXIT_WINDOW() not built yet");
}
