// The shared message ticker and pop-up window frame on a plain layer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/message_ticker.h"
#include "common/popup_window.h"
#include "common/window_set.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/sprite.h"
#include "support/game_fixture.h"

namespace {

// Gives each test an empty layer on a running scene, so that RunFor() can move the tickers and
// windows placed on it. The base SetUp() has to come before anything here uses the director.
class WindowPartsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pv::Scene* scene = pv::Scene::create();
    layer_ = pv::Layer::create();
    scene->addChild(layer_);
    pv::Director::getInstance()->runWithScene(scene);
    // This short run comes before a test adds anything, so it does not count towards the times
    // measured below.
    RunFor(0.05);
  }
  pv::Layer* layer_ = nullptr;
};

// Follows one ticker through its whole life on a 640 x 1136 screen. With a delay of 0.1 s and a
// stay of 3 s it is in place at 0.4 s, starts to leave at 3.4 s and has to be gone by 3.75 s.
TEST_F(WindowPartsTest, TickerWaitsSlidesInStaysAndRemovesItself) {
  const float y = 0.76f * 1136;
  pv::Node* frame = MessageTicker::showTwoLines(layer_, 0.1f, 3.0f, y, "↑", "graph");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTag(), MessageTicker::kTag);
  EXPECT_EQ(frame->getLocalZOrder(), MessageTicker::kTag);
  EXPECT_FLOAT_EQ(frame->getScaleX(), 1.1f * 640 / 750);
  EXPECT_EQ(frame->getOpacity(), 200);
  // The resting place is x = 320, the middle of a 640 wide screen, so the ticker starts 960 to the
  // right of it.
  EXPECT_FLOAT_EQ(frame->getPositionX(), 1280) << "waits off screen to the right";
  auto* line1 = dynamic_cast<pv::Label*>(frame->getChildByTag(1));
  auto* line2 = dynamic_cast<pv::Label*>(frame->getChildByTag(2));
  ASSERT_NE(line1, nullptr);
  ASSERT_NE(line2, nullptr);
  EXPECT_EQ(line1->getString(), "↑");
  // The two lines sit 24 above and 24 below 80, the height at which a single line is placed.
  EXPECT_FLOAT_EQ(line1->getPositionY(), 104);
  EXPECT_FLOAT_EQ(line2->getPositionY(), 56);
  EXPECT_FLOAT_EQ(line1->getSystemFontSize(), 160 * 0.18f);

  RunFor(0.45);
  EXPECT_NEAR(frame->getPositionX(), 320, 0.01) << "in place 0.4 s after the call";
  EXPECT_FLOAT_EQ(frame->getPositionY(), y);
  // 3.45 s after the call, just past the end of the stay, so the frame has only begun to move out.
  RunFor(3.0);
  EXPECT_LT(frame->getPositionX(), 320) << "sliding out to the left";
  RunFor(0.3);
  // Looked up by tag, not through frame: the node has been removed by now and the pointer may no
  // longer be used.
  EXPECT_EQ(layer_->getChildByTag(MessageTicker::kTag), nullptr);
}

