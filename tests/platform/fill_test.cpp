// Drawing fewer pixels for the same picture: pictures keep only their non-transparent box, a window's
// renderer gets quads cut to it, what an opaque quad hides is left out, and opaque sources skip blending.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw_fixture.h"
#include "platform/layer_color.h"
#include "platform/recording_render_backend.h"
#include "platform/renderer.h"
#include "platform/sdl_render_backend.h"
#include "platform/software_canvas.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace {

// A picture file: transparent, with an opaque block and one faint pixel.
std::string WritePicture(const std::string& path, int w, int h, std::vector<uint8_t>& px) {
  // The caller gets the bytes back through px and can compare a loaded texture with exactly what
  // went into the file. Rows are packed without padding, w * 4 bytes each, which is the pitch
  // passed to SDL below.
  px.assign(static_cast<size_t>(w) * h * 4, 0);
  auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  };
  // Columns 10 to 15 and rows 12 to 15 are opaque, and each texel's colour encodes its place, so a
  // texel read from the wrong spot is noticed. The faint texel at (20, 20) has alpha 3: it
  // stretches the non-transparent box to column 20 and row 20 but must not count as opaque.
  for (int y = 12; y < 16; ++y)
    for (int x = 10; x < 16; ++x) set(x, y, static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 90, 255);
  set(20, 20, 255, 0, 0, 3);
  // The surface borrows the memory of px instead of copying it, so px has to stay alive and
  // unresized until the surface is freed. Freeing the surface leaves px untouched.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

class FillTest : public DrawTest {};

TEST_F(FillTest, APictureKeepsOnlyItsNonTransparentBoxAndReadsTheSame) {
  std::vector<uint8_t> px;
  pv::Texture2D* t = pv::Texture2D::createWithFile(WritePicture(scratch.file("p.png"), 40, 30, px));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPixelsWide(), 40);
  EXPECT_EQ(t->getPixelsHigh(), 30);
  // Columns 10-20 and rows 12-20, with one clear texel around.
  EXPECT_EQ(t->getStoredBox(), (pv::PixelBox{9, 11, 13, 11}));
  EXPECT_TRUE(t->isTrimmed());
  // 143 texels or 572 bytes are kept, where the whole 40 x 30 picture would take 4800.
  EXPECT_EQ(t->getPixels().size(), 13u * 11 * 4);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * 40 + x) * 4];
      // A clear texel must read as 0 whatever its colour bytes say, because most clear texels lie
      // outside the stored box and have no bytes left to read. Others are packed with red highest:
      // (10, 12) holds 100, 120, 90, 255 and reads as 0x64785AFF.
      uint32_t want = p[3] == 0 ? 0 : (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
      ASSERT_EQ(t->pixelRGBA(x, y), want) << x << "," << y;
    }
  const pv::Texture2D::OpaqueCore& core = t->getOpaqueCore();
  EXPECT_FALSE(core.whole);
  EXPECT_EQ(core.rect, (pv::PixelBox{10, 12, 6, 4}));
}

TEST_F(FillTest, ReleasedPixelsComeBackTheSameWithoutReadingTheBoxAgain) {
  pv::Texture2D* t = pv::Director::getInstance()->getTextureCache()->addImage("FREEZE_MOJI_YAMI_KIRISAKE.png");
  ASSERT_NE(t, nullptr);
  // A copy, not a reference: the comparison after the release needs bytes that the texture does
  // not own.
  std::vector<uint8_t> before = t->getPixels();
  pv::PixelBox box = t->getStoredBox();
  // Makes sure the chosen picture really has a clear margin; with a box as large as the picture,
  // the rest would say nothing about trimming.
  EXPECT_LT(static_cast<long>(box.w) * box.h, static_cast<long>(t->getPixelsWide()) * t->getPixelsHigh());
  ASSERT_TRUE(t->releasePixels());
  EXPECT_FALSE(t->hasPixelsLoaded());
  // Asking for the box must not load the picture again, which is why hasPixelsLoaded is checked on
  // both sides of this line. It is getPixels that brings the bytes back.
  EXPECT_EQ(t->getStoredBox(), box);
  EXPECT_FALSE(t->hasPixelsLoaded());
  EXPECT_EQ(t->getPixels(), before);
  // A picture made in memory cannot be read again and keeps its pixels.
  std::vector<uint8_t> px(16, 255);
  pv::Texture2D* made = pv::Texture2D::createWithPixels(px.data(), 2, 2);
  EXPECT_FALSE(made->releasePixels());
  EXPECT_TRUE(made->hasPixelsLoaded());
}

