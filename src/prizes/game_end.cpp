// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::GAME_END_ENTAME_MODE() {
  pv::Log("VeskoPlay::GAME_END_ENTAME_MODE() not built yet");
}

void VeskoPlay::DSP_GAME_RESULT() {
  pv::Log("VeskoPlay::DSP_GAME_RESULT() not built yet");
}

void VeskoPlay::MakeGameEndBtn() {
  pv::Log("VeskoPlay::MakeGameEndBtn() not built yet");
}
