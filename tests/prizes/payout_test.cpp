// The bonus payout: pacing by mode and handle, the sixteen rounds and their events, the credit at
// the end, the freeze start, and the balls' fall into the doll box.
#include <gtest/gtest.h>

#include "platform/director.h"
#include "platform/label.h"
#include "platform/physics_body.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "prizes_fixture.h"
#include "records/digit_panel_text.h"

namespace {

class PayoutTest : public PrizesFixture {
 protected:
  // Steps the clock in small frames, so the payout interval and not the frame sets the pace.
  void RunFine(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.005 + 0.5); ++i) pv::Director::getInstance()->mainLoop(0.005f);
  }
};

TEST_F(PayoutTest, OneBallPerIntervalOnlyWhileTheHandleIsOn) {
  struct Case {
    int mode, handle, minBalls, maxBalls;
  };
  // 1.2 s of payout: 40 steps at 0.03 s, 30 at 0.04 s (the first ball falls at once).
  const Case cases[] = {
      {0, 1, 30, 31}, {5, 3, 30, 31}, {1, 1, 40, 41}, {4, 3, 40, 41}, {2, 0, 0, 0}, {3, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " handle " << c.handle);
    PlayProbe* play = Start(c.mode);
    play->SYS_DATA_SADAMA_NUM[c.mode] = 100;
    StartPayout(play, c.handle);
    RunFine(1.2);
    EXPECT_GE(play->BONUS_TAMA_NO, c.minBalls);
    EXPECT_LE(play->BONUS_TAMA_NO, c.maxBalls);
    EXPECT_EQ(BallsOnField(play), play->BONUS_TAMA_NO);
    EXPECT_EQ(play->SYS_DATA_SADAMA_NUM_BONUS[c.mode], 100 + 5 * play->BONUS_TAMA_NO);
    EXPECT_EQ(play->BONUS_NOW_FLG, 1);
  }
}

TEST_F(PayoutTest, HandleOffWaitsWithoutLosingItsPlace) {
  PlayProbe* play = Start(0);
  StartPayout(play, 1);
  RunFine(0.5);
  const int paid = play->BONUS_TAMA_NO;
  ASSERT_GT(paid, 0);
  play->HANDLE_STATE = 0;
  RunFine(1.0);
  EXPECT_EQ(play->BONUS_TAMA_NO, paid);
  play->HANDLE_STATE = 1;
  RunFine(0.5);
  EXPECT_GT(play->BONUS_TAMA_NO, paid);
  EXPECT_EQ(BallsOnField(play), play->BONUS_TAMA_NO);
}

TEST_F(PayoutTest, RoundsStartAtEqualShares) {
  struct Case {
    int balls, step, last;
  };
  const Case cases[] = {{460, 28, 40}, {380, 23, 35}, {480, 30, 30}};
  for (const Case& c : cases) {
    int starts[16];
    PlayProbe::FillRoundStarts(c.balls, starts);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(starts[k], k * c.step) << c.balls << " round " << k + 1;
    EXPECT_EQ(c.balls - starts[15], c.last);
  }
}

TEST_F(PayoutTest, RoundEventsFireAtTheirBalls) {
  PlayProbe* play = Start(2);
  StartPayout(play);
  PayOutAtOnce(play);
  // Round 1 at the payout start, then rounds 2 to 16 every 23 balls.
  int at = LineWith("BONUS_ROUND_X_ANIMATION_START(1)");
  ASSERT_GE(at, 0);
  for (int r = 2; r <= 16; ++r) {
    at = LineWith("round " + std::to_string(r) + " at ball " + std::to_string((r - 1) * 23), at);
    ASSERT_GE(at, 0) << "round " << r;
  }
  EXPECT_EQ(log_.Count("LAMP_DANCE_HEIKOU(0.6, 0.4)"), 1);
  EXPECT_EQ(log_.Count("LAMP_DANCE_ZIGZAG(0.7, 1.5)"), 1);
  EXPECT_EQ(log_.Count("LAMP_DANCE_WAVE1_MAIN(0.3, 0.9, 1, 4)"), 1);
  EXPECT_EQ(log_.Count("LAMP_DANCE_STOP_BONUS()"), 3);
  EXPECT_EQ(log_.Count("SELECT_DROP_GACHA_CAPSULE() mode=2 kind=2"), 1);
  EXPECT_EQ(log_.Count("BONUS_ROUND_X_ANIMATION_START(17)"), 1) << "the ending's panel only";
  EXPECT_EQ(play->DIN_ROUND_NO, 17);
  EXPECT_EQ(log_.Count("BONUS_MAIN_END_ENSHUTSU()"), 1);
}

