#pragma once
// The drawing backend interface: clears a frame, draws batches of textured, vertex-coloured triangles
// in one blend mode, and presents. Implementations: SdlRenderBackend (a window or a software surface
// through SDL_RenderGeometry) and RecordingRenderBackend (tests).
#include "platform/blend_func.h"
#include "platform/color.h"
#include "platform/size.h"
#include "platform/vertex.h"

namespace pv {

class Texture2D;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // The drawing area in layer units; world y is flipped against it.
  virtual Size getDesignSize() const = 0;
  // Starts a frame by filling the area with a colour.
  virtual void beginFrame(const Color4B& clear) = 0;
  // Draws indexed triangles; a null texture draws vertex colours only.
  virtual void drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Ends the frame (a window presents it).
  virtual void endFrame() = 0;
};

}  // namespace pv