TEST_F(FillTest, AFramePictureIsDrawnAsItsBorderOnly) {
  // 64 x 64, a two-texel opaque border around a clear middle.
  const int n = 64;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < 2 || y < 2 || x >= n - 2 || y >= n - 2) px[(static_cast<size_t>(y) * n + x) * 4 + 3] = 255;
  std::string path = scratch.file("frame.png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 32, n * 4, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  pv::Texture2D* t = pv::Texture2D::createWithFile(path);
  ASSERT_NE(t, nullptr);
  // The border touches all four edges, so the box of non-transparent texels is the whole picture
  // and trimming gains nothing. The saving has to come from the clear tiles inside.
  EXPECT_FALSE(t->isTrimmed());
  EXPECT_TRUE(t->drawsInPart());
  const std::vector<pv::PixelBox>& boxes = t->getDrawnBoxes();
  auto inside = [&](int x, int y) {
    for (const pv::PixelBox& b : boxes)
      if (x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h) return true;
    return false;
  };
  // Every texel a filtered sample of the border reaches is drawn; the clear middle tiles are not.
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Three texels are the two of the border plus the neighbour that a filtered sample at its
      // inner edge mixes in.
      if (x < 3 || y < 3 || x >= n - 3 || y >= n - 3) {
        ASSERT_TRUE(inside(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_FALSE(inside(n / 2, n / 2));
  long area = 0;
  for (const pv::PixelBox& b : boxes) area += static_cast<long>(b.w) * b.h;
  // In tiles of 16 the picture is 4 x 4; the border runs through the outer 12 and the inner 4 are
  // clear, so 3072 of 4096 texels are drawn. Boxes that overlapped would count texels twice and
  // miss this sum.
  EXPECT_EQ(area, 12L * 16 * 16);
  // An upright sprite of it goes to a window as those boxes, each where the whole quad put it.
  pv::Sprite* sprite = pv::Sprite::createWithTexture(t);
  sprite->setPosition(100, 100);
  sprite->setScale(2);
  // The same sprite goes through both renderers: whole keeps the plain quad as the reference, cut
  // splits it. The recording backend that takes the cut quads is switched to stored boxes as well.
  pv::Renderer whole, cut;
  cut.setStoredBoxes(true);
  sprite->visit(whole, pv::Transform::IDENTITY);
  sprite->visit(cut, pv::Transform::IDENTITY);
  pv::RecordingRenderBackend a(pv::Size(640, 1136)), b(pv::Size(640, 1136));
  b.storedBoxes = true;
  whole.flush(a);
  cut.flush(b);
  ASSERT_EQ(b.calls.size(), 1u);
  EXPECT_EQ(b.calls[0].vertices.size(), boxes.size() * 4);
  const pv::Vertex* q = a.calls[0].vertices.data();
  // In an upright quad x depends on the edge from vertex 0 to vertex 1 alone, and y on the edge
  // from 0 to 2. sx and sy are the shares of those edges at which a cut vertex lies, and its
  // texture coordinate must lie at the same shares. Nothing was trimmed here, so both sides use
  // coordinates of the whole picture.
  for (const pv::Vertex& v : b.calls[0].vertices) {
    float sx = (v.pos.x - q[0].pos.x) / (q[1].pos.x - q[0].pos.x),
          sy = (v.pos.y - q[0].pos.y) / (q[2].pos.y - q[0].pos.y);
    EXPECT_NEAR(q[0].uv.x + sx * (q[1].uv.x - q[0].uv.x), v.uv.x, 1e-5f);
    EXPECT_NEAR(q[0].uv.y + sy * (q[2].uv.y - q[0].uv.y), v.uv.y, 1e-5f);
  }
}

// The world position the uncut quad gives a picture point (u, v in 0..1 of the whole picture).
pv::Vec2 Place(const pv::Vertex q[4], float u, float v) {
  // s and t are shares of the edges from vertex 0 to vertex 1 and to vertex 2. This relies on u
  // changing along the first edge alone and v along the second, which turning and mirroring keep;
  // a quad with no extent in u or v would divide by zero. For u = 0.25, a plain quad running from
  // 0 to 1 gives s = 0.25, and a mirrored one running from 1 to 0 gives 0.75.
  float s = (u - q[0].uv.x) / (q[1].uv.x - q[0].uv.x), t = (v - q[0].uv.y) / (q[2].uv.y - q[0].uv.y);
  return {q[0].pos.x + s * (q[1].pos.x - q[0].pos.x) + t * (q[2].pos.x - q[0].pos.x),
          q[0].pos.y + s * (q[1].pos.y - q[0].pos.y) + t * (q[2].pos.y - q[0].pos.y)};
}

TEST_F(FillTest, CutQuadsShowEachPicturePointWhereTheWholeQuadDid) {
  std::vector<uint8_t> px;
  pv::Texture2D* t = pv::Texture2D::createWithFile(WritePicture(scratch.file("p.png"), 40, 30, px));
  ASSERT_NE(t, nullptr);
  const pv::PixelBox box = t->getStoredBox();
  struct Case {
    const char* name;
    float scale, rotation;
    bool flipX;
    pv::Rect rect;
  } cases[] = {
      {"plain", 1, 0, false, pv::Rect(0, 0, 40, 30)},
      {"scaled and turned", 3.5f, 30, false, pv::Rect(0, 0, 40, 30)},
      {"mirrored", 2, 0, true, pv::Rect(0, 0, 40, 30)},
      {"a part overlapping the box", 2, 0, false, pv::Rect(12, 0, 28, 14)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Sprite* s = pv::Sprite::createWithTexture(t, c.rect);
    s->setPosition(100, 120);
    s->setScale(c.scale);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipX);
    pv::Renderer whole, cut;
    cut.setStoredBoxes(true);
    s->visit(whole, pv::Transform::IDENTITY);
    s->visit(cut, pv::Transform::IDENTITY);
    pv::RecordingRenderBackend a(pv::Size(640, 1136)), b(pv::Size(640, 1136));
    b.storedBoxes = true;
    whole.flush(a);
    cut.flush(b);
    ASSERT_EQ(a.calls.size(), 1u);
    ASSERT_EQ(b.calls.size(), 1u);
    const std::vector<pv::Vertex>& q = a.calls[0].vertices;
    // The cross product of the two edges at vertex 0 gives the area for turned quads too, and fabs
    // drops the sign that mirroring flips.
    auto area = [](const std::vector<pv::Vertex>& v) {
      return std::fabs((v[1].pos.x - v[0].pos.x) * (v[2].pos.y - v[0].pos.y) -
                       (v[2].pos.x - v[0].pos.x) * (v[1].pos.y - v[0].pos.y));
    };
    // The stored box has 143 of the picture's 1200 texels, about 12 percent, so 0.7 leaves wide
    // room for the row that draws just a part.
    EXPECT_LT(area(b.calls[0].vertices), area(q) * 0.7f);
    for (const pv::Vertex& v : b.calls[0].vertices) {
      // Back from the stored box to the whole picture.
      float u = (v.uv.x * box.w + box.x) / 40, w = (v.uv.y * box.h + box.y) / 30;
      pv::Vec2 where = Place(q.data(), u, w);
      EXPECT_NEAR(where.x, v.pos.x, 1e-3f);
      EXPECT_NEAR(where.y, v.pos.y, 1e-3f);
      // Cut coordinates count within the stored box, so a value outside 0..1 would ask for texels
      // that are not stored. The tolerance is for float rounding.
      EXPECT_GE(v.uv.x, -1e-5f);
      EXPECT_LE(v.uv.x, 1 + 1e-5f);
    }
  }
}

// SDL refuses a whole draw call when one texture coordinate lies outside 0..1: every game picture cut
// for a window, at scales and places that put its edges between pixels, must be drawn.
TEST_F(FillTest, EveryPictureCutForAWindowIsAcceptedBySdl) {
  // Drawing into a surface needs no window. The renderer keeps using the surface, so at the end
  // the renderer is destroyed first and the surface freed after it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  pv::SdlRenderBackend backend(sdl, pv::Size(640, 1136));
  // Within this test the struct hides the function of the same name above.
  struct Place {
    float x, y, scale, rotation;
  } places[] = {{-21.75f, 160.2f, 110.125f / 140, 0},
                {100.3f, 300.7f, 0.5f, 0},
                {320.1f, 568.9f, 1.37f, 0},
                {250.4f, 400.6f, 0.93f, 33}};
  int pictures = 0, refused = 0;
  std::string first;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PLIMVORA_BINARY_DIR) + "/assets")) {
    if (entry.path().extension() != ".png") continue;
    pv::Texture2D* t = pv::Texture2D::createWithFile(entry.path().string());
    // Skips pictures that are drawn as one whole quad, which have nothing to cut, and those with
    // an empty box, for which no texture could be made.
    if (!t || !t->drawsInPart() || t->getStoredBox().w <= 0) continue;
    ++pictures;
    const pv::PixelBox& box = t->getStoredBox();
    // As large as the stored box and not the picture, to match coordinates that count within the
    // box. Its content is left unset, since the test asks whether SDL accepts the geometry and not
    // what it looks like.
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    ASSERT_NE(tex, nullptr) << entry.path() << " " << box.w << "x" << box.h << ": " << SDL_GetError();
    for (const Place& p : places) {
      pv::Sprite* s = pv::Sprite::createWithTexture(t);
      s->setPosition(p.x, p.y);
      s->setScale(p.scale);
      s->setRotation(p.rotation);
      pv::Renderer cut;
      cut.setStoredBoxes(true);
      s->visit(cut, pv::Transform::IDENTITY);
      pv::RecordingRenderBackend rec(pv::Size(640, 1136));
      rec.storedBoxes = true;
      cut.flush(rec);
      for (const auto& call : rec.calls) {
        std::vector<SDL_Vertex> out(call.vertices.size());
        // Goes through the backend's own conversion, so the coordinates SDL judges carry the
        // rounding of that step too.
        backend.toSdlVertices(call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                              call.indices.data(), static_cast<int>(call.indices.size()), out.data(), true);
        // Refusals are counted instead of ending the test, so one run tells how many there are and
        // names the first picture with SDL's reason.
        if (SDL_RenderGeometry(sdl, tex, out.data(), static_cast<int>(out.size()), call.indices.data(),
                               static_cast<int>(call.indices.size())) != 0) {
          if (first.empty()) first = entry.path().filename().string() + ": " + SDL_GetError();
          ++refused;
        }
      }
    }
    SDL_DestroyTexture(tex);
  }
  // Without this bound, a folder with no suitable pictures would pass, with nothing tried and
  // nothing refused.
  EXPECT_GT(pictures, 100);
  EXPECT_EQ(refused, 0) << "first: " << first;
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A scene drawn with and without leaving out what is hidden gives the same pixels.
class KeepsEverything : public pv::SoftwareCanvas {
 public:
  using SoftwareCanvas::SoftwareCanvas;
  // Answering false asks for the hidden quads as well, which makes this canvas the reference for a
  // plain SoftwareCanvas.
  bool leavesOutHidden() const override { return false; }
};

TEST_F(FillTest, WhatAnOpaqueQuadHidesIsLeftOutAndThePictureStaysTheSame) {
  pv::Scene* scene = startScene();
  pv::Size win = pv::Director::getInstance()->getWinSize();
  auto addSprite = [&](const char* file, float x, float y, float scale, int z) {
    pv::Sprite* s = pv::Sprite::create(file);
    s->setPosition(x, y);
    s->setScale(scale);
    scene->addChild(s, z);
    return s;
  };
  // A backdrop the band cuts in two (at a fractional height, where the parts meet).
  pv::LayerColor* backdrop = pv::LayerColor::create(pv::Color4B(200, 100, 50, 255), win.width, win.height);
  // The drawing order follows z: the backdrop at -2, the ball under the handle at -1, the handle
  // and the two balls near the band at 0, the band at 1, and the last two balls at 2.
  scene->addChild(backdrop, -2);
  addSprite("HANDLE_NEW_BASE1.png", 160, 240, 1, 0);
  addSprite("RAZOV_BALL.png", 150, 250, 0.25f, 0)->setLocalZOrder(-1);  // under the handle's opaque disc
  addSprite("RAZOV_BALL.png", 40, 60, 0.25f, 2);                        // above everything
  addSprite("RAZOV_BALL.png", 900, 60, 0.25f, 2);                       // off the screen
  pv::LayerColor* band = pv::LayerColor::create(pv::Color4B(10, 20, 30, 255), win.width, 100);
  band->setPosition(0, 330.4f);
  scene->addChild(band, 1);
  addSprite("RAZOV_BALL.png", 200, 380, 0.25f, 0);  // under the band
  addSprite("RAZOV_BALL.png", 200, 325, 0.25f, 0);  // partly under it
  pv::RecordingRenderBackend kept(win), left(win);
  left.leaveOutHidden = true;
  pv::Director::getInstance()->drawScene(kept);
  pv::Director::getInstance()->drawScene(left);
  auto balls = [](const pv::RecordingRenderBackend& r) {
    size_t n = 0;
    // A quad is two triangles, six indices. Counting indices instead of calls stays right when
    // several balls share one draw call.
    for (const auto& c : r.calls)
      if (c.texture && c.texture->getKey() == "RAZOV_BALL.png") n += c.indices.size() / 6;
    return n;
  };
  // With nothing left out, all five are recorded, even the one off the screen. The handle's disc,
  // the band and the screen's edge then take one each, which leaves two.
  EXPECT_EQ(balls(kept), 5u);
  EXPECT_EQ(balls(left), 2u);  // the one above everything and the one partly under the band
  // The backdrop is drawn as the parts the band (and the handle's opaque middle) leave showing.
  const pv::RecordingRenderBackend::Call* backdropCall = nullptr;
  // The backdrop has the lowest z, so the first call without a texture is the one that holds it.
  for (const auto& c : left.calls)
    if (!c.texture && !backdropCall) backdropCall = &c;
  ASSERT_NE(backdropCall, nullptr);
  EXPECT_GT(backdropCall->indices.size(), 6u);
  float area = 0;
  // Each six indices are one piece, and its bounding box is its area because the pieces are
  // upright rectangles. The start values lie far beyond the window, so the first vertex replaces
  // them.
  for (size_t i = 0; i + 6 <= backdropCall->indices.size(); i += 6) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t k = 0; k < 6; ++k) {
      const pv::Vec2& p = backdropCall->vertices[static_cast<size_t>(backdropCall->indices[i + k])].pos;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    area += (x1 - x0) * (y1 - y0);
  }
  // The band hides the full width over a height of 100, from 330.4 to 430.4. Asking for 90 leaves
  // room at its two edges, which fall inside pixel rows.
  EXPECT_LT(area, win.width * win.height - win.width * 90);
  pv::SoftwareCanvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
  KeepsEverything full(static_cast<int>(win.width), static_cast<int>(win.height));
  pv::Director::getInstance()->drawScene(canvas);
  pv::Director::getInstance()->drawScene(full);
  std::vector<uint8_t> a(static_cast<size_t>(win.width * win.height * 4)), b(a.size());
  canvas.copyPixels(a.data());
  full.copyPixels(b.data());
  // Compared without tolerance: a gap or a shifted row where two pieces meet at a fractional
  // height fails here.
  EXPECT_EQ(a, b);
}

