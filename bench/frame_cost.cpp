// Cost of one frame of the play scene in its busiest moments, drawn by the software renderer at
// 640 x 1136: the reels spinning in a long reach, and a bonus payout with a large pile of balls.
// Update (Director::mainLoop) and draw (Director::drawScene on a SoftwareCanvas) are timed apart,
// each frame, and reported as median and 99th percentile against the 1/45 s frame. In the same run
// the draw calls of sampled frames are captured and replayed straight through SDL_RenderGeometry on
// a software renderer of the same size: the floor our draw is compared with. The captured calls are
// those a window's renderer gets (quads of trimmed pictures cut to their stored boxes, which the
// software canvas is not given), so the pixels filled a frame are the window's.
//
// The replay also times each call, so the report shows where SDL's time goes, by picture; and it draws
// the recorded calls on two fresh canvases and counts frames whose pictures differ.
//
// Every spin is made a hit (odds 1 in 1), so each spin is a long reach followed by a payout.
// Options: --frames N (samples of each scene, default 300), --png DIR (a picture of each scene: the
// software canvas's, the window's calls drawn by SDL's software renderer, and by a window's own
// renderer where a display lets one start; with a display, the window's own picture is also compared
// with the canvas's pixel by pixel),
// --dump (list the draw calls of one sampled frame of each scene).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/stored_keys.h"
#include "platform/audio_engine.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/java_vm.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/recording_audio_backend.h"
#include "platform/recording_render_backend.h"
#include "platform/sdl_render_backend.h"
#include "platform/software_canvas.h"
#include "platform/store.h"
#include "platform/texture2d.h"
#include "play/play_probe.h"

namespace {

constexpr int kW = 640, kH = 1136;
constexpr double kFrameMs = 1000.0 / 45;
constexpr int kBigPile = 200;      // payout frames count once this many balls are on the field
constexpr int kCaptureEvery = 15;  // one frame in this many is captured for the raw loop
constexpr int kReplays = 3;        // each captured frame is drawn this many times by the raw loop

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// One frame's draw calls as SDL takes them, with textures uploaded when captured.
struct RawCall {
  SDL_Texture* texture;
  SDL_BlendMode blend;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::string what;  // the picture's name (or size), for the cost breakdown
};

// Whether every six indices make an upright rectangle of one colour: SDL's software renderer copies
// those as rectangles, and rasterises everything else triangle by triangle.
bool AllUprightRects(const RawCall& c) {
  if (c.indices.size() % 6 != 0) return false;
  for (size_t i = 0; i < c.indices.size(); i += 6) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (size_t k = 0; k < 6; ++k) {
      const SDL_Vertex& v = c.vertices[static_cast<size_t>(c.indices[i + k])];
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      const SDL_Color& a = c.vertices[static_cast<size_t>(c.indices[i])].color;
      if (std::memcmp(&a, &v.color, sizeof a) != 0) return false;
    }
    for (size_t k = 0; k < 6; ++k) {
      const SDL_Vertex& v = c.vertices[static_cast<size_t>(c.indices[i + k])];
      if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1)) return false;
    }
  }
  return true;
}
using RawFrame = std::vector<RawCall>;

// The area of a triangle inside the screen: the pixels it fills.
double ScreenArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  std::vector<SDL_FPoint> poly{a, b, c}, next;
  auto clip = [&](auto inside, auto cross) {
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      SDL_FPoint p = poly[i], q = poly[(i + 1) % poly.size()];
      bool pi = inside(p), qi = inside(q);
      if (pi) next.push_back(p);
      if (pi != qi) next.push_back(cross(p, q));
    }
    poly.swap(next);
  };
  auto atX = [](float x) {
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  clip([](SDL_FPoint p) { return p.x >= 0; }, atX(0));
  clip([](SDL_FPoint p) { return p.x <= kW; }, atX(kW));
  clip([](SDL_FPoint p) { return p.y >= 0; }, atY(0));
  clip([](SDL_FPoint p) { return p.y <= kH; }, atY(kH));
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint& p = poly[i];
    const SDL_FPoint& q = poly[(i + 1) % poly.size()];
    area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return std::fabs(area) / 2;
}

