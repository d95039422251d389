#include "platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace pv {
namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
bool g_quiet = false;
std::function<void(const std::string&)> g_sink;
}  // namespace

void Log(const char* fmt, ...) {
  char buf[2048];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string line(buf, n < 0 ? 0 : (n >= (int)sizeof buf ? sizeof buf - 1 : (size_t)n));
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_quiet) fputs(line.c_str(), stderr);
  if (g_file) {
    fputs(line.c_str(), g_file);
    fflush(g_file);
  }
  if (g_sink) {
    line.pop_back();
    g_sink(line);
  }
}

bool SetLogFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_file) fclose(g_file);
  g_file = nullptr;
  if (path.empty()) return true;
  g_file = fopen(path.c_str(), "a");
  return g_file != nullptr;
}

void SetLogSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_sink = std::move(sink);
}

void SetLogQuiet(bool quiet) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_quiet = quiet;
}

}  // namespace pv
