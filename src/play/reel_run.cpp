// Reel motion: each cell is one timed move of the strip followed by a callback that picks the next
// cell, so a reel's run time is the sum of its cells and holds on any frame rate.
#include "play/vesko_play.h"

#include "platform/log.h"
#include "platform/move_then.h"
#include "platform/sprite.h"
#include "play/reel_strip.h"

void VeskoPlay::REEL_SETTING_NORMAL_SHORT() { ReelMotion::REEL_SETTING_NORMAL_SHORT(DIN_GAME_MODE); }

void VeskoPlay::REEL_SETTING_CENTER_LONG() { ReelMotion::REEL_SETTING_CENTER_LONG(DIN_GAME_MODE); }

void VeskoPlay::REEL_LFT_START(float) {
  if (LFT.Start()) REEL_CTRL_LFT();
}

void VeskoPlay::REEL_RIG_START(float) {
  if (RIG.Start()) REEL_CTRL_RIG();
}

void VeskoPlay::REEL_CTR_START(float) {
  if (CTR.Start()) REEL_CTRL_CTR();
}

void VeskoPlay::REEL_CTRL_LFT() { ReelControl(reel::kLft); }

void VeskoPlay::REEL_CTRL_RIG() { ReelControl(reel::kRig); }

void VeskoPlay::REEL_CTRL_CTR() { ReelControl(reel::kCtr); }

void VeskoPlay::ReelControl(int reel) {
  ReelSteps& steps = Reel(reel);
  const ReelCtrl c = steps.Decide();
  if (c.reskin) {
    if (reel == reel::kLft) CHG_Reel_MJ_PI_LFT(PIN_MAN_SOU_TYPE);
    if (reel == reel::kCtr) CHG_Reel_MJ_PI_CTR(PIN_MAN_SOU_TYPE);
    if (reel == reel::kRig) CHG_Reel_MJ_PI_RIG(PIN_MAN_SOU_TYPE);
  }
  if (c.land) {
    const bool fromTable = REEL_NO_TBL_PTN == -1 || REEL_NO_TBL_PTN == -2;
    if (reel == reel::kLft) fromTable ? CALC_HAZURE_LFT() : CALC_REEL_LFT();
    if (reel == reel::kCtr) fromTable ? CALC_HAZURE_CTR() : CALC_REEL_CTR();
    if (reel == reel::kRig) fromTable ? CALC_HAZURE_RIG() : CALC_REEL_RIG();
  }
  if (c.end) {
    if (reel == reel::kLft) REEL_LFT_END();
    if (reel == reel::kRig) REEL_RIG_END();
    if (reel == reel::kCtr) REEL_NO_TBL_PTN == -2 ? STOP_KARA_ATARI() : REEL_CTR_END();
    return;
  }
  if (reel == reel::kLft) REEL_MOV_LFT_N1(c.seconds);
  if (reel == reel::kCtr) REEL_MOV_CTR_N1(c.seconds);
  if (reel == reel::kRig) REEL_MOV_RIG_N1(c.seconds);
}

void VeskoPlay::MoveStripOneCell(int reel, float t, std::function<void()> then) {
  pv::Sprite* node = ReelNode(reel);
  ReelSteps& steps = Reel(reel);
  if (!node) {
    pv::Log("VeskoPlay::MoveStripOneCell(%d) no strip", reel);
    return;
  }
  const float x = node->getPositionX();
  const reel::CellMove move = reel::NextCell(steps.REEL_OFST);
  // Offsets 16 and 0 show the same tiles, so the strip can start the cycle again unseen.
  if (move.jumpToZero) node->setPosition(x, StripY(reel, 0));
  steps.REEL_OFST = move.to;
  // A reel moves many cells a second; the moves that have ended are used again.
  static pv::MoveToThen::Pool cellMoves;
  node->runAction(cellMoves.take(t, pv::Vec2(x, StripY(reel, move.to)), std::move(then)));
}

// The count goes up before the move starts: a move started inside a frame may end within it.
void VeskoPlay::REEL_MOV_LFT_N1(float t) {
  LFT.REEL_STEP += 1;
  MoveStripOneCell(reel::kLft, t, [this] { REEL_CTRL_LFT(); });
}

void VeskoPlay::REEL_MOV_RIG_N1(float t) {
  RIG.REEL_STEP += 1;
  MoveStripOneCell(reel::kRig, t, [this] { REEL_CTRL_RIG(); });
}

void VeskoPlay::REEL_MOV_CTR_N1(float t) {
  CTR.REEL_STEP += 1;
  MoveStripOneCell(reel::kCtr, t, [this] { REEL_CTRL_CTR(); });
}

void VeskoPlay::LandReel(int reel, int topTile) {
  ReelSteps& steps = Reel(reel);
  steps.REEL_OFST = reel::LandingOffset(reel, topTile, steps.REEL_DEC_NUM);
  PlaceStrip(reel, steps.REEL_OFST);
}

void VeskoPlay::CALC_REEL_LFT() { LandReel(reel::kLft, GET_LFT_TOP()); }

void VeskoPlay::CALC_REEL_CTR() { LandReel(reel::kCtr, GET_CTR_TOP()); }

void VeskoPlay::CALC_REEL_RIG() { LandReel(reel::kRig, GET_RIG_TOP()); }

void VeskoPlay::CALC_HAZURE_LFT() { LandReel(reel::kLft, REEL_NO_TBL[0][0]); }

void VeskoPlay::CALC_HAZURE_CTR() { LandReel(reel::kCtr, REEL_NO_TBL[1][0]); }

void VeskoPlay::CALC_HAZURE_RIG() { LandReel(reel::kRig, REEL_NO_TBL[2][0]); }

void VeskoPlay::REEL_LFT_END() {
  LFT.REEL_RUN_FLG = 0;
  LFT.REEL_STEP = 0;
  PlayReelStopSound();
}

void VeskoPlay::REEL_RIG_END() {
  RIG.REEL_RUN_FLG = 0;
  RIG.REEL_STEP = 0;
  PlayReelStopSound();
  if (LONG_REEL_FLG == 1) {
    PAI_HANTOUMEI_LFT();
    PAI_HANTOUMEI_RIG();
    LAMP_APEAR_ANIMATION(1.0f);
  }
}
