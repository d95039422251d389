// The payout loop's clock: each step asks for the next one after the interval. The delay runs on the
// doll box's front, so removing the box or stopping its actions ends the loop.
#include "play/vesko_play.h"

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
  // A delay armed by an earlier payout lapses once a new payout has started.
  const int chain = PAYOUT_CHAIN_NO;
  DOLL_BOX_FR_Sp->runAction(pv::Sequence::create(pv::DelayTime::create(BONUS_TAMA_INTERVAL),
                                                 pv::CallFunc::create([this, chain] {
                                                   if (chain == PAYOUT_CHAIN_NO) RAZOV_TAMA_A_CTRL();
                                                 })));
}
