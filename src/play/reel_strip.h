#pragma once
// Strip layout of the three reels: which tile sits at which strip offset, and where each offset stands.
#include <vector>

namespace reel {

// Reels by index, as in the result table.
enum ReelIndex { kLft = 0, kCtr = 1, kRig = 2 };

// Strip sprite shown in a row (0 top .. 2 bottom) of a reel at a strip offset; offsets wrap by 16.
int ShownSprite(int reel, int ofst, int row);
// Tile shown in a row of a reel at a strip offset.
int ShownTile(int reel, int ofst, int row);

// Left-strip offset that shows the tile in the middle row; a tile outside 2..16 takes tile 1's entry.
int GET_OFST_FROM_NO_GAYAKU_ME(int tile);
// Centre- or right-strip offset that shows the tile in the middle row; same fallback.
int GET_OFST_FROM_NO_JUN_ME(int tile);

// One cell of motion from an offset: a strip at 16 first jumps to 0 (same tiles), then moves to the next offset.
struct CellMove {
  bool jumpToZero;  // the strip is put at entry 0 before the move
  int to;           // offset the move ends at, 1..16
};
CellMove NextCell(int ofst);

// Offset the landing jump puts a strip at, so that `cellsLeft` more cells end with `topTile` on top.
int LandingOffset(int reel, int topTile, int cellsLeft);

// y of strip sprite i in the strip's own 100 x 1900 space (x is always 50).
float SpriteStripY(int reel, int i);

}  // namespace reel

// Geometry of the strips inside the square reel window, computed from the window's width.
struct ReelGeometry {
  float REEL_CELL_SIZE = 0;                                 // one cell, a third of the reel window
  float REEL_STRIP_LEN = 0;                                 // 19 cells
  float REEL_X_LFT = 0, REEL_X_CTR = 0, REEL_X_RIG = 0;     // strip centres' x
  float REEL_Y0_LFT = 0, REEL_Y0_CTR = 0, REEL_Y0_RIG = 0;  // strip y at offset 0
  int REEL_CELL_NUM = 19;
  std::vector<float> REEL_Y_TBL_LFT, REEL_Y_TBL_CTR, REEL_Y_TBL_RIG;  // strip y per offset 0..18

  // Sets every measure and refills the three y tables for a reel window of this width.
  void Build(float reelWindowW);
  // The strip's y at an offset; an offset outside the table wraps by 16 first.
  float StripY(int reel, int ofst) const;
};
