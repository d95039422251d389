// Quick or overlapping input on the title must never leave a window the player cannot get out of:
// one window at a time, closes that remove what they put up, touch only once START is in and no
// window is up, and the back key closing as the close button does.
#include <gtest/gtest.h>

#include <string>

#include "play/play_probe.h"
#include "title/title_fixture.h"

namespace {

class StrandedWindowsTest : public TitleFixture {
 protected:
  // Nodes of the layer under a tag (two windows on the same tags could not be told apart).
  static int Count(TopProbe* top, int tag) {
    int n = 0;
    for (pv::Node* c : top->getChildren()) n += c->getTag() == tag;
    return n;
  }
  static bool Bare(TopProbe* top) {
    return Count(top, Vesko_Top::kDimmerTag) == 0 && Count(top, Vesko_Top::kPanelTag) == 0 &&
           Count(top, Vesko_Top::kHiSimPanelTag) == 0;
  }
  void TapStart(TopProbe* top) { TapAt(top->START_BTN_POS.x, top->START_BTN_POS.y); }
  // START, then the start window until its entries answer.
  void OpenStartWindow(TopProbe* top) {
    TapStart(top);
    RunFor(0.45);
    ASSERT_EQ(top->START_WIN_OPEN_FLG, 1);
    ASSERT_EQ(top->START_MENU_LOCK, 0);
  }
  // The start window opens from START and closes again with its close button.
  void StartWindowWorks(TopProbe* top) {
    ASSERT_EQ(top->DISP_ENABLE_FLG, 1);
    OpenStartWindow(top);
    if (HasFatalFailure()) return;
    Tap(OnPanel(top, 4));
    RunFor(0.4);
    EXPECT_TRUE(Bare(top));
    EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
    EXPECT_EQ(top->DISP_ENABLE_FLG, 1);
  }
};

// Every suit tile of the circles collected: the start-up opens the mode-unlock review window.
TEST_F(StrandedWindowsTest, StartOnlyAnswersOnceTheStartUpReviewWindowHasGone) {
  StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 9);
  TopProbe* top = StartTitle();
  ASSERT_EQ(top->WIN_OPEN_FLG, 1) << "the review window is up";
  pv::Node* review = top->getChildByTag(Vesko_Top::kPanelTag);
  RunFor(5.95);
  EXPECT_EQ(top->DISP_ENABLE_FLG, 0) << "START has arrived under a window";
  TapAt(480, 416);
  RunFor(0.3);
  EXPECT_EQ(top->START_WIN_OPEN_FLG, 0) << "nothing opens over the review window";
  EXPECT_EQ(Count(top, Vesko_Top::kPanelTag), 1);
  EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), review);

  // Its no button takes exactly it away, and the title answers again.
  Tap(OnPanel(top, 30));
  RunFor(0.4);
  EXPECT_TRUE(Bare(top));
  EXPECT_EQ(top->WIN_OPEN_FLG, 0);
  StartWindowWorks(top);
}

TEST_F(StrandedWindowsTest, ReplayedOpeningKeepsTouchOffUntilStartHasArrived) {
  TopProbe* top = ReadyTitle();
  OpenStartWindow(top);
  if (HasFatalFailure()) return;
  Tap(OnPanel(top, 2));
  EXPECT_EQ(top->DISP_ENABLE_FLG, 0) << "off from the launch";
  RunFor(1.0);
  auto* play = ShownLayer<VeskoPlay>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(top->DISP_ENABLE_FLG, 0);
  // The exit menu, then back to the title.
  pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, true);
  pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, false);
  RunFor(0.5);
  ASSERT_EQ(PlayProbe::Of(play, &PlayProbe::EXIT_MENU_LOCK), 0);
  PlayProbe::Call(play, &PlayProbe::GO_TOP_BTN_TOUCH_UP,
                  play->getChildByTag(PlayProbe::kExitPanelTag)->getChildByTag(PlayProbe::kExitGoTopTag));
  for (int i = 0; i < 200 && ShownLayer<TopProbe>() != top; ++i) RunFor(1.0 / 45);
  ASSERT_EQ(ShownLayer<TopProbe>(), top);

  // Taps on START's place 1, 2.5 and 4.5 s after the return.
  double elapsed = 0;
  for (double at : {1.0, 2.5, 4.5}) {
    SCOPED_TRACE(at);
    RunFor(at - elapsed);
    elapsed = at + 0.3 + 2.0 / 45;
    EXPECT_EQ(top->DISP_ENABLE_FLG, 0);
    TapStart(top);
    RunFor(0.3);
    EXPECT_TRUE(Bare(top)) << "nothing opens before START is back";
    EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
  }
  RunFor(0.8);
  StartWindowWorks(top);
}