// The area of the flat colour quads (upright rectangles) of the given alpha.
float ColourArea(const pv::RecordingRenderBackend& r, uint8_t alpha) {
  // Looks at the first vertex of a quad to tell its alpha, so it suits quads of one colour. The
  // alpha separates quads that share a draw call, and textured calls are skipped by the loop
  // condition. Pieces that overlap are counted twice.
  float area = 0;
  for (const auto& c : r.calls)
    for (size_t i = 0; !c.texture && i + 6 <= c.indices.size(); i += 6) {
      if (c.vertices[static_cast<size_t>(c.indices[i])].color.a != alpha) continue;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (size_t k = 0; k < 6; ++k) {
        const pv::Vec2& p = c.vertices[static_cast<size_t>(c.indices[i + k])].pos;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      area += (x1 - x0) * (y1 - y0);
    }
  return area;
}

TEST_F(FillTest, AColourRectangleUnderManyCoversIsCutByTheLargestFirst) {
  pv::Scene* scene = startScene();
  pv::Size win = pv::Director::getInstance()->getWinSize();
  // A translucent dimmer, then a scatter of small opaque tiles, then one large opaque panel: the
  // tiles alone would split the dimmer into more pieces than it is cut into.
  scene->addChild(pv::LayerColor::create(pv::Color4B(0, 0, 0, 100), win.width, win.height), 0);
  // Tile k sits at x = 7.5 + 26k and y = 3.25 + (37k mod 400), so k = 11 lands at (293.5, 10.25).
  // The fractions put the tiles' edges between pixels, where a wrong cut would show.
  for (int k = 0; k < 12; ++k) {
    pv::LayerColor* tile = pv::LayerColor::create(pv::Color4B(static_cast<uint8_t>(20 * k), 90, 40, 255), 52, 52);
    tile->setPosition(static_cast<float>(7 + 26 * k) + 0.5f, static_cast<float>((k * 37) % 400) + 3.25f);
    scene->addChild(tile, 1);
  }
  pv::LayerColor* panel = pv::LayerColor::create(pv::Color4B(60, 10, 200, 255), win.width - 40, win.height / 2);
  panel->setPosition(20, 100.5f);
  scene->addChild(panel, 2);
  pv::RecordingRenderBackend left(win);
  left.leaveOutHidden = true;
  pv::Director::getInstance()->drawScene(left);
  // The panel takes the dimmer's middle away.
  const float dimmed = ColourArea(left, 100);
  const float panelArea = (win.width - 40) * (win.height / 2);
  // Alpha 100 picks out the dimmer, as tiles and panel have 255. The limit asks for 95 percent of
  // the panel's area, which allows for a small loss along its edges, and the check after it makes
  // sure that the dimmer has not vanished altogether.
  EXPECT_LT(dimmed, win.width * win.height - 0.95f * panelArea);
  EXPECT_GT(dimmed, 0);
  pv::SoftwareCanvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
  KeepsEverything full(static_cast<int>(win.width), static_cast<int>(win.height));
  pv::Director::getInstance()->drawScene(canvas);
  pv::Director::getInstance()->drawScene(full);
  std::vector<uint8_t> a(static_cast<size_t>(win.width * win.height * 4)), b(a.size());
  canvas.copyPixels(a.data());
  full.copyPixels(b.data());
  // The dimmer is translucent, so pieces that overlapped would darken their shared pixels twice
  // and differ from the reference.
  EXPECT_EQ(a, b);
}

TEST_F(FillTest, LeavingASceneFreesThePicturesNothingElseHolds) {
  pv::Director* d = pv::Director::getInstance();
  pv::Scene* first = startScene();
  first->addChild(pv::Sprite::create("HANDLE_NEW_BASE1.png"));
  first->addChild(pv::Sprite::create("RAZOV_BALL.png"));
  pv::TextureCache* cache = d->getTextureCache();
  // These pointers are used again after the scene change. That relies on the cache keeping the
  // texture objects while just their pixels are released.
  pv::Texture2D* handle = cache->getTextureForKey("HANDLE_NEW_BASE1.png");
  pv::Texture2D* ball = cache->getTextureForKey("RAZOV_BALL.png");
  ASSERT_TRUE(handle && ball);
  pv::SoftwareCanvas canvas(320, 480);
  d->drawScene(canvas);
  EXPECT_TRUE(handle->hasPixelsLoaded());
  EXPECT_TRUE(ball->hasPixelsLoaded());
  // The next scene shows the ball only.
  pv::Scene* next = pv::Scene::create();
  next->addChild(pv::Sprite::create("RAZOV_BALL.png"));
  d->replaceScene(next);
  // The change of scene and the release happen while frames run, so the checks must come after
  // them. The ball is in both scenes and has to keep its pixels through the change.
  frames(2);
  EXPECT_FALSE(handle->hasPixelsLoaded());
  EXPECT_TRUE(ball->hasPixelsLoaded());
  // The picture stays in the cache and comes back when drawn again.
  EXPECT_EQ(cache->getTextureForKey("HANDLE_NEW_BASE1.png"), handle);
  next->addChild(pv::Sprite::create("HANDLE_NEW_BASE1.png"));
  d->drawScene(canvas);
  EXPECT_TRUE(handle->hasPixelsLoaded());
}

// A picture quad partly under later opaque covers (a glow particle over the handle's disc) is drawn
// as the pieces they leave showing: every point outside the covers is filled once, each piece shows
// the picture point the whole quad put there, and what no piece fills lies under an opaque pixel.
TEST_F(FillTest, APictureQuadIsCutToWhatTheCoversLeaveShowing) {
  auto writePng = [&](const std::string& name, int n, bool disc) {
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
        // Measured from the texel's centre, hence the 0.5. The disc has no soft rim: a texel
        // within 30 of the middle is opaque and any other is clear.
        float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
        p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 4), p[2] = 60;
        p[3] = !disc || d < 30 ? 255 : 0;
      }
    SDL_Surface* sf = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 32, n * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(sf, scratch.file(name).c_str());
    SDL_FreeSurface(sf);
    return pv::Texture2D::createWithFile(scratch.file(name));
  };
  pv::Texture2D* glow = writePng("glow.png", 16, false);
  pv::Texture2D* disc = writePng("disc.png", 64, true);  // drawn at scale 2 about (200, 200): radius 60
  ASSERT_NE(glow, nullptr);
  ASSERT_NE(disc, nullptr);
  struct Band {
    float y0, y1;
  };
  struct Case {
    const char* name;
    // The glow is a square about (cx, cy) that reaches half to each side and is turned by degrees.
    float cx, cy, half, degrees;
    bool withDisc;
    std::vector<Band> bands;  // full-width opaque rectangles drawn over it
    // False expects the quad to come through whole, as two triangles.
    bool cut;
  } cases[] = {
      {"upright, half under a band", 100, 100, 30, 0, false, {{110, 200}}, true},
      {"upright, under two bands that hold it only together", 100, 100, 20, 0, false, {{60, 102}, {98, 160}}, true},
      {"turned, half over the disc", 250, 200, 30, 30, true, {}, true},
      {"turned and upright covers together", 250, 200, 30, 30, true, {{215, 300}}, true},
      {"upright, over the disc's middle", 200, 230, 40, 0, true, {}, true},
      {"away from every cover", 100, 400, 30, 20, true, {{60, 100}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float rad = c.degrees * 3.14159265f / 180;
    // Turns a corner of the unit square, scales it and moves it to the centre. The first row's
    // square runs from 70 to 130 both ways, so the band from y = 110 hides 20 of its 60 units. The
    // second row's runs from 80 to 120: the bands 60 to 102 and 98 to 160 each hide a part, and
    // together all of it.
    auto corner = [&](float sx, float sy) {
      return pv::Vec2(c.cx + c.half * (sx * std::cos(rad) - sy * std::sin(rad)),
                      c.cy + c.half * (sx * std::sin(rad) + sy * std::cos(rad)));
    };
    const pv::Color4B tint(200, 150, 100, 180);
    const pv::Vertex q[4] = {{corner(-1, -1), tint, pv::Vec2(0, 1)},
                             {corner(1, -1), tint, pv::Vec2(1, 1)},
                             {corner(-1, 1), tint, pv::Vec2(0, 0)},
                             {corner(1, 1), tint, pv::Vec2(1, 0)}};
    pv::Renderer r;
    r.setStoredBoxes(true);
    // The glow goes in before its covers, since a quad is hidden by what is drawn after it.
    r.addQuad(glow, pv::BlendFunc::ADDITIVE, q);
    if (c.withDisc) {
      pv::Sprite* s = pv::Sprite::createWithTexture(disc);
      s->setPosition(200, 200);
      s->setScale(2);
      s->visit(r, pv::Transform::IDENTITY);
    }
    for (const Band& b : c.bands) {
      const pv::Color4B black(0, 0, 0, 255);
      const pv::Vertex band[4] = {{pv::Vec2(0, b.y0), black, pv::Vec2(0, 0)},
                                  {pv::Vec2(320, b.y0), black, pv::Vec2(0, 0)},
                                  {pv::Vec2(0, b.y1), black, pv::Vec2(0, 0)},
                                  {pv::Vec2(320, b.y1), black, pv::Vec2(0, 0)}};
      r.addQuad(nullptr, pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, band);
    }
    pv::RecordingRenderBackend rec(pv::Size(320, 480));
    rec.storedBoxes = rec.leaveOutHidden = true;
    r.flush(rec);
    std::vector<pv::Vertex> tri;  // the glow's triangles, three vertices each
    for (const auto& call : rec.calls)
      if (call.texture == glow)
        for (int i : call.indices) tri.push_back(call.vertices[static_cast<size_t>(i)]);
    // Where the whole quad puts a point, as (s, t) along its two edges.
    const pv::Vec2 e1(q[1].pos.x - q[0].pos.x, q[1].pos.y - q[0].pos.y),
        e2(q[2].pos.x - q[0].pos.x, q[2].pos.y - q[0].pos.y);
    // The signed area of the quad. Below it solves position = q[0] + s * e1 + t * e2 by Cramer's
    // rule, which works for turned squares as well; it needs det to differ from 0, which holds as
    // every row has a positive half.
    const float det = e1.x * e2.y - e1.y * e2.x;
    for (const pv::Vertex& v : tri) {
      float dx = v.pos.x - q[0].pos.x, dy = v.pos.y - q[0].pos.y;
      float s = (dx * e2.y - dy * e2.x) / det, t = (e1.x * dy - e1.y * dx) / det;
      EXPECT_NEAR(v.uv.x, s, 1e-4f);
      // v runs against the second edge, 1 at vertex 0 and 0 at vertex 2, so a point at t = 0.25
      // must show v = 0.75.
      EXPECT_NEAR(v.uv.y, 1 - t, 1e-4f);
      EXPECT_TRUE(v.color == tint);
    }
    auto inside = [](const pv::Vertex* t, float x, float y) {
      auto side = [&](const pv::Vec2& a, const pv::Vec2& b) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      };
      // A point is inside when it lies on the same side of all three edges. Accepting both signs
      // makes the test work for either winding. A point exactly on an edge counts as inside, so it
      // would count for both triangles that share the edge.
      float d0 = side(t[0].pos, t[1].pos), d1 = side(t[1].pos, t[2].pos), d2 = side(t[2].pos, t[0].pos);
      return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
    };
    int unfilled = 0;
    for (int i = 0; i < 40; ++i)
      for (int j = 0; j < 40; ++j) {
        // The uneven offsets keep the samples off the quad's border and both its diagonals, where
        // a point on a shared edge would count as filled twice.
        float s = (i + 0.37f) / 40, t = (j + 0.61f) / 40;
        float x = q[0].pos.x + s * e1.x + t * e2.x, y = q[0].pos.y + s * e1.y + t * e2.y;
        int fills = 0;
        for (size_t k = 0; k + 3 <= tri.size(); k += 3) fills += inside(&tri[k], x, y);
        // The disc's radius is 30 texels at scale 2, so 60 units. The extra half unit exempts
        // points right at the rim, where rounding decides.
        bool covered = c.withDisc && std::hypot(x - 200, y - 200) < 60.5f;
        for (const Band& b : c.bands) covered = covered || (y >= b.y0 && y <= b.y1);
        // Holds for covered points too, which may be filled once or not at all. The glow is
        // additive, so pieces that overlapped outside the covers would come out brighter.
        EXPECT_LE(fills, 1) << x << "," << y;
        if (!covered) {
          EXPECT_EQ(fills, 1) << x << "," << y;
        }
        unfilled += fills == 0;
      }
    // A fifth of the 1600 sample points is 320, so a cut row must leave out more than that.
    if (c.cut)
      EXPECT_GT(unfilled, 40 * 40 / 5);
    else
      EXPECT_EQ(tri.size(), 6u);
  }
}

