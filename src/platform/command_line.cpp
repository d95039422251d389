/*
 * Keeps a table of known flags and matches argv against it. Flags must be added before parse(),
 * which stops at the first argument that does not fit and leaves one error line. Accepted values
 * are stored as text under the flag's name, so the lookups return strings, and the static parsers
 * serve here only to check them.
 */
#include "platform/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace pv {

CommandLine::CommandLine() {
  addFlag("headless", false, "run without a window on a virtual clock, as fast as possible");
  addFlag("seconds", true, "S: end the run after S seconds of game time (exit 0)", [](const std::string& v) {
    double s;
    return parseSeconds(v, s);
  });
  addFlag("frames", true, "N: end the run after N frames (exit 0)", [](const std::string& v) {
    uint64_t n;
    return parseUnsigned(v, n);
  });
  // Splits at the first colon, so the file name may itself contain colons but may not be empty:
  // "2.5:a.png" splits at index 3 into 2.5 seconds and a.png.
  addFlag("screenshot-at", true, "S:FILE: write the screen at S seconds to FILE as PNG (repeatable)",
          [](const std::string& v) {
            size_t c = v.find(':');
            double s;
            return c != std::string::npos && c + 1 < v.size() && parseSeconds(v.substr(0, c), s);
          });
  addFlag("script", true, "FILE: timed input (touch, move, release, tap, back, background, foreground)");
  addFlag("data-dir", true, "DIR: folder of the save data (created when missing)",
          [](const std::string& v) { return !v.empty(); });
  addFlag("size", true, "WxH: window size the game lays out from (width >= 320, portrait, H/W >= 4/3)",
          [](const std::string& v) {
            int w, h;
            return parseSize(v, w, h);
          });
  addFlag("seed", true, "N: seed of the random sources, for repeatable runs", [](const std::string& v) {
    uint64_t n;
    return parseUnsigned(v, n);
  });
  addFlag("end-at-log", true, "TEXT: end the run (exit 0) after the frame that logs a line containing TEXT",
          [](const std::string& v) { return !v.empty(); });
  // Zero passes parseSeconds but is refused here, as the value is an interval.
  addFlag("rss-every", true, "S: log the resident memory every S seconds of game time", [](const std::string& v) {
    double s;
    return parseSeconds(v, s) && s > 0;
  });
  addFlag("log", true, "FILE: append the whole engine log to FILE, each line starting with its game time",
          [](const std::string& v) { return !v.empty(); });
  addFlag("verbose", false, "in a window, show the whole engine log on standard error, not only warnings");
  addFlag("fullscreen", false, "start in desktop fullscreen (F11 or Alt+Enter toggles)");
  addFlag("assets", true, "DIR: asset root (default: assets beside the binary)",
          [](const std::string& v) { return !v.empty(); });
  addFlag("help", false, "print this help and exit");
  addFlag("version", false, "print the version and exit");
}

void CommandLine::addFlag(const std::string& name, bool takesValue, const std::string& help, Validator validator) {
  // Adding a known name again replaces its definition but keeps its place in the help.
  if (!flags_.count(name)) order_.push_back(name);
  flags_[name] = Flag{takesValue, help, std::move(validator)};
}

bool CommandLine::parse(int argc, char** argv) {
  // Clearing first means a second parse starts afresh. After a failure, given_ still holds the
  // flags read before the bad one.
  given_.clear();
  error_.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // The length test also refuses a bare "--", which has no name.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      error_ = "unexpected argument '" + printable(arg) + "' (see --help)";
      return false;
    }
    std::string name = arg.substr(2), value;
    bool inlineValue = false;
    // Only the first '=' separates, so "--data-dir=a=b" gives the value "a=b". "--name=" counts as
    // an inline empty value, not a missing one.
    size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    auto it = flags_.find(name);
    if (it == flags_.end()) {
      error_ = "unknown flag --" + printable(name) + " (see --help)";
      return false;
    }
    const Flag& f = it->second;
    if (f.takesValue) {
      if (!inlineValue) {
        if (i + 1 >= argc) {
          error_ = "--" + name + " needs a value";
          return false;
        }
        // Takes the next argument whatever it looks like, even one that begins with "--", and
        // moves i past it.
        value = argv[++i];
      }
      // A flag without a validator, such as script, accepts any text, including an empty one.
      if (f.validator && !f.validator(value)) {
        error_ = "bad value for --" + name + ": '" + printable(value) + "'";
        return false;
      }
    } else if (inlineValue) {
      error_ = "--" + name + " takes no value";
      return false;
    }
    // A switch stores an empty string, which is how has() sees it. Repeated flags append, so
    // value() can return the last and values() the whole list.
    given_[name].push_back(value);
  }
  return true;
}

bool CommandLine::has(const std::string& name) const { return given_.count(name) > 0; }

std::string CommandLine::value(const std::string& name) const {
  auto it = given_.find(name);
  return it == given_.end() || it->second.empty() ? std::string() : it->second.back();
}

std::vector<std::string> CommandLine::values(const std::string& name) const {
  auto it = given_.find(name);
  return it == given_.end() ? std::vector<std::string>() : it->second;
}

std::string CommandLine::helpText(const std::string& program) const {
  std::ostringstream out;
  out << "usage: " << program << " [flags]\n";
  for (const auto& name : order_) {
    const Flag& f = flags_.at(name);
    std::string left = "  --" + name + (f.takesValue ? " VALUE" : "");
    out << left;
    // Pads the left column to 26 characters: "  --seed VALUE" is 14 long and gets 12 spaces. A
    // longer one gets no padding, just the single space written next.
    for (size_t i = left.size(); i < 26; ++i) out << ' ';
    out << ' ' << f.help << '\n';
  }
  return out.str();
}

bool CommandLine::parseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  // Both sides of the 'x' need at least one character. A second 'x' lands in the height text and
  // fails there as a non-digit.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  uint64_t a, b;
  if (!parseUnsigned(text.substr(0, x), a) || !parseUnsigned(text.substr(x + 1), b)) return false;
  // The limit also keeps both numbers well inside int for the casts below. w and h are written
  // only on success.
  if (a == 0 || b == 0 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool CommandLine::parseSeconds(const std::string& text, double& seconds) {
  if (text.empty()) return false;
  // Allowing just digits and dots shuts out forms strtod would accept: signs, exponents, hex,
  // "inf", "nan" and leading spaces.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.') return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  // "1.2.3" passes the character check, but strtod stops at the second dot, so end falls short of
  // the text's end and it is refused. A lone "." fails the same way.
  if (errno || end != text.c_str() + text.size() || v < 0 || v > 1e9) return false;
  seconds = v;
  return true;
}

bool CommandLine::parseUnsigned(const std::string& text, uint64_t& n) {
  // Nineteen digits reach at most 9999999999999999999, which fits in 64 bits, so the loop cannot
  // overflow. Leading zeros count towards the limit.
  if (text.empty() || text.size() > 19) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  n = v;
  return true;
}

std::string CommandLine::printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays intact; a newline becomes \x0a.
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

}  // namespace pv