// Both tickers carry the same tag, so the one that finishes must take away its own node and not
// whichever the tag finds.
TEST_F(WindowPartsTest, TickersStackAndEachRemovesOnlyItself) {
  pv::Node* first = MessageTicker::showOneLine(layer_, 0, 0.5f, 500, "first");
  pv::Node* second = MessageTicker::showTwoLines(layer_, 0, 2.0f, 500, "", "second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(second->getOrderOfArrival(), first->getOrderOfArrival()) << "the later one draws above";
  EXPECT_FLOAT_EQ(first->getChildByTag(1)->getPositionY(), 80) << "one line sits in the middle";
  EXPECT_FLOAT_EQ(second->getChildByTag(2)->getPositionY(), 56) << "an empty first line keeps the second in place";
  // The slides in and out come on top of the stay. At 1.3 s the first, with a stay of 0.5 s, is
  // over, while the second, with 2 s, is still up. At 2.8 s both are gone.
  RunFor(1.3);
  ASSERT_EQ(layer_->getChildrenCount(), 1u);
  EXPECT_EQ(layer_->getChildren()[0], second);
  RunFor(1.5);
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

// The panel measures 640 x 768 and is scaled to fit the screen. A screen of that shape or narrower
// goes by width / 640: 720 x 1280 gives 1.125 and 320 x 1136 gives 0.5. A wider one goes by height
// / 768, so 1280 x 768 gives 1 and not 2.
TEST_F(WindowPartsTest, PanelScaleFollowsTheNarrowerSide) {
  struct Case {
    float w, h, scale;
  };
  const Case cases[] = {
      {1024, 768, 1.0f},                                           // wider than 640:768: by the height
      {720, 1280, 720.0f / 640},                                   // portrait phone: by the width
      {640, 768, 1.0f},                                            // exactly 640:768 goes by the width
      {1280, 768, 1.0f},         {320, 1136, 0.5f}, {0, 0, 1.0f},  // no window yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_FLOAT_EQ(PopupWindow::panelScale(pv::Size(c.w, c.h)), c.scale);
    // The scaled panel must not be taller than the screen: 720 x 1280 gives 1.125 * 768 = 864. The
    // 0 x 0 case is left out because its scale of 1 cannot fit a height of 0. The 0.01 allows for
    // float rounding.
    if (c.w > 0) {
      EXPECT_LE(PopupWindow::panelScale(pv::Size(c.w, c.h)) * 768, c.h + 0.01f);
    }
  }
}

TEST_F(WindowPartsTest, WindowOpensFromBelowAndClosesInTwoSteps) {
  pv::Sprite* dimmer = PopupWindow::addDimmer(layer_, 600, 162);
  pv::Sprite* panel = PopupWindow::addPanel(layer_, PopupWindow::kPanelPicture, 601, 1.0f,
                                            PopupWindow::below(pv::Size(640, 1136)), PopupWindow::kFrameOpacity);
  ASSERT_NE(dimmer, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(dimmer->getColor(), pv::Color3B(0, 0, 100));
  EXPECT_EQ(dimmer->getOpacity(), 162) << "the dimmer shows at once";
  ASSERT_NE(panel->getChildByTag(0), nullptr);
  EXPECT_EQ(panel->getChildByTag(0)->getOpacity(), 110);
  EXPECT_FLOAT_EQ(panel->getContentSize().width, 640);
  // The panel was created below the screen. This starts the move to the centre, y = 1136 / 2 =
  // 568, which has to be finished within 0.25 s.
  PopupWindow::slideIn(panel, PopupWindow::centre(pv::Size(640, 1136)));
  RunFor(0.25);
  EXPECT_NEAR(panel->getPositionY(), 568, 0.01);

  int dimmerGone = 0, panelGone = 0, idle = 0;
  WindowSet windows("Layer", [&] { ++idle; });
  // Hands both nodes to the set under the panel's tag, with one callback for each node's removal.
  // The set's own callback reports that it has become idle.
  windows.opened(601, "DSP_WINDOW", dimmer, panel, {[&] { ++dimmerGone; }, [&] { ++panelGone; }});
  EXPECT_TRUE(windows.close(601, PopupWindow::below(pv::Size(640, 1136))));
  // Neither node may go while the panel is still on its way down. By 0.35 s both are removed and
  // the idle callback has run.
  RunFor(0.2);
  EXPECT_EQ(dimmerGone + panelGone, 0);
  EXPECT_LT(panel->getPositionY(), 568) << "on its way down";
  RunFor(0.15);
  EXPECT_EQ(dimmerGone, 1);
  EXPECT_EQ(panelGone, 1);
  EXPECT_EQ(idle, 1);
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
  EXPECT_FALSE(windows.close(601, PopupWindow::below(pv::Size(640, 1136)))) << "nothing left to close";
  // Time enough for a second closing animation. The unchanged counts show that the refused close
  // started nothing.
  RunFor(0.4);
  EXPECT_EQ(dimmerGone + panelGone, 2);
  EXPECT_EQ(idle, 1);
}

class WindowSetTest : public WindowPartsTest {
 protected:
  struct Made {
    pv::Sprite* dimmer;
    pv::Sprite* panel;
  };
  // Puts the nodes on the layer with the panel already at the centre, so no slide in has to be
  // waited for. The set knows nothing of them until the test passes them to opened().
  Made Make(int dimmerTag, int panelTag) {
    return {PopupWindow::addDimmer(layer_, dimmerTag, 162),
            PopupWindow::addPanel(layer_, PopupWindow::kPanelPicture, panelTag, 1.0f,
                                  PopupWindow::centre(pv::Size(640, 1136)), PopupWindow::kFrameOpacity)};
  }
  // Counts all children with the tag, where getChildByTag() would hide that two nodes share it.
  int Count(int tag) const {
    int n = 0;
    for (pv::Node* c : layer_->getChildren()) n += c->getTag() == tag;
    return n;
  }
};

TEST_F(WindowSetTest, OneWindowAtATimeAndTheCloseTakesExactlyWhatItPutUp) {
  int idle = 0;
  WindowSet windows("Layer", [&] { ++idle; });
  Made first = Make(600, 601);
  windows.opened(601, "DSP_FIRST", first.dimmer, first.panel);
  // A second window is refused both while the first is up and while it slides out, and each state
  // has its own log text. Only after the removal does mayOpen() agree.
  EXPECT_FALSE(windows.mayOpen("DSP_SECOND"));
  EXPECT_EQ(log_.Count("Layer::DSP_SECOND() refused: DSP_FIRST is up"), 1);
  ASSERT_TRUE(windows.close(601, PopupWindow::below(pv::Size(640, 1136))));
  EXPECT_FALSE(windows.close(601, PopupWindow::below(pv::Size(640, 1136)))) << "already closing";
  EXPECT_FALSE(windows.mayOpen("DSP_SECOND"));
  EXPECT_EQ(log_.Count("Layer::DSP_SECOND() refused: DSP_FIRST is still closing"), 1);
  EXPECT_TRUE(windows.isClosing(601));

  // Someone else's nodes on the same tags are not the window's and stay.
  Made other = Make(600, 601);
  // Until the closing window is removed, each tag is on two nodes. The pointer checks below show
  // that the two left over are the later ones, so the set goes by the nodes it was given and not
  // by their tags.
  RunFor(0.35);
  EXPECT_EQ(Count(600), 1);
  EXPECT_EQ(Count(601), 1);
  EXPECT_EQ(layer_->getChildByTag(601), other.panel);
  EXPECT_EQ(layer_->getChildByTag(600), other.dimmer);
  EXPECT_EQ(idle, 1);
  EXPECT_FALSE(windows.busy());
  EXPECT_TRUE(windows.mayOpen("DSP_SECOND"));
}

TEST_F(WindowSetTest, RemovalAtOnceRunsEachStepOnceAlsoMidClose) {
  struct Case {
    const char* what;
    // 0 closes the window and removes it with no time in between. 0.15 falls inside the slide out,
    // which the test above shows still running at 0.2 s.
    double closedFor;  // -1: never closed with animation
  };
  const Case cases[] = {{"open", -1}, {"just closing", 0}, {"halfway out", 0.15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the set, so the counters outlive the callbacks that refer to them.
    int dimmerGone = 0, panelGone = 0, idle = 0;
    WindowSet windows("Layer", [&] { ++idle; });
    Made w = Make(600, 601);
    pv::Sprite* extra = pv::Sprite::create();
    layer_->addChild(extra, 602, 602);
    windows.opened(601, "DSP_WINDOW", w.dimmer, w.panel, {[&] { ++dimmerGone; }, [&] { ++panelGone; }});
    // The extra node has no callback of its own. It belongs to window 601 from here on and has to
    // leave the layer together with it.
    windows.attach(601, extra);
    if (c.closedFor >= 0) {
      windows.close(601, PopupWindow::below(pv::Size(640, 1136)));
      RunFor(c.closedFor);
    }
    windows.removeNow(601);
    EXPECT_EQ(layer_->getChildrenCount(), 0u) << "dimmer, panel and the attached node";
    EXPECT_EQ(dimmerGone, 1);
    EXPECT_EQ(panelGone, 1);
    EXPECT_EQ(idle, 1);
    // Longer than the 0.35 s a close needs, so an animation left over from close() would have
    // ended and counted again. The sum stays at 1 + 1 + 1.
    RunFor(0.4);
    EXPECT_EQ(dimmerGone + panelGone + idle, 3) << "the animation's end finds nothing more to do";
  }
}

TEST_F(WindowSetTest, AnAttachedNodeDroppedEarlyGoesAloneAndTheLayerMayGoFirst) {
  WindowSet windows("Layer", nullptr);
  Made w = Make(600, 601);
  pv::Sprite* extra = pv::Sprite::create();
  layer_->addChild(extra, 602, 602);
  windows.opened(601, "DSP_WINDOW", w.dimmer, w.panel);
  windows.attach(601, extra);
  // Takes the extra node off the layer at once, while window 601 stays open with its dimmer and
  // panel.
  windows.drop(601, extra);
  EXPECT_EQ(Count(602), 0);
  EXPECT_EQ(Count(601), 1);
  EXPECT_TRUE(windows.isOpen(601));
  // A window still up when its layer leaves the screen: the holds are let go without a crash.
  windows.close(601, PopupWindow::below(pv::Size(640, 1136)));
  // No time passes after close(), so the slide out is still pending when the director is reset.
  // The set itself is destroyed only afterwards, at the end of the test.
  pv::Director::getInstance()->reset();
}

}  // namespace
