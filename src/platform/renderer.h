#pragma once
// Collects draw commands during the scene visit, in visit order, and merges consecutive triangles that
// share a texture and a blend mode into one batch. New drawables (labels, nine-slice, lines, particles)
// only need to call addTriangles/addQuad from their draw().
#include <cstddef>
#include <vector>

#include "platform/blend_func.h"
#include "platform/vertex.h"

namespace pv {

class RenderBackend;
class Texture2D;

class Renderer {
 public:
  // Appends triangles (world-space vertices); indices refer to the given vertices.
  void addTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                    const int* indices, size_t indexCount);
  // Appends one quad given as bottom-left, bottom-right, top-left, top-right.
  void addQuad(Texture2D* texture, BlendFunc blend, const Vertex quad[4]);

  // Sends the batches to a backend in order (does not begin or end the frame) and clears them.
  void flush(RenderBackend& backend);
  // Drops everything collected.
  void clear();

  // Number of batches collected so far (one backend draw call each).
  size_t batchCount() const { return batches_.size(); }
  // Number of triangles collected so far.
  size_t triangleCount() const { return indices_.size() / 3; }

 private:
  struct Batch {
    Texture2D* texture;
    BlendFunc blend;
    size_t firstVertex;
    size_t vertexCount;
    size_t firstIndex;
    size_t indexCount;
  };
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace pv
