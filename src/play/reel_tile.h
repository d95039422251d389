#pragma once
// Tile numbers on the reels and the pictures that show them.

class Vesko_Data;

namespace reel {

// Sets of tile pictures: the three suits and the honours.
enum TileSet { kSetPin = 0, kSetMan = 1, kSetSou = 2, kSetJi = 3 };

// A picture slot: which set and the index within it.
struct TileBatchRef {
  int set;
  int index;
};

// Wraps any int into the tile cycle 1..16 (17 -> 1, 0 -> 16, -1 -> 15).
int WrapTile(int v);

// The tile that strip sprite i shows: 1..16, then copies of 1, 2, 3; out of range gives tile 1.
int TileOfSprite(int i);

// The picture set of a suit's number tiles: 0 circles, 1 characters, anything else bamboos.
int SuitSet(int suit);

// The picture slot of a tile of the given suit; a tile outside 1..16 takes tile 1's slot.
TileBatchRef TileBatchOf(int suit, int tile);

// The catalogue's picture file of a tile (plain or glittering); needs the tile tables filled.
const char* TilePictureName(const Vesko_Data& data, int suit, int tile, bool glitter);

}  // namespace reel