TEST_F(PayoutTest, EndCreditsTheCounterAndAnExtraOnce) {
  struct Case {
    int mode, before;
    int errorNo;
  };
  const Case cases[] = {{0, -500, 0}, {3, 12000, 0}, {1, 998000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " from " << c.before);
    store_->setIntegerForKey("SYSTEM_ERROR_NO", 0);
    PlayProbe* play = Start(c.mode);
    play->SYS_DATA_SADAMA_NUM[c.mode] = c.before;
    StartPayout(play);
    PayOutAtOnce(play);
    const int base = c.errorNo == 0 ? c.before + play->BONUS_TTL_DEDAMA : c.before;
    EXPECT_GE(play->SYS_DATA_SADAMA_NUM[c.mode], base);
    EXPECT_LE(play->SYS_DATA_SADAMA_NUM[c.mode], base + 99);
    EXPECT_EQ(play->BONUS_NOW_FLG, 0);
    EXPECT_EQ(store_->getIntegerForKey("SYSTEM_ERROR_NO", 0), c.errorNo);
  }
}

TEST_F(PayoutTest, LaunchesChargedDuringThePayoutStayCharged) {
  PlayProbe* play = Start(1);
  play->SYS_DATA_SADAMA_NUM[1] = -1000;
  play->SYS_DATA_SADAMA_SYOUHI_NUM[1] = 1000;
  StartPayout(play);
  RunFine(0.3);
  play->DIN_LAMP_PIKA_NUM_MJ = 0;
  play->POCHI_BTN_PushDown_MJ();
  play->POCHI_BTN_PushDown_MJ();
  const int charged = play->SYS_DATA_SADAMA_SYOUHI_NUM[1] - 1000;
  ASSERT_GT(charged, 0);
  // The counter shown during the payout has the charge taken off too.
  const int shown = play->SYS_DATA_SADAMA_NUM_BONUS[1];
  EXPECT_EQ(shown, -1000 + 5 * play->BONUS_TAMA_NO - charged);
  EXPECT_EQ(play->DigitLabel(DigitPanelText::kTagSadamaNumber)->getString(), DigitPanelText::SADAMA_TEXT(shown).number);
  PayOutAtOnce(play);
  const int paidWithoutExtra = play->BONUS_TTL_DEDAMA - 1000 - charged;
  EXPECT_GE(play->SYS_DATA_SADAMA_NUM[1], paidWithoutExtra);
  EXPECT_LE(play->SYS_DATA_SADAMA_NUM[1], paidWithoutExtra + 99);
  EXPECT_EQ(play->DigitLabel(DigitPanelText::kTagSadamaNumber)->getString(),
            DigitPanelText::SADAMA_TEXT(play->SYS_DATA_SADAMA_NUM[1]).number);
  // After the payout a launch is charged to the difference alone.
  const int before = play->SYS_DATA_SADAMA_NUM[1], counter = play->SYS_DATA_SADAMA_NUM_BONUS[1];
  play->POCHI_BTN_PushDown_MJ();
  EXPECT_LT(play->SYS_DATA_SADAMA_NUM[1], before);
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM_BONUS[1], counter);
}

TEST_F(PayoutTest, PayoutOnTheClockEndsOnceAndArmsNothingAfter) {
  PlayProbe* play = Start(0);
  StartPayout(play);
  play->BONUS_TAMA_NUM = 20;
  RunFor(2.0);
  ASSERT_EQ(play->BONUS_NOW_FLG, 0);
  const int after = play->SYS_DATA_SADAMA_NUM[0];
  EXPECT_GE(after, 100);
  EXPECT_LE(after, 100 + 99);
  RunFor(5.5);  // the ending sinks the doll box for 5 s
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM[0], after);
  EXPECT_EQ(log_.Count("BONUS_MAIN_END_ENSHUTSU()"), 1);
  EXPECT_EQ(play->DOLL_BOX_FR_Sp->getNumberOfRunningActions(), 0u);
}

TEST_F(PayoutTest, RestartedPayoutReplacesTheRunningClock) {
  // After the freeze the payout starts again while the first one's clock still waits.
  PlayProbe* play = Start(0);
  StartPayout(play, -1);
  RunFor(0.5);
  StartPayout(play, 1);
  play->BONUS_TAMA_NUM = 20;
  RunFor(2.0);
  EXPECT_EQ(log_.Count("BONUS_MAIN_END_ENSHUTSU()"), 1);
  EXPECT_EQ(BallsOnField(play), 20);
}

