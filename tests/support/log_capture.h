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
  // Index of the first line containing the text at or after `from`, or -1.
  int FirstLine(const std::string& text, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < lines_.size(); ++i)
      if (lines_[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
