#include "platform/captured_output.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "platform/log.h"

namespace pv {

void RunWithOutputLogged(int fd, const std::string& tag, const std::function<void()>& fn) {
  // Whatever stdio holds for the descriptor belongs before the redirection.
  std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
  // A memory file, not a pipe: a library that writes a lot cannot block on a full pipe.
  int buffer = memfd_create("plimvora-output", MFD_CLOEXEC);
  int saved = buffer >= 0 ? dup(fd) : -1;
  if (buffer < 0 || saved < 0 || dup2(buffer, fd) < 0) {
    if (saved >= 0) close(saved);
    if (buffer >= 0) close(buffer);
    fn();
    return;
  }
  fn();
  std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
  dup2(saved, fd);
  close(saved);
  std::string text;
  char chunk[4096];
  ssize_t n;
  off_t at = 0;
  while ((n = pread(buffer, chunk, sizeof chunk, at)) > 0) {
    text.append(chunk, static_cast<size_t>(n));
    at += n;
  }
  close(buffer);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) Log("%s: %s", tag.c_str(), line.c_str());
}

}  // namespace pv
