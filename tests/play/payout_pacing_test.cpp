// The payout's clock on the virtual clock at the game's frame rate: balls per second by mode with the
// handle on, none while it is off, one waiting step at any moment, one chain after the payout is
// started again, and no loss of the chain when other actions of the doll box are stopped.
#include <gtest/gtest.h>

#include "platform/action.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "prizes/prizes_fixture.h"

namespace {

class PayoutPacingTest : public PrizesFixture {
 protected:
  // Payout steps waiting on the doll box front (nothing else runs there in these tests).
  static int Pending(PlayProbe* play) { return static_cast<int>(play->DOLL_BOX_FR_Sp->getNumberOfRunningActions()); }

  // Runs frames of 1/45 s and checks after each that exactly one step waits.
  void RunChecked(PlayProbe* play, double seconds) {
    const int frames = static_cast<int>(seconds * 45 + 0.5);
    for (int i = 0; i < frames; ++i) {
      pv::Director::getInstance()->mainLoop();
      ASSERT_EQ(Pending(play), 1) << "frame " << i;
      ASSERT_NE(play->DOLL_BOX_FR_Sp->getActionByTag(PlayProbe::kPayoutStepAction), nullptr) << "frame " << i;
    }
  }
};

TEST_F(PayoutPacingTest, BallsPerSecondByModeOnlyWhileTheHandleIsOn) {
  struct Case {
    int mode, handle, perTwoSeconds;
  };
  // The first ball falls at the start; then one per 0.03 s (modes 1 to 4) or 0.04 s. Frames of 1/45 s
  // are longer than a step's wait yet lose no time: a step started inside a frame keeps the rest.
  const Case cases[] = {
      {0, 1, 51}, {5, 3, 51}, {1, 1, 67}, {2, 3, 67}, {3, 1, 67}, {4, 1, 67}, {0, 0, 1}, {1, -1, 1}, {4, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " handle " << c.handle);
    PlayProbe* play = Start(c.mode);
    StartPayout(play, 1);
    ASSERT_EQ(play->BONUS_TAMA_NO, 1);
    play->HANDLE_STATE = c.handle;
    RunChecked(play, 2.0);
    EXPECT_NEAR(play->BONUS_TAMA_NO, c.perTwoSeconds, c.perTwoSeconds > 1 ? 1 : 0);
    EXPECT_EQ(BallsOnField(play), play->BONUS_TAMA_NO);
  }
}

TEST_F(PayoutPacingTest, HandleOffHoldsThePlaceAndTheNextStepAfterItPays) {
  PlayProbe* play = Start(1);
  StartPayout(play, 1);
  RunChecked(play, 0.5);
  const int paid = play->BONUS_TAMA_NO;
  const int counter = play->SYS_DATA_SADAMA_NUM_BONUS[1];
  play->HANDLE_STATE = 0;
  RunChecked(play, 3.0);
  EXPECT_EQ(play->BONUS_TAMA_NO, paid);
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM_BONUS[1], counter);
  EXPECT_EQ(BallsOnField(play), paid);
  play->HANDLE_STATE = 3;
  // The waiting step fires within one interval of the switch and pays.
  for (int i = 0; i < 2 && play->BONUS_TAMA_NO == paid; ++i) pv::Director::getInstance()->mainLoop();
  EXPECT_GT(play->BONUS_TAMA_NO, paid);
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM_BONUS[1], counter + 5 * (play->BONUS_TAMA_NO - paid));
}

TEST_F(PayoutPacingTest, RestartedPayoutRunsOneChainAtTheSinglePace) {
  // The freeze disables the handle while the first payout keeps waiting, then starts the payout again.
  PlayProbe* play = Start(0);
  StartPayout(play, -1);
  RunChecked(play, 1.0);
  for (int restart = 0; restart < 3; ++restart) {
    play->HANDLE_STATE = -1;
    play->ChipMunk_TamaControll();
    EXPECT_EQ(Pending(play), 1) << "restart " << restart;
  }
  play->HANDLE_STATE = 1;
  const int before = play->BONUS_TAMA_NO;
  RunChecked(play, 2.0);
  // Two chains would pay twice as fast.
  EXPECT_NEAR(play->BONUS_TAMA_NO - before, 50, 1);
  EXPECT_EQ(BallsOnField(play), play->BONUS_TAMA_NO);
}

TEST_F(PayoutPacingTest, OtherStopsOnTheDollBoxLeaveThePayoutRunning) {
  PlayProbe* play = Start(0);
  StartPayout(play, 1);
  RunChecked(play, 0.2);
  // Untagged actions, the box's own move and its slide-in all stop by other tags.
  play->DOLL_BOX_FR_Sp->stopAllActionsByTag(pv::Action::INVALID_TAG);
  play->DOLL_BOX_FR_Sp->stopAllActionsByTag(PlayProbe::kDollBoxMoveAction);
  play->DSP_DOLL_BAKO_ANIMATION();
  const int before = play->BONUS_TAMA_NO;
  for (int i = 0; i < 45; ++i) pv::Director::getInstance()->mainLoop();
  EXPECT_NEAR(play->BONUS_TAMA_NO - before, 25, 1);
  EXPECT_NE(play->DOLL_BOX_FR_Sp->getActionByTag(PlayProbe::kPayoutStepAction), nullptr);
  // Its own cancel is the one stop that ends it.
  play->CANCEL_PAYOUT_STEP();
  const int stopped = play->BONUS_TAMA_NO;
  for (int i = 0; i < 45; ++i) pv::Director::getInstance()->mainLoop();
  EXPECT_EQ(play->BONUS_TAMA_NO, stopped);
}

TEST_F(PayoutPacingTest, LastBallEndsTheLoopWithNothingLeftWaiting) {
  PlayProbe* play = Start(3);
  StartPayout(play, 1);
  play->BONUS_TAMA_NUM = 30;
  for (int i = 0; i < 90 && play->BONUS_NOW_FLG == 1; ++i) pv::Director::getInstance()->mainLoop();
  EXPECT_EQ(play->BONUS_NOW_FLG, 0);
  EXPECT_EQ(play->BONUS_TAMA_NO, 30);
  EXPECT_EQ(play->DOLL_BOX_FR_Sp->getActionByTag(PlayProbe::kPayoutStepAction), nullptr);
  EXPECT_EQ(log_.Count("BONUS_MAIN_END_ENSHUTSU()"), 1);
}

}  // namespace
