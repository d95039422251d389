// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

std::string VeskoPlay::CALC_TIME_STAMP() {
  pv::Log("VeskoPlay::CALC_TIME_STAMP() not built yet");
  return std::string();
}

std::string VeskoPlay::CALC_TIME_STAMP_REMAIN() {
  pv::Log("VeskoPlay::CALC_TIME_STAMP_REMAIN() not built yet");
  return std::string();
}