TEST_F(StrandedWindowsTest, BackKeyCloseLeavesTheStartWindowAsItsCloseButtonDoes) {
  Store("MODE_1_PIN_LOCK", 0);
  TopProbe* top = ReadyTitle();
  OpenStartWindow(top);
  if (HasFatalFailure()) return;
  Back();
  EXPECT_EQ(top->START_MENU_LOCK, 1) << "the close button's lock";
  // The high-speed entry, where it is while the window slides out.
  RunFor(0.05);
  TapAt(320, 683);
  EXPECT_EQ(top->HI_SIM_WIN_OPEN_FLG, 0);
  Tap(OnPanel(top, 2));  // nor does the entertainment mode launch on the way out
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0);
  Back();
  EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0) << "no dialog while the window still closes";
  RunFor(0.4);
  EXPECT_TRUE(Bare(top)) << "no panel is left on the title";
  EXPECT_EQ(top->POP_JIKKI_WIN_OPEN_FLG, 0);
  EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
  StartWindowWorks(top);
}

TEST_F(StrandedWindowsTest, HighSpeedWindowLeavesWithTheStartWindowAndNeverAlone) {
  Store("MODE_1_PIN_LOCK", 0);
  TopProbe* top = ReadyTitle();
  OpenStartWindow(top);
  if (HasFatalFailure()) return;
  Tap(OnPanel(top, 3));
  RunFor(0.35);
  ASSERT_EQ(top->HI_SIM_WIN_OPEN_FLG, 1);
  // Backing out by key, then closing the start window by key at once.
  Back();
  Back();
  EXPECT_EQ(top->START_WIN_OPEN_FLG, 1) << "the second key is taken while the high-speed window backs out";
  RunFor(0.35);
  EXPECT_EQ(Count(top, Vesko_Top::kHiSimPanelTag), 0);
  EXPECT_EQ(top->START_MENU_LOCK, 0);
  Back();
  RunFor(0.4);
  EXPECT_TRUE(Bare(top));
  // Not on a bare title either.
  top->DSP_HI_SIM_WINDOW();
  EXPECT_TRUE(Bare(top));
  EXPECT_EQ(top->HI_SIM_WIN_OPEN_FLG, 0);
  StartWindowWorks(top);
}

TEST_F(StrandedWindowsTest, BackKeyCloseOfAMenuWindowClearsItsFlagAtOnce) {
  TopProbe* top = ReadyTitle();
  Tap(top->getChildByTag(Vesko_Top::kMenuHitTag + 4));  // help
  RunFor(0.3);
  ASSERT_EQ(top->WIN_OPEN_FLG, 1);
  Back();
  EXPECT_EQ(top->WIN_OPEN_FLG, 0) << "as the close button leaves it";
  Back();
  EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0) << "a second key while it slides out does nothing";
  EXPECT_NE(LineWith("a window is still closing"), -1);
  RunFor(0.4);
  EXPECT_TRUE(Bare(top));
  EXPECT_EQ(top->DISP_ENABLE_FLG, 1);
  Back();
  EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 1) << "now the app-exit dialog";
}

}  // namespace
