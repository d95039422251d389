// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::Start_Fire_EFFECT_CTR() {
  pv::Log("VeskoPlay::Start_Fire_EFFECT_CTR() not built yet");
}

void VeskoPlay::End_Fire_EFFECT_CTR() {
  pv::Log("VeskoPlay::End_Fire_EFFECT_CTR() not built yet");
}

void VeskoPlay::Start_HANDLE_EFFECT() {
  pv::Log("VeskoPlay::Start_HANDLE_EFFECT() not built yet");
}

void VeskoPlay::End_HANDLE_EFFECT() {
  pv::Log("VeskoPlay::End_HANDLE_EFFECT() not built yet");
}
