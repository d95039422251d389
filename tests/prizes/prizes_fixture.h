#pragma once
// A play scene started in a mode, with its two repeating timers stopped so that no spin starts on
// its own, a scratch writable folder, and helpers that drive a bonus payout.
#include <string>

#include "platform/director.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"

class PrizesFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    stage_.useDataDir(scratch_.path());
  }

  PlayProbe* Start(int mode) {
    pv::Scene* scene = PlayProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    auto* play = dynamic_cast<PlayProbe*>(scene->getChildren()[1]);
    play->setPlaymode(mode, 0);
    play->unschedule("MainLogicRAZOV_MJ");
    play->unschedule("LOOP_COUNTUP_LANP_IF_ON");
    RunFor(0.1);
    return play;
  }

  // A bonus of the mode's size whose payout has just started, with the handle held.
  void StartPayout(PlayProbe* play, int handle = 1) {
    play->BONUS_DEDAMA_DATA();
    play->BONUS_NOW_FLG = 1;
    play->DIN_ROUND_NO = 1;
    play->HANDLE_STATE = handle;
    play->ChipMunk_TamaControll();
  }

  // Runs the rest of the payout step by step without the clock; the armed delays are dropped.
  void PayOutAtOnce(PlayProbe* play) {
    for (int guard = 0; play->BONUS_NOW_FLG == 1 && guard < 1000; ++guard) play->RAZOV_TAMA_A_CTRL();
    play->CANCEL_PAYOUT_STEP();
  }

  // Payout balls on the field.
  static int BallsOnField(PlayProbe* play) {
    int n = 0;
    for (pv::Node* c : play->getChildren()) {
      const int tag = c->getTag();
      if (tag >= PlayProbe::kPayoutBallTag && tag < PlayProbe::kPayoutBallTag + 1000) ++n;
    }
    return n;
  }

  ScratchDir& scratch_ = stage_.scratch;
};
