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
// Blank lines and lines starting with '#' are ignored.
#include <string>
#include <vector>

#include "platform/vec2.h"

namespace pv {

class InputScript {
 public:
  enum class Command { TOUCH, MOVE, RELEASE, TAP, BACK, BACKGROUND, FOREGROUND };
  struct Line {
    double time = 0;    // first time
    double every = 0;   // repeat period, 0 for once
    Command command = Command::TOUCH;
    Vec2 pos;
    int lineNumber = 0;
  };
  struct Due {
    Command command;
    Vec2 pos;
  };

  // Parses a script text; on failure returns false and sets error() to one line naming the line.
  bool parse(const std::string& text, const std::string& name);
  // Reads and parses a file.
  bool load(const std::string& path);
  const std::string& error() const { return error_; }
  const std::vector<Line>& lines() const { return lines_; }

  // Commands whose time falls in (from, to], in time order (repeating lines included).
  std::vector<Due> due(double from, double to) const;

 private:
  std::vector<Line> lines_;
  std::string error_;
};

}  // namespace pv
