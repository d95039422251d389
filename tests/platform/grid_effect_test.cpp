/*
 * Runs grid actions on a node grid holding a white picture and checks the outcome in pixels drawn
 * in software. The drawing tests build their scene with whiteGrid, start an action, step time with
 * frames, and then read the tiles or single pixels. The last test gives such an action to a plain
 * node, where it runs out its time and logs one message.
 */
#include <gtest/gtest.h>

#include "platform/draw_fixture.h"
#include "platform/grid_actions.h"
#include "platform/layer_color.h"
#include "platform/node_grid.h"
#include "platform/software_canvas.h"
#include "platform/sprite.h"

namespace {

class GridEffectTest : public DrawTest {
 protected:
  // A scene with a white 320 x 480 picture inside a node grid.
  pv::NodeGrid* whiteGrid() {
    pv::Scene* scene = startScene();
    // Added before the grid so that it lies behind the picture: a gap reads as red 0, the picture
    // as 255.
    scene->addChild(pv::LayerColor::create(pv::Color4B(0, 0, 0, 255)));
    pv::NodeGrid* g = pv::NodeGrid::create();
    pv::Sprite* s = pv::Sprite::create();
    s->setTextureRect(pv::Rect(0, 0, 320, 480));
    s->setAnchorPoint(pv::Vec2::ZERO);
    g->addChild(s);
    scene->addChild(g);
    return g;
  }
  // Draws the running scene afresh on each call, so the value belongs to that moment. y counts up
  // from the bottom: 40 lies in the lowest of six 80-pixel rows.
  pv::Color4B pixel(int x, int y) {
    pv::SoftwareCanvas canvas(320, 480);
    pv::Director::getInstance()->drawScene(canvas);
    return canvas.pixelAt(x, y);
  }
};

TEST_F(GridEffectTest, FadeOutUpTilesEmptiesTheBottomFirst) {
  pv::NodeGrid* g = whiteGrid();
  EXPECT_EQ(pixel(160, 10), pv::Color4B::WHITE);
  g->runAction(pv::FadeOutUpTiles::create(1.0f, pv::Size(4, 6)));
  frames(30);  // halfway
  EXPECT_TRUE(g->isGridActive());
  EXPECT_EQ(g->getGridCols(), 4);
  // Tile centres (tiles also narrow, so their edges open gaps).
  EXPECT_EQ(pixel(120, 40).r, 0);                        // the bottom row is gone
  EXPECT_GT(pixel(120, 460).r, 200);                     // the top row still shows
  EXPECT_LT(pixel(120, 460 - 80).r, pixel(120, 460).r);  // the row below it is further gone
  frames(40);
  EXPECT_EQ(g->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(pixel(120, 460).r, 0);  // all gone at the end
}

TEST_F(GridEffectTest, ShakyTilesMoveTilesAndEndWithTheGridOff) {
  pv::NodeGrid* g = whiteGrid();
  g->runAction(pv::ShakyTiles3D::create(0.5f, pv::Size(8, 12), 6, false));
  frames(10);
  ASSERT_TRUE(g->isGridActive());
  bool moved = false;
  for (int y = 0; y < g->getGridRows(); ++y)
    for (int x = 0; x < g->getGridCols(); ++x) {
      const pv::Vec2& o = g->tile(x, y).offset;
      EXPECT_LE(std::abs(o.x), 6.0f);
      EXPECT_LE(std::abs(o.y), 6.0f);
      // A single tile may happen to have no offset, so one moved tile in the whole grid is enough.
      moved = moved || o.x != 0 || o.y != 0;
    }
  EXPECT_TRUE(moved);
  frames(30);
  EXPECT_FALSE(g->isGridActive());
  EXPECT_EQ(pixel(1, 1), pv::Color4B::WHITE);
}

TEST_F(GridEffectTest, OnAPlainNodeTheEffectOnlyWaits) {
  pv::Scene* scene = startScene();
  pv::Node* n = pv::Node::create();
  scene->addChild(n);
  n->runAction(pv::FadeOutUpTiles::create(0.2f, pv::Size(2, 2)));
  frames(20);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(log.Count("not a NodeGrid"), 1);
}

}  // namespace
