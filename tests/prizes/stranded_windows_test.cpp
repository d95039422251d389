// Quick or overlapping input on the play scene's windows: one window at a time, the board dead
// under a window, and the buttons of the window that is up working.
#include <gtest/gtest.h>

#include "common/message_ticker.h"
#include "platform/control_button.h"
#include "platform/event_dispatcher.h"
#include "prizes_fixture.h"

namespace {

using E = pv::Control::EventType;

class PlayWindowsTest : public PrizesFixture {
 protected:
  static int Count(PlayProbe* play, int tag) {
    int n = 0;
    for (pv::Node* c : play->getChildren()) n += c->getTag() == tag;
    return n;
  }
  static pv::ControlButton* OnPanel(PlayProbe* play, int panelTag, int tag) {
    pv::Node* panel = play->getChildByTag(panelTag);
    return panel ? dynamic_cast<pv::ControlButton*>(panel->getChildByTag(tag)) : nullptr;
  }
  static void Press(pv::ControlButton* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(E::TOUCH_DOWN);
    button->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  }
  void Back() {
    pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, true);
    pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, false);
    RunFor(1.0 / 45);
  }
  void TapAt(float x, float y) {
    pv::Director::getInstance()->queueTouchBegan(x, y);
    RunFor(1.0 / 45);
    pv::Director::getInstance()->queueTouchEnded(x, y);
    RunFor(1.0 / 45);
  }
  // The result screen's review button, once the result buttons have arrived.
  void PressReview(PlayProbe* play) {
    pv::Node* holder = play->getChildByTag(PlayProbe::kResultSlotTag + 1);
    ASSERT_NE(holder, nullptr);
    Press(dynamic_cast<pv::ControlButton*>(holder->getChildByTag(2)));
  }
};

TEST_F(PlayWindowsTest, QuickBackKeysAndTheHomeButtonLeaveOneWorkingMenuOrNone) {
  store_->setIntegerForKey("ZUKAN_FUNC_OPEN_FLG", 1);
  PlayProbe* play = Start(0);
  Back();  // opens
  RunFor(0.45);
  Back();  // closes
  RunFor(0.1);
  Back();          // while it slides out
  TapAt(35, 976);  // the home button
  for (int frame = 0; frame < 30; ++frame) {
    RunFor(1.0 / 45);
    ASSERT_LE(Count(play, PlayProbe::kExitPanelTag), 1) << "frame " << frame;
    ASSERT_LE(Count(play, PlayProbe::kExitDimmerTag), 1) << "frame " << frame;
  }
  EXPECT_EQ(Count(play, PlayProbe::kExitPanelTag), 0);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);

  // A menu opened now: the board under it takes no tap, and its buttons work.
  TapAt(35, 976);
  ASSERT_EQ(Count(play, PlayProbe::kExitPanelTag), 1);
  TapAt(320, 252);  // the handle
  TapAt(607, 976);  // the collection
  EXPECT_EQ(play->HANDLE_STATE, 0);
  EXPECT_EQ(play->PUSH_ZUKAN_GO_NOW_FLG, 0);
  RunFor(0.45);
  Press(OnPanel(play, PlayProbe::kExitPanelTag, PlayProbe::kExitCloseTag));
  EXPECT_EQ(log_.Count("the menu is moving, ignored"), 0);
  RunFor(0.4);
  EXPECT_EQ(Count(play, PlayProbe::kExitPanelTag), 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
}

TEST_F(PlayWindowsTest, ReviewWindowReopenedWhileItSlidesOutIsRefusedAndThenWorks) {
  PlayProbe* play = Start(0);
  play->GAME_END_ENTAME_MODE();
  RunFor(2.5);
  PressReview(play);
  RunFor(0.3);
  ASSERT_EQ(Count(play, PlayProbe::kHeartPanelTag), 1);
  Press(OnPanel(play, PlayProbe::kHeartPanelTag, 30));  // no
  RunFor(0.1);
  PressReview(play);
  EXPECT_EQ(Count(play, PlayProbe::kHeartPanelTag), 1) << "only the one sliding out";
  EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
  RunFor(0.3);
  EXPECT_EQ(Count(play, PlayProbe::kHeartPanelTag), 0);
  EXPECT_EQ(Count(play, PlayProbe::kHeartDimmerTag), 0);

  // Opened again once it has gone: one window, under which touch stays off, and both buttons work.
  PressReview(play);
  RunFor(0.3);
  ASSERT_EQ(Count(play, PlayProbe::kHeartPanelTag), 1);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
  Press(OnPanel(play, PlayProbe::kHeartPanelTag, 30));
  RunFor(0.4);
  EXPECT_EQ(Count(play, PlayProbe::kHeartPanelTag), 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
  PressReview(play);
  RunFor(0.3);
  Press(OnPanel(play, PlayProbe::kHeartPanelTag, 31));  // yes leaves at once
  EXPECT_EQ(Count(play, PlayProbe::kHeartPanelTag), 0);
  EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
}

TEST_F(PlayWindowsTest, MenuButtonsAreDeadWhileTheGameEndSlidesTheMenuOut) {
  store_->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* play = Start(0);
  Back();
  RunFor(0.45);
  ASSERT_EQ(play->EXIT_MENU_LOCK, 0);
  play->DIN_LAMP_PIKA_NUM_MJ = 4;  // the balls still held when the last spin ended the game
  play->GAME_END_ENTAME_MODE();
  RunFor(0.1);
  for (int tag : {PlayProbe::kExitSeisanTag, PlayProbe::kExitGoTopTag, PlayProbe::kExitCloseTag})
    Press(OnPanel(play, PlayProbe::kExitPanelTag, tag));
  EXPECT_EQ(log_.Count("Please Change OFF the handle!"), 0) << "no notice over the result screen";
  EXPECT_EQ(play->POPSCENE_END_FLG, 0);
  EXPECT_EQ(store_->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0), 1) << "recorded once";
  RunFor(0.4);
  EXPECT_EQ(Count(play, PlayProbe::kExitPanelTag), 0);
}

}  // namespace
