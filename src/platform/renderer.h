#pragma once
// Collects draw commands during the scene visit, in visit order, and merges consecutive triangles that
// share a texture and a blend mode into one batch. New drawables (labels, nine-slice, lines, particles)
// only need to call addTriangles/addQuad from their draw().
//
// Two things keep the pixels filled down without changing the picture: for backends that take them, a
// quad of a trimmed picture (see Texture2D) is cut to the picture's stored box; and at flush whatever
// lies wholly under a later opaque quad, or wholly off the screen, is left out.
#include <cstddef>
#include <vector>

#include "platform/blend_func.h"
#include "platform/still_frame.h"
#include "platform/vertex.h"

namespace pv {

class RenderBackend;
class StillFrame;
class Texture2D;

class Renderer {
 public:
  // Appends triangles (world-space vertices); indices refer to the given vertices.
  void addTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount, const int* indices,
                    size_t indexCount);
  // Appends one quad given as bottom-left, bottom-right, top-left, top-right.
  void addQuad(Texture2D* texture, BlendFunc blend, const Vertex quad[4]);

  // Whether quads of trimmed pictures are cut to the stored box (see RenderBackend::drawsStoredBoxes);
  // set before the triangles are added. Off by default.
  void setStoredBoxes(bool on) { storedBoxes_ = on; }
  bool storedBoxes() const { return storedBoxes_; }

  // Sends the batches to a backend in order (does not begin or end the frame) and clears them.
  void flush(RenderBackend& backend);
  // Leaves out what the backend need not draw (see leavesOutHidden), as flush does first.
  void settle(RenderBackend& backend);
  // Drops everything collected.
  void clear();
  // Whether what is left to draw once settled, on `clear`, is what the frame on show was drawn from
  // (see StillFrame).
  bool unchangedFrom(StillFrame& still, const Color4B& clear);

  // Number of batches collected so far (one backend draw call each).
  size_t batchCount() const { return batches_.size(); }
  // Number of triangles collected so far.
  size_t triangleCount() const { return indices_.size() / 3; }
  // Triangles left out by the last flush as hidden or off the screen.
  size_t hiddenTriangles() const { return hidden_; }

 private:
  struct Batch {
    Texture2D* texture;
    BlendFunc blend;
    size_t firstVertex;
    size_t vertexCount;
    size_t firstIndex;
    size_t indexCount;
  };
  // A region a quad surely paints over completely: a rectangle or a disc, in world units.
  struct Cover {
    size_t firstIndex;  // the covering quad's first index: only what comes before it is hidden
    bool disc;
    float x0, y0, x1, y1;  // rectangle
    float cx, cy, r;       // disc
  };
  void append(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount, const int* indices,
              size_t indexCount);
  void noteCover(Texture2D* texture, BlendFunc blend, const Vertex quad[4]);
  void dropHidden(float width, float height);
  // A rectangle's part left showing (world units).
  struct Piece {
    float x0, y0, x1, y1;
  };
  static bool showingParts(const Vertex* v, const int* idx, const std::vector<Cover>& covers, float x0, float y0,
                           float x1, float y1, std::vector<Piece>& parts);
  // The pieces of a plain textured quad the covers leave showing, four vertices each (empty when
  // they hide all of it); false when they take nothing from it or it cannot be cut.
  static bool showingTexturedParts(const Vertex q[4], const std::vector<Cover>& covers, std::vector<Vertex>& out);

  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Cover> covers_;
  std::vector<Vertex> scratch_;
  std::vector<int> scratchIndices_;
  std::vector<StillFrame::Batch> described_;
  std::vector<Vertex> corners_;
  size_t hidden_ = 0;
  bool settled_ = false;
  bool storedBoxes_ = false;
};

}  // namespace pv
