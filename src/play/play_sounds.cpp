// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::PlayAutoHandleSound() {
  pv::Log("VeskoPlay::PlayAutoHandleSound() not built yet");
}

void VeskoPlay::PlayAutoHandleOFFSound() {
  pv::Log("VeskoPlay::PlayAutoHandleOFFSound() not built yet");
}

void VeskoPlay::PlayBTNPushSound() {
  pv::Log("VeskoPlay::PlayBTNPushSound() not built yet");
}
