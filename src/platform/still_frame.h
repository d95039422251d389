#pragma once
// What the frame on show was drawn from: the clear colour and, batch by batch, the texture (with its
// content version), the blend mode and the corners of every triangle in order. A frame drawn from
// exactly the same would look exactly the same, so a window may leave it out and keep showing the
// last one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/blend_func.h"
#include "platform/color.h"
#include "platform/vertex.h"

namespace pv {

class Texture2D;

class StillFrame {
 public:
  struct Batch {
    const Texture2D* texture;
    uint32_t version;  // unique over all textures, so a texture made where a freed one was differs
    BlendFunc blend;
    size_t corners;  // three a triangle
    bool operator==(const Batch&) const = default;
  };

  // Whether the frame described matches the one on show; when it does not, it becomes the one on
  // show (the caller then draws it). Takes the vectors' contents and leaves others, to be reused.
  bool unchanged(const Color4B& clear, std::vector<Batch>& batches, std::vector<Vertex>& corners);
  // The picture on show was lost or may have been (the window was exposed, resized, shown again):
  // the next frame is drawn whatever it holds.
  void invalidate() { shown_ = false; }
  // Frames left out so far.
  uint64_t keptFrames() const { return kept_; }

 private:
  bool shown_ = false;
  Color4B clear_;
  std::vector<Batch> batches_;
  std::vector<Vertex> corners_;
  uint64_t kept_ = 0;
};

}  // namespace pv
