/*
 * Turns script text into checked lines and hands out the commands that fall due between two
 * moments. load() reads the file and passes its text to parse(), which stops at the first bad
 * line. due() works on a heap with one pending time per line and pushes a repeating line back with
 * its next time after each run. parse() empties that heap and clears primed_, so the next due()
 * builds it again from its own start.
 */
#include "platform/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/command_line.h"

namespace pv {
namespace {

// Heap order: the earliest time on top, and of equal times the earlier line.
struct Later {
  explicit Later(const std::vector<InputScript::Line>& lines) : lines(lines) {}
  template <typename P>
  bool operator()(const P& a, const P& b) const {
    // The standard heap functions keep the largest element on top, so comparing by "later than"
    // brings the earliest time there.
    if (a.time != b.time) return a.time > b.time;
    return lines[a.line].lineNumber > lines[b.line].lineNumber;
  }
  const std::vector<InputScript::Line>& lines;
};

bool ParseCoord(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12px" leaves end short of the text's
  // end and is refused; "inf" and "nan" do parse, and fail the finite test instead.
  if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace

bool InputScript::load(const std::string& path, double shortestPeriod) {
  error_.clear();
  // Non-blocking, so a FIFO or a device cannot hang the start; only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = "cannot read script " + CommandLine::printable(path) + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  std::string text;
  // Asks the open descriptor, not the path, so the answer holds for the very file that is read
  // below.
  bool ok = fstat(fd, &st) == 0;
  if (!ok || !S_ISREG(st.st_mode)) {
    error_ = "script " + CommandLine::printable(path) + " is not a regular file";
  } else if (static_cast<uint64_t>(st.st_size) > kMaxBytes) {
    error_ = "script " + CommandLine::printable(path) + " is larger than " + std::to_string(kMaxBytes / 1024) + " kB";
  } else {
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error_ = "cannot read script " + CommandLine::printable(path) + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      text.append(buf, static_cast<size_t>(n));
      // The file may grow after fstat, so the total is checked again after each read; the text
      // passes the limit by at most one buffer.
      if (text.size() > kMaxBytes) {
        error_ =
            "script " + CommandLine::printable(path) + " is larger than " + std::to_string(kMaxBytes / 1024) + " kB";
        break;
      }
    }
  }
  ::close(fd);
  if (!error_.empty()) return false;
  return parse(text, path, shortestPeriod);
}

bool InputScript::parse(const std::string& text, const std::string& name, double shortestPeriod) {
  lines_.clear();
  error_.clear();
  queue_.clear();
  primed_ = false;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string code = raw.substr(0, raw.find('#'));
    std::istringstream words(code);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    // Returns false in every case, so a check can set the message and leave parse() in one
    // statement. Lines accepted before the bad one stay in lines_.
    auto fail = [&](const std::string& why) {
      error_ = "script " + CommandLine::printable(name) + " line " + std::to_string(number) + ": " +
               CommandLine::printable(why) + ": " + CommandLine::printable(raw);
      return false;
    };
    Line line;
    line.lineNumber = number;
    const std::string& when = w[0];
    double value = 0;
    if (when.compare(0, 2, "t=") == 0) {
      if (!CommandLine::parseSeconds(when.substr(2), value)) return fail("bad time");
      line.time = value;
    } else if (when.compare(0, 6, "every=") == 0) {
      if (!CommandLine::parseSeconds(when.substr(6), value) || value <= 0) return fail("bad period");
      // The slack lets a period of exactly one frame through when rounding puts it a hair below.
      if (value < shortestPeriod - 1e-12) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "%.4g", shortestPeriod);
        return fail(std::string("period below one frame (") + frame + " s)");
      }
      line.every = value;
      line.time = value;
    } else {
      return fail("expected t=SECONDS or every=SECONDS");
    }
    if (w.size() < 2) return fail("missing command");
    const std::string& cmd = w[1];
    size_t wantArgs = 0;
    if (cmd == "touch") {
      line.command = Command::TOUCH, wantArgs = 2;
    } else if (cmd == "move") {
      line.command = Command::MOVE, wantArgs = 2;
    } else if (cmd == "tap") {
      line.command = Command::TAP, wantArgs = 2;
    } else if (cmd == "release") {
      line.command = Command::RELEASE;
    } else if (cmd == "back") {
      line.command = Command::BACK;
    } else if (cmd == "background") {
      line.command = Command::BACKGROUND;
    } else if (cmd == "foreground") {
      line.command = Command::FOREGROUND;
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    // The time and the command count as two words, so a touch needs exactly four.
    if (w.size() != 2 + wantArgs) return fail(wantArgs ? "expected X Y" : "unexpected arguments");
    if (wantArgs && (!ParseCoord(w[2], line.pos.x) || !ParseCoord(w[3], line.pos.y))) return fail("bad coordinates");
    lines_.push_back(line);
  }
  return true;
}

namespace {
// Widens both ends of a window alike, so a time on the border of two adjoining calls goes to the
// first and is not repeated: 1.0000000005 is due by 1, and not after 1.
constexpr double kEps = 1e-9;
}  // namespace

void InputScript::restart(double from) {
  queue_.clear();
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.every <= 0) {
      if (l.time > from + kEps) queue_.push_back({l.time, 0, i});
      continue;
    }
    // The first of every, 2*every, ... after from.
    double k = std::floor((from + kEps) / l.every) + 1;
    // With a period of 30 and from = 60, k is floor(2) + 1 = 3 and 90 is queued; 60 itself belongs
    // to the window that ended there.
    queue_.push_back({k * l.every, k, i});
  }
  std::make_heap(queue_.begin(), queue_.end(), Later(lines_));
  cursor_ = from;
  primed_ = true;
}

std::vector<InputScript::Due> InputScript::due(double from, double to) {
  // A start that does not match the last end, earlier or later, rebuilds the queue; after a jump
  // ahead, the times in between are passed over.
  if (!primed_ || std::fabs(from - cursor_) > kEps) restart(from);
  std::vector<Due> out;
  const Later later(lines_);
  // A repeating line pushed back below can come up again in this same loop: every=1 over (0, 3]
  // gives three commands.
  while (!queue_.empty() && queue_.front().time <= to + kEps) {
    std::pop_heap(queue_.begin(), queue_.end(), later);
    // pop_heap has moved the earliest entry to the back, where it can be copied and removed.
    Pending p = queue_.back();
    queue_.pop_back();
    const Line& l = lines_[p.line];
    out.push_back({l.command, l.pos});
    if (l.every > 0) {
      p.repeat += 1;
      // Multiplied out from the count; adding the period each time would let rounding errors pile
      // up over a long run.
      p.time = p.repeat * l.every;
      queue_.push_back(p);
      std::push_heap(queue_.begin(), queue_.end(), later);
    }
  }
  cursor_ = to;
  return out;
}

}  // namespace pv
