// Tile dimming: the reach or hit tiles stay bright, the others fade to the dimmed opacity.
#include "play/vesko_play.h"

#include "platform/sprite.h"
#include "play/reel_strip.h"

// Bit i of the mask stands for tile i, and tiles whose bit is clear keep the opacity they have:
// mask 5 changes tiles 0 and 2. At most 19 tiles keeps the shift inside 32 bits.
void VeskoPlay::SetStripOpacity(int reel, int opacity, uint32_t mask) {
  // Clamped before the cast, since 256 would otherwise wrap to 0 and hide the tile.
  const uint8_t alpha = static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
  const pv::NodeRef<pv::Sprite>* tiles = ReelTiles(reel);
  const int n = REEL_PI_NUM < kReelPiNum ? REEL_PI_NUM : kReelPiNum;
  for (int i = 0; i < n; ++i) {
    if (tiles[i] && (mask & (1u << i))) tiles[i]->setOpacity(alpha);
  }
}

// Undoes both the dimming and the hiding, because the default mask reaches all tiles of a strip.
void VeskoPlay::PAI_FUTOUMEI_ALL() {
  PAI_FUTOUMEI_LFT();
  PAI_FUTOUMEI_RIG();
  PAI_FUTOUMEI_CTR();
}

void VeskoPlay::PAI_FUTOUMEI_LFT() { SetStripOpacity(reel::kLft, PAI_FUTOUMEI_OPACITY); }

void VeskoPlay::PAI_FUTOUMEI_RIG() { SetStripOpacity(reel::kRig, PAI_FUTOUMEI_OPACITY); }

void VeskoPlay::PAI_FUTOUMEI_CTR() { SetStripOpacity(reel::kCtr, PAI_FUTOUMEI_OPACITY); }

// One rule serves both sides: a reach tile is the same on the left and the right.
void VeskoPlay::PAI_HANTOUMEI_LFT() { SetStripOpacity(reel::kLft, PAI_HANTOUMEI_OPACITY, DimMaskReach()); }

void VeskoPlay::PAI_HANTOUMEI_RIG() { SetStripOpacity(reel::kRig, PAI_HANTOUMEI_OPACITY, DimMaskReach()); }

// The centre strip has a mask of its own, while the left and right strips share one.
void VeskoPlay::PAI_HANTOUMEI_ALL_ATARI() {
  PAI_HANTOUMEI_CTR_ATARI();
  PAI_HANTOUMEI_LFT_ATARI();
  PAI_HANTOUMEI_RIG_ATARI();
}

void VeskoPlay::PAI_HANTOUMEI_CTR_ATARI() { SetStripOpacity(reel::kCtr, PAI_HANTOUMEI_OPACITY, DimMaskCtrAtari()); }

void VeskoPlay::PAI_HANTOUMEI_LFT_ATARI() { SetStripOpacity(reel::kLft, PAI_HANTOUMEI_OPACITY, DimMaskSideAtari()); }

void VeskoPlay::PAI_HANTOUMEI_RIG_ATARI() { SetStripOpacity(reel::kRig, PAI_HANTOUMEI_OPACITY, DimMaskSideAtari()); }

// The tiles turn invisible but stay in place, so PAI_FUTOUMEI_ALL can bring them back without
// rebuilding the strips.
void VeskoPlay::PAI_ZENTOUMEI_ALL() {
  PAI_ZENTOUMEI_LFT();
  PAI_ZENTOUMEI_CTR();
  PAI_ZENTOUMEI_RIG();
}

void VeskoPlay::PAI_ZENTOUMEI_LFT() { SetStripOpacity(reel::kLft, 0); }

void VeskoPlay::PAI_ZENTOUMEI_CTR() { SetStripOpacity(reel::kCtr, 0); }

void VeskoPlay::PAI_ZENTOUMEI_RIG() { SetStripOpacity(reel::kRig, 0); }
