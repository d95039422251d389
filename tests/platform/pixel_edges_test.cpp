#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

namespace {

constexpr int kCanvas = 200;
const Color4B kGround(0, 255, 0, 255);

Texture2D* OpaqueRed(int w, int h) {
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
    float x0, y0, x1, y1;  // the drawn box, in canvas units
  };
  const Case cases[] = {
      {"enlarged to the bottom edge",
       [] {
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
         s->setScale(0.93f, 1.07f);
         return s;
       },
       20.45f, 60.6f, 20.45f + 141.3f * 0.93f, 60.6f + 57.9f * 1.07f},
      {"nine-slice with uneven caps",
       [] {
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
        if (inside == IsRed(got) && (inside || got == kGround)) continue;
        if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
    director->reset();
  }
}
