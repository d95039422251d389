// Not built yet: each operation logs its call; the lever's two set the state their callers rely on.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::HANDLE_ON_ANIMATION(int state) {
  pv::Log("VeskoPlay::HANDLE_ON_ANIMATION() not built yet: state only");
  HANDLE_STATE = state;
}

void VeskoPlay::HANDLE_OFF_ANIMATION() {
  pv::Log("VeskoPlay::HANDLE_OFF_ANIMATION() not built yet: state only");
  HANDLE_STATE = 0;
}

void VeskoPlay::FULL_AUTO_HANDLE_START() {
  pv::Log("VeskoPlay::FULL_AUTO_HANDLE_START() not built yet");
}

void VeskoPlay::FULL_AUTO_HANDLE_STOP() {
  pv::Log("VeskoPlay::FULL_AUTO_HANDLE_STOP() not built yet");
}

void VeskoPlay::FREEZE_HANDLE_DISABLE() {
  pv::Log("VeskoPlay::FREEZE_HANDLE_DISABLE() not built yet");
}

void VeskoPlay::FREEZE_HANDLE_EABLE() {
  pv::Log("VeskoPlay::FREEZE_HANDLE_EABLE() not built yet");
}

void VeskoPlay::OVER_WATCH_START() {
  pv::Log("VeskoPlay::OVER_WATCH_START() not built yet");
}

void VeskoPlay::OVER_WATCH_STOP() {
  pv::Log("VeskoPlay::OVER_WATCH_STOP() not built yet");
}

void VeskoPlay::HANDLE_GIRAGIRA_START() {
  pv::Log("VeskoPlay::HANDLE_GIRAGIRA_START() not built yet");
}

void VeskoPlay::HANDLE_GIRAGIRA_STOP() {
  pv::Log("VeskoPlay::HANDLE_GIRAGIRA_STOP() not built yet");
}

void VeskoPlay::CHG_HANDLE_QVAN_PI(float t) {
  pv::Log("VeskoPlay::CHG_HANDLE_QVAN_PI() not built yet");
}

void VeskoPlay::CHG_HANDLE_PI_QVAN(float t) {
  pv::Log("VeskoPlay::CHG_HANDLE_PI_QVAN() not built yet");
}
