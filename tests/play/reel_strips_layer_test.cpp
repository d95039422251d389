// The strips on the play layer: what the reels show at an offset, restored middle rows (also hostile
// ones from a damaged store), the suit of the number tiles and the dimming of tiles.
#include <climits>
#include <cmath>

#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "play/reel_tile.h"
#include "play_layer_fixture.h"

namespace {

// The tile number drawn on a cell of the reel board, found by where the sprites are; 0 when none.
int TileOnCell(PlayProbe* p, int reel, int row) {
  pv::Sprite* strip = p->ReelNode(reel);
  for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
    pv::Vec2 w = strip->convertToWorldSpace(p->ReelTiles(reel)[i]->getPosition());
    if (std::fabs(w.y - p->BOARD_ROW_Y[row]) < 0.5f && std::fabs(w.x - p->BOARD_COL_X[reel]) < 0.5f)
      return reel::TileOfSprite(i);
  }
  return 0;
}

pv::Texture2D* Picture(PlayProbe* p, int suit, int tile) {
  return pv::Director::getInstance()->getTextureCache()->addImage(
      reel::TilePictureName(*p->CONTENT_DATA, suit, tile, false));
}

using ReelStripsLayerTest = PlayLayerFixture;

TEST_F(ReelStripsLayerTest, StripsAsMadeShowTheirStartingColumns) {
  PlayProbe* p = MakeBoard(640, 1136);
  // Undo the new game's middle row: the strips as made stand at 4, 13 and 14.
  p->LFT.REEL_OFST = 4;
  p->CTR.REEL_OFST = 13;
  p->RIG.REEL_OFST = 14;
  for (int r = 0; r < 3; ++r) p->PlaceStrip(r, p->Reel(r).REEL_OFST);
  const int want[3][3] = {{13, 14, 15}, {16, 15, 14}, {1, 16, 15}};
  for (int r = 0; r < 3; ++r)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(TileOnCell(p, r, row), want[r][row]) << r << "," << row;
  // The strips live in the board, and only their tiles show.
  EXPECT_EQ(p->ReelNode(0)->getParent(), p->getChildByTag(PlayProbe::kReelBoardTag));
  EXPECT_EQ(p->ReelNode(1)->getOpacity(), 0);
}

TEST_F(ReelStripsLayerTest, RestoredMiddleRowsShowOrFallBackToTileOne) {
  PlayProbe* p = MakeBoard(640, 1136);
  struct Case {
    int l, c, r;      // restored middle row
    int ol, oc, orr;  // offsets it puts the strips at
    int sl, sc, sr;   // tiles the middle row then shows
  };
  const Case cases[] = {
      {14, 15, 16, 4, 13, 14, 14, 15, 16},
      {2, 2, 2, 0, 16, 16, 2, 2, 2},
      {1, 1, 1, 1, 15, 15, 1, 1, 1},
      // Values no spin can leave, as a damaged store gives them: each shows tile 1.
      {17, 0, -1, 1, 15, 15, 1, 1, 1},
      {INT_MIN, INT_MAX, 1000000, 1, 15, 15, 1, 1, 1},
  };
  for (const Case& k : cases) {
    p->SET_DEME(k.l, k.c, k.r);
    EXPECT_EQ(p->LFT.REEL_OFST, k.ol) << k.l;
    EXPECT_EQ(p->CTR.REEL_OFST, k.oc) << k.c;
    EXPECT_EQ(p->RIG.REEL_OFST, k.orr) << k.r;
    EXPECT_EQ(TileOnCell(p, 0, 1), k.sl) << k.l;
    EXPECT_EQ(TileOnCell(p, 1, 1), k.sc) << k.c;
    EXPECT_EQ(TileOnCell(p, 2, 1), k.sr) << k.r;
  }
}

TEST_F(ReelStripsLayerTest, SuitOfTheNumberTilesWhateverTheStoredValue) {
  struct Case {
    int mode;
    int suit;   // suit asked for (a resumed game's stored suit, or a spin's)
    int shown;  // suit the number tiles show afterwards
  };
  const Case cases[] = {
      {0, 1, 1}, {5, 0, 0}, {4, 2, 2}, {0, 7, 2}, {0, -1, 2}, {4, INT_MIN, 2},  // anything else shows bamboos
      {1, 2, 0}, {3, 0, 2},                                                     // one-suit modes never change
  };
  for (const Case& k : cases) {
    PlayProbe* p = MakeBoard(640, 1136, k.mode);
    p->CHG_Reel_MJ_PI_LFT(k.suit);
    p->CHG_Reel_MJ_PI_CTR(k.suit);
    p->CHG_Reel_MJ_PI_RIG(k.suit);
    for (int r = 0; r < 3; ++r) {
      for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
        const int tile = reel::TileOfSprite(i);
        EXPECT_EQ(p->ReelTiles(r)[i]->getTexture(), Picture(p, k.shown, tile))
            << "mode " << k.mode << " suit " << k.suit << " reel " << r << " sprite " << i;
      }
    }
    pv::Director::getInstance()->reset();
  }
}

