#pragma once
// The drawing backend interface: clears a frame, draws batches of textured, vertex-coloured triangles
// in one blend mode, and presents. Implementations: SdlRenderBackend (a window or a software surface
// through SDL_RenderGeometry) and RecordingRenderBackend (tests).
#include "platform/blend_func.h"
#include "platform/color.h"
#include "platform/size.h"
#include "platform/vertex.h"

namespace pv {

class StillFrame;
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
  // Whether quads of trimmed pictures come cut to each picture's stored box, with texture coordinates
  // in that box (see Texture2D). A renderer that samples at pixel centres (a GPU) draws them the same
  // at less cost; SDL's software renderer derives its texel steps from the quad's rounded size, so it
  // is given whole pictures and whole quads.
  virtual bool drawsStoredBoxes() const { return false; }
  // Whether the renderer may leave out what a later opaque quad hides or what lies off the area.
  virtual bool leavesOutHidden() const { return true; }
  // Where the backend keeps its last frame on show, so that an identical frame is left out; null
  // when every frame is drawn.
  virtual StillFrame* stillFrame() { return nullptr; }
};

}  // namespace pv
