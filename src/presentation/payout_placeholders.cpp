// Stand-ins for payout operations until the payout defines them: its definitions replace these at
// link time.
#include "platform/log.h"
#include "play/vesko_play.h"

[[gnu::weak]] void VeskoPlay::DSP_DOLL_BAKO_ANIMATION() { pv::Log("VeskoPlay::DSP_DOLL_BAKO_ANIMATION() not built yet"); }

[[gnu::weak]] void VeskoPlay::DEL_DOLL_BAKO_ANIMATION() { pv::Log("VeskoPlay::DEL_DOLL_BAKO_ANIMATION() not built yet"); }

[[gnu::weak]] void VeskoPlay::DEL_DOLL_BAKO_ANIMATION_FAST() {
  pv::Log("VeskoPlay::DEL_DOLL_BAKO_ANIMATION_FAST() not built yet");
  // The fast exit takes the lightning and the steel ball with it.
  INAZUMA_DELETE();
  DEL_FREEZE_TEKKYU();
}

[[gnu::weak]] void VeskoPlay::RAZOV_TAMA_DELETE() { pv::Log("VeskoPlay::RAZOV_TAMA_DELETE() not built yet"); }

[[gnu::weak]] void VeskoPlay::DEL_CHIPMUNK_HANDLE() { pv::Log("VeskoPlay::DEL_CHIPMUNK_HANDLE() not built yet"); }

[[gnu::weak]] void VeskoPlay::ADD_CHIPMUNK_HANDLE() { pv::Log("VeskoPlay::ADD_CHIPMUNK_HANDLE() not built yet"); }
