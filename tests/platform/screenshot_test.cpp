#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

class ScreenshotTest : public EngineTest {
 protected:
  // 2 x 2 picture: top row red, green; bottom row blue, white.
  Texture2D* quadrants() {
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture2D::createWithPixels(px, 2, 2);
  }
  static void ExpectColour(const SoftwareCanvas& c, int x, int y, Color4B want, int tolerance = 3) {
    Color4B got = c.pixelAt(x, y);
    SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ") = " << int(got.r) << "," << int(got.g) << ","
                                    << int(got.b));
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
  }
};

// A small scene of rotated, scaled and half-transparent sprites, drawn by the software backend.
TEST_F(ScreenshotTest, SoftwareDrawingPlacesRotatedScaledAndTranslucentSprites) {
  director->setWinSize(Size(400, 400));
  director->setClearColor(Color4B(0, 0, 0, 255));
  Layer* layer = runSceneWithLayer();

  // A 100 x 40 red bar turned 90 degrees clockwise at (100, 300): it now stands 40 wide, 100 tall.
  Sprite* bar = Sprite::create();
  bar->setTextureRect(Rect(0, 0, 100, 40));
  bar->setColor(Color3B(255, 0, 0));
  bar->setPosition(100, 300);
  bar->setRotation(90);
  layer->addChild(bar);

  // The quadrant picture scaled to 100 x 100 at (300, 300): its top row must be drawn at the top.
  Sprite* pic = Sprite::createWithTexture(quadrants());
  pic->setScale(50);
  pic->setPosition(300, 300);
  layer->addChild(pic);

  // A white square at half opacity over the black background, with an opaque child under a
  // transparent parent.
  Sprite* veil = Sprite::create();
  veil->setTextureRect(Rect(0, 0, 60, 60));
  veil->setOpacity(128);
  veil->setPosition(100, 100);
  layer->addChild(veil);
  Sprite* holder = Sprite::create();
  holder->setTextureRect(Rect(0, 0, 40, 40));
  holder->setOpacity(0);
  holder->setPosition(300, 100);
  layer->addChild(holder);
  Sprite* child = Sprite::create();
  child->setTextureRect(Rect(0, 0, 20, 20));
  child->setColor(Color3B(0, 0, 255));
  child->setPosition(20, 20);  // centre of the holder's content
  holder->addChild(child);

  // Flipped horizontally: green moves to the top left.
  Sprite* flipped = Sprite::createWithTexture(quadrants());
  flipped->setScale(20);
  flipped->setPosition(200, 200);
  flipped->setFlippedX(true);
  layer->addChild(flipped);

  SoftwareCanvas canvas(400, 400);
  ASSERT_TRUE(canvas.isValid());
  director->drawScene(canvas);

  ExpectColour(canvas, 5, 5, Color4B(0, 0, 0, 255));
  ExpectColour(canvas, 100, 340, Color4B(255, 0, 0, 255));  // inside the turned bar, high up
  ExpectColour(canvas, 140, 300, Color4B(0, 0, 0, 255));    // where the unturned bar would reach
  // Probes at the centres of the picture's quadrants (pictures are filtered when scaled).
  ExpectColour(canvas, 275, 325, Color4B(255, 0, 0, 255), 8);  // top left of the picture
  ExpectColour(canvas, 325, 325, Color4B(0, 255, 0, 255), 8);  // top right
  ExpectColour(canvas, 275, 275, Color4B(0, 0, 255, 255), 8);  // bottom left
  ExpectColour(canvas, 325, 275, Color4B(255, 255, 255, 255), 8);
  ExpectColour(canvas, 100, 100, Color4B(128, 128, 128, 255), 4);
  ExpectColour(canvas, 300, 100, Color4B(0, 0, 255, 255));  // the child shows, the parent does not
  ExpectColour(canvas, 285, 85, Color4B(0, 0, 0, 255));
  ExpectColour(canvas, 190, 210, Color4B(0, 255, 0, 255), 8);
  ExpectColour(canvas, 210, 210, Color4B(255, 0, 0, 255), 8);
  ExpectColour(canvas, 190, 190, Color4B(255, 255, 255, 255), 20);
}

TEST_F(ScreenshotTest, PicturesRoundTripThroughPngAndTheTextureCache) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("pv_shot_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  FileUtils::getInstance().setAssetRoot(dir.string());
  SoftwareCanvas canvas(8, 4);
  canvas.beginFrame(Color4B(10, 200, 30, 255));
  canvas.endFrame();
  ASSERT_TRUE(canvas.savePNG((dir / "pic.png").string()));

  TextureCache* cache = director->getTextureCache();
  Texture2D* t = cache->addImage("pic.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPixelsWide(), 8);
  EXPECT_EQ(t->getPixelsHigh(), 4);
  EXPECT_EQ(t->pixelRGBA(3, 2), 0x0ac81effu);
  EXPECT_EQ(cache->addImage("pic.png"), t);  // loaded once

  // A missing picture is logged by name, once however often it is asked for, and gives null,
  // never a crash.
  std::vector<std::string> logged;
  SetLogSink([&](const std::string& line) { logged.push_back(line); });
  EXPECT_EQ(cache->addImage("nothing_here.png"), nullptr);
  EXPECT_EQ(Sprite::create("nothing_here.png"), nullptr);
  EXPECT_EQ(Sprite::create("nothing_here.png", Rect(0, 0, 2, 2)), nullptr);
  // Where a timeline runs on the picture, a blank stands in: nothing drawn, the actions run.
  Layer* layer = runSceneWithLayer();
  Sprite* blank = Sprite::createOrBlank("nothing_here.png");
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getTexture(), nullptr);
  EXPECT_EQ(blank->getContentSize().width, 0);
  EXPECT_EQ(blank->getContentSize().height, 0);
  layer->addChild(blank);
  int ran = 0;
  blank->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&ran] { ++ran; })));
  frames(10);
  blank->setTexture("nothing_here.png");  // keeps the blank
  SetLogSink({});
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("nothing_here.png"), std::string::npos);
  Sprite* shown = Sprite::createOrBlank("pic.png");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getTexture(), t);
  EXPECT_EQ(shown->getContentSize().width, 8);
  // A miss is not remembered, only its log: a file written later loads.
  ASSERT_TRUE(canvas.savePNG((dir / "later.png").string()));
  EXPECT_NE(cache->addImage("later.png"), nullptr);
  cache->removeTextureForKey("pic.png");
  EXPECT_EQ(cache->getTextureForKey("pic.png"), nullptr);
  fs::remove_all(dir);
}
