/*
 * Scales a window to the display, draws into it at the fixed design size, and turns SDL events
 * into touches, keys and notices. The open function builds window, renderer and backend in that
 * order and hands the object out once all exist; the destructor takes down whatever stage was
 * reached. Input goes to the director's queue and notices to the sink, while changes that may
 * spoil the picture on show invalidate the backend's still frame. The display-lost callback
 * belongs to the process, not to a window.
 */
#include "platform/sdl_window.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

#include <algorithm>
#include <cmath>

#include "platform/director.h"
#include "platform/log.h"
#include "platform/sdl_render_backend.h"
#include "platform/still_frame.h"

namespace pv {

namespace {
// Room kept for what the window manager adds: a title bar above, a border below.
constexpr int kTitleBar = 40;
// Covers both, so 8 pixels remain for the border under the 40 of kTitleBar; a larger kTitleBar
// needs this raised too.
constexpr int kDecorations = 48;

bool UsableBounds(SDL_Rect& usable) {
  return SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
}
}  // namespace

Size SdlWindow::defaultDesignSize() {
  Size s(640, 1136);
  SDL_Rect usable;
  if (UsableBounds(usable)) {
    float room = static_cast<float>(usable.h - kDecorations);
    // A usable height of 616 leaves 568, so k is 0.5 and the layout 320x568; one pixel less floors
    // the width to 319 and the fixed minimum below takes over.
    if (room < s.height && room > 0) {
      float k = room / s.height;
      s = Size(std::floor(640 * k), std::floor(1136 * k));
    }
  }
  // Narrower than this the layout does not work; the window itself still shrinks to fit below.
  if (s.width < 320) s = Size(320, 568);
  return s;
}

Size SdlWindow::fitWindow(const Size& design, int usableWidth, int usableHeight) {
  int roomW = usableWidth, roomH = usableHeight - kDecorations;
  if (roomW <= 0 || roomH <= 0) return design;
  // The tighter axis decides: 640x1136 on a usable 480x1184 has factors 0.75 and 1, giving
  // 480x852.
  float k = std::min({1.0f, roomW / design.width, roomH / design.height});
  if (k >= 1.0f) return design;
  return Size(std::max(1.0f, std::floor(design.width * k)), std::max(1.0f, std::floor(design.height * k)));
}

namespace {

std::function<void()> g_displayLost;

// Xlib ends the process when this returns, so the save happens here and the end follows at once:
// nothing else may touch the dead connection.
int OnDisplayConnectionLost(Display*) {
  // Emptied before the call, so a second connection error during the save finds nothing to run and
  // goes straight to the exit instead of starting the save again.
  std::function<void()> fn = std::move(g_displayLost);
  g_displayLost = nullptr;
  if (fn) fn();
  // Skips exit handlers, static destructors and stdio flushing, so the callback must flush its own
  // files.
  _exit(SdlWindow::kDisplayLostStatus);
}

}  // namespace

void SdlWindow::onDisplayLost(std::function<void()> fn) {
  g_displayLost = std::move(fn);
  // Null until video is initialised, in which case the callback is stored but no handler is
  // installed.
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL's X11 backend leaves a lost connection to Xlib, whose default ends the process unsaved.
  if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnDisplayConnectionLost);
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const Size& designSize, bool fullscreen,
                                           std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->design_ = designSize;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The game lays out at the design size; the window opens scaled down to the display and the
  // renderer's logical size maps drawing and the pointer between the two.
  Size size = designSize;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect usable;
  if (UsableBounds(usable)) {
    size = fitWindow(designSize, usable.w, usable.h);
    x = usable.x + (usable.w - static_cast<int>(size.width)) / 2;
    // On a usable 1366x616 at the origin, a 320x568 window lands at x 523, y 40, leaving 8 below.
    y = usable.y + kTitleBar + (usable.h - kDecorations - static_cast<int>(size.height)) / 2;
    // Happens when there is no room at all and fitWindow returned the design unshrunk.
    if (y + static_cast<int>(size.height) > usable.y + usable.h) y = SDL_WINDOWPOS_CENTERED;
  }
  w->window_ =
      SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(size.width), static_cast<int>(size.height), flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(w->renderer_, static_cast<int>(designSize.width), static_cast<int>(designSize.height));
  w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_, designSize);
  // All three are off in a new backend. Keeping still frames obliges this class to invalidate them
  // whenever the window may have lost its picture.
  w->backend_->setPresentOnEnd(true);
  w->backend_->setReleaseUploaded(true);
  w->backend_->setKeepStillFrames(true);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
    Log("SdlWindow: %dx%d layout in a %dx%d window, renderer %s", static_cast<int>(designSize.width),
        static_cast<int>(designSize.height), static_cast<int>(size.width), static_cast<int>(size.height), info.name);
  return w;
}

SdlWindow::~SdlWindow() {
  // The backend destroys its textures, which needs the renderer still alive, so it goes first.
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

RenderBackend* SdlWindow::backend() { return backend_.get(); }

void SdlWindow::toggleFullscreen() {
  // The desktop flag includes the plain fullscreen bit, so either kind counts as full.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (StillFrame* still = backend_->stillFrame()) still->invalidate();
}

void SdlWindow::pollEvents(const Sink& sink) {
  Director* d = Director::getInstance();
  float h = design_.height;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (sink.quit) sink.quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window makes SDL send SDL_QUIT as well, so the sink's quit must
            // stand being called twice.
            if (sink.quit) sink.quit();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            // Lets one notice through per change: MINIMIZED followed by HIDDEN reports once, and a
            // SHOWN at opening reports nothing.
            if (!hidden_) {
              hidden_ = true;
              if (sink.background) sink.background();
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (hidden_) {
              hidden_ = false;
              if (sink.foreground) sink.foreground();
            }
            break;
          default: break;  // focus changes do nothing: full auto runs unattended beside other windows
        }
        // Whatever uncovers, resizes or shows the window again may have lost the picture on show.
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_MOVED:
            if (StillFrame* still = backend_->stillFrame()) still->invalidate();
            break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode k = e.key.keysym.sym;
        // Tested before plain Return, so pressing Alt+Enter does not also queue an ENTER press.
        if (down && (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
          toggleFullscreen();
        } else if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
          d->queueKey(KeyCode::BACK, down);
        } else if (k == SDLK_RETURN) {
          d->queueKey(KeyCode::ENTER, down);
        } else if (k == SDLK_SPACE) {
          d->queueKey(KeyCode::SPACE, down);
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        // The fingerDown_ flag lets moves and ends reach the director only after a began.
        if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
          fingerDown_ = true;
          // The logical size already puts mouse positions in design units; just y is turned over,
          // so 100 in a 1136 high layout becomes 1036.
          d->queueTouchBegan(static_cast<float>(e.button.x), h - static_cast<float>(e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (fingerDown_) d->queueTouchMoved(static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
          fingerDown_ = false;
          d->queueTouchEnded(static_cast<float>(e.button.x), h - static_cast<float>(e.button.y));
        }
        break;
      default: break;
    }
  }
}

}  // namespace pv
