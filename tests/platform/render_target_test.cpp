#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/capture_screen.h"
#include "platform/draw_fixture.h"
#include "platform/layer_color.h"
#include "platform/recording_render_backend.h"
#include "platform/render_texture.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"

namespace {

class RenderTargetTest : public DrawTest {};

// Texture pixel as r, g, b, a bytes (x from the left, y from the top).
pv::Color4B Px(pv::Texture2D* t, int x, int y) {
  const auto& p = t->getPixels();
  size_t i = (static_cast<size_t>(y) * t->getPixelsWide() + x) * 4;
  return pv::Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

TEST_F(RenderTargetTest, ClearsDrawsAndKeepsWhatWasDrawn) {
  pv::RenderTexture* rt = pv::RenderTexture::create(64, 32);
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->getContentSize(), pv::Size(64, 32));
  EXPECT_TRUE(rt->isBlank());

  // Clearing a blank target to transparent every frame leaves its pixels (and their upload) alone.
  for (int i = 0; i < 10; ++i) {
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
  }
  EXPECT_EQ(rt->getPixelWrites(), 0);

  rt->beginWithClear(1, 0, 0, 1);
  rt->end();
  EXPECT_EQ(Px(rt->getTexture(), 10, 10), pv::Color4B(255, 0, 0, 255));

  // A green square at (0, 0)-(16, 16) of the target's space: the lower-left corner of the picture.
  pv::Sprite* sq = pv::Sprite::create();
  sq->setTextureRect(pv::Rect(0, 0, 16, 16));
  sq->setColor(pv::Color3B(0, 255, 0));
  sq->setAnchorPoint(pv::Vec2::ZERO);
  rt->begin();
  rt->render(sq);
  rt->end();
  pv::Texture2D* t = rt->getTexture();
  EXPECT_EQ(Px(t, 4, 28), pv::Color4B(0, 255, 0, 255));  // bottom rows are last in the texture
  EXPECT_EQ(Px(t, 40, 4), pv::Color4B(255, 0, 0, 255));  // the earlier clear is kept
  EXPECT_FALSE(rt->isBlank());

  rt->beginWithClear(0, 0, 0, 0);
  rt->end();
  EXPECT_TRUE(rt->isBlank());
  EXPECT_EQ(Px(t, 4, 28).a, 0);
}

TEST_F(RenderTargetTest, ShowsItsPictureInTheSceneAndNothingWhileBlank) {
  pv::Scene* scene = startScene();
  pv::RenderTexture* rt = pv::RenderTexture::create(320, 480);
  rt->setPosition(160, 240);
  scene->addChild(rt);
  pv::Renderer r;
  scene->visit(r, pv::Transform::IDENTITY);
  EXPECT_EQ(r.batchCount(), 0u);

  rt->beginWithClear(0, 0, 1, 1);
  rt->end();
  pv::SoftwareCanvas canvas(320, 480);
  pv::Director::getInstance()->drawScene(canvas);
  EXPECT_EQ(canvas.pixelAt(5, 5), pv::Color4B(0, 0, 255, 255));
  EXPECT_EQ(canvas.pixelAt(315, 475), pv::Color4B(0, 0, 255, 255));
}

TEST_F(RenderTargetTest, CaptureCallsBackAfterTheNextFrame) {
  struct Case {
    std::string name;
    bool ok;
  };
  const Case cases[] = {
      {"screenshot.png", true},
      {"../outside.png", false},
      {"no-such-folder/shot.png", false},
      {"/etc/shot.png", false},
      {"", false},
  };
  pv::Scene* scene = startScene();
  scene->addChild(pv::LayerColor::create(pv::Color4B(0, 128, 0, 255)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    bool ok = !c.ok;
    std::string path;
    pv::utils::captureScreen(
        [&](bool success, const std::string& p) {
          ++calls;
          ok = success;
          path = p;
        },
        c.name);
    EXPECT_EQ(calls, 0);  // never inside the call
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(path, scratch.file(c.name));
      EXPECT_TRUE(std::filesystem::is_regular_file(path));
    }
    frames(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(RenderTargetTest, CaptureShowsTheFrameDrawnWhenAsked) {
  pv::Scene* scene = startScene();
  pv::LayerColor* bg = pv::LayerColor::create(pv::Color4B(200, 0, 0, 255));
  scene->addChild(bg);
  bool ok = false;
  // Asked from a timer: the frame that draws next is still red; the colour changes a frame later.
  scene->scheduleOnce(
      [&](float) {
        pv::utils::captureScreen([&](bool success, const std::string&) { ok = success; }, "frame.png");
        scene->scheduleOnce([bg](float) { bg->setColor(pv::Color3B(0, 0, 200)); }, 0, "recolour");
      },
      0, "ask");
  frames(4);
  ASSERT_TRUE(ok);
  pv::Texture2D* shot = pv::Texture2D::createWithFile(scratch.file("frame.png"));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->getPixelsWide(), 320);
  EXPECT_EQ(shot->getPixelsHigh(), 480);
  EXPECT_EQ(shot->pixelRGBA(100, 100) >> 8, 0xC80000u);
}

}  // namespace
