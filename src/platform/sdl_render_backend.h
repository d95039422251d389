#pragma once
// Draws through an SDL renderer with SDL_RenderGeometry: a window's renderer or a software renderer on
// a surface. World y (up) is flipped into SDL's y (down). Textures are uploaded on first use and again
// after their pixels change. Pictures are filtered linearly; SDL's renderers clamp sampling at a
// texture's edges.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render_backend.h"
#include "platform/still_frame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace pv {

class SdlRenderBackend : public RenderBackend {
 public:
  // Wraps a renderer (not owned) whose logical size is `designSize`.
  SdlRenderBackend(SDL_Renderer* renderer, const Size& designSize);
  ~SdlRenderBackend() override;

  Size getDesignSize() const override { return design_; }
  void beginFrame(const Color4B& clear) override;
  void drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void endFrame() override;
  bool drawsStoredBoxes() const override { return !software_; }

  SDL_Renderer* getRenderer() const { return renderer_; }
  // The vertices as drawTriangles hands them to SDL (y flipped; snapped on a software renderer), into
  // `out`, which has room for vertexCount. `storedBoxes` says the texture coordinates are in the
  // picture's stored box (as drawsStoredBoxes backends get them).
  void toSdlVertices(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                     SDL_Vertex* out, bool storedBoxes = false) const;
  // Whether endFrame presents (windows) or leaves the picture in place (surfaces).
  void setPresentOnEnd(bool present) { present_ = present; }
  // Whether a frame identical to the one on show is left out (a window's picture stays on show).
  void setKeepStillFrames(bool keep) { keepStill_ = keep; }
  StillFrame* stillFrame() override { return keepStill_ ? &still_ : nullptr; }
  // Whether pictures that can be read again from their files give up their pixels once uploaded.
  void setReleaseUploaded(bool release) { releaseUploaded_ = release; }
  // The SDL blend mode (an SDL_BlendMode) a batch is drawn with: blending is left out where the
  // source is opaque.
  static int sdlBlendMode(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount);

  // Texture2D calls this when it is destroyed so every backend drops its upload.
  static void forgetTexture(const Texture2D* texture);

 private:
  struct Upload {
    SDL_Texture* handle = nullptr;
    uint32_t version = 0;
  };
  SDL_Texture* upload(Texture2D* texture);

  SDL_Renderer* renderer_;
  Size design_;
  bool present_ = false;
  bool releaseUploaded_ = false;
  bool keepStill_ = false;
  StillFrame still_;
  bool software_ = false;  // SDL's software renderer: upright quads are snapped to whole pixels
  std::unordered_map<const Texture2D*, Upload> uploads_;
  std::vector<uint8_t> scratch_;
};

}  // namespace pv
