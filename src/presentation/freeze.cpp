// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::FREEZE_ENSHUTSU_START(float dt) {
  pv::Log("VeskoPlay::FREEZE_ENSHUTSU_START() not built yet");
}

void VeskoPlay::SUNAARASHI_EFF_STOP3(float dt) {
  pv::Log("VeskoPlay::SUNAARASHI_EFF_STOP3() not built yet");
}

void VeskoPlay::YAMI_KIRISAKU_DOOON() {
  pv::Log("VeskoPlay::YAMI_KIRISAKU_DOOON() not built yet");
}

void VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN() {
  pv::Log("VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN() not built yet");
}

void VeskoPlay::DEL_FREEZE_PI_HANDLE_IN() {
  pv::Log("VeskoPlay::DEL_FREEZE_PI_HANDLE_IN() not built yet");
}
