/*
 * Converts between tile numbers, strip sprites and picture slots, replacing out-of-range input
 * with a valid tile instead of letting it reach a picture table.
 */
#include "play/reel_tile.h"

#include "content/vesko_data.h"

namespace reel {

int WrapTile(int v) {
  // Wide enough that INT_MIN does not overflow.
  long long m = (static_cast<long long>(v) - 1) % 16;
  if (m < 0) m += 16;
  return static_cast<int>(m) + 1;
}

int TileOfSprite(int i) {
  if (i < 0 || i > 18) return 1;
  return i < 16 ? i + 1 : i - 15;
}

int SuitSet(int suit) {
  if (suit == 0) return kSetPin;
  if (suit == 1) return kSetMan;
  return kSetSou;
}

TileBatchRef TileBatchOf(int suit, int tile) {
  // Honours are tested first because they ignore the suit: tile 10 gives index 0 and tile 16 gives
  // index 6.
  if (tile >= 10 && tile <= 16) return {kSetJi, tile - 10};
  if (tile < 1 || tile > 16) tile = 1;
  return {SuitSet(suit), tile - 1};
}

const char* TilePictureName(const Vesko_Data& data, int suit, int tile, bool glitter) {
  // The slot's index is at most 8 for a suit and 6 for the honours, so the lookups below need no
  // range check.
  TileBatchRef b = TileBatchOf(suit, tile);
  switch (b.set) {
    case kSetPin: return glitter ? data.GET_File_NAME_MJ_G_PIN(b.index) : data.GET_File_NAME_MJ_PIN(b.index);
    case kSetMan: return glitter ? data.GET_File_NAME_MJ_G_MAN(b.index) : data.GET_File_NAME_MJ_MAN(b.index);
    case kSetSou: return glitter ? data.GET_File_NAME_MJ_G_SOU(b.index) : data.GET_File_NAME_MJ_SOU(b.index);
    default: return glitter ? data.GET_File_NAME_MJ_G_JI(b.index) : data.GET_File_NAME_MJ_JI(b.index);
  }
}

}  // namespace reel
