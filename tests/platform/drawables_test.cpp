/*
 * Checks the geometry, colours and textures that drawable nodes hand to the renderer, and which
 * textures survive a purge of the cache. DrawAlone sends a single node through a real Renderer
 * into a recording backend, so tests compare vertices rather than pixels. Bounds reduces those
 * vertices to a box that can be worked out by hand. The purge test depends on reference counts:
 * nodes are retained, the autorelease pool is drained, and then the cache is purged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw_fixture.h"
#include "platform/autorelease_pool.h"
#include "platform/draw_node.h"
#include "platform/label.h"
#include "platform/particle_presets.h"
#include "platform/recording_render_backend.h"
#include "platform/renderer.h"
#include "platform/scale9_sprite.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace {

using pv::Vec2;

// Draws a node on its own and returns the backend's calls.
std::vector<pv::RecordingRenderBackend::Call> DrawAlone(pv::Node* n) {
  pv::Renderer r;
  // The parent transform is the identity, so the recorded positions reflect the node's own
  // placement alone. The backend gets the calls at flush.
  n->visit(r, pv::Transform::IDENTITY);
  pv::RecordingRenderBackend rec(pv::Size(640, 1136));
  rec.beginFrame(pv::Color4B::BLACK);
  r.flush(rec);
  return rec.calls;
}

struct Bounds {
  // Starts inside out so that the first point sets all four edges. With no points it stays that
  // way, and the comparisons against a real box fail.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void add(const Vec2& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
};

pv::Texture2D* Plain(int w, int h) {
  // The cast comes first so that the product is computed as size_t. All four channels of each
  // pixel are 200.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 200);
  return pv::Texture2D::createWithPixels(px.data(), w, h);
}

class DrawablesTest : public DrawTest {};

TEST_F(DrawablesTest, DrawNodeShapesLiveInNodeSpace) {
  pv::DrawNode* d = pv::DrawNode::create();
  d->drawSegment(Vec2(10, 20), Vec2(110, 20), 4, pv::Color4F(1, 0, 0, 1));
  Bounds own;
  for (const pv::Vertex& v : d->getVertices()) own.add(v.pos);
  // Round caps reach the radius beyond both ends.
  EXPECT_NEAR(own.x0, 6, 0.01);
  // The segment ends at x = 110 and the radius is 4, hence 114; across it, y = 20 gives 16 to 24.
  EXPECT_NEAR(own.x1, 114, 0.01);
  EXPECT_NEAR(own.y0, 16, 0.01);
  EXPECT_NEAR(own.y1, 24, 0.01);
  for (const pv::Vertex& v : d->getVertices()) EXPECT_EQ(v.color, pv::Color4B(255, 0, 0, 255));

  // Placed and scaled, the drawn vertices follow the node's transform.
  d->setAnchorPoint(Vec2::ZERO);
  d->setPosition(100, 200);
  d->setScale(2);
  auto calls = DrawAlone(d);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].texture, nullptr);
  Bounds world;
  for (const pv::Vertex& v : calls[0].vertices) world.add(v.pos);
  // World position is node position plus twice the local one: 100 + 2 * 6 = 112, 100 + 2 * 114 =
  // 328 and 200 + 2 * 16 = 232.
  EXPECT_NEAR(world.x0, 112, 0.01);
  EXPECT_NEAR(world.x1, 328, 0.01);
  EXPECT_NEAR(world.y0, 232, 0.01);

  d->clear();
  EXPECT_TRUE(d->getVertices().empty());
  // A node without shapes must add no draw call at all, not an empty one.
  EXPECT_TRUE(DrawAlone(d).empty());

  struct Shape {
    const char* name;
    void (*draw)(pv::DrawNode*);
    Bounds expect;
  };
  // The line has the default width of 1, so it reaches 0.5 to each side and is not lengthened at
  // its ends. The dot at 5 with radius 3 covers 2 to 8.
  const Shape shapes[] = {
      {"line", [](pv::DrawNode* n) { n->drawLine(Vec2(0, 0), Vec2(0, 50), pv::Color4F::WHITE); }, {-0.5f, 0, 0.5f, 50}},
      {"dot", [](pv::DrawNode* n) { n->drawDot(Vec2(5, 5), 3, pv::Color4F::WHITE); }, {2, 2, 8, 8}},
      {"rect", [](pv::DrawNode* n) { n->drawSolidRect(Vec2(1, 2), Vec2(30, 40), pv::Color4F::WHITE); }, {1, 2, 30, 40}},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    pv::DrawNode* n = pv::DrawNode::create();
    s.draw(n);
    Bounds b;
    for (const pv::Vertex& v : n->getVertices()) b.add(v.pos);
    EXPECT_NEAR(b.x0, s.expect.x0, 0.01);
    EXPECT_NEAR(b.y0, s.expect.y0, 0.01);
    EXPECT_NEAR(b.x1, s.expect.x1, 0.01);
    EXPECT_NEAR(b.y1, s.expect.y1, 0.01);
  }
}

// Shapes added after a frame was drawn join the next one, each with the line width it was drawn
// with; the result matches a node given the same shapes in one go.
TEST_F(DrawablesTest, DrawNodeShapesAddedBetweenFramesMatchOneGo) {
  // Both nodes are filled through the same two lambdas, so a difference can come only from the
  // frame drawn in between.
  auto first = [](pv::DrawNode* n) { n->drawSegment(Vec2(0, 0), Vec2(40, 30), 3, pv::Color4F::WHITE); };
  auto second = [](pv::DrawNode* n) {
    n->setLineWidth(6);
    n->drawLine(Vec2(0, 100), Vec2(50, 100), pv::Color4F(0, 0, 1, 1));
    // The width goes back to 1 before anything is drawn to the backend, so the line must have kept
    // the 6 it was made with.
    n->setLineWidth(1);
    n->drawDot(Vec2(70, 70), 2, pv::Color4F(0, 1, 0, 1));
  };
  pv::DrawNode* piecewise = pv::DrawNode::create();
  piecewise->setAnchorPoint(Vec2::ZERO);
  first(piecewise);
  // This draw is the frame between the two sets of shapes. Its vertex count also marks where the
  // second set starts.
  size_t firstCount = DrawAlone(piecewise).at(0).vertices.size();
  second(piecewise);
  auto calls = DrawAlone(piecewise);
  ASSERT_EQ(calls.size(), 1u);

  pv::DrawNode* whole = pv::DrawNode::create();
  whole->setAnchorPoint(Vec2::ZERO);
  first(whole);
  second(whole);
  const std::vector<pv::Vertex>& expect = whole->getVertices();
  ASSERT_GT(expect.size(), firstCount);
  // Must hold before the loop, which indexes both lists with the same counter.
  ASSERT_EQ(calls[0].vertices.size(), expect.size());
  for (size_t i = 0; i < expect.size(); ++i) {
    EXPECT_EQ(calls[0].vertices[i].pos, expect[i].pos) << i;
    EXPECT_EQ(calls[0].vertices[i].color, expect[i].color) << i;
  }
  Bounds line;
  for (size_t i = firstCount; i < expect.size(); ++i)
    if (expect[i].color == pv::Color4B(0, 0, 255, 255)) line.add(expect[i].pos);
  // The line lies at y = 100 with width 6, so it covers 3 on each side. Filtering by blue leaves
  // out the green dot.
  EXPECT_NEAR(line.y0, 97, 0.01);
  EXPECT_NEAR(line.y1, 103, 0.01);

  // Cleared after a frame, the next shapes start afresh.
  piecewise->clear();
  first(piecewise);
  // The same count as in the first frame means nothing from before the clear is left over.
  EXPECT_EQ(DrawAlone(piecewise).at(0).vertices.size(), firstCount);
}

TEST_F(DrawablesTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  pv::Texture2D* t = Plain(30, 30);
  pv::Scale9Sprite* s = pv::Scale9Sprite::createWithTexture(t);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), pv::Size(30, 30));
  // With no insets given, the 30 x 30 picture is cut into thirds: the middle starts at 10 and is
  // 10 wide and high.
  EXPECT_EQ(s->getCapInsets(), pv::Rect(10, 10, 10, 10));
  s->setAnchorPoint(Vec2::ZERO);

  struct Case {
    pv::Size size;
    std::vector<float> xs, ys;  // the distinct column and row edges drawn
  };
  // Caps keep their 10 units: at 100 x 60 the inner edges are 10 and 100 - 10 = 90 across, 10 and
  // 60 - 10 = 50 up. At width 10 the two caps share the space as 5 and 5, so the middle column
  // vanishes.
  const Case cases[] = {
      {{100, 60}, {0, 10, 90, 100}, {0, 10, 50, 60}},
      {{30, 30}, {0, 10, 20, 30}, {0, 10, 20, 30}},
      {{10, 40}, {0, 5, 10}, {0, 10, 30, 40}},  // narrower than both caps: the caps shrink, no middle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width);
    s->setPreferredSize(c.size);
    EXPECT_EQ(s->getContentSize(), c.size);
    auto calls = DrawAlone(s);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, t);
    std::vector<float> xs, ys;
    for (const pv::Vertex& v : calls[0].vertices) {
      xs.push_back(v.pos.x);
      ys.push_back(v.pos.y);
    }
    // unique removes only neighbouring duplicates, so the values are sorted first.
    for (auto* v : {&xs, &ys}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(ys, c.ys);
  }

  // A missing picture gives null and a log line that names it.
  EXPECT_EQ(pv::Scale9Sprite::create("no-such-picture.png"), nullptr);
  EXPECT_GE(log.Count("no-such-picture.png"), 1);
}

TEST_F(DrawablesTest, ColourSpritesAndSharedTextures) {
  // A dimmer: no picture, any size, tinted.
  pv::Sprite* dim = pv::Sprite::create();
  dim->setTextureRect(pv::Rect(0, 0, 640, 1136));
  dim->setColor(pv::Color3B(0, 0, 40));
  dim->setOpacity(100);
  auto calls = DrawAlone(dim);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].texture, nullptr);
  // With no picture, the tint is the vertex colour itself and the opacity becomes its alpha.
  EXPECT_EQ(calls[0].vertices[0].color, pv::Color4B(0, 0, 40, 100));
  EXPECT_EQ(dim->getContentSize(), pv::Size(640, 1136));

  // A sprite made from another node's texture shows the same picture; a new texture keeps the rect.
  pv::Label* label = pv::Label::createWithSystemFont("ABC", "Helvetica", 20);
  // No frame has drawn this label, so its picture is brought up to date before the texture is
  // taken.
  label->updateTexture();
  pv::Sprite* copy = pv::Sprite::createWithTexture(label->getTexture());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getContentSize(), label->getContentSize());
  copy->setTextureRect(pv::Rect(0, 0, 10, 10));
  copy->setTexture(Plain(50, 50));
  // The new texture is 50 x 50, yet the sprite goes on showing the 10 x 10 part chosen earlier.
  EXPECT_EQ(copy->getTextureRect(), pv::Rect(0, 0, 10, 10));
}

TEST_F(DrawablesTest, PurgeKeepsEveryTextureANodeHolds) {
  pv::TextureCache* cache = pv::Director::getInstance()->getTextureCache();
  // One picture for each kind of node that can hold a texture, in the order the nodes are made.
  const char* held[] = {"100_black.png", "EXIT_BTN_SEISAN_1.png", "STAR_DUST_07.png", "P_STAR_01.png"};
  pv::Sprite* sprite = pv::Sprite::create(held[0]);
  pv::Scale9Sprite* nine = pv::Scale9Sprite::create(held[1]);
  pv::ParticleSun* sun = pv::ParticleSun::create();
  sun->setTexture(cache->addImage(held[2]));
  pv::SpriteBatchNode* batch = pv::SpriteBatchNode::create(held[3]);
  for (pv::Ref* r : std::initializer_list<pv::Ref*>{sprite, nine, sun, batch}) {
    ASSERT_NE(r, nullptr);
    // This reference keeps the node alive when the pool is drained below; the loop near the end
    // gives it back.
    r->retain();
  }
  ASSERT_NE(cache->addImage("P_ONPU_03.png"), nullptr);  // cached, held by no node
  // Drops the pool's references first, so that after this a texture survives the purge because a
  // node holds it.
  pv::AutoreleasePool::getInstance().drain();

  pv::Director::getInstance()->purgeCachedData();
  for (const char* f : held) EXPECT_NE(cache->getTextureForKey(f), nullptr) << f;
  EXPECT_EQ(cache->getTextureForKey("P_ONPU_03.png"), nullptr);
  // The sprite and the cache must still share one object, not two copies of the same picture.
  EXPECT_EQ(sprite->getTexture(), cache->getTextureForKey(held[0]));

  for (pv::Ref* r : std::initializer_list<pv::Ref*>{sprite, nine, sun, batch}) r->release();
  // With the nodes released, nothing but the cache holds the four pictures, so the same purge now
  // removes them.
  pv::Director::getInstance()->purgeCachedData();
  for (const char* f : held) EXPECT_EQ(cache->getTextureForKey(f), nullptr) << f;
}

}  // namespace
