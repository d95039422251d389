// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::LOOP_COUNTUP_LANP_IF_ON(float dt) {
  static bool logged = false;  // called every frame or tick: one line is enough
  if (!logged) pv::Log("VeskoPlay::LOOP_COUNTUP_LANP_IF_ON() not built yet");
  logged = true;
}

void VeskoPlay::POCHI_BTN_PushDown_MJ() {
  pv::Log("VeskoPlay::POCHI_BTN_PushDown_MJ() not built yet");
}

void VeskoPlay::RENEW_LANP_CNTDOWN_MJ() {
  pv::Log("VeskoPlay::RENEW_LANP_CNTDOWN_MJ() not built yet");
}

void VeskoPlay::RENEW_LANP_FLOW_MJ() {
  pv::Log("VeskoPlay::RENEW_LANP_FLOW_MJ() not built yet");
}
