// The shared message ticker and pop-up window frame on a plain layer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/message_ticker.h"
#include "common/popup_window.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/sprite.h"
#include "support/game_fixture.h"

namespace {

class WindowPartsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pv::Scene* scene = pv::Scene::create();
    layer_ = pv::Layer::create();
    scene->addChild(layer_);
    pv::Director::getInstance()->runWithScene(scene);
    RunFor(0.05);
  }
  pv::Layer* layer_ = nullptr;
};

TEST_F(WindowPartsTest, TickerWaitsSlidesInStaysAndRemovesItself) {
  const float y = 0.76f * 1136;
  pv::Node* frame = MessageTicker::showTwoLines(layer_, 0.1f, 3.0f, y, "↑", "graph");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTag(), MessageTicker::kTag);
  EXPECT_EQ(frame->getLocalZOrder(), MessageTicker::kTag);
  EXPECT_FLOAT_EQ(frame->getScaleX(), 1.1f * 640 / 750);
  EXPECT_EQ(frame->getOpacity(), 200);
  EXPECT_FLOAT_EQ(frame->getPositionX(), 1280) << "waits off screen to the right";
  auto* line1 = dynamic_cast<pv::Label*>(frame->getChildByTag(1));
  auto* line2 = dynamic_cast<pv::Label*>(frame->getChildByTag(2));
  ASSERT_NE(line1, nullptr);
  ASSERT_NE(line2, nullptr);
  EXPECT_EQ(line1->getString(), "↑");
  EXPECT_FLOAT_EQ(line1->getPositionY(), 104);
  EXPECT_FLOAT_EQ(line2->getPositionY(), 56);
  EXPECT_FLOAT_EQ(line1->getSystemFontSize(), 160 * 0.18f);

  RunFor(0.45);
  EXPECT_NEAR(frame->getPositionX(), 320, 0.01) << "in place 0.4 s after the call";
  EXPECT_FLOAT_EQ(frame->getPositionY(), y);
  RunFor(3.0);
  EXPECT_LT(frame->getPositionX(), 320) << "sliding out to the left";
  RunFor(0.3);
  EXPECT_EQ(layer_->getChildByTag(MessageTicker::kTag), nullptr);
}

TEST_F(WindowPartsTest, TickersStackAndEachRemovesOnlyItself) {
  pv::Node* first = MessageTicker::showOneLine(layer_, 0, 0.5f, 500, "first");
  pv::Node* second = MessageTicker::showTwoLines(layer_, 0, 2.0f, 500, "", "second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_GT(second->getOrderOfArrival(), first->getOrderOfArrival()) << "the later one draws above";
  EXPECT_FLOAT_EQ(first->getChildByTag(1)->getPositionY(), 80) << "one line sits in the middle";
  EXPECT_FLOAT_EQ(second->getChildByTag(2)->getPositionY(), 56) << "an empty first line keeps the second in place";
  RunFor(1.3);
  ASSERT_EQ(layer_->getChildrenCount(), 1u);
  EXPECT_EQ(layer_->getChildren()[0], second);
  RunFor(1.5);
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

TEST_F(WindowPartsTest, PanelScaleFollowsTheNarrowerSide) {
  struct Case {
    float w, h, scale;
  };
  const Case cases[] = {
      {1024, 768, 1.0f},          // wider than 640:768: by the height
      {720, 1280, 720.0f / 640},  // portrait phone: by the width
      {640, 768, 1.0f},           // exactly 640:768 goes by the width
      {1280, 768, 1.0f},
      {320, 1136, 0.5f},
      {0, 0, 1.0f},  // no window yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_FLOAT_EQ(PopupWindow::panelScale(pv::Size(c.w, c.h)), c.scale);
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
  PopupWindow::slideIn(panel, PopupWindow::centre(pv::Size(640, 1136)));
  RunFor(0.25);
  EXPECT_NEAR(panel->getPositionY(), 568, 0.01);

  int dimmerGone = 0, panelGone = 0;
  auto closeIt = [&] {
    PopupWindow::close(
        layer_, 600, 601, PopupWindow::below(pv::Size(640, 1136)),
        [&] {
          ++dimmerGone;
          layer_->removeChildByTag(600);
        },
        [&] {
          ++panelGone;
          layer_->removeChildByTag(601);
        });
  };
  closeIt();
  RunFor(0.2);
  EXPECT_EQ(dimmerGone + panelGone, 0);
  RunFor(0.15);
  EXPECT_EQ(dimmerGone, 1);
  EXPECT_EQ(panelGone, 1);
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
  closeIt();  // nothing left to close
  RunFor(0.4);
  EXPECT_EQ(dimmerGone + panelGone, 2);
}

}  // namespace
