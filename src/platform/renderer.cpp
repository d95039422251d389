#include "platform/renderer.h"

#include "platform/render_backend.h"

namespace pv {

void Renderer::addTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                            const int* indices, size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    batches_.push_back({texture, blend, vertices_.size(), 0, indices_.size(), 0});
  }
  Batch& b = batches_.back();
  int base = static_cast<int>(vertices_.size() - b.firstVertex);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(indices[i] + base);
  b.vertexCount += vertexCount;
  b.indexCount += indexCount;
}

void Renderer::addQuad(Texture2D* texture, BlendFunc blend, const Vertex quad[4]) {
  static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
  addTriangles(texture, blend, quad, 4, kQuad, 6);
}

void Renderer::flush(RenderBackend& backend) {
  for (const Batch& b : batches_) {
    backend.drawTriangles(b.texture, b.blend, &vertices_[b.firstVertex], static_cast<int>(b.vertexCount),
                          &indices_[b.firstIndex], static_cast<int>(b.indexCount));
  }
  clear();
}

void Renderer::clear() {
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace pv
