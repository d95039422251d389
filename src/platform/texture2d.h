#pragma once
// A picture in memory: RGBA pixels (straight alpha, first row at the top). Backends upload it lazily
// and again whenever its version changes (labels and render targets rewrite their pixels).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/size.h"

namespace pv {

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

  // The RGBA bytes, first row at the top.
  const std::vector<uint8_t>& getPixels() const {
    if (!lazyPath_.empty()) decode();
    return pixels_;
  }
  // Whether the pixels are in memory (false for a lazily made texture not yet asked for them).
  bool hasPixelsLoaded() const { return lazyPath_.empty(); }
  // Replaces the pixels (size may change) and bumps the version.
  void setPixels(const uint8_t* rgba, int width, int height);
  // Bumped by every pixel change; backends re-upload when it differs from theirs.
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
  int width_ = 0;
  int height_ = 0;
  uint32_t version_ = 1;
  std::string key_;
};

}  // namespace pv
