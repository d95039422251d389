/*
 * Builds one 640 x 960 scene from a label, a nine-slice button, line drawing and a particle glow,
 * runs it for 40 frames, captures it and probes the picture at chosen points. The probes are
 * worked out from the positions and sizes given to the nodes, so moving a node means moving its
 * probes. Coordinates count upwards from the bottom, in the picture as in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/director.h"
#include "platform/draw_fixture.h"
#include "platform/draw_node.h"
#include "platform/label.h"
#include "platform/layer_color.h"
#include "platform/particle_presets.h"
#include "platform/scale9_sprite.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"
#include "support/screenshot.h"

namespace {

class SceneScreenshotTest : public DrawTest {};

using shots::At;
using shots::Rgb;

// Must match the LayerColor added behind the scene; the comparison is exact, so any tint over the
// background fails it.
bool IsBackground(const Rgb& c) { return c.r == 10 && c.g == 16 && c.b == 40; }

// Pixels in a box that are yellow text ink.
int YellowInk(pv::Texture2D* t, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Rgb c = At(t, x, y);
      // The label's 255, 230, 40 passes with room for softened glyph edges, while white lines fail
      // on blue.
      if (c.r > 200 && c.g > 200 && c.b < 90) ++n;
    }
  return n;
}

TEST_F(SceneScreenshotTest, LabelNineSliceLinesAndParticlesInOneFrame) {
  pv::Director* d = pv::Director::getInstance();
  d->setWinSize(pv::Size(640, 960));
  pv::Scene* scene = startScene();
  scene->addChild(pv::LayerColor::create(pv::Color4B(10, 16, 40, 255)));

  pv::Label* label = pv::Label::createWithSystemFont("総回転 ♬ ①⑰\n迴轉率 总回转", "AppleGothic", 44);
  label->setTextColor(pv::Color4B(255, 230, 40, 255));
  label->setPosition(320, 840);
  scene->addChild(label);

  pv::Scale9Sprite* button = pv::Scale9Sprite::create("EXIT_BTN_SEISAN_1.png");
  ASSERT_NE(button, nullptr);
  button->setPreferredSize(pv::Size(560, 160));
  button->setPosition(320, 420);
  scene->addChild(button);

  pv::DrawNode* graph = pv::DrawNode::create();
  graph->setPosition(40, 560);
  const pv::Vec2 pts[] = {{0, 20}, {80, 90}, {160, 40}, {240, 130}, {320, 70}, {400, 150}, {480, 100}, {560, 140}};
  // Starts at 1 because each segment joins a point to the one before it: eight points, seven
  // segments.
  for (int i = 1; i < 8; ++i) graph->drawSegment(pts[i - 1], pts[i], 4, pv::Color4F(0, 0.8f, 1, 1));
  graph->setLineWidth(2);
  // Relative to the graph's position, so in the scene the frame spans x 30 to 610 and y 560 to
  // 730.
  graph->drawRect(pv::Vec2(-10, 0), pv::Vec2(570, 170), pv::Color4F(1, 1, 1, 1));
  scene->addChild(graph);

  // The menu buttons' glow: a galaxy in radius mode.
  pv::ParticleGalaxy* glow = pv::ParticleGalaxy::createWithTotalParticles(2000);
  glow->setTexture(d->getTextureCache()->addImage("STAR_DUST_07.png"));
  glow->setAngle(45);
  glow->setLife(1);
  glow->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  // With a life of one second this keeps about 1000 particles alive, below the limit of 2000.
  glow->setEmissionRate(1000);
  glow->setStartSize(380 * 0.2f);
  glow->setEndSize(380 * 0.3f);
  glow->setStartRadius(380 * 0.02f);
  glow->setEndRadius(380 * 0.24f);
  glow->setRotatePerSecond(390);
  glow->setStartColor(pv::Color4F(1, 1, 1, 1));
  glow->setEndColor(pv::Color4F(1, 0, 1, 0.4f));
  glow->setAutoRemoveOnFinish(true);
  glow->setPosition(320, 160);
  scene->addChild(glow, 1);

  frames(40);
  // A capture is delivered after a further frame has been drawn, so the helper is handed a way to
  // run one.
  pv::Texture2D* shot = shots::CaptureAndKeep("drawables_scene.png", [this] { frames(1); });
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->getPixelsWide(), 640);
  ASSERT_EQ(shot->getPixelsHigh(), 960);

  // Two lines of yellow text, centred on x = 320.
  pv::Rect box = label->getBoundingBox();
  int x0 = static_cast<int>(box.getMinX()), x1 = static_cast<int>(box.getMaxX());
  // The middle of the box separates the two lines; with y pointing up, the first line is the upper
  // half, from ym to y1.
  int y0 = static_cast<int>(box.getMinY()), ym = static_cast<int>(box.getMidY()), y1 = static_cast<int>(box.getMaxY());
  EXPECT_GT(YellowInk(shot, x0, ym, x1, y1), 300);  // first line
  EXPECT_GT(YellowInk(shot, x0, y0, x1, ym), 300);  // second line
  // Scans the full width below and above the label, leaving a 2 pixel margin for soft edges. It
  // also requires that nothing else in those bands is yellow.
  EXPECT_EQ(YellowInk(shot, 0, 0, 640, y0 - 2) + YellowInk(shot, 0, y1 + 2, 640, 960), 0);
  EXPECT_NEAR(box.getMidX(), 320, 1);

  // The nine-slice button spans its preferred size: the caps reach the edges, nothing beyond.
  EXPECT_FALSE(IsBackground(At(shot, 320 - 270, 420)));
  EXPECT_FALSE(IsBackground(At(shot, 320 + 270, 420)));
  EXPECT_TRUE(IsBackground(At(shot, 320 - 290, 420)));
  EXPECT_TRUE(IsBackground(At(shot, 320, 420 + 90)));

  // A segment's middle in the curve's colour; the frame line in white.
  Rgb seg = At(shot, 40 + 120, 560 + 65);
  EXPECT_EQ(seg.r, 0);
  EXPECT_GT(seg.g, 190);
  EXPECT_GT(seg.b, 240);
  // On the frame's top edge, 560 + 170 = 730; full white would sum to 765, so some blending is
  // allowed.
  Rgb frame = At(shot, 40 + 300, 560 + 170);
  EXPECT_GT(frame.r + frame.g + frame.b, 600);

  // The glow lights up its ring and leaves the far corners dark.
  int lit = 0;
  // Steps of 4 over a 120 x 120 box give 30 * 30 = 900 samples, of which more than 200 must be
  // lit. The plain background sums to 66, far below the threshold of 300.
  for (int y = 100; y < 220; y += 4)
    for (int x = 260; x < 380; x += 4) {
      Rgb c = At(shot, x, y);
      if (c.r + c.g + c.b > 300) ++lit;
    }
  EXPECT_GT(lit, 200);
  EXPECT_TRUE(IsBackground(At(shot, 5, 5)));
  EXPECT_TRUE(IsBackground(At(shot, 635, 5)));
}

}  // namespace
