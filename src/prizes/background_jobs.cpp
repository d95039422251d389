// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::VPLAY_BG_JOB() {
  pv::Log("VeskoPlay::VPLAY_BG_JOB() not built yet");
}

void VeskoPlay::VPLAY_FG_JOB() {
  pv::Log("VeskoPlay::VPLAY_FG_JOB() not built yet");
}

void VeskoPlay::RCV_TwitterResponceAndroid(int code) {
  pv::Log("VeskoPlay::RCV_TwitterResponceAndroid() not built yet");
}
