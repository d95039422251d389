// Stand-ins for presentation operations the payout, the capsules and the review window call, until
// the presentation's own definitions land: those replace these (weak) ones at link time.
#include "play/vesko_play.h"

#include "platform/log.h"

// A weak definition gives way to an ordinary one of the same mangled name without a
// duplicate-symbol error. The parameter lists therefore have to match exactly: a method with
// different parameters is another symbol, and calls with the old list would keep landing here. A
// second definition in this same source would be a redefinition error, weak or not.
#define PRIZES_STAND_IN [[gnu::weak]]

// Logs and returns at once without touching a lamp, so the caller simply carries on. The floats
// are rounded to one decimal in the log only.
PRIZES_STAND_IN void VeskoPlay::LAMP_DANCE_HEIKOU(float move, float stay) {
  pv::Log("VeskoPlay::LAMP_DANCE_HEIKOU(%.1f, %.1f) not built yet", move, stay);
}
PRIZES_STAND_IN void VeskoPlay::LAMP_DANCE_ZIGZAG(float move, float stay) {
  pv::Log("VeskoPlay::LAMP_DANCE_ZIGZAG(%.1f, %.1f) not built yet", move, stay);
}
PRIZES_STAND_IN void VeskoPlay::LAMP_DANCE_WAVE1_MAIN(float step, float move, int kind, int pattern) {
  pv::Log("VeskoPlay::LAMP_DANCE_WAVE1_MAIN(%.1f, %.1f, %d, %d) not built yet", step, move, kind, pattern);
}
PRIZES_STAND_IN void VeskoPlay::LAMP_DANCE_STOP_BONUS() { pv::Log("VeskoPlay::LAMP_DANCE_STOP_BONUS() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::BONUS_ROUND_X_ANIMATION_START(int round) {
  pv::Log("VeskoPlay::BONUS_ROUND_X_ANIMATION_START(%d) not built yet", round);
}
PRIZES_STAND_IN void VeskoPlay::INAZUMA_DELETE() { pv::Log("VeskoPlay::INAZUMA_DELETE() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::DEL_FREEZE_TEKKYU() { pv::Log("VeskoPlay::DEL_FREEZE_TEKKYU() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayCatchCapsuleSound() { pv::Log("VeskoPlay::PlayCatchCapsuleSound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayJumpCapsuleSound() { pv::Log("VeskoPlay::PlayJumpCapsuleSound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayCAPSULESound() { pv::Log("VeskoPlay::PlayCAPSULESound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayANIMAL_INSound() { pv::Log("VeskoPlay::PlayANIMAL_INSound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayOPENMODESound() { pv::Log("VeskoPlay::PlayOPENMODESound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayOnegaiSound() { pv::Log("VeskoPlay::PlayOnegaiSound() not built yet"); }
PRIZES_STAND_IN void VeskoPlay::PlayArigatouSound() { pv::Log("VeskoPlay::PlayArigatouSound() not built yet"); }
// The holder is neither logged nor given a child, so its value has no effect here. Position and
// size are logged as whole numbers.
PRIZES_STAND_IN void VeskoPlay::Effect_FIRE_BALL_MJ_03(float x, float y, float size, int z, pv::Node* holder) {
  pv::Log("VeskoPlay::Effect_FIRE_BALL_MJ_03(%.0f, %.0f, %.0f, %d) not built yet", x, y, size, z);
}
