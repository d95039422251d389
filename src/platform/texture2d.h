#pragma once
// A picture in memory: RGBA pixels (straight alpha, first row at the top). Backends upload it lazily
// and again whenever its version changes (labels and render targets rewrite their pixels).
//
// A picture read from a file keeps only the box around its non-transparent pixels (with one clear
// texel of margin, so filtering at the box's edge samples what it sampled before): many pictures are
// a small figure on a screen-sized clear sheet, and the renderer then fills only that box. The
// picture's size stays the file's; texture coordinates handed to backends are in the stored box.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/size.h"

namespace pv {

// A box of whole pixels (x from the left, y from the top).
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelBox&) const = default;
};

class Texture2D : public Ref {
 public:
  // A texture from a picture file at a full path (PNG, JPEG via SDL_image); null when it cannot be read.
  static Texture2D* createWithFile(const std::string& fullPath);
  // The same for a file that does not change during the run (an asset): a PNG's size is read at once
  // and its pixels only when first asked for, so a run that never draws never decodes it. A PNG whose
  // pixels then cannot be read is transparent.
  static Texture2D* createWithFileLazily(const std::string& fullPath);
  // A texture from RGBA bytes (width * height * 4, first row at the top).
  static Texture2D* createWithPixels(const uint8_t* rgba, int width, int height);
  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // Size in layer units (one pixel is one unit: no content scale).
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

  // The stored RGBA bytes (getStoredBox's size), first row at the top.
  const std::vector<uint8_t>& getPixels() const {
    if (!lazyPath_.empty()) decode();
    return pixels_;
  }
  // The part of the picture kept in memory; everything outside it is transparent.
  const PixelBox& getStoredBox() const {
    if (!boxKnown_) decode();
    return box_;
  }
  // Whether the stored box is smaller than the picture.
  bool isTrimmed() const {
    const PixelBox& b = getStoredBox();
    return b.x != 0 || b.y != 0 || b.w != width_ || b.h != height_;
  }
  // Keeps only the box around the non-transparent pixels (plus one texel of margin).
  void trimTransparentMargins();
  // Whether drawing may be cut to less than the whole picture: trimmed, or a picture read from a file
  // whose drawn boxes (see getDrawnBoxes) are more than one.
  bool drawsInPart() const {
    if (isTrimmed()) return true;
    return fromFile_ && getDrawnBoxes().size() != 1;
  }
  // Whether the pixels are in memory (false for a lazily made texture not yet asked for them).
  bool hasPixelsLoaded() const { return lazyPath_.empty(); }
  // Frees the pixels of a picture that can be read again from its file (they come back when next
  // asked for); a backend that holds its own upload calls this so the picture is not kept twice.
  // False when the pixels cannot be read again.
  bool releasePixels();

  // Where the picture is surely opaque (every texel alpha 255), for skipping what it hides: the
  // largest such rectangle and the largest such disc, in picture pixels (x from the left, y from the
  // top); empty when there is none. `whole` when the whole picture is opaque.
  struct OpaqueCore {
    bool whole = false;
    PixelBox rect;
    float cx = 0, cy = 0, radius = 0;
  };
  const OpaqueCore& getOpaqueCore() const;
  // Boxes (picture pixels) that hold every texel a filtered sample of a non-transparent one can
  // reach, found on a grid of kDrawnTile texels: a frame or a scattered picture is drawn as these
  // instead of its whole stored box. Empty when nothing is visible.
  static constexpr int kDrawnTile = 16;
  const std::vector<PixelBox>& getDrawnBoxes() const;
  // Replaces the pixels (size may change) and bumps the version.
  void setPixels(const uint8_t* rgba, int width, int height);
  // Changed by every pixel change; backends re-upload when it differs from theirs. No two textures
  // share a version, so a texture made where a freed one was is told apart from it.
  uint32_t getVersion() const { return version_; }

  // Reads one pixel (x from the left, y from the top); transparent black outside.
  uint32_t pixelRGBA(int x, int y) const;

  // Key under which the texture cache keeps it (empty when not cached).
  const std::string& getKey() const { return key_; }
  void setKey(const std::string& key) { key_ = key; }

 private:
  Texture2D() = default;
  // Reads the pixels of a lazily made texture.
  void decode() const;
  // Fills a texture from a picture file; false when it cannot be read.
  bool load(const std::string& fullPath);
  mutable std::vector<uint8_t> pixels_;
  // The file whose pixels are still to be read (lazily made textures).
  mutable std::string lazyPath_;
  // The file a released picture is read from again.
  std::string sourcePath_;
  mutable PixelBox box_;
  mutable bool boxKnown_ = false;
  bool fromFile_ = false;  // false until a lazily made texture is first read
  mutable OpaqueCore core_;
  mutable uint32_t coreVersion_ = 0;  // version core_ was measured at; 0 never
  mutable std::vector<PixelBox> drawn_;
  mutable uint32_t drawnVersion_ = 0;
  int width_ = 0;
  int height_ = 0;
  uint32_t version_ = NextVersion();
  static uint32_t NextVersion();
  std::string key_;
};

}  // namespace pv
