#pragma once
// Screenshots in the tests: the running scene drawn (or the next frame captured), a copy kept in
// build/test-output/ for a look, and the picture handed back so the test can probe what must be on
// screen.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/capture_screen.h"
#include "platform/director.h"
#include "platform/software_canvas.h"
#include "platform/texture2d.h"

namespace shots {

// Where a picture named `name` is kept; its folder is made.
inline std::string KeptPath(const std::string& name) {
  const std::string keep = std::string(PLIMVORA_BINARY_DIR) + "/test-output/" + name;
  std::filesystem::create_directories(std::filesystem::path(keep).parent_path());
  return keep;
}

// Keeps a drawn picture as test-output/<name>; false when it could not be written.
inline bool Keep(const pv::SoftwareCanvas& canvas, const std::string& name) { return canvas.savePNG(KeptPath(name)); }

// The running scene drawn on a canvas of the window's size, kept as test-output/<name> when named;
// null when no canvas could be made or the copy not written.
inline std::unique_ptr<pv::SoftwareCanvas> DrawAndKeep(const std::string& name = "") {
  pv::Director* d = pv::Director::getInstance();
  const pv::Size win = d->getWinSize();
  auto canvas = std::make_unique<pv::SoftwareCanvas>(static_cast<int>(win.width), static_cast<int>(win.height));
  if (!canvas->isValid()) return nullptr;
  d->drawScene(*canvas);
  if (!name.empty() && !Keep(*canvas, name)) return nullptr;
  return canvas;
}

// Captures the frame that `drawFrames` draws under `name` and keeps a copy as test-output/<name>;
// null when the capture failed.
inline pv::Texture2D* CaptureAndKeep(const std::string& name, const std::function<void()>& drawFrames) {
  bool ok = false;
  std::string path;
  pv::utils::captureScreen(
      [&](bool success, const std::string& p) {
        ok = success;
        path = p;
      },
      name);
  drawFrames();
  if (!ok) return nullptr;
  std::filesystem::copy_file(path, KeptPath(name), std::filesystem::copy_options::overwrite_existing);
  return pv::Texture2D::createWithFile(path);
}

struct Rgb {
  int r, g, b;
};

// The colour at x and a row counted from the bottom, as layer coordinates count.
inline Rgb At(pv::Texture2D* t, int x, int yFromBottom) {
  const uint32_t p = t->pixelRGBA(x, t->getPixelsHigh() - 1 - yFromBottom);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}
inline Rgb At(const pv::SoftwareCanvas& c, int x, int yFromBottom) {
  const pv::Color4B p = c.pixelAt(x, yFromBottom);
  return {p.r, p.g, p.b};
}

inline int Brightness(const Rgb& c) { return c.r + c.g + c.b; }
// How far from grey: 0 for black, white and greys.
inline int Colourfulness(const Rgb& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// A box of the window in layer coordinates: x0 to x1 from the left, y0 to y1 from the bottom.
struct Box {
  int x0, y0, x1, y1;
};

// Share of a box's pixels (sampled every `step`) that satisfy `pred`.
template <typename Picture, typename Pred>
double Share(const Picture& picture, const Box& b, Pred pred, int step = 4) {
  int hit = 0, all = 0;
  for (int y = b.y0; y < b.y1; y += step)
    for (int x = b.x0; x < b.x1; x += step) {
      if (pred(At(picture, x, y))) ++hit;
      ++all;
    }
  return all ? static_cast<double>(hit) / all : 0.0;
}

}  // namespace shots
