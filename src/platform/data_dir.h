#pragma once
// The data dir: made at start, checked for writing and locked so a second instance is refused.
#include <string>

namespace pv {

class DataDir {
 public:
  // Exit status the caller returns when the data dir cannot be used.
  static constexpr int kExitStatus = 2;
  // Name of the lock file inside the data dir.
  static constexpr const char* kLockFileName = "plimvora.lock";

  DataDir() = default;
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  ~DataDir();

  // Makes the folder with its parents and takes its lock. 0 on success; otherwise kExitStatus after
  // one error line in the log. Never exits the process.
  int open(const std::string& dir);

  // Releases the lock (also done on destruction).
  void close();

  // The folder, ending in '/'; empty until open succeeds.
  const std::string& path() const { return path_; }

  // The --data-dir value when given, else the default folder.
  static std::string choose(const std::string& flagValue);

 private:
  std::string path_;
  int lockFd_ = -1;
};

}  // namespace pv
