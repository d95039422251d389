/*
 * Owns a surface, a software renderer drawing into it and a backend drawing through that, each
 * built on the one before. Drawing calls pass to the backend and do nothing without it, while the
 * reading methods need just the surface. Read after endFrame, which makes SDL carry out the queued
 * drawing.
 */
#include "platform/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log.h"
#include "platform/sdl_render_backend.h"

namespace pv {

// A size below 1 becomes 1, so 0x-5 makes a 1x1 canvas.
SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
  // RGBA32 puts the bytes in R, G, B, A order on any machine, which pixelAt and copyPixels rely
  // on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log("SoftwareCanvas: cannot make a %dx%d surface: %s", width_, height_, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log("SoftwareCanvas: no software renderer: %s", SDL_GetError());
    return;
  }
  backend_ =
      std::make_unique<SdlRenderBackend>(renderer_, Size(static_cast<float>(width_), static_cast<float>(height_)));
}

SoftwareCanvas::~SoftwareCanvas() {
  // Undone in reverse: the textures need the renderer, and the renderer the surface.
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Size SoftwareCanvas::getDesignSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

void SoftwareCanvas::beginFrame(const Color4B& clear) {
  if (backend_) backend_->beginFrame(clear);
}

void SoftwareCanvas::drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
  if (backend_) backend_->drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
}

void SoftwareCanvas::endFrame() {
  if (renderer_) SDL_RenderFlush(renderer_);
}

Color4B SoftwareCanvas::pixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B::TRANSPARENT_BLACK;
  // The surface's first row is the top, so in a canvas 100 high y 0 reads row 99.
  int row = height_ - 1 - y;
  const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
  return Color4B(p[0], p[1], p[2], p[3]);
}

void SoftwareCanvas::copyPixels(uint8_t* rgba) const {
  if (!surface_) return;
  // Goes row by row because the pitch may exceed width * 4; rgba must hold width * height * 4
  // bytes.
  for (int y = 0; y < height_; ++y)
    std::memcpy(rgba + static_cast<size_t>(y) * width_ * 4,
                static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch, static_cast<size_t>(width_) * 4);
}

bool SoftwareCanvas::savePNG(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log("SoftwareCanvas: cannot write %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace pv
