// The payout loop's clock: each step asks for the next one after the interval. The delay runs on the
// doll box's front under a tag of its own, so only the payout's own cancel stops it; removing the box
// still ends the loop.
#include "play/vesko_play.h"

#include <memory>

#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"

void VeskoPlay::RAZOV_TAMA_B_CTRL() {
  BONUS_TAMA_NO += 1;
  RAZOV_TAMA_B_CTRL_KARA();
}

void VeskoPlay::RAZOV_TAMA_B_CTRL_KARA() {
  if (!DOLL_BOX_FR_Sp) {
    pv::Log("VeskoPlay::RAZOV_TAMA_B_CTRL_KARA() no doll box: the payout stops");
    return;
  }
  // Arming replaces any step that still waits, so one step at most is ever pending.
  CANCEL_PAYOUT_STEP();
  auto self = std::make_shared<pv::Action*>(nullptr);
  pv::CallFunc* fire = pv::CallFunc::create([this, self] {
    // A firing step is no longer the pending one: the step it arms must not cancel it mid-call.
    (*self)->setTag(pv::Action::INVALID_TAG);
    RAZOV_TAMA_A_CTRL();
  });
  pv::Action* step = pv::Sequence::create(pv::DelayTime::create(BONUS_TAMA_INTERVAL), fire);
  *self = step;
  DOLL_BOX_FR_Sp->runAction(step, kPayoutStepAction);
}

void VeskoPlay::CANCEL_PAYOUT_STEP() {
  if (DOLL_BOX_FR_Sp) DOLL_BOX_FR_Sp->stopAllActionsByTag(kPayoutStepAction);
}
