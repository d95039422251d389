#include "platform/still_frame.h"

#include <cstring>

namespace pv {

static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color4B), "vertices are compared byte by byte");

bool StillFrame::unchanged(const Color4B& clear, std::vector<Batch>& batches, std::vector<Vertex>& corners) {
  // Bytes, not values: a coordinate that changes sign at zero counts as a change, never the reverse.
  const bool same =
      shown_ && clear == clear_ && batches == batches_ && corners.size() == corners_.size() &&
      (corners.empty() || std::memcmp(corners.data(), corners_.data(), corners.size() * sizeof(Vertex)) == 0);
  if (same) {
    ++kept_;
    return true;
  }
  shown_ = true;
  clear_ = clear;
  batches_.swap(batches);
  corners_.swap(corners);
  return false;
}

}  // namespace pv
