/*
 * Queues a task that redraws the running scene into a window-sized software canvas and saves it as
 * a PNG. A name that fails the path checks draws nothing.
 */
#include "platform/capture_screen.h"

#include <cmath>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/software_canvas.h"

namespace pv {
namespace utils {

void captureScreen(std::function<void(bool ok, const std::string& path)> callback, const std::string& fileName) {
  Director* d = Director::getInstance();
  // The main-thread queue runs first thing next frame, when the scene still is what was just drawn.
  d->getScheduler()->runOnMainThread([callback = std::move(callback), fileName] {
    FileUtils& files = FileUtils::getInstance();
    std::string path = !fileName.empty() && fileName[0] == '/' ? fileName : files.getWritablePath() + fileName;
    bool ok = false;
    const std::string& root = files.getWritablePath();
    // The rfind at position 0 is a prefix test: the path must start with the writable folder. An
    // empty folder is refused separately because every path starts with an empty string.
    if (fileName.empty() || root.empty() || path.rfind(root, 0) != 0 || !files.isAllowedPath(path)) {
      Log("utils::captureScreen: refused file name %s", fileName.c_str());
    } else {
      Director* dir = Director::getInstance();
      Size win = dir->getWinSize();
      SoftwareCanvas canvas(static_cast<int>(std::lround(win.width)), static_cast<int>(std::lround(win.height)));
      if (canvas.isValid()) {
        dir->drawScene(canvas);
        ok = canvas.savePNG(path);
      }
      Log("utils::captureScreen: %s %s", ok ? "wrote" : "could not write", path.c_str());
    }
    // Runs after a refusal or a failed write too, with ok still false.
    if (callback) callback(ok, path);
  });
}

}  // namespace utils
}  // namespace pv
