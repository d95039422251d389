// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::KYUIN_PEKA() {
  pv::Log("VeskoPlay::KYUIN_PEKA() not built yet");
}

void VeskoPlay::BONUS_MAIN_START() {
  pv::Log("VeskoPlay::BONUS_MAIN_START() not built yet");
}

void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START_RON(float dt) {
  pv::Log("VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START_RON() not built yet");
}

void VeskoPlay::BONUS_PI_MOVE_START(float dt) {
  pv::Log("VeskoPlay::BONUS_PI_MOVE_START() not built yet");
}

void VeskoPlay::BONUS_ENSHUTSU_START(float dt) {
  pv::Log("VeskoPlay::BONUS_ENSHUTSU_START() not built yet");
}

void VeskoPlay::DARK_UI_STANBY(float dt) {
  pv::Log("VeskoPlay::DARK_UI_STANBY() not built yet");
}

void VeskoPlay::BLINK_UI_START(float period) {
  pv::Log("VeskoPlay::BLINK_UI_START() not built yet");
}

void VeskoPlay::BLINK_UI_STOP() {
  pv::Log("VeskoPlay::BLINK_UI_STOP() not built yet");
}

void VeskoPlay::BONUS_MAIN_END_ENSHUTSU() {
  pv::Log("VeskoPlay::BONUS_MAIN_END_ENSHUTSU() not built yet");
}

void VeskoPlay::BONUS_MAIN_END(float dt) {
  pv::Log("VeskoPlay::BONUS_MAIN_END() not built yet");
}
