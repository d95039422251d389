#pragma once
// Screen capture: the next drawn frame written as a PNG, reported on the main thread.
#include <functional>
#include <string>

namespace pv {
namespace utils {

// Captures the frame drawn at the end of this frame into `fileName` (a name in the writable folder,
// or an allowed absolute path) and calls back at the start of the next frame with success and the
// full path. The picture is drawn by the software renderer, so it works headless too.
void captureScreen(std::function<void(bool ok, const std::string& path)> callback, const std::string& fileName);

}  // namespace utils
}  // namespace pv