TEST_F(FillTest, OnlyWhatDrawsOverLeavesOthersOut) {
  struct Case {
    const char* name;
    pv::Color4B colour;
    pv::BlendFunc blend;
    bool before;  // the layer is drawn before the sprite
    bool hidden;
  } cases[] = {
      {"opaque, over", pv::Color4B(0, 0, 0, 255), pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, false, true},
      {"without blending, over", pv::Color4B(0, 0, 0, 10), pv::BlendFunc::DISABLE, false, true},
      {"translucent", pv::Color4B(0, 0, 0, 254), pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, false, false},
      {"additive", pv::Color4B(0, 0, 0, 255), pv::BlendFunc::ADDITIVE, false, false},
      {"opaque, under", pv::Color4B(0, 0, 0, 255), pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, true, false},
  };
  // A layer hides the sprite when it is drawn later and replaces what is below. Without blending
  // even alpha 10 does so, because the source is written as it is; alpha 254 still lets a trace
  // through, and additive drawing needs the colour underneath.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Renderer r;
    pv::Sprite* s = pv::Sprite::create("RAZOV_BALL.png");
    s->setPosition(100, 100);
    pv::LayerColor* layer = pv::LayerColor::create(c.colour, 320, 480);
    layer->setBlendFunc(c.blend);
    if (c.before) layer->visit(r, pv::Transform::IDENTITY);
    s->visit(r, pv::Transform::IDENTITY);
    if (!c.before) layer->visit(r, pv::Transform::IDENTITY);
    pv::RecordingRenderBackend rec(pv::Size(320, 480));
    rec.leaveOutHidden = true;
    r.flush(rec);
    // Sprite and layer take one call each, so a hidden sprite leaves just the layer's call.
    EXPECT_EQ(rec.calls.size(), c.hidden ? 1u : 2u);
  }
}

