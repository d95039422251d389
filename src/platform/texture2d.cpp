#include "platform/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/sdl_render_backend.h"

namespace pv {

namespace {

// The size in a PNG's header (signature, then the IHDR chunk); false when the file is not a PNG.
bool PngSize(const std::string& path, int& w, int& h) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  uint8_t head[24];
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (n != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [](const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; };
  uint32_t pw = be32(head + 16), ph = be32(head + 20);
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

}  // namespace

bool Texture2D::load(const std::string& fullPath) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) {
    Log("Texture2D: cannot read %s: %s", fullPath.c_str(), IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log("Texture2D: cannot convert %s: %s", fullPath.c_str(), SDL_GetError());
    return false;
  }
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  auto* t = new Texture2D();
  if (!t->load(fullPath)) {
    delete t;
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture2D* Texture2D::createWithFileLazily(const std::string& fullPath) {
  int w = 0, h = 0;
  if (!PngSize(fullPath, w, h)) return createWithFile(fullPath);
  auto* t = new Texture2D();
  t->width_ = w;
  t->height_ = h;
  t->lazyPath_ = fullPath;
  t->autorelease();
  return t;
}

void Texture2D::decode() const {
  std::string path;
  path.swap(lazyPath_);
  int w = width_, h = height_;
  auto* self = const_cast<Texture2D*>(this);
  if (!self->load(path) || self->width_ != w || self->height_ != h) {
    // The size was promised already: keep it, transparent.
    Log("Texture2D: %s gives no pixels of %dx%d; drawn transparent", path.c_str(), w, h);
    self->width_ = w;
    self->height_ = h;
    pixels_.assign(static_cast<size_t>(w) * h * 4, 0);
  }
}

Texture2D* Texture2D::createWithPixels(const uint8_t* rgba, int width, int height) {
  auto* t = new Texture2D();
  t->setPixels(rgba, width, height);
  t->autorelease();
  return t;
}

Texture2D::~Texture2D() { SdlRenderBackend::forgetTexture(this); }

void Texture2D::setPixels(const uint8_t* rgba, int width, int height) {
  lazyPath_.clear();
  if (width < 0 || height < 0) width = height = 0;
  width_ = width;
  height_ = height;
  size_t n = static_cast<size_t>(width) * height * 4;
  if (rgba)
    pixels_.assign(rgba, rgba + n);
  else
    pixels_.assign(n, 0);
  ++version_;
}

uint32_t Texture2D::pixelRGBA(int x, int y) const {
  if (!lazyPath_.empty()) decode();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace pv
