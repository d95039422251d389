#pragma once
// The drawing surface the director draws to: a window or, headless, an off-screen size only. Keeps
// the frame size the game lays out from, and the surface attributes the application asks for before
// any view exists.
#include <string>

#include "platform/ref.h"
#include "platform/size.h"

namespace pv {

class RenderBackend;

// Bits of the drawing surface (kept for the application's hook; our backends draw 8-bit RGBA).
struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView : public Ref {
 public:
  // A view with a name and the harness's window size (no window of its own).
  static GLView* create(const std::string& name);
  static GLView* createWithSize(const std::string& name, const Size& frameSize);

  // Attributes for every view made later.
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();
  // Size used by create(); the application sets it from --size before launching.
  static void setDefaultFrameSize(const Size& size);
  static Size getDefaultFrameSize();

  const std::string& getViewName() const { return name_; }
  // The size the game lays out from (set once; later window resizes are letterboxed).
  const Size& getFrameSize() const { return frameSize_; }
  // The backend that draws to the screen, or null when headless.
  RenderBackend* getBackend() const { return backend_; }
  void setBackend(RenderBackend* backend) { backend_ = backend; }

 private:
  GLView() = default;
  std::string name_;
  Size frameSize_;
  RenderBackend* backend_ = nullptr;
};

}  // namespace pv
