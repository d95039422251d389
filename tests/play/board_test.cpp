// The board on the play layer: its layout measures from the window size at each aspect class, its
// pictures per mode, its touch targets, and the strips hidden everywhere outside the reel board.
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/enemy_sprite.h"
#include "platform/director.h"
#include "platform/software_canvas.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "play_layer_fixture.h"

namespace {

using BoardTest = PlayLayerFixture;

// A 640 x 1136 window is worked through by hand here. The panel rests on the footer, so its centre
// is 116 + 272.98 / 2 = 252.49, and the other expected values build on that.
TEST_F(BoardTest, MeasuresOfATallWindow) {
  PlayProbe* p = MakeBoard(640, 1136);
  EXPECT_EQ(p->FLG_4_3, 0);
  EXPECT_NEAR(p->FOOTER_HEIGHT, 116, 0.01);
  EXPECT_NEAR(p->BTM_PNL_HEIGHT, 272.98, 0.01);
  EXPECT_NEAR(p->BTM_PNL_Y, 252.49, 0.01);
  EXPECT_NEAR(p->SIDE_BTN_BASE, 315.29, 0.01);
  EXPECT_NEAR(p->FREEZE_PI_HANDLE_SCALE, 315.29 / 300, 0.0001);
  EXPECT_EQ(p->LAMP_NUM, 4);
  // The four lamps sit in pairs mirrored about the middle: 48.53 + 591.47 and 149.33 + 490.67 both
  // make 640. Within a pair the centres are 100.8 apart, exactly one lamp's width, so the two
  // lamps touch without overlapping.
  const float lampX[4] = {48.53f, 149.33f, 490.67f, 591.47f};
  for (int i = 0; i < 4; ++i) {
    pv::Node* lamp = p->getChildByTag(PlayProbe::kHoldLampTag + i);
    ASSERT_NE(lamp, nullptr) << i;
    EXPECT_NEAR(lamp->getPositionX(), lampX[i], 0.01) << i;
    EXPECT_NEAR(lamp->getBoundingBox().size.width, 100.8, 0.01) << i;
  }
  // Reel board: 0.76 W square, its rows and columns a third of it apart.
  pv::Node* board = p->getChildByTag(PlayProbe::kReelBoardTag);
  ASSERT_NE(board, nullptr);
  // From the panel's centre, 136.49 reaches its top edge, 320 is half the window's width and 50.4
  // is half a lamp, which puts the board's centre at 658.58. The tolerance is wider than elsewhere
  // because the sum adds up figures that are already rounded.
  EXPECT_NEAR(board->getPositionY(), 252.49 + 136.49 + 320 - 50.4, 0.02);
  EXPECT_NEAR(board->getBoundingBox().size.width, 486.4, 0.01);
  EXPECT_NEAR(p->BOARD_ROW_Y[1], board->getPositionY(), 0.01);
  // Row 0 is the top row, as y grows upwards. Two row steps of 162.13 separate it from row 2.
  EXPECT_NEAR(p->BOARD_ROW_Y[0] - p->BOARD_ROW_Y[2], 2 * 486.4 / 3, 0.01);
  // 76.8 is the margin left of the board, (640 - 486.4) / 2, and a sixth of the board further on
  // is the middle of the first column, at 157.87.
  EXPECT_NEAR(p->BOARD_COL_X[0], 76.8 + 486.4 / 6, 0.01);
  EXPECT_NEAR(p->REACH_LAMP_SIZE, 486.4 / 3, 0.01);
  EXPECT_FLOAT_EQ(p->REACH_LAMP_Y[2], p->BOARD_ROW_Y[2]);
  EXPECT_NEAR(p->REEL_CELL_SIZE, 486.4 / 3, 0.01);
}

TEST_F(BoardTest, FooterNeonBarAndTopBandByAspectClass) {
  struct Case {
    float w, h;
    int aspect;
    float footer, neon, band;
  };
  // Classes 0 and 2 scale every height by width / 640, so at 1080 the footer is 116 x 1.6875 =
  // 195.75. Class 1, the 3:4 windows, has a lower footer of its own, 60 at a width of 768, and the
  // neon bar keeps the 140 to 116 ratio to it, about 72.4. Its top band is 51.12 there.
  const Case cases[] = {
      {640, 1136, 0, 116, 140, 100},
      {640, 960, 2, 116, 140, 100},
      {1080, 1920, 0, 195.75f, 236.25f, 168.75f},
      {768, 1024, 1, 60, 60 * 140 / 116.0f, 768 * 21.3f / 320},
      {1536, 2048, 1, 120, 120 * 140 / 116.0f, 1536 * 21.3f / 320},
  };
  for (const Case& c : cases) {
    PlayProbe* p = MakeBoard(c.w, c.h);
    EXPECT_EQ(p->FLG_4_3, c.aspect) << c.w << "x" << c.h;
    EXPECT_NEAR(p->FOOTER_HEIGHT, c.footer, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(p->BANNER_AREA_HEIGHT, c.band, 0.01) << c.w << "x" << c.h;
    pv::Node* footer = p->getChildByTag(PlayProbe::kFooterTag);
    pv::Node* neon = p->getChildByTag(PlayProbe::kNeonBarTag);
    ASSERT_TRUE(footer && neon);
    EXPECT_NEAR(footer->getBoundingBox().size.height, c.footer, 0.01);
    // The footer must be flush with the bottom edge and the neon bar with the top edge, at any
    // window size, so position is checked along with height.
    EXPECT_NEAR(footer->getBoundingBox().getMinY(), 0, 0.01);
    EXPECT_NEAR(neon->getBoundingBox().size.height, c.neon, 0.01);
    EXPECT_NEAR(neon->getBoundingBox().getMaxY(), c.h, 0.01);
    EXPECT_NEAR(neon->getBoundingBox().size.width, c.w, 0.01);
    pv::Director::getInstance()->reset();
  }
}

// The picture checks compare texture pointers, so they rely on the cache handing back the same
// object for a file name that the board has already loaded.
pv::Texture2D* Tex(const char* file) { return pv::Director::getInstance()->getTextureCache()->addImage(file); }

TEST_F(BoardTest, PicturesAndTouchTargetsByMode) {
  struct Case {
    int mode, fullAuto;
    const char* panel;
    const char* lever;
    const char* knob;
    int rings;
  };
  // Only mode 4 has the gold lever and knob; the other modes here differ just in the panel. The
  // rings follow the full auto setting: opacity 100 with it on, 0 with it off.
  const Case cases[] = {
      {0, 1, "BASE_UI_PNL_BTM_BLUE.png", "HANDLE_NEW_BASE1.png", "HANDLE_NEW_TOP_RED.png", 100},
      {3, 0, "BASE_UI_PNL_BTM_GREEN_METAL.png", "HANDLE_NEW_BASE1.png", "HANDLE_NEW_TOP_RED.png", 0},
      {4, 1, "BASE_UI_PNL_BTM_GOLD2.png", "HANDLE_GOLD_BASE4.png", "HANDLE_NEW_TOP_GOLD_RED.png", 100},
      {5, 0, "BASE_UI_PNL_BTM_YELLOW.png", "HANDLE_NEW_BASE1.png", "HANDLE_NEW_TOP_RED.png", 0},
  };
  for (const Case& c : cases) {
    PlayProbe* p = MakeBoard(640, 1136, c.mode, c.fullAuto);
    auto* panel = static_cast<pv::Sprite*>(p->getChildByTag(PlayProbe::kModePanelTag));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTexture(), Tex(c.panel)) << c.mode;
    EXPECT_EQ(p->HANDLE_SP->getTexture(), Tex(c.lever)) << c.mode;
    EXPECT_EQ(p->HANDLE_TOP_RED_SP->getTexture(), Tex(c.knob)) << c.mode;
    EXPECT_EQ(p->OVER_WATCH_OUT_SP->getOpacity(), c.rings) << c.mode;
    EXPECT_EQ(p->OVER_WATCH_IN_SP->getOpacity(), c.rings) << c.mode;
    EXPECT_EQ(p->HANDLE_STATE, 0);
    // The handle first, then the skip area; both answer on their own hit squares.
    ASSERT_EQ(p->TOUCH_TAG_LIST.size(), 2u);
    EXPECT_EQ(p->TOUCH_TAG_LIST[0], PlayProbe::TAG_HANDLE_BTN);
    EXPECT_EQ(p->TOUCH_TAG_LIST[1], PlayProbe::TAG_SKIP_BTN);
    auto* handle = static_cast<EnemySprite*>(p->getChildByTag(PlayProbe::TAG_HANDLE_BTN));
    auto* skip = static_cast<EnemySprite*>(p->getChildByTag(PlayProbe::TAG_SKIP_BTN));
    ASSERT_TRUE(handle && skip);
    const float s = p->SIDE_BTN_BASE;
    // The hit square is as wide as SIDE_BTN_BASE. With s = 315.29 its right edge is at 320 +
    // 157.65 = 477.65, so 476.65 hits and 479.65 misses.
    EXPECT_TRUE(handle->isTouchPoint(pv::Vec2(320 + s / 2 - 1, p->BTM_PNL_Y)));
    EXPECT_FALSE(handle->isTouchPoint(pv::Vec2(320 + s / 2 + 2, p->BTM_PNL_Y)));
    EXPECT_TRUE(skip->isTouchPoint(pv::Vec2(0.86f * 640, p->BTM_PNL_Y + 0.35f * s - 1)));
    // The sprite that takes the touch is fully transparent; the lever the player sees is
    // HANDLE_SP. Hit testing therefore must not depend on opacity.
    EXPECT_EQ(handle->getOpacity(), 0);
    pv::Director::getInstance()->reset();
  }
}

// Covers the dot display puts over the board: its metal frame on the middle row, and the top-bar
// backing under the top bar's height.
void AddCovers(PlayProbe* p) {
  // A failed ASSERT here leaves only this helper, not the test that called it, and it compiles
  // only because the helper returns void.
  const float W = p->WIN_SIZE.width;
  p->TOP_BTN_HEIGHT = W * 60 / 320;
  p->MakeTopArea_BASE_BG();
  pv::Sprite* frame = pv::Sprite::create("METAL_FRAME_RAZOV4.png");
  ASSERT_NE(frame, nullptr);
  // On a 3:4 window the frame sits slightly below the middle row: at a width of 768 that is 0.01 x
  // 624 = 6.24.
  const float lower = p->FLG_4_3 == 1 ? 0.01f * (W * 520 / 640) : 0;
  frame->setPosition(W / 2, p->BOARD_ROW_Y[1] - lower);
  frame->setScale(W / 640 * 1.02f);
  p->addChild(frame, 52150, 52150);
}

// The scene is drawn twice, with the strips shown and then hidden, and the two pictures are
// compared pixel by pixel. A pixel that differs is one where a strip can be seen, whatever covers
// lie around it. Nothing else may change between the two draws, or it would be counted as a strip.
TEST_F(BoardTest, StripsShowOnlyInsideTheReelBoardAtEveryOffset) {
  const float sizes[][2] = {{640, 1136}, {640, 960}, {768, 1024}};
  for (const auto& sz : sizes) {
    const int w = static_cast<int>(sz[0]);
    const int h = static_cast<int>(sz[1]);
    PlayProbe* p = MakeBoard(sz[0], sz[1]);
    AddCovers(p);
    const pv::Rect board = p->getChildByTag(PlayProbe::kReelBoardTag)->getBoundingBox();
    pv::SoftwareCanvas shown(w, h), hidden(w, h);
    ASSERT_TRUE(shown.isValid());
    for (int ofst : {0, 3, 9, 16}) {
      for (int r = 0; r < 3; ++r) p->PlaceStrip(r, ofst);
      p->PAI_FUTOUMEI_ALL();
      pv::Director::getInstance()->drawScene(shown);
      p->PAI_ZENTOUMEI_ALL();
      pv::Director::getInstance()->drawScene(hidden);
      int outside = 0, inside = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          pv::Color4B a = shown.pixelAt(x, y), b = hidden.pixelAt(x, y);
          if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
          // One pixel of slack on each side allows for board edges that fall between whole pixels.
          // The test needs pixelAt to count y in the same direction as node positions, since the
          // board is not centred vertically.
          const bool in = x >= board.getMinX() - 1 && x <= board.getMaxX() + 1 && y >= board.getMinY() - 1 &&
                          y <= board.getMaxY() + 1;
          (in ? inside : outside) += 1;
        }
      }
      EXPECT_EQ(outside, 0) << w << "x" << h << " offset " << ofst;
      // Without this check the test would also pass if the strips were never drawn at all.
      EXPECT_GT(inside, 0) << w << "x" << h << " offset " << ofst;
      // Pictures are written only when the variable names a folder, and for one offset per window
      // size, for example board_covered_640x1136.png. The strips were hidden for the last draw, so
      // they are shown again first.
      if (ofst == 3 && std::getenv("PLIMVORA_BOARD_SHOTS")) {
        p->PAI_FUTOUMEI_ALL();
        pv::Director::getInstance()->drawScene(shown);
        shown.savePNG(std::string(std::getenv("PLIMVORA_BOARD_SHOTS")) + "/board_covered_" + std::to_string(w) + "x" +
                      std::to_string(h) + ".png");
      }
    }
    pv::Director::getInstance()->reset();
  }
}

}  // namespace
