/*
 * Draws sprites and nine-slice pictures on a software canvas and compares the result pixel by
 * pixel, first for which pixels are covered, then for which source column each one shows. Both
 * tests walk a table of cases whose factories build the node when draw() calls them, after the
 * window size, clear colour and scene are in place. Every case draws into the fixture's one
 * canvas, so its pixels have to be read before the next draw, and the director is reset between
 * cases.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

namespace {

constexpr int kCanvas = 200;
// Pure green has no red, so ground cannot pass IsRed, and a half-blended edge pixel matches
// neither colour.
const Color4B kGround(0, 255, 0, 255);

Texture2D* OpaqueRed(int w, int h) {
  // The vector starts zeroed, so the loop writes red and alpha alone; the cast makes the product
  // size_t instead of int.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 3] = 255;
  }
  return Texture2D::createWithPixels(px.data(), w, h);
}

bool IsRed(Color4B c) { return c.r > 250 && c.g < 5 && c.b < 5; }

}  // namespace

class PixelEdgesTest : public EngineTest {
 protected:
  // Draws one node, made once its scene runs, over a green ground.
  SoftwareCanvas& draw(const std::function<Node*()>& make) {
    director->setWinSize(Size(kCanvas, kCanvas));
    director->setClearColor(kGround);
    Layer* layer = runSceneWithLayer();
    layer->addChild(make());
    director->drawScene(canvas);
    return canvas;
  }
  SoftwareCanvas canvas{kCanvas, kCanvas};
};

// An upright picture covers exactly the pixels whose centres lie inside it, whatever its scale and
// however its edges fall between pixels: no gap between nine-slice pieces, no missing last row.
TEST_F(PixelEdgesTest, UprightPicturesCoverExactlyThePixelsTheirEdgesEnclose) {
  struct Case {
    std::string name;
    std::function<Node*()> make;
    // Worked out as position plus size times scale, e.g. 7.7 + 30 * 1.45 = 51.2. Keep edges off
    // pixel centres, because the inside test is strict on both sides.
    float x0, y0, x1, y1;  // the drawn box, in canvas units
  };
  const Case cases[] = {
      {"enlarged to the bottom edge",
       [] {
         // The edge at 20.25 takes in row 19 (centre 19.5) and leaves out row 20 (centre 20.5).
         Sprite* s = Sprite::createWithTexture(OpaqueRed(64, 12));
         s->setAnchorPoint(Vec2::ZERO);
         s->setScale(1.6875f);
         return s;
       },
       0, 0, 108, 20.25f},
      {"enlarged between pixels",
       [] {
         Sprite* s = Sprite::createWithTexture(OpaqueRed(20, 30));
         s->setAnchorPoint(Vec2::ZERO);
         s->setPosition(10.3f, 7.7f);
         s->setScale(2.3f, 1.45f);
         return s;
       },
       10.3f, 7.7f, 56.3f, 51.2f},
      {"shrunk between pixels",
       [] {
         Sprite* s = Sprite::createWithTexture(OpaqueRed(50, 40));
         s->setAnchorPoint(Vec2::ZERO);
         s->setPosition(33.6f, 90.2f);
         s->setScale(0.77f);
         return s;
       },
       33.6f, 90.2f, 72.1f, 121.0f},
      {"nine-slice stretched and scaled",
       [] {
         Scale9Sprite* s = Scale9Sprite::createWithTexture(OpaqueRed(30, 30));
         s->setAnchorPoint(Vec2::ZERO);
         s->setPreferredSize(Size(141.3f, 57.9f));
         s->setPosition(20.45f, 60.6f);
         // The far edge 60.6 + 57.9 * 1.07 = 122.553 passes the centre of row 122 by about 0.05,
         // so a small error in placing the slices loses that row.
         s->setScale(0.93f, 1.07f);
         return s;
       },
       20.45f, 60.6f, 20.45f + 141.3f * 0.93f, 60.6f + 57.9f * 1.07f},
      {"nine-slice with uneven caps",
       [] {
         // The centre rectangle leaves caps of 5 and 9 columns and of 3 and 7 rows.
         Scale9Sprite* s = Scale9Sprite::createWithTexture(OpaqueRed(22, 17), Rect(5, 3, 8, 7));
         s->setAnchorPoint(Vec2::ZERO);
         s->setPreferredSize(Size(97.7f, 43.3f));
         s->setPosition(101.2f, 3.35f);
         return s;
       },
       101.2f, 3.35f, 198.9f, 46.65f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareCanvas& shot = draw(c.make);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kCanvas; ++y)
      for (int x = 0; x < kCanvas; ++x) {
        float cx = x + 0.5f, cy = y + 0.5f;
        bool inside = cx > c.x0 && cx < c.x1 && cy > c.y0 && cy < c.y1;
        Color4B got = shot.pixelAt(x, y);
        // An inside pixel has to be red and an outside one has to equal the ground exactly, so a
        // faint tint spilling past an edge counts as wrong too.
        if (inside == IsRed(got) && (inside || got == kGround)) continue;
        if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
    director->reset();
  }
}

// Each slice or texture rectangle starts on its own first texel: the software renderer rounds
// texture rectangles to whole texels, and a coordinate like 13/22 must not slip to column 12.
TEST_F(PixelEdgesTest, SlicesAndRectanglesShowTheirOwnTexelColumns) {
  // 22 x 4 picture, column i has red 10 * i.
  std::vector<uint8_t> px(22 * 4 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 22; ++x) {
      uint8_t* p = &px[(y * 22 + x) * 4];
      // The largest value, 10 * 21 = 210, fits in a byte. Column 0 is opaque black, which its zero
      // green tells apart from the ground.
      p[0] = static_cast<uint8_t>(10 * x);
      p[3] = 255;
    }
  struct Case {
    std::string name;
    std::function<Node*(Texture2D*)> make;
    std::vector<int> columns;  // source column of each drawn column from x = 10
  };
  auto range = [](int from, int to) {
    std::vector<int> v;
    // Both ends are included and the direction follows the arguments: range(21, 13) counts down
    // through nine columns, as a mirrored picture shows them.
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) v.push_back(i);
    return v;
  };
  auto sprite = [](Rect r, bool flip) {
    // Captured by value because the returned factory runs after the outer lambda's parameters are
    // gone.
    return [r, flip](Texture2D* t) -> Node* {
      Sprite* s = Sprite::createWithTexture(t, r);
      s->setFlippedX(flip);
      return s;
    };
  };
  std::vector<int> stretched = range(0, 4);
  // At width 45 the caps keep their 5 and 9 columns, which leaves 45 - 5 - 9 = 31 for the middle;
  // the right cap then brings the list to 45 entries.
  stretched.resize(5 + 31, -1);  // the stretched middle is filtered: not probed
  for (int c : range(13, 21)) stretched.push_back(c);
  const Case cases[] = {
      {"rectangle from column 13", sprite(Rect(13, 0, 7, 4), false), range(13, 19)},
      {"rectangle up to column 13", sprite(Rect(0, 0, 13, 4), false), range(0, 12)},
      {"mirrored rectangle from column 13", sprite(Rect(13, 0, 9, 4), true), range(21, 13)},
      {"mirrored rectangle up to column 13", sprite(Rect(0, 0, 13, 4), true), range(12, 0)},
      {"nine-slice at its own size",
       [](Texture2D* t) -> Node* { return Scale9Sprite::createWithTexture(t, Rect(5, 1, 8, 2)); }, range(0, 21)},
      {"nine-slice stretched",
       [](Texture2D* t) -> Node* {
         Scale9Sprite* s = Scale9Sprite::createWithTexture(t, Rect(5, 1, 8, 2));
         s->setPreferredSize(Size(45, 4));
         return s;
       },
       stretched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareCanvas& shot = draw([&] {
      Node* n = c.make(Texture2D::createWithPixels(px.data(), 22, 4));
      n->setAnchorPoint(Vec2::ZERO);
      n->setPosition(10, 10);
      return n;
    });
    std::vector<int> got;
    for (size_t i = 0; i < c.columns.size(); ++i) {
      // Row 12 lies within the four rows drawn from y = 10, and all source rows are alike, so
      // vertical placement does not affect the result.
      Color4B p = shot.pixelAt(10 + static_cast<int>(i), 12);
      // Red 130 decodes to column 13. A blended 135 becomes 235 and bare ground becomes 100,
      // neither of which can equal a column from 0 to 21.
      got.push_back(c.columns[i] < 0 ? -1 : (p.g == 0 && p.b == 0 && p.r % 10 == 0 ? p.r / 10 : 100 + p.r));
    }
    EXPECT_EQ(got, c.columns);
    // The pixel just past the last expected column must be ground, which catches a picture drawn
    // too wide.
    EXPECT_EQ(shot.pixelAt(10 + static_cast<int>(c.columns.size()), 12), kGround);
    director->reset();
  }
}
