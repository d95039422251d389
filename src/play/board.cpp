// Not built yet: each operation logs its call and does nothing more.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::MakeBannerBG() {
  pv::Log("VeskoPlay::MakeBannerBG() not built yet");
}

void VeskoPlay::MakeTopArea_BASE_BG() {
  pv::Log("VeskoPlay::MakeTopArea_BASE_BG() not built yet");
}

void VeskoPlay::MakeBack_Ground_MJ() {
  pv::Log("VeskoPlay::MakeBack_Ground_MJ() not built yet");
}
