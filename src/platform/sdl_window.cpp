#include "platform/sdl_window.h"

#include <SDL.h>

#include <cmath>

#include "platform/director.h"
#include "platform/log.h"
#include "platform/sdl_render_backend.h"

namespace pv {

Size SdlWindow::defaultDesignSize() {
  Size s(640, 1136);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // Leave room for the title bar.
    float room = static_cast<float>(usable.h) - 48.0f;
    if (room < s.height && room > 0) {
      float k = room / s.height;
      s = Size(std::floor(640 * k), std::floor(1136 * k));
    }
  }
  if (s.width < 320) s = Size(320, 568);
  return s;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const Size& designSize, bool fullscreen,
                                           std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->design_ = designSize;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(designSize.width), static_cast<int>(designSize.height), flags);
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
  w->backend_->setPresentOnEnd(true);
  w->backend_->setReleaseUploaded(true);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
    Log("SdlWindow: %dx%d window, renderer %s", static_cast<int>(designSize.width), static_cast<int>(designSize.height),
        info.name);
  return w;
}

SdlWindow::~SdlWindow() {
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

RenderBackend* SdlWindow::backend() { return backend_.get(); }

void SdlWindow::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
            if (sink.quit) sink.quit();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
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
          default:
            break;  // focus changes do nothing: full auto runs unattended beside other windows
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode k = e.key.keysym.sym;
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
        if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
          fingerDown_ = true;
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
      default:
        break;
    }
  }
}

}  // namespace pv
