#pragma once
// Collects log lines during a test and keeps standard error quiet.
#include <string>
#include <vector>

#include "platform/log.h"

class LogCapture {
 public:
  LogCapture() {
    pv::SetLogQuiet(true);
    pv::SetLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() {
    pv::SetLogSink({});
    pv::SetLogQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines that contain the text.
  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& l : lines_)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
