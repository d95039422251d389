#include "platform/data_dir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace pv {

DataDir::~DataDir() { close(); }

int DataDir::open(const std::string& dir) {
  close();
  if (dir.empty()) {
    Log("plimvora: no data dir given");
    return kExitStatus;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    Log("plimvora: cannot make data dir %s: %s", dir.c_str(), ec ? ec.message().c_str() : "not a directory");
    return kExitStatus;
  }
  std::string folder = dir;
  if (folder.back() != '/') folder.push_back('/');
  std::string lockPath = folder + kLockFileName;
  // Close-on-exec so a browser started from the game does not keep the lock after we quit; no
  // following, so a planted link never makes its target.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && errno == ELOOP) {
    Log("plimvora: the lock file %s is a link; remove it to play on this data dir", lockPath.c_str());
    return kExitStatus;
  }
  if (fd < 0) {
    Log("plimvora: cannot write in data dir %s: %s", dir.c_str(), std::strerror(errno));
    return kExitStatus;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      Log("plimvora: data dir %s is in use by another running instance", dir.c_str());
    } else {
      Log("plimvora: cannot lock data dir %s: %s", dir.c_str(), std::strerror(err));
    }
    return kExitStatus;
  }
  // A lock is not enough: the store needs to create files beside it.
  if (access(folder.c_str(), W_OK) != 0) {
    Log("plimvora: cannot write in data dir %s: %s", dir.c_str(), std::strerror(errno));
    ::close(fd);
    return kExitStatus;
  }
  lockFd_ = fd;
  path_ = folder;
  return 0;
}

void DataDir::close() {
  if (lockFd_ >= 0) {
    ::close(lockFd_);  // closing drops the flock
    lockFd_ = -1;
  }
  path_.clear();
}

std::string DataDir::choose(const std::string& flagValue) {
  return flagValue.empty() ? FileUtils::defaultDataDir() : flagValue;
}

}  // namespace pv