TEST_F(ReelStripsLayerTest, ResumedGameBuildsItsStoredSuitEvenADamagedOne) {
  const int stored[] = {1, 2, 0, 99, -3};
  const int shown[] = {1, 2, 0, 2, 2};
  for (int k = 0; k < 5; ++k) {
    pv::Director* d = pv::Director::getInstance();
    d->setWinSize(pv::Size(640, 1136));
    pv::Scene* scene = pv::Scene::create();
    PlayProbe* p = PlayProbe::create();
    scene->addChild(p);
    d->runWithScene(scene);
    d->mainLoop(0);
    p->WIN_SIZE = d->getVisibleSize();
    p->CONTENT_DATA = std::make_unique<Vesko_Data>();
    p->INIT_MJ_PARAMETER();
    p->CHUDAN_FLG_MJ[0] = 1;
    p->PIN_MAN_SOU_TYPE_BF = stored[k];
    p->MakeBannerBG();
    EXPECT_EQ(p->PI_SP_CTR[4]->getTexture(), Picture(p, shown[k], 5)) << stored[k];
    EXPECT_EQ(p->PI_SP_CTR[12]->getTexture(), Picture(p, 0, 13)) << "honours stay " << stored[k];
    d->reset();
  }
}

// Opacity of each of the 19 sprites of a strip, as a string of 'o' (255), '.' (80) and '0' (0).
std::string Opacities(PlayProbe* p, int reel) {
  std::string s;
  for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
    const int a = p->ReelTiles(reel)[i]->getOpacity();
    s += a == 255 ? 'o' : a == 80 ? '.' : a == 0 ? '0' : '?';
  }
  return s;
}

void SetTable(PlayProbe* p, const int l[3], const int c[3], const int r[3], int pno) {
  for (int row = 0; row < 3; ++row) {
    p->REEL_NO_TBL[0][row] = l[row];
    p->REEL_NO_TBL[1][row] = c[row];
    p->REEL_NO_TBL[2][row] = r[row];
  }
  p->REEL_NO_TBL_PNO = pno;
}

TEST_F(ReelStripsLayerTest, ReachAndHitDimmingKeepTheLineTilesBright) {
  PlayProbe* p = MakeBoard(640, 1136);
  struct Case {
    const char* name;
    int l[3], c[3], r[3], pno;
    void (VeskoPlay::*dim)();
    // Sprites 0..18 show tiles 1..16, 1, 2, 3.
    const char* left;
    const char* centre;
    const char* right;
  };
  const Case cases[] = {
      {"top-row reach with 7",
       {7, 8, 9},
       {3, 2, 1},
       {7, 6, 5},
       7,
       &PlayProbe::PAI_HANTOUMEI_LFT,
       "......o............",
       "ooooooooooooooooooo",
       "ooooooooooooooooooo"},
      {"top-row reach with 7, right",
       {7, 8, 9},
       {3, 2, 1},
       {7, 6, 5},
       7,
       &PlayProbe::PAI_HANTOUMEI_RIG,
       "ooooooooooooooooooo",
       "ooooooooooooooooooo",
       "......o............"},
      // Middle row and both diagonals: 16, 1 and 15 stay, both sprites of tile 1 among them.
      {"middle-row reach with 16",
       {15, 16, 1},
       {5, 4, 3},
       {1, 16, 15},
       16,
       &PlayProbe::PAI_HANTOUMEI_LFT,
       "o.............ooo..",
       "ooooooooooooooooooo",
       "ooooooooooooooooooo"},
      // A middle-row hit with 5: the sides keep 5, the centre 5 too.
      {"middle-row hit with 5",
       {4, 5, 6},
       {6, 5, 4},
       {6, 5, 4},
       5,
       &PlayProbe::PAI_HANTOUMEI_ALL_ATARI,
       "....o..............",
       "....o..............",
       "....o.............."},
      {"all hidden",
       {4, 5, 6},
       {6, 5, 4},
       {6, 5, 4},
       5,
       &PlayProbe::PAI_ZENTOUMEI_ALL,
       "0000000000000000000",
       "0000000000000000000",
       "0000000000000000000"},
  };
  for (const Case& k : cases) {
    p->PAI_FUTOUMEI_ALL();
    SetTable(p, k.l, k.c, k.r, k.pno);
    (p->*k.dim)();
    EXPECT_EQ(Opacities(p, 0), k.left) << k.name;
    EXPECT_EQ(Opacities(p, 1), k.centre) << k.name;
    EXPECT_EQ(Opacities(p, 2), k.right) << k.name;
  }
  p->PAI_FUTOUMEI_ALL();
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Opacities(p, r), "ooooooooooooooooooo");
}

}  // namespace