double FramePixels(const RawFrame& f) {
  double px = 0;
  for (const RawCall& c : f)
    for (size_t i = 0; i + 3 <= c.indices.size(); i += 3)
      px += ScreenArea(c.vertices[static_cast<size_t>(c.indices[i])].position,
                       c.vertices[static_cast<size_t>(c.indices[i + 1])].position,
                       c.vertices[static_cast<size_t>(c.indices[i + 2])].position);
  return px;
}

// A software renderer of the game's size that replays captured frames with nothing of ours between.
class RawLoop {
 public:
  // `accelerated`: a hidden window's own renderer (OpenGL where there is a display) drawing into a
  // target texture, for pictures as a window's renderer draws them.
  explicit RawLoop(bool accelerated = false) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    if (accelerated) {
      window_ = SDL_CreateWindow("frame_cost", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
      renderer_ =
          window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
      target_ =
          renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH) : nullptr;
      if (renderer_ && (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        target_ = nullptr;
      }
    } else {
      renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    if (renderer_) convert_ = std::make_unique<pv::SdlRenderBackend>(renderer_, pv::Size(kW, kH));
  }
  ~RawLoop() {
    convert_.reset();
    for (auto& [key, tex] : textures_) SDL_DestroyTexture(tex);
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  std::string rendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
  }
  bool valid() const { return renderer_ != nullptr; }

  // Copies what a recording backend saw, uploading each picture (by texture and version) once.
  RawFrame capture(const pv::RecordingRenderBackend& rec) {
    RawFrame frame;
    for (const pv::RecordingRenderBackend::Call& c : rec.calls) {
      RawCall out{nullptr, SDL_BLENDMODE_BLEND, {}, c.indices, "(colour)"};
      out.blend = static_cast<SDL_BlendMode>(pv::SdlRenderBackend::sdlBlendMode(c.texture, c.blend, c.vertices.data(),
                                                                                static_cast<int>(c.vertices.size())));
      if (c.texture) {
        out.texture = upload(c.texture);
        if (!out.texture) continue;
        const std::string& key = c.texture->getKey();
        out.what = key.empty() ? "(unnamed " + std::to_string(c.texture->getPixelsWide()) + "x" +
                                     std::to_string(c.texture->getPixelsHigh()) + ")"
                               : key.substr(key.find_last_of('/') + 1);
      }
      // The very vertices our backend would hand to SDL.
      out.vertices.resize(c.vertices.size());
      convert_->toSdlVertices(c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                              static_cast<int>(c.indices.size()), out.vertices.data(), rec.drawsStoredBoxes());
      frame.push_back(std::move(out));
    }
    return frame;
  }

  void draw(const RawFrame& frame) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const RawCall& c : frame) {
      if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      if (SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                             c.indices.data(), static_cast<int>(c.indices.size())) != 0)
        std::printf("  %s: refused by the renderer: %s\n", c.what.c_str(), SDL_GetError());
    }
    SDL_RenderFlush(renderer_);
    benchmark::DoNotOptimize(surface_->pixels);
  }

  void saveBMP(const std::string& path) const {
    if (target_) SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface_->pixels, surface_->pitch);
    SDL_SaveBMP(surface_, path.c_str());
  }

  // Draws a frame timing each call; adds the time to `costs` by picture and drawing path.
  struct Cost {
    double ms = 0, quads = 0, pixels = 0;
  };
  void drawTimed(const RawFrame& frame, std::map<std::string, Cost>& costs) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    for (const RawCall& c : frame) {
      const auto t0 = Clock::now();
      if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                         static_cast<int>(c.indices.size()));
      SDL_RenderFlush(renderer_);
      Cost& cost = costs[c.what + (AllUprightRects(c) ? " [rects]" : " [triangles]")];
      cost.ms += Ms(t0, Clock::now());
      cost.quads += static_cast<double>(c.indices.size()) / 6;
      for (size_t i = 0; i + 3 <= c.indices.size(); i += 3)
        cost.pixels += ScreenArea(c.vertices[static_cast<size_t>(c.indices[i])].position,
                                  c.vertices[static_cast<size_t>(c.indices[i + 1])].position,
                                  c.vertices[static_cast<size_t>(c.indices[i + 2])].position);
    }
  }

 private:
  SDL_Texture* upload(pv::Texture2D* t) {
    auto key = std::make_pair(t, t->getVersion());
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    const int w = t->getStoredBox().w, h = t->getStoredBox().h;
    SDL_Texture* tex = nullptr;
    if (w > 0 && h > 0) {
      tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      if (tex) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_UpdateTexture(tex, nullptr, t->getPixels().data(), w * 4);
      }
    }
    textures_[key] = tex;
    return tex;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<pv::SdlRenderBackend> convert_;
  std::map<std::pair<const pv::Texture2D*, uint32_t>, SDL_Texture*> textures_;
};

