/*
 * Resolves file names against the asset root and the writable folder and refuses names that lead
 * elsewhere. The setters store both roots as normalised text with a trailing slash, and the checks
 * rely on that form because they compare plain prefixes.
 */
#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace pv {
namespace {

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// Compares whole path components, so "a..b" passes while "a/../b" is refused even though it would
// stay inside.
bool HasDotDot(const std::string& name) {
  for (const auto& part : fs::path(name)) {
    if (part == "..") return true;
  }
  return false;
}

// The root's trailing slash keeps "/data/ab/x" from matching the root "/data/a/". An unset root
// would be a prefix of every path, hence the test for empty.
bool IsInside(const std::string& path, const std::string& root) {
  return !root.empty() && path.compare(0, root.size(), root) == 0;
}

bool RegularFileExists(const std::string& path) {
  // With an error code the check does not throw; a failure counts as no file.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

void FileUtils::setAssetRoot(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  assetRoot_ = WithSlash(ec ? dir : p.lexically_normal().string());
}

void FileUtils::setWritablePath(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  writable_ = WithSlash(ec ? dir : p.lexically_normal().string());
}

bool FileUtils::isAllowedPath(const std::string& name) const {
  if (name.empty() || HasDotDot(name)) return false;
  if (name[0] != '/') return true;
  return IsInside(name, assetRoot_) || IsInside(name, writable_);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (!isAllowedPath(name)) {
    if (!name.empty()) Log("FileUtils: refused path %s", name.c_str());
    return {};
  }
  if (name[0] == '/') return RegularFileExists(name) ? name : std::string();
  // The asset root is tried first, so an asset hides a writable file of the same name.
  if (!assetRoot_.empty() && RegularFileExists(assetRoot_ + name)) return assetRoot_ + name;
  if (!writable_.empty() && RegularFileExists(writable_ + name)) return writable_ + name;
  return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::removeFile(const std::string& path) {
  std::string full = path;
  // Relative names are taken from the writable folder only, never from the assets. If that folder
  // is unset, IsInside() refuses the removal.
  if (!full.empty() && full[0] != '/') full = writable_ + full;
  if (!isAllowedPath(full) || !IsInside(full, writable_)) {
    Log("FileUtils: refused to remove %s", path.c_str());
    return false;
  }
  std::error_code ec;
  return fs::remove(full, ec);
}

std::string FileUtils::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored and the HOME branch is used instead.
  if (xdg && *xdg == '/') return WithSlash(xdg) + "plimvora";
  const char* home = std::getenv("HOME");
  return WithSlash(home && *home ? home : "/tmp") + ".local/share/plimvora";
}

std::string FileUtils::executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Falls back to the current directory when the link cannot be read.
  if (ec) return "./";
  return WithSlash(exe.parent_path().string());
}

std::string FileUtils::chooseAssetRoot(const std::string& flagValue) {
  return flagValue.empty() ? executableDir() + "assets/" : WithSlash(flagValue);
}

}  // namespace pv
