#include "platform/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log.h"
#include "platform/sdl_render_backend.h"

namespace pv {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) {
    Log("Texture2D: cannot read %s: %s", fullPath.c_str(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log("Texture2D: cannot convert %s: %s", fullPath.c_str(), SDL_GetError());
    return nullptr;
  }
  auto* t = new Texture2D();
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  t->pixels_.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&t->pixels_[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  t->autorelease();
  return t;
}

Texture2D* Texture2D::createWithPixels(const uint8_t* rgba, int width, int height) {
  auto* t = new Texture2D();
  t->setPixels(rgba, width, height);
  t->autorelease();
  return t;
}

Texture2D::~Texture2D() { SdlRenderBackend::forgetTexture(this); }

void Texture2D::setPixels(const uint8_t* rgba, int width, int height) {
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
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace pv
