/*
 * Pins down the touch area of an enemy sprite, a rectangle built from the size given to
 * setRealSize and the current position. The size loses its fraction first and its half is cut
 * again, which decides the edge points that count. Each test places sprites, queries getRect or
 * isTouchPoint, and drains the autorelease pool after the last use.
 */
#include <gtest/gtest.h>

#include "common/enemy_sprite.h"
#include "platform/autorelease_pool.h"

namespace {

struct HitCase {
  const char* what;
  float w, h;    // hit size
  float x, y;    // position
  float px, py;  // touch
  bool inside;
};

TEST(EnemySprite, HitRectangleIsTheWholeSizeCentredOnThePosition) {
  EnemySprite* s = EnemySprite::create();
  s->setPosition(320, 200);
  s->setRealSize(101.7f, 50.2f);
  pv::Rect r = s->getRect();
  // 101.7 becomes 101 and its half 50, so the left edge is 320 - 50 = 270. 50.2 becomes 50, so the
  // bottom is 200 - 25 = 175.
  EXPECT_FLOAT_EQ(r.origin.x, 270);
  EXPECT_FLOAT_EQ(r.origin.y, 175);
  EXPECT_FLOAT_EQ(r.size.width, 101);
  EXPECT_FLOAT_EQ(r.size.height, 50);

  // An odd size loses its half unit on the right and top.
  s->setPosition(0, 0);
  s->setRealSize(11, 11);
  r = s->getRect();
  EXPECT_FLOAT_EQ(r.origin.x, -5);
  EXPECT_FLOAT_EQ(r.origin.y, -5);
  EXPECT_FLOAT_EQ(r.origin.x + r.size.width, 6);
  EXPECT_FLOAT_EQ(r.origin.y + r.size.height, 6);
  pv::AutoreleasePool::getInstance().drain();
}

TEST(EnemySprite, TouchPoints) {
  // The right edge of the first size is 270 + 101 = 371, so 371 still hits although an uncut box
  // would end at 370.85. By the same sums a size of -10 at x 40 has its left edge at 45 and its
  // right at 35, and no x lies between them.
  const HitCase cases[] = {
      {"inside corner, edges count", 101.7f, 50.2f, 320, 200, 371, 225, true},
      {"past the right edge", 101.7f, 50.2f, 320, 200, 371.5f, 200, false},
      {"past the top edge", 101.7f, 50.2f, 320, 200, 320, 225.5f, false},
      {"lower left corner", 101.7f, 50.2f, 320, 200, 270, 175, true},
      {"odd size, right edge", 11, 11, 0, 0, 6, 0, true},
      {"odd size, left of the edge", 11, 11, 0, 0, -5.5f, 0, false},
      {"size never set: its position", 0, 0, 40, 60, 40, 60, true},
      {"size never set: next to it", 0, 0, 40, 60, 40.5f, 60, false},
      {"negative size: its position", -10, -10, 40, 60, 40, 60, false},
      {"negative size: inside the mirrored box", -10, -10, 40, 60, 43, 63, false},
  };
  for (const HitCase& c : cases) {
    EnemySprite* s = EnemySprite::create();
    s->setPosition(c.x, c.y);
    s->setRealSize(c.w, c.h);
    EXPECT_EQ(s->isTouchPoint(pv::Vec2(c.px, c.py)), c.inside) << c.what;
  }
  pv::AutoreleasePool::getInstance().drain();
}

TEST(EnemySprite, ScaleAnchorAndVisibilityPlayNoPartButMovingDoes) {
  EnemySprite* s = EnemySprite::create();
  s->setPosition(100, 100);
  s->setRealSize(20, 20);
  s->setScale(3);
  s->setAnchorPoint(pv::Vec2(0, 0));
  s->setOpacity(0);
  s->setVisible(false);
  // The box spans 90 to 110 on both axes. (120, 120) would hit if the scale of 3 widened it to 70
  // to 130, or if the anchor moved it to 100 to 120.
  EXPECT_TRUE(s->isTouchPoint(pv::Vec2(90, 110)));
  EXPECT_FALSE(s->isTouchPoint(pv::Vec2(120, 120)));
  s->setPosition(200, 100);
  EXPECT_FALSE(s->isTouchPoint(pv::Vec2(90, 110)));
  EXPECT_TRUE(s->isTouchPoint(pv::Vec2(210, 90)));
  pv::AutoreleasePool::getInstance().drain();
}

}  // namespace
