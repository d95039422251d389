#include "platform/log.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace pv {
namespace {

// A buffer grows to this size before it is written without being asked.
constexpr size_t kBufferBytes = 64 * 1024;
// Held lines beyond this are let out at once: something logs a lot without ever starting the log.
constexpr size_t kHeldBytes = 256 * 1024;

struct State {
  std::mutex mutex;
  int fileFd = -1;
  bool quiet = false;
  LogLevel terminalLevel = LogLevel::kInfo;
  std::function<void(const std::string&)> sink;
  bool holding = true;
  size_t heldBytes = 0;
  struct Held {
    LogLevel level;
    std::string line;
    bool quiet;  // standard error was silenced when it was logged
  };
  std::vector<Held> held;
  std::string toTerminal, toFile;
  double gameTime = 0;
  // Made from gameTime when a line goes to the file: most frames log nothing.
  std::string stamp = LogTimeStamp(0);
  bool stampStale = false;
  double lastWrite = 0;  // wall time of the last write-out
};

double WallSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void WriteAll(int fd, std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a full disk or a closed pipe: the log is not worth stopping the game for
    done += static_cast<size_t>(n);
  }
  text.clear();
}

void WriteOutLocked(State& s) {
  if (!s.toTerminal.empty()) WriteAll(STDERR_FILENO, s.toTerminal);
  if (!s.toFile.empty() && s.fileFd >= 0) WriteAll(s.fileFd, s.toFile);
  s.toFile.clear();
  s.lastWrite = WallSeconds();
}

void FlushAtExit() { FlushLog(); }

State& TheState() {
  // Never destroyed: lines logged while other statics are torn down still have somewhere to go.
  static State* state = [] {
    std::atexit(FlushAtExit);
    auto* s = new State();
    s->lastWrite = WallSeconds();
    return s;
  }();
  return *state;
}

// Routes one complete line (ending in a newline) to the terminal and the file.
void EmitLocked(State& s, LogLevel level, const std::string& line, bool quiet) {
  if (!quiet && level >= s.terminalLevel) {
    s.toTerminal += line;
    // Warnings and errors are meant to be seen now, and are rare.
    if (level != LogLevel::kInfo || s.toTerminal.size() >= kBufferBytes) WriteAll(STDERR_FILENO, s.toTerminal);
  }
  if (s.fileFd >= 0) {
    if (s.stampStale) {
      s.stamp = LogTimeStamp(s.gameTime);
      s.stampStale = false;
    }
    s.toFile += s.stamp;
    s.toFile += line;
    if (s.toFile.size() >= kBufferBytes) WriteAll(s.fileFd, s.toFile);
  }
}

void ReleaseLocked(State& s, bool keep) {
  s.holding = false;
  std::vector<State::Held> held;
  held.swap(s.held);
  s.heldBytes = 0;
  if (keep)
    for (const State::Held& h : held) EmitLocked(s, h.level, h.line, h.quiet);
}

void LogV(LogLevel level, const char* fmt, va_list ap) {
  char buf[2048];
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  LogLine(level, std::string(buf, n < 0 ? 0 : (n >= (int)sizeof buf ? sizeof buf - 1 : (size_t)n)));
}

}  // namespace

std::string LogTimeStamp(double gameSeconds) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "[%8.3f] ", gameSeconds);
  return buf;
}

void LogLine(LogLevel level, const std::string& text) {
  std::string line = text;
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  // The program's own messages to the user carry its name.
  if (level == LogLevel::kInfo && line.compare(0, 10, "plimvora: ") == 0) level = LogLevel::kError;
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.holding) {
    s.heldBytes += line.size();
    s.held.push_back({level, line, s.quiet});
    if (s.heldBytes > kHeldBytes) ReleaseLocked(s, true);
  } else {
    EmitLocked(s, level, line, s.quiet);
  }
  if (s.sink) {
    line.pop_back();
    s.sink(line);
  }
}

void Log(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  LogV(LogLevel::kInfo, fmt, ap);
  va_end(ap);
}

void LogWarning(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  LogV(LogLevel::kWarning, fmt, ap);
  va_end(ap);
}

void LogError(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  LogV(LogLevel::kError, fmt, ap);
  va_end(ap);
}

bool SetLogFile(const std::string& path) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  WriteOutLocked(s);
  if (s.fileFd >= 0) ::close(s.fileFd);
  s.fileFd = -1;
  if (path.empty()) return true;
  // Close-on-exec: a browser started for a link must not keep the log open.
  s.fileFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return s.fileFd >= 0;
}

void SetLogSink(std::function<void(const std::string&)> sink) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sink = std::move(sink);
}

void SetLogQuiet(bool quiet) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  WriteOutLocked(s);
  s.quiet = quiet;
}

void SetLogTerminalLevel(LogLevel level) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.terminalLevel = level;
}

void StartLog(bool keepHeld) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.holding) ReleaseLocked(s, keepHeld);
}

void LogFrame(double gameSeconds) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (gameSeconds != s.gameTime) {
    s.gameTime = gameSeconds;
    s.stampStale = true;
  }
  if (s.toTerminal.empty() && s.toFile.empty()) return;
  if (WallSeconds() - s.lastWrite >= 1.0) WriteOutLocked(s);
}

void FlushLog() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  WriteOutLocked(s);
}

}  // namespace pv