// Timings of one scene.
struct SceneSamples {
  explicit SceneSamples(const char* n) : name(n) {}
  const char* name;
  std::vector<double> update, draw, both, raw;
  std::vector<RawFrame> captured;
  bool pictured = false;
};

int PayoutBalls(PlayProbe* play) {
  int n = 0;
  for (pv::Node* c : play->getChildren()) {
    const int tag = c->getTag();
    if (tag >= PlayProbe::kPayoutBallTag && tag < PlayProbe::kPayoutBallTag + 1000) ++n;
  }
  return n;
}

void Figure(const std::string& what, double value, const char* unit, const char* target) {
  std::printf("figure: %s: %.1f %s (target %s)\n", what.c_str(), value, unit, target);
}

// The frame as a window's renderer draws it (a GPU's, or Mesa's software OpenGL), against the
// software renderer's picture of the same frame.
struct WindowLook {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<pv::SdlRenderBackend> backend;
  std::string name;
  void open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("look", 0, 0, kW, kH, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return;
    SDL_RenderSetLogicalSize(renderer, kW, kH);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) name = info.name;
    backend = std::make_unique<pv::SdlRenderBackend>(renderer, pv::Size(kW, kH));
  }
  void compare(const pv::SoftwareCanvas& canvas, const std::string& file, const std::string& scene) {
    pv::Director::getInstance()->drawScene(*backend);
    std::vector<uint8_t> a(static_cast<size_t>(kW) * kH * 4), b(a.size());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, a.data(), kW * 4) != 0) return;
    SDL_RenderPresent(renderer);
    canvas.copyPixels(b.data());
    long differ = 0, within1 = 0, within4 = 0;
    int largest = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
      int d = 0;
      for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[i + k]) - int(b[i + k])));
      if (d == 0) continue;
      ++differ;
      within1 += d <= 1;
      within4 += d <= 4;
      largest = std::max(largest, d);
    }
    std::printf(
        "  look, %s: %ld of %d pixels differ between the window's renderer (%s) and the software renderer, "
        "%ld of them by 1, %ld by at most 4; largest difference %d\n",
        scene.c_str(), differ, kW * kH, name.c_str(), within1, within4, largest);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(a.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }
  ~WindowLook() {
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

}  // namespace

