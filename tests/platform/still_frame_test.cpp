// A window leaves out a frame drawn from exactly what the frame on show was drawn from, and draws
// every frame in which anything, a picture's content included, differs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/draw_fixture.h"
#include "platform/label.h"
#include "platform/layer_color.h"
#include "platform/recording_render_backend.h"
#include "platform/render_texture.h"
#include "platform/sprite.h"
#include "platform/still_frame.h"
#include "platform/texture2d.h"

namespace {

class StillFrameTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    scene = startScene();
    std::vector<uint8_t> px(8 * 8 * 4, 200);
    picture = pv::Texture2D::createWithPixels(px.data(), 8, 8);
    sprite = pv::Sprite::createWithTexture(picture);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    label = pv::Label::createWithSystemFont("12", "Helvetica", 20);
    label->setPosition(160, 300);
    scene->addChild(label);
    target = pv::RenderTexture::create(16, 16);
    target->setPosition(250, 60);
    target->beginWithClear(1, 0, 0, 1);
    target->end();
    scene->addChild(target);
  }
  // Draws one frame into the window-like backend; whether it was drawn rather than left out.
  bool draw() {
    int before = window.frames;
    pv::Director::getInstance()->drawScene(window);
    return window.frames != before;
  }

  pv::Scene* scene = nullptr;
  pv::Texture2D* picture = nullptr;
  pv::Sprite* sprite = nullptr;
  pv::Label* label = nullptr;
  pv::RenderTexture* target = nullptr;
  pv::RecordingRenderBackend window{pv::Size(320, 480)};
};

TEST_F(StillFrameTest, AnIdenticalFrameIsLeftOutAndTheCallsOfTheShownOneStay) {
  window.keepStill = true;
  ASSERT_TRUE(draw());
  std::vector<pv::RecordingRenderBackend::Call> shown = window.calls;
  ASSERT_FALSE(shown.empty());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(draw());
  EXPECT_EQ(window.still.keptFrames(), 5u);
  EXPECT_EQ(window.calls.size(), shown.size());
  // A backend that keeps no frame (a screenshot's canvas) draws every one.
  pv::RecordingRenderBackend every(pv::Size(320, 480));
  pv::Director::getInstance()->drawScene(every);
  pv::Director::getInstance()->drawScene(every);
  EXPECT_EQ(every.frames, 2);
}

TEST_F(StillFrameTest, AnyChangeDrawsTheFrameAndTheNextIdenticalOneIsLeftOutAgain) {
  window.keepStill = true;
  std::vector<uint8_t> same(8 * 8 * 4, 200), other(8 * 8 * 4, 90);
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a picture's pixels rewritten in place", [&] { picture->setPixels(other.data(), 8, 8); }},
      {"a picture rewritten with the same pixels", [&] { picture->setPixels(same.data(), 8, 8); }},
      {"a label's text of the same size", [&] { label->setString("21"); }},
      {"a render target drawn anew",
       [&] {
         target->beginWithClear(0, 0, 1, 1);
         target->end();
       }},
      {"another picture in the place of a freed one",
       [&] { sprite->setTexture(pv::Texture2D::createWithPixels(same.data(), 8, 8)); }},
      {"a sprite moved by a fraction of a pixel", [&] { sprite->setPositionX(sprite->getPositionX() + 0.25f); }},
      {"a sprite's opacity", [&] { sprite->setOpacity(128); }},
      {"a sprite's blend mode", [&] { sprite->setBlendFunc(pv::BlendFunc::ADDITIVE); }},
      {"the clear colour", [&] { pv::Director::getInstance()->setClearColor(pv::Color4B(0, 0, 40, 255)); }},
      {"a sprite hidden", [&] { sprite->setVisible(false); }},
      {"the window's picture lost (exposed)", [&] { window.still.invalidate(); }},
  };
  ASSERT_TRUE(draw());
  for (const auto& c : cases) {
    ASSERT_FALSE(draw()) << c.what;
    c.change();
    EXPECT_TRUE(draw()) << c.what;
    EXPECT_FALSE(draw()) << c.what << ", then nothing";
  }
  pv::Director::getInstance()->setClearColor(pv::Color4B::BLACK);
}

TEST_F(StillFrameTest, WhatMovesWhollyUnderAnOpaqueCoverChangesNothingShown) {
  window.keepStill = true;
  window.leaveOutHidden = true;
  pv::LayerColor* black = pv::LayerColor::create(pv::Color4B(0, 0, 0, 255), 200, 200);
  black->setPosition(20, 20);
  scene->addChild(black, 5);
  ASSERT_TRUE(draw());
  sprite->setPosition(110, 90);  // still wholly under the black
  EXPECT_FALSE(draw());
  sprite->setPosition(220, 90);  // half out from under it
  EXPECT_TRUE(draw());
}

TEST_F(StillFrameTest, VersionsAreNeverSharedBetweenPictures) {
  std::vector<uint8_t> px(4 * 4 * 4, 0);
  pv::Texture2D* a = pv::Texture2D::createWithPixels(px.data(), 4, 4);
  pv::Texture2D* b = pv::Texture2D::createWithPixels(px.data(), 4, 4);
  EXPECT_NE(a->getVersion(), b->getVersion());
  uint32_t before = a->getVersion();
  a->setPixels(px.data(), 4, 4);
  EXPECT_NE(a->getVersion(), before);
  EXPECT_NE(a->getVersion(), b->getVersion());
}

}  // namespace
