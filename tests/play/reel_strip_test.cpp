/*
 * Checks how a strip offset maps to the tiles in the three-row window, how a middle-row tile maps
 * back to an offset, and which picture a tile gets. A strip holds 19 sprites for 16 tiles; the
 * last three repeat the first three, so offsets 0 and 16 look alike and a turning strip can jump
 * between them. Going down the window, tile numbers rise on the left strip and fall on the other
 * two, hence the separate offset lookups.
 */
#include "play/reel_strip.h"

#include <gtest/gtest.h>

#include <climits>

#include "content/vesko_data.h"
#include "play/reel_tile.h"
#include "support/log_capture.h"

namespace {

// The top tile is 17 - offset on the left strip and offset + 3 on the others, wrapped to 1..16.
// Right at 15 gives 18, which wraps to 2, with 1 and 16 below it.
TEST(ReelStrip, TilesShownAtTheStartOffsets) {
  struct Case {
    int reel, ofst;
    int top, mid, bot;
  };
  const Case cases[] = {
      {reel::kLft, 4, 13, 14, 15},
      {reel::kCtr, 13, 16, 15, 14},
      {reel::kRig, 14, 1, 16, 15},
      // Offsets 0 and 16 show the same tiles.
      {reel::kLft, 0, 1, 2, 3},
      {reel::kLft, 16, 1, 2, 3},
      {reel::kCtr, 0, 3, 2, 1},
      {reel::kCtr, 16, 3, 2, 1},
      {reel::kLft, 5, 12, 13, 14},
      {reel::kRig, 15, 2, 1, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reel::ShownTile(c.reel, c.ofst, 0), c.top) << c.reel << " " << c.ofst;
    EXPECT_EQ(reel::ShownTile(c.reel, c.ofst, 1), c.mid) << c.reel << " " << c.ofst;
    EXPECT_EQ(reel::ShownTile(c.reel, c.ofst, 2), c.bot) << c.reel << " " << c.ofst;
  }
}

TEST(ReelStrip, MiddleRowOffsets) {
  // Entry 0 is filler, as the loop starts at tile 1. Tile 5 needs offset 18 - 5 = 13 on the left
  // and 5 - 2 = 3 on the others. Tile 2 fits both 0 and 16; the left table holds 0, the other 16.
  const int left[17] = {0, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  const int jun[17] = {0, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int t = 1; t <= 16; ++t) {
    EXPECT_EQ(reel::GET_OFST_FROM_NO_GAYAKU_ME(t), left[t]) << t;
    EXPECT_EQ(reel::GET_OFST_FROM_NO_JUN_ME(t), jun[t]) << t;
    EXPECT_EQ(reel::ShownTile(reel::kLft, left[t], 1), t);
    EXPECT_EQ(reel::ShownTile(reel::kCtr, jun[t], 1), t);
    EXPECT_EQ(reel::ShownTile(reel::kRig, jun[t], 1), t);
  }
  // The new-game middle row puts the strips where they are made.
  EXPECT_EQ(reel::GET_OFST_FROM_NO_GAYAKU_ME(14), 4);
  EXPECT_EQ(reel::GET_OFST_FROM_NO_JUN_ME(15), 13);
  EXPECT_EQ(reel::GET_OFST_FROM_NO_JUN_ME(16), 14);
  // Tile 2 sits at 0 and 16, shown by the copy sprite 17.
  EXPECT_EQ(reel::ShownSprite(reel::kLft, reel::GET_OFST_FROM_NO_GAYAKU_ME(2), 1), 17);
  EXPECT_EQ(reel::ShownSprite(reel::kCtr, reel::GET_OFST_FROM_NO_JUN_ME(2), 1), 17);
}

TEST(ReelStrip, HostileStoredTilesTakeTileOnesEntry) {
  // A resumed game's middle row comes from the store, including the 17 of a new game's right top.
  for (int t : {0, 17, -1, 99, INT_MAX, INT_MIN}) {
    EXPECT_EQ(reel::GET_OFST_FROM_NO_GAYAKU_ME(t), 1) << t;
    EXPECT_EQ(reel::GET_OFST_FROM_NO_JUN_ME(t), 15) << t;
  }
  // Hostile offsets and rows stay on the strip.
  for (int ofst : {-1, 17, 40, INT_MIN, INT_MAX}) {
    for (int reelNo : {0, 1, 2}) {
      for (int row : {0, 1, 2, 7}) {
        const int s = reel::ShownSprite(reelNo, ofst, row);
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 18);
      }
    }
    const reel::CellMove m = reel::NextCell(ofst);
    EXPECT_GE(m.to, 1);
    EXPECT_LE(m.to, 16);
  }
}

TEST(ReelStrip, OffsetCycleRunsOneToSixteen) {
  int ofst = 13;
  int jumps = 0;
  // 64 cells are four turns of 16, so the wrap comes up four times. At 16 the move reports the
  // jump to 0 and already ends at 1, so 0 is never a destination.
  for (int cell = 0; cell < 64; ++cell) {
    const reel::CellMove m = reel::NextCell(ofst);
    EXPECT_EQ(m.jumpToZero, ofst == 16) << ofst;
    if (m.jumpToZero) ++jumps;
    EXPECT_EQ(m.to, ofst == 16 ? 1 : ofst + 1);
    ofst = m.to;
  }
  EXPECT_EQ(jumps, 4);
  // 15 moves on to 16; only 16 wraps.
  EXPECT_EQ(reel::NextCell(15).to, 16);
  EXPECT_FALSE(reel::NextCell(15).jumpToZero);
  EXPECT_EQ(reel::NextCell(0).to, 1);
}

TEST(ReelStrip, GeometryFromTheReelWindow) {
  ReelGeometry g;
  g.Build(600.0f);
  // A window of 600 holds three cells of 200, and 19 cells make the length of 3800. Offset 0 puts
  // the strip at half that, 1900, and each further offset lowers it by one cell.
  EXPECT_FLOAT_EQ(g.REEL_CELL_SIZE, 200.0f);
  EXPECT_FLOAT_EQ(g.REEL_STRIP_LEN, 3800.0f);
  EXPECT_FLOAT_EQ(g.REEL_X_LFT, 100.0f);
  EXPECT_FLOAT_EQ(g.REEL_X_CTR, 300.0f);
  EXPECT_FLOAT_EQ(g.REEL_X_RIG, 500.0f);
  ASSERT_EQ(g.REEL_Y_TBL_LFT.size(), 19u);
  ASSERT_EQ(g.REEL_Y_TBL_RIG.size(), 19u);
  EXPECT_FLOAT_EQ(g.REEL_Y_TBL_CTR[0], 1900.0f);
  EXPECT_FLOAT_EQ(g.REEL_Y_TBL_LFT[13], 1900.0f - 13 * 200.0f);
  EXPECT_FLOAT_EQ(g.REEL_Y_TBL_RIG[18], 1900.0f - 18 * 200.0f);
  // Rebuilding does not grow the tables; a hostile offset stays inside them.
  g.Build(600.0f);
  EXPECT_EQ(g.REEL_Y_TBL_CTR.size(), 19u);
  // Offsets are folded by 16 here: -1 reads entry 15 and 40 reads entry 8.
  EXPECT_FLOAT_EQ(g.StripY(reel::kCtr, -1), g.REEL_Y_TBL_CTR[15]);
  EXPECT_FLOAT_EQ(g.StripY(reel::kLft, 40), g.REEL_Y_TBL_LFT[8]);

  EXPECT_FLOAT_EQ(reel::SpriteStripY(reel::kLft, 0), 1850.0f);
  EXPECT_FLOAT_EQ(reel::SpriteStripY(reel::kLft, 18), 50.0f);
  EXPECT_FLOAT_EQ(reel::SpriteStripY(reel::kRig, 18), 1850.0f);
}

TEST(ReelTile, SpriteTilesAndWrapping) {
  const int tiles[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3};
  for (int i = 0; i < 19; ++i) EXPECT_EQ(reel::TileOfSprite(i), tiles[i]) << i;
  EXPECT_EQ(reel::TileOfSprite(-1), 1);
  EXPECT_EQ(reel::TileOfSprite(19), 1);
  // Wrapping is modulo 16 with remainder 0 shown as 16. C++ remainders of negative numbers are not
  // positive, so -1 must be lifted to 15; INT_MIN divides evenly and gives 16.
  const int wraps[][2] = {{17, 1}, {18, 2},   {0, 16},       {-1, 15},     {16, 16},
                          {33, 1}, {-16, 16}, {INT_MAX, 15}, {INT_MIN, 16}};
  for (const auto& w : wraps) EXPECT_EQ(reel::WrapTile(w[0]), w[1]) << w[0];
}

TEST(ReelTile, PicturesOfHostileTilesAndSuits) {
  LogCapture log;
  Vesko_Data d;
  d.Init_Name_Array_MJ();
  struct Case {
    int suit, tile;
    bool glitter;
    const char* expected;
  };
  // The suit matters for tiles 1..9 only. Tiles 10..13 map to kz1..kz4 and 14..16 to sg1..sg3
  // under whatever suit, so tile 13 with suit 99 is still kz4.
  const Case cases[] = {
      {0, 1, false, "pz1.png"},
      {1, 9, false, "wz9.png"},
      {2, 5, false, "sz5.png"},
      {0, 10, false, "kz1.png"},
      {1, 14, false, "sg1.png"},
      {2, 16, true, "gira_sg3.png"},
      // Any suit but 0 and 1 shows bamboos.
      {3, 5, false, "sz5.png"},
      {-1, 2, true, "gira_sz2.png"},
      {99, 13, false, "kz4.png"},
      // A tile outside 1..16 takes tile 1's picture.
      {0, 0, false, "pz1.png"},
      {1, 17, true, "gira_wz1.png"},
      {7, -4, false, "sz1.png"},
      {0, INT_MIN, false, "pz1.png"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(reel::TilePictureName(d, c.suit, c.tile, c.glitter), c.expected) << c.suit << " " << c.tile;
  EXPECT_EQ(log.Count("outside"), 0);

  for (int suit : {-5, 0, 1, 2, 3, 1000}) {
    for (int tile = -3; tile <= 20; ++tile) {
      const reel::TileBatchRef b = reel::TileBatchOf(suit, tile);
      ASSERT_GE(b.index, 0);
      ASSERT_LT(b.index, b.set == reel::kSetJi ? 7 : 9);
    }
  }
}

}  // namespace
