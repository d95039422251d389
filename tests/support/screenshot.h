#pragma once
// Screenshots in the tests: the next frame captured, a copy kept in build/test-output/ for a look, and
// the picture handed back so the test can probe what must be on screen.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/capture_screen.h"
#include "platform/texture2d.h"

namespace shots {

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
  const std::string keep = std::string(PLIMVORA_BINARY_DIR) + "/test-output/" + name;
  std::filesystem::create_directories(std::filesystem::path(keep).parent_path());
  std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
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

}  // namespace shots