TEST_F(PayoutTest, RoundFifteenStartsTheFreezeOnlyWhenDrawnInModeZero) {
  struct Case {
    int mode, freezeState;
    bool freezes;
  };
  const Case cases[] = {{0, 1, true}, {0, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " freeze " << c.freezeState);
    log_.Clear();
    PlayProbe* play = Start(c.mode);
    play->FREEZE_STATE = c.freezeState;
    StartPayout(play);
    // Round 15 begins at ball 14 x step: pay up to just before it, open the exit menu, then step.
    const int round15 = 14 * (play->BONUS_TAMA_NUM / 16);
    while (play->BONUS_TAMA_NO < round15) play->RAZOV_TAMA_A_CTRL();
    play->EXIT_BY_HOME_FLG = 1;
    play->DSP_EXIT_WINDOW();
    play->EXIT_MENU_LOCK = 0;
    play->RAZOV_TAMA_A_CTRL();
    EXPECT_EQ(play->FREEZE_STATE, c.freezes ? 2 : c.freezeState);
    EXPECT_EQ(play->FREEZE_AUTO_HANDLE_DISABLE_FLG, c.freezes ? 1 : 0);
    EXPECT_EQ(play->SYS_DATA_YAMI_CUT_NUM[c.mode], c.freezes ? 1 : 0);
    EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, c.freezes ? 0 : 1);
    EXPECT_EQ(log_.Count("FREEZE_ENSHUTSU_START()"), c.freezes ? 1 : 0);
    play->FREEZE_STATE = c.freezes ? 2 : 0;
    PayOutAtOnce(play);
    EXPECT_EQ(log_.Count("round 16 at ball"), c.freezes ? 0 : 1);
  }
}

TEST_F(PayoutTest, SpecialModeDropsGoldBalls) {
  for (int mode : {0, 4}) {
    PlayProbe* play = Start(mode);
    StartPayout(play);
    auto* ball = dynamic_cast<pv::Sprite*>(play->getChildByTag(PlayProbe::kPayoutBallTag));
    ASSERT_NE(ball, nullptr);
    pv::SpriteBatchNode* expected = mode == 4 ? play->BALL_GOLD_BATCH : play->BALL_BATCH;
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(ball->getTexture(), expected->getTexture()) << "mode " << mode;
    EXPECT_EQ(ball->getPhysicsBody()->getCategoryBitmask(), 3);
  }
}

TEST_F(PayoutTest, BallsFallIntoTheDollBox) {
  PlayProbe* play = Start(1);
  play->DSP_DOLL_BAKO_ANIMATION();
  RunFor(0.5);
  StartPayout(play);
  RunFor(3.0);
  play->HANDLE_STATE = 0;
  RunFor(4.0);
  // In the box's 640-unit picture: floor top at 16.6 + 32, walls' inner faces at 76.8 + 32 and
  // 563.2 - 32. Balls that fall on the walls' tops or outside them roll away to the sides.
  const float w = play->WIN_SIZE.width;
  const float u = w / 640;
  const float boxBottom = play->DOLL_BOX_IN_Y - 115 * u;
  const float floorTop = boxBottom + 48.6f * u;
  const float wallTop = boxBottom + (16.6f + 160) * u;
  int balls = 0, inBox = 0, throughFloor = 0, stray = 0;
  for (int i = 0; i < play->BONUS_TAMA_NO; ++i) {
    pv::Node* ball = play->getChildByTag(PlayProbe::kPayoutBallTag + i);
    ASSERT_NE(ball, nullptr);
    ++balls;
    const pv::Vec2 p = ball->getPosition();
    const bool between = p.x > 108.8f * u && p.x < 531.2f * u;
    if (between && p.y < floorTop)
      ++throughFloor;
    else if (between && p.y < wallTop)
      ++inBox;
    else if (p.x > 76.8f * u && p.x < 563.2f * u)
      ++stray;
  }
  ASSERT_GT(balls, 40);
  EXPECT_EQ(throughFloor, 0) << "balls went through the floor";
  EXPECT_EQ(stray, 0) << "balls resting between the walls but above the box";
  EXPECT_GT(inBox, balls / 2);

  // The box sinks out at the bonus end and takes the balls out of view with it.
  play->DEL_DOLL_BAKO_ANIMATION();
  RunFor(5.5);
  for (int i = 0; i < play->BONUS_TAMA_NO; ++i)
    EXPECT_LT(play->getChildByTag(PlayProbe::kPayoutBallTag + i)->getPositionY(), 0.2f * w);
  play->RAZOV_TAMA_DELETE();
  EXPECT_EQ(BallsOnField(play), 0);
}

}  // namespace
