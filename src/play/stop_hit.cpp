// The centre reel's end: a stop-hit first stops as a reach and slides into its hit 2 s later; then every
// spin is counted and either hands its hit to the bonus, which ends the spin, or schedules the spin's end.
#include "play/vesko_play.h"

#include "common/mode_rules.h"
#include "common/net_launcher.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"

void VeskoPlay::STOP_KARA_ATARI() {
  BGM_STOP();
  PlayReelStopSound();
  PAI_FUTOUMEI_ALL();
  LAMP_DISAPEAR_ANIMATION(1.0f);
  scheduleOnce([this](float dt) { STOP_KARA_ATARI_REEL_MOVE(dt); }, 2.0f, "STOP_KARA_ATARI_REEL_MOVE");
}

void VeskoPlay::STOP_KARA_ATARI_REEL_MOVE(float dt) {
  // A line outside 0..4 is logged there and slides nothing: the spin still ends.
  ZURASI_NUM = ZURASI_NUM_TTL = StopHitSlideCells();
  pv::Log("VeskoPlay::STOP_KARA_ATARI_REEL_MOVE() line %d tile %d: %d cells", STOP_ATARI_PTN, REEL_NO_TBL_PNO,
          ZURASI_NUM_TTL);
  LAMP_APEAR_ANIMATION(0.3f);
  PlaySHAKINNSound();
  if (vib_on_flg == 1) NetLauncher::VibrateGO();
  Start_Fire_EFFECT_CTR();
  PAI_HANTOUMEI_LFT();
  PAI_HANTOUMEI_RIG();
  REEL_CTRL_CTR_SUBERI();
}

void VeskoPlay::REEL_CTRL_CTR_SUBERI() {
  if (ZURASI_NUM >= 1) {
    --ZURASI_NUM;
    REEL_MOV_CTR_SUBERI(1.2f / static_cast<float>(ZURASI_NUM_TTL));
    return;
  }
  End_Fire_EFFECT_CTR();
  REEL_CTR_END();
}

void VeskoPlay::REEL_MOV_CTR_SUBERI(float t) {
  // Moves like a normal cell but leaves the reel's cell count alone.
  const reel::CellMove move = reel::NextCell(CTR.REEL_OFST);
  pv::CallFunc* next = pv::CallFunc::create([this] { REEL_CTRL_CTR_SUBERI(); });
  if (!REEL_NODE_CTR) {
    CTR.REEL_OFST = move.to;
    runAction(pv::Sequence::create(pv::DelayTime::create(t), next));
    return;
  }
  const float x = REEL_NODE_CTR->getPositionX();
  if (move.jumpToZero) {
    CTR.REEL_OFST = 0;
    REEL_NODE_CTR->setPosition(x, StripY(reel::kCtr, 0));
  }
  CTR.REEL_OFST = move.to;
  REEL_NODE_CTR->runAction(pv::Sequence::create(pv::MoveTo::create(t, pv::Vec2(x, StripY(reel::kCtr, move.to))), next));
}

void VeskoPlay::CountSpin() {
  SYS_RENEW_KAITEN_NUM(DIN_GAME_MODE);
  SYS_RENEW_TTL_KAITEN_NUM(DIN_GAME_MODE);
  SYS_RENEW_KAITEN_RITSU(DIN_GAME_MODE);
}

void VeskoPlay::REEL_CTR_END() {
  CTR.REEL_RUN_FLG = 0;
  CTR.REEL_STEP = 0;
  BGM_STOP();
  PlayReelStopSound();
  const int m = ModeSlot(DIN_GAME_MODE);
  if (ATARI_FLG == 1) {
    SYS_BONUS_SPIN_START();
    KYUIN_PEKA();
    CountSpin();
    PAI_HANTOUMEI_ALL_ATARI();
    pv::Log("VeskoPlay::REEL_CTR_END() mode %d spin %d: HIT line %d tile %d%s", DIN_GAME_MODE, SYS_DATA_TTL_K_NUM[m],
            REEL_NO_TBL_PTN == -2 ? STOP_ATARI_PTN : REEL_NO_TBL_PTN, REEL_NO_TBL_PNO,
            KYOUSEI_ATARI_FLG == 1 ? " (forced)" : "");
    // The bonus counts the hit at its win call and ends this spin at its own end.
    BONUS_MAIN_START();
  } else {
    PAI_FUTOUMEI_ALL();
    CountSpin();
    // The spin that reaches the mode's limit ends the game at once.
    const int limit = RulesOf(DIN_GAME_MODE).spinLimit;
    const bool last = limit > 0 && SYS_DATA_K_NUM[m] == limit;
    scheduleOnce([this](float dt) { ALL_REEL_STOP_MJ(dt); }, last ? 0.0f : REEL_END_WAIT, "ALL_REEL_STOP_MJ");
    if (LONG_REEL_FLG == 1) LAMP_DISAPEAR_ANIMATION(1.0f);
  }
  SET_LAST_DEME();
}
