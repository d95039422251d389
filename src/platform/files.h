#pragma once
// File services: the asset root (read-only game files) and the writable folder (save data, captures).
// Every path is confined to one of the two: names with ".." or absolute paths outside them are refused.
#include <string>

namespace pv {

class FileUtils {
 public:
  static FileUtils& getInstance();

  // Where generated assets live (pictures, sounds, music, fonts); found beside the binary or set by --assets.
  void setAssetRoot(const std::string& dir);
  const std::string& getAssetRoot() const { return assetRoot_; }

  // The writable folder, always ending in '/'.
  void setWritablePath(const std::string& dir);
  const std::string& getWritablePath() const { return writable_; }

  // Resolves a name to a full path: an absolute path inside one of the two roots as it is, a relative
  // name against the asset root, then the writable folder. Empty when refused or when no file exists.
  std::string fullPathForFilename(const std::string& name) const;

  // True when the (confined) file exists.
  bool isFileExist(const std::string& name) const;

  // Removes a file in the writable folder; false when refused or when it did not exist.
  bool removeFile(const std::string& path);

  // True when the path is a plain name or lies inside one of the two roots (no ".." components).
  bool isAllowedPath(const std::string& name) const;

  // Default data folder: $XDG_DATA_HOME/plimvora, else ~/.local/share/plimvora.
  static std::string defaultDataDir();

  // Folder of the running binary (for finding assets beside it).
  static std::string executableDir();

  // The --assets value when given, else the "assets" folder beside the binary.
  static std::string chooseAssetRoot(const std::string& flagValue);

 private:
  std::string assetRoot_;
  std::string writable_;
};

}  // namespace pv
