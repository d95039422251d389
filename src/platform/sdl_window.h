#pragma once
// The desktop window: a resizable portrait window drawn with SDL_RenderGeometry at a fixed logical
// size (later resizes and fullscreen letterbox the drawing). Turns the left mouse button into the
// finger, Escape and Backspace into the back key, F11 and Alt+Enter into fullscreen toggles, and
// minimise/restore into background/foreground notices.
#include <functional>
#include <memory>
#include <string>

#include "platform/size.h"

struct SDL_Window;
struct SDL_Renderer;

namespace pv {

class SdlRenderBackend;
class RenderBackend;

class SdlWindow {
 public:
  // What the window reports to the application.
  struct Sink {
    std::function<void()> quit;
    std::function<void()> background;
    std::function<void()> foreground;
  };

  // Opens the window; null (with `error` set) when SDL cannot.
  static std::unique_ptr<SdlWindow> open(const std::string& title, const Size& designSize, bool fullscreen,
                                         std::string& error);
  // 640 x 1136 scaled down to fit the display's usable height (video must be initialised).
  static Size defaultDesignSize();
  // The size the window opens at for a layout size on a display's usable area: the layout scaled
  // down, keeping its shape, until it and a title bar fit (never scaled up).
  static Size fitWindow(const Size& design, int usableWidth, int usableHeight);
  ~SdlWindow();

  RenderBackend* backend();
  // Handles pending window events (touches and keys go to the director's input queue).
  void pollEvents(const Sink& sink);
  // Called where the loss of the display is noticed (the X server or its connection ended), from
  // inside SDL: it must save what must not be lost. The process then ends with kDisplayLostStatus.
  void onDisplayLost(std::function<void()> fn);
  static constexpr int kDisplayLostStatus = 1;
  void toggleFullscreen();

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  Size design_;
  bool fingerDown_ = false;
  bool hidden_ = false;
};

}  // namespace pv