TEST_F(FillTest, OpaqueSourcesAreDrawnWithoutBlending) {
  std::vector<uint8_t> solid(16, 255), clear(16, 255);
  // One texel of the four at alpha 254 is enough to make the texture need blending.
  clear[3] = 254;
  pv::Texture2D* opaque = pv::Texture2D::createWithPixels(solid.data(), 2, 2);
  pv::Texture2D* faint = pv::Texture2D::createWithPixels(clear.data(), 2, 2);
  pv::Vertex full[2] = {{{0, 0}, pv::Color4B(1, 2, 3, 255), {0, 0}}, {{1, 1}, pv::Color4B(1, 2, 3, 255), {1, 1}}};
  // Differs from full in the second vertex's alpha alone. Colours are interpolated between
  // vertices, so one translucent vertex makes the area around it translucent.
  pv::Vertex some[2] = {{{0, 0}, pv::Color4B(1, 2, 3, 255), {0, 0}}, {{1, 1}, pv::Color4B(1, 2, 3, 200), {1, 1}}};
  struct Case {
    pv::Texture2D* texture;
    pv::BlendFunc blend;
    const pv::Vertex* vertices;
    SDL_BlendMode want;
  } cases[] = {
      {opaque, pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, full, SDL_BLENDMODE_NONE},
      {nullptr, pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, full, SDL_BLENDMODE_NONE},
      {faint, pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, full, SDL_BLENDMODE_BLEND},
      {opaque, pv::BlendFunc::ALPHA_NON_PREMULTIPLIED, some, SDL_BLENDMODE_BLEND},
      {opaque, pv::BlendFunc::ADDITIVE, full, SDL_BLENDMODE_ADD},
  };
  // With plain alpha blending, a source of alpha 255 gives just the source, so blending can be
  // dropped when the texture and the vertices are all opaque; a null texture counts as opaque.
  // Additive drawing keeps its mode even then, as its result depends on what is already there.
  for (const Case& c : cases) EXPECT_EQ(pv::SdlRenderBackend::sdlBlendMode(c.texture, c.blend, c.vertices, 2), c.want);
}

}  // namespace
