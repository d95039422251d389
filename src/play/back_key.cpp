// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  pv::Log("VeskoPlay::onKeyReleased() not built yet");
}
