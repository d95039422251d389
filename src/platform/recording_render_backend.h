#pragma once
// A backend that draws nothing and records each draw call: for tests of drawing order and batching.
#include <vector>

#include "platform/render_backend.h"
#include "platform/still_frame.h"

namespace pv {

class RecordingRenderBackend : public RenderBackend {
 public:
  struct Call {
    Texture2D* texture;
    BlendFunc blend;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  explicit RecordingRenderBackend(const Size& size) : size_(size) {}
  Size getDesignSize() const override { return size_; }
  void beginFrame(const Color4B& clear) override {
    calls.clear();
    ++frames;
  }
  void drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    calls.push_back({texture, blend, std::vector<Vertex>(vertices, vertices + vertexCount),
                     std::vector<int>(indices, indices + indexCount)});
  }
  void endFrame() override {}
  bool drawsStoredBoxes() const override { return storedBoxes; }
  bool leavesOutHidden() const override { return leaveOutHidden; }
  StillFrame* stillFrame() override { return keepStill ? &still : nullptr; }

  std::vector<Call> calls;
  int frames = 0;
  // Record the calls as a window's renderer gets them: cut to stored boxes, without what is hidden.
  bool storedBoxes = false;
  bool leaveOutHidden = false;
  // Leave out frames identical to the last one drawn, as a window does.
  bool keepStill = false;
  StillFrame still;

 private:
  Size size_;
};

}  // namespace pv
