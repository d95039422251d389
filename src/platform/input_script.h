#pragma once
// Timed input for unattended runs, one command a line, in window coordinates (origin bottom left):
//   t=5.0 touch 320 200     finger down
//   t=5.05 move 330 210     finger moves
//   t=5.1 release           finger up where it is
//   t=6 tap 320 700         down, and up one frame later
//   t=7 back                back key (press and release)
//   t=9 background          the application leaves the screen
//   t=10 foreground         and returns
//   every=30 tap 320 700    repeats at 30, 60, 90 ... s (any command)
// '#' starts a comment, on its own line or after a command.
#include <string>
#include <vector>

#include "platform/vec2.h"

namespace pv {

class InputScript {
 public:
  enum class Command { TOUCH, MOVE, RELEASE, TAP, BACK, BACKGROUND, FOREGROUND };
  struct Line {
    double time = 0;   // first time
    double every = 0;  // repeat period, 0 for once
    Command command = Command::TOUCH;
    Vec2 pos;
    int lineNumber = 0;
  };
  struct Due {
    Command command;
    Vec2 pos;
  };

  // A script file larger than this is refused (a real script is a few kilobytes).
  static constexpr size_t kMaxBytes = 1 << 20;

  // Parses a script text; on failure returns false and sets error() to one line naming the line.
  // A repeat period below shortestPeriod (one frame) is refused.
  bool parse(const std::string& text, const std::string& name, double shortestPeriod = 0);
  // Reads and parses a regular file of at most kMaxBytes.
  bool load(const std::string& path, double shortestPeriod = 0);
  const std::string& error() const { return error_; }
  const std::vector<Line>& lines() const { return lines_; }

  // Commands whose time falls in (from, to], in time order (repeating lines included). Calls that
  // follow on from each other (from = the last to) cost only what falls due.
  std::vector<Due> due(double from, double to);

 private:
  struct Pending {
    double time;
    double repeat;  // the multiple of the period this time is (repeating lines)
    size_t line;    // index in lines_
  };
  void restart(double from);

  std::vector<Line> lines_;
  std::string error_;
  // The next time of every line still to come, as a min-heap, valid for calls from cursor_ on.
  std::vector<Pending> queue_;
  double cursor_ = 0;
  bool primed_ = false;
};

}  // namespace pv
