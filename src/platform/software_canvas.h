#pragma once
// An off-screen picture drawn by SDL's software renderer: headless screenshots, captures and render
// targets. Pixels are read in layer coordinates (origin bottom left).
#include <memory>
#include <string>

#include "platform/render_backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace pv {

class SdlRenderBackend;

class SoftwareCanvas : public RenderBackend {
 public:
  // A canvas of whole pixels; one layer unit is one pixel.
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas() override;
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // False when SDL could not make the surface (then nothing draws).
  bool isValid() const { return backend_ != nullptr; }
  Size getDesignSize() const override;
  void beginFrame(const Color4B& clear) override;
  void drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void endFrame() override;

  // The pixel at layer coordinates (x from the left, y from the bottom); transparent black outside.
  Color4B pixelAt(int x, int y) const;
  // Writes the picture as PNG; false (logged) on failure.
  bool savePNG(const std::string& path) const;
  // Copies the picture as RGBA bytes, first row at the top.
  void copyPixels(uint8_t* rgba) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace pv
