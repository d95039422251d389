#pragma once
// The device log with a tag and a priority, written into the engine log as "D/Tag: text".
namespace pv {

// Priorities with the device log's values.
enum AndroidLogPriority {
  kAndroidLogVerbose = 2,
  kAndroidLogDebug = 3,
  kAndroidLogInfo = 4,
  kAndroidLogWarn = 5,
  kAndroidLogError = 6,
};

// Writes one printf-style line under the tag.
void AndroidLog(int priority, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

}  // namespace pv
