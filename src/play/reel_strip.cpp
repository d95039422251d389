/*
 * Maps strip offsets to tiles and to y positions, with the left strip numbered in the opposite
 * direction to the other two. Offsets run on a 16-cell cycle, and the three extra sprites on a
 * strip make offset 16 look the same as 0. ReelGeometry::Build must run before StripY can give a
 * real position.
 */
#include "play/reel_strip.h"

#include "platform/log.h"
#include "play/reel_tile.h"

namespace reel {
namespace {

int Mod16(int v) {
  int m = v % 16;
  return m < 0 ? m + 16 : m;
}

// Offsets 0 and 16 show the same tiles; anything else is taken round the 16-cell cycle.
int NormalOffset(int ofst) { return (ofst >= 0 && ofst <= 16) ? ofst : Mod16(ofst); }

}  // namespace

int ShownSprite(int reel, int ofst, int row) {
  const int k = NormalOffset(ofst);
  if (row < 0 || row > 2) row = 0;
  // With k in 0..16 and row in 0..2 both formulas stay within sprites 0..18. At offset 4 the left
  // reel shows sprites 12, 13, 14 from the top; another reel shows 6, 5, 4.
  return reel == kLft ? 16 - k + row : k + 2 - row;
}

int ShownTile(int reel, int ofst, int row) { return TileOfSprite(ShownSprite(reel, ofst, row)); }

int GET_OFST_FROM_NO_GAYAKU_ME(int tile) {
  static const int kOfst[17] = {0, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  if (tile < 2 || tile > 16) tile = 1;
  return kOfst[tile];
}

int GET_OFST_FROM_NO_JUN_ME(int tile) {
  static const int kOfst[17] = {0, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  if (tile < 2 || tile > 16) tile = 1;
  return kOfst[tile];
}

CellMove NextCell(int ofst) {
  CellMove m{false, 0};
  int k = NormalOffset(ofst);
  if (k == 16) {
    m.jumpToZero = true;
    k = 0;
  }
  m.to = k + 1;
  return m;
}

int LandingOffset(int reel, int topTile, int cellsLeft) {
  const int t = WrapTile(topTile);
  const int d = Mod16(cellsLeft);
  // For top tile 12 with 5 cells left, the left strip lands at 0 and ends at 5, where its top
  // sprite is 11, tile 12. The other strips land at 4 and end at 9, again with sprite 11 on top.
  return reel == kLft ? Mod16(17 - t - d) : Mod16(t - 3 - d);
}

float SpriteStripY(int reel, int i) {
  return reel == kLft ? 1850.0f - 100.0f * static_cast<float>(i) : 50.0f + 100.0f * static_cast<float>(i);
}

}  // namespace reel

void ReelGeometry::Build(float reelWindowW) {
  REEL_CELL_SIZE = reelWindowW / 3.0f;
  REEL_STRIP_LEN = REEL_CELL_SIZE * 1900.0f / 100.0f;
  REEL_X_LFT = REEL_CELL_SIZE * 0.5f;
  REEL_X_CTR = REEL_CELL_SIZE * 1.5f;
  REEL_X_RIG = REEL_CELL_SIZE * 2.5f;
  REEL_Y0_LFT = REEL_Y0_CTR = REEL_Y0_RIG = REEL_STRIP_LEN * 0.5f;
  REEL_CELL_NUM = 19;
  // StripY takes its range from the table size, so a second Build must not append to old entries.
  REEL_Y_TBL_LFT.clear();
  REEL_Y_TBL_CTR.clear();
  REEL_Y_TBL_RIG.clear();
  for (int k = 0; k < REEL_CELL_NUM; ++k) {
    const float step = static_cast<float>(k) * REEL_CELL_SIZE;
    REEL_Y_TBL_LFT.push_back(REEL_Y0_LFT - step);
    REEL_Y_TBL_CTR.push_back(REEL_Y0_CTR - step);
    REEL_Y_TBL_RIG.push_back(REEL_Y0_RIG - step);
  }
}

float ReelGeometry::StripY(int reel, int ofst) const {
  const std::vector<float>& tbl = reel == reel::kLft   ? REEL_Y_TBL_LFT
                                  : reel == reel::kCtr ? REEL_Y_TBL_CTR
                                                       : REEL_Y_TBL_RIG;
  if (tbl.empty()) {
    pv::Log("VeskoPlay::StripY strip geometry not built");
    return 0.0f;
  }
  // Offsets 17 and 18 have entries of their own and are not wrapped; 20 becomes 4 and -1 becomes
  // 15.
  if (ofst < 0 || ofst >= static_cast<int>(tbl.size())) {
    int m = ofst % 16;
    ofst = m < 0 ? m + 16 : m;
  }
  return tbl[ofst];
}
