// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::RAZOV_TOP_LMP_ON(int unused) {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_ON() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK_START(int unused, float period) {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_BLINK_START() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK2_START(int unused, float period) {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_BLINK2_START() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK_STOP() {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_BLINK_STOP() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_RELAY_START(int unused, float step) {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_RELAY_START() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_RELAY_START_OUFUKU(int unused, float step) {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_RELAY_START_OUFUKU() not built yet");
}

void VeskoPlay::RAZOV_TOP_LMP_RELAY_STOP() {
  pv::Log("VeskoPlay::RAZOV_TOP_LMP_RELAY_STOP() not built yet");
}
