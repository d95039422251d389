#include "platform/android_log.h"

#include <cstdarg>
#include <cstdio>

#include "platform/log.h"

namespace pv {

void AndroidLog(int priority, const char* tag, const char* fmt, ...) {
  static const char kLetters[] = "??VDIWEF";
  char letter = priority >= 2 && priority <= 7 ? kLetters[priority] : '?';
  char buf[2048];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  Log("%c/%s: %s", letter, tag ? tag : "", buf);
}

}  // namespace pv
