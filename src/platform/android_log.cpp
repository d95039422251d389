/*
 * Formats a message into a fixed buffer, cutting text beyond 2047 characters, and passes it to the
 * engine log behind a priority letter and tag.
 */
#include "platform/android_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/log.h"

namespace pv {

void AndroidLog(int priority, const char* tag, const char* fmt, ...) {
  // Indexed by priority: 3 gives 'D', and 0 and 1 are padding.
  static const char kLetters[] = "??VDIWEF";
  char letter = priority >= 2 && priority <= 7 ? kLetters[priority] : '?';
  char buf[2048];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  LogLevel level = priority >= kAndroidLogError  ? LogLevel::kError
                   : priority == kAndroidLogWarn ? LogLevel::kWarning
                                                 : LogLevel::kInfo;
  LogLine(level, std::string(1, letter) + "/" + (tag ? tag : "") + ": " + buf);
}

}  // namespace pv