int main(int argc, char** argv) {
  int wanted = 300;
  std::string pngDir;
  bool dumpCalls = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--dump") == 0) dumpCalls = true;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0)
      wanted = std::max(10, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--png") == 0)
      pngDir = argv[++i];
  }

  pv::Director* director = pv::Director::getInstance();
  director->reset();
  director->setWinSize(pv::Size(kW, kH));
  director->setAnimationInterval(1.0 / 45);
  pv::FileUtils::getInstance().setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
  auto store = std::make_shared<pv::MemoryStore>();
  pv::KeyValueStore::setInstance(store);
  pv::AudioEngine::setBackend(std::make_unique<pv::RecordingAudioBackend>(false));
  pv::JavaVM::setInstance(nullptr);
  pv::SetLogQuiet(true);
  pv::SeedRandom(1);

  const int mode = 1;
  StoredKeys::writeInt(*store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, 1, mode);
  StoredKeys::writeInt(*store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, 1, mode);
  pv::Scene* scene = PlayProbe::createScene();
  director->runWithScene(scene);
  auto* play = dynamic_cast<PlayProbe*>(scene->getChildren().at(1));
  play->setPlaymode(mode, 0);
  director->mainLoop();
  pv::Node* handle = play->getChildByTag(PlayProbe::TAG_HANDLE_BTN);
  if (!handle) {
    std::fprintf(stderr, "frame_cost: the board laid no handle\n");
    return 1;
  }
  // Full auto, as a player's first touch on the handle turns it on.
  const pv::Vec2 h = handle->getPosition();
  director->getEventDispatcher()->dispatchTouchBegan(0, h.x, h.y);
  director->getEventDispatcher()->dispatchTouchEnded(0, h.x, h.y);

  pv::SoftwareCanvas canvas(kW, kH);
  WindowLook look;
  if (!pngDir.empty() && std::getenv("DISPLAY")) look.open();
  pv::RecordingRenderBackend recorder(pv::Size(kW, kH));
  // The calls as the window's renderer gets them (quads cut to the pictures' stored boxes): the raw
  // loop replays these, and the pixels filled are counted from them.
  pv::RecordingRenderBackend windowRecorder(pv::Size(kW, kH));
  windowRecorder.storedBoxes = true;
  windowRecorder.leaveOutHidden = true;
  // The same recorded calls drawn on two canvases should give the same picture.
  pv::SoftwareCanvas first(kW, kH), second(kW, kH);
  pv::Renderer replay;
  std::vector<uint8_t> firstPixels(kW * kH * 4), secondPixels(kW * kH * 4);
  int compared = 0, differing = 0;
  long worstPixels = 0;
  RawLoop raw;
  // With --png, the pictures as a window's own renderer draws them too, where one starts.
  std::unique_ptr<RawLoop> accelerated;
  if (!pngDir.empty() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) accelerated = std::make_unique<RawLoop>(true);
  if (!canvas.isValid() || !raw.valid()) {
    std::fprintf(stderr, "frame_cost: no software renderer\n");
    return 1;
  }
  SceneSamples reach("long reach"), payout("bonus payout");
  SceneSamples* scenes[] = {&reach, &payout};

  const int maxFrames = 45 * 60 * 20;  // twenty simulated minutes at most
  int frame = 0;
  for (; frame < maxFrames &&
         (reach.update.size() < static_cast<size_t>(wanted) || payout.update.size() < static_cast<size_t>(wanted));
       ++frame) {
    play->SYS_MACHINE_SPEC_ATARI_KAKURITSU = 1;
    play->SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 1;
    // A tap on the reels now and then, for any touch the bonus waits for.
    if (frame % 45 == 0) {
      director->getEventDispatcher()->dispatchTouchBegan(0, 320, 700);
      director->getEventDispatcher()->dispatchTouchEnded(0, 320, 700);
    }
    const auto t0 = Clock::now();
    director->mainLoop();
    const auto t1 = Clock::now();
    director->drawScene(canvas);
    const auto t2 = Clock::now();

    SceneSamples* s = nullptr;
    if (play->BONUS_NOW_FLG == 1) {
      if (PayoutBalls(play) >= kBigPile) s = &payout;
    } else if (play->NOW_KAITEN_FLG == 1 && play->LONG_REEL_FLG == 1 && play->CTR.REEL_RUN_FLG == 1) {
      s = &reach;
    }
    if (!s || s->update.size() >= static_cast<size_t>(wanted)) continue;
    s->update.push_back(Ms(t0, t1));
    // The frames whose update alone passes a tenth of the frame, with the balls then on the field.
    if (Ms(t0, t1) > kFrameMs / 10)
      std::printf("  %s frame %zu: update %.2f ms (%.0f%% of the frame), %d balls on the field\n", s->name,
                  s->update.size(), Ms(t0, t1), 100 * Ms(t0, t1) / kFrameMs, PayoutBalls(play));
    s->draw.push_back(Ms(t1, t2));
    s->both.push_back(Ms(t0, t2));
    if (s->update.size() % kCaptureEvery == 1) {
      director->drawScene(windowRecorder);
      s->captured.push_back(raw.capture(windowRecorder));
      director->drawScene(recorder);
      for (pv::SoftwareCanvas* target : {&first, &second}) {
        target->beginFrame(pv::Color4B(0, 0, 0, 255));
        for (const pv::RecordingRenderBackend::Call& c : recorder.calls)
          replay.addTriangles(c.texture, c.blend, c.vertices.data(), c.vertices.size(), c.indices.data(),
                              c.indices.size());
        replay.flush(*target);
        target->endFrame();
      }
      first.copyPixels(firstPixels.data());
      second.copyPixels(secondPixels.data());
      long diff = 0;
      int bx0 = kW, by0 = kH, bx1 = -1, by1 = -1;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
          if (std::memcmp(&firstPixels[i], &secondPixels[i], 4) == 0) continue;
          ++diff;
          bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
        }
      ++compared;
      if (diff > 0) {
        ++differing;
        worstPixels = std::max(worstPixels, diff);
        std::printf("  %s frame %zu: %ld pixels differ between the two canvases, within %d,%d-%d,%d from the top\n",
                    s->name, s->update.size(), diff, bx0, by0, bx1, by1);
        if (!pngDir.empty()) {
          first.savePNG(pngDir + "/frame_cost_first.png");
          second.savePNG(pngDir + "/frame_cost_second.png");
        }
      }
    }
    if (!pngDir.empty() && !s->pictured && s->update.size() == static_cast<size_t>(wanted / 2)) {
      std::string name = s == &reach ? "reach" : "payout";
      canvas.savePNG(pngDir + "/frame_cost_" + name + ".png");
      if (look.backend) look.compare(canvas, pngDir + "/frame_cost_" + name + "_window.png", name);
      // And as the window's renderer gets it, drawn by SDL.
      director->drawScene(windowRecorder);
      raw.draw(raw.capture(windowRecorder));
      raw.saveBMP(pngDir + "/frame_cost_" + name + "_window.bmp");
      if (accelerated && accelerated->valid()) {
        accelerated->draw(accelerated->capture(windowRecorder));
        accelerated->saveBMP(pngDir + "/frame_cost_" + name + "_window_" + accelerated->rendererName() + ".bmp");
      }
      s->pictured = true;
    }
  }

  // The raw loop, after the game so that neither warms the other's caches mid-frame.
  for (SceneSamples* s : scenes)
    for (int r = 0; r < kReplays; ++r)
      for (const RawFrame& f : s->captured) {
        const auto t0 = Clock::now();
        raw.draw(f);
        s->raw.push_back(Ms(t0, Clock::now()));
      }

  std::printf("%d frames played (%.0f simulated seconds)\n", frame, frame / 45.0);
  std::printf("same calls on two software canvases: %d of %d sampled frames differ (worst %ld pixels)\n", differing,
              compared, worstPixels);
  for (SceneSamples* s : scenes) {
    if (s->update.empty()) {
      std::printf("figure: %s: no frames seen (target seen)\n", s->name);
      continue;
    }
    size_t quads = 0, calls = 0;
    for (const RawFrame& f : s->captured)
      for (const RawCall& c : f) {
        quads += c.indices.size() / 6;
        ++calls;
      }
    const double n = static_cast<double>(std::max<size_t>(1, s->captured.size()));
    std::printf("%s: %zu frames; per frame about %.0f draw calls, %.0f quads\n", s->name, s->update.size(),
                static_cast<double>(calls) / n, static_cast<double>(quads) / n);
    const std::string name = s->name;
    std::vector<double> pixels;
    for (const RawFrame& f : s->captured) pixels.push_back(FramePixels(f));
    std::printf("figure: %s pixels filled a frame (median): %.2f M (target %s)\n", s->name,
                Percentile(pixels, 0.5) / 1e6, s == &reach ? "<= 1.2 M" : "<= 4 M");
    for (auto [what, v, target] : {std::tuple{"update", &s->update, "<= 10%"}, std::tuple{"draw", &s->draw, "-"},
                                   std::tuple{"update + draw", &s->both, "<= 25%"}}) {
      std::printf("  %-14s median %6.2f ms  p99 %6.2f ms\n", what, Percentile(*v, 0.5), Percentile(*v, 0.99));
      Figure(name + " " + what + " median", 100 * Percentile(*v, 0.5) / kFrameMs, "% of frame", target);
      Figure(name + " " + what + " p99", 100 * Percentile(*v, 0.99) / kFrameMs, "% of frame", target);
    }
    const double rawMedian = Percentile(s->raw, 0.5);
    std::printf("  %-14s median %6.2f ms  p99 %6.2f ms\n", "raw geometry", rawMedian, Percentile(s->raw, 0.99));
    std::printf("figure: %s draw / raw SDL_RenderGeometry: %.2fx (target <= 1.2x)\n", s->name,
                rawMedian > 0 ? Percentile(s->draw, 0.5) / rawMedian : 0.0);
    if (dumpCalls && !s->captured.empty()) {
      const RawFrame& f = s->captured[s->captured.size() / 2];
      for (size_t i = 0; i < f.size(); ++i) {
        const RawCall& c = f[i];
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        int amin = 255;
        for (const SDL_Vertex& v : c.vertices) {
          x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
          y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
          amin = std::min<int>(amin, v.color.a);
        }
        std::printf("  #%zu %s q=%zu blend=%d a>=%d box %.0f,%.0f-%.0f,%.0f %s\n", i, c.what.c_str(),
                    c.indices.size() / 6, c.blend, amin, x0, y0, x1, y1, AllUprightRects(c) ? "rects" : "tris");
        // Flat colour quads one by one: where the colour rectangles' pixels go.
        for (size_t q = 0; !c.texture && q + 6 <= c.indices.size(); q += 6) {
          const SDL_Vertex& v = c.vertices[static_cast<size_t>(c.indices[q])];
          float qx0 = 1e9f, qx1 = -1e9f, qy0 = 1e9f, qy1 = -1e9f;
          for (size_t k = 0; k < 6; ++k) {
            const SDL_FPoint& p = c.vertices[static_cast<size_t>(c.indices[q + k])].position;
            qx0 = std::min(qx0, p.x), qx1 = std::max(qx1, p.x), qy0 = std::min(qy0, p.y), qy1 = std::max(qy1, p.y);
          }
          std::printf("      rgba %d,%d,%d,%d box %.0f,%.0f-%.0f,%.0f\n", v.color.r, v.color.g, v.color.b, v.color.a,
                      qx0, qy0, qx1, qy1);
        }
      }
    }
    // Where SDL's time goes, by picture: the first few.
    std::map<std::string, RawLoop::Cost> costs;
    for (const RawFrame& f : s->captured) raw.drawTimed(f, costs);
    std::vector<std::pair<double, std::string>> order;
    double total = 0;
    for (auto& [what, c] : costs) {
      order.push_back({c.ms, what});
      total += c.ms;
    }
    std::sort(order.rbegin(), order.rend());
    std::printf("    SDL's time by picture (share, ms, quads and kilopixels a frame):\n");
    for (size_t i = 0; i < order.size() && i < (dumpCalls ? 60u : 8u); ++i) {
      const RawLoop::Cost& c = costs[order[i].second];
      std::printf("    %5.1f%% %7.2f ms %6.0f quads %7.0f kpx  %s\n", 100 * c.ms / total, c.ms / n, c.quads / n,
                  c.pixels / n / 1000, order[i].second.c_str());
    }
  }
  director->reset();
  return 0;
}
