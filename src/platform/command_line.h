#pragma once
// The harness flags and the flags a game adds, parsed from argv. Flags take "--name value" or
// "--name=value". Any unknown flag or malformed value is one error line; nothing runs then.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pv {

class CommandLine {
 public:
  // Checks a flag's value; false makes it an error.
  using Validator = std::function<bool(const std::string&)>;

  // Registers the built-in harness flags.
  CommandLine();

  // Registers a flag (name without the dashes). A flag that takes no value is a switch.
  void addFlag(const std::string& name, bool takesValue, const std::string& help, Validator validator = {});
  // Parses argv; on failure returns false and sets error() to one line naming the flag.
  bool parse(int argc, char** argv);
  const std::string& error() const { return error_; }

  // Whether the flag was given.
  bool has(const std::string& name) const;
  // The flag's last value (empty when absent or a switch).
  std::string value(const std::string& name) const;
  // Every value of a repeatable flag, in order.
  std::vector<std::string> values(const std::string& name) const;
  // One line per flag.
  std::string helpText(const std::string& program) const;

  // Parses "WxH" into two ints; false when malformed.
  static bool parseSize(const std::string& text, int& w, int& h);
  // Parses a non-negative decimal number of seconds; false when malformed.
  static bool parseSeconds(const std::string& text, double& seconds);
  // Parses an unsigned integer; false when malformed.
  static bool parseUnsigned(const std::string& text, uint64_t& n);
  // The text with its control bytes written as \xNN, so that an error stays one readable line.
  static std::string printable(const std::string& text);

 private:
  struct Flag {
    bool takesValue;
    std::string help;
    Validator validator;
  };
  std::vector<std::string> order_;
  std::map<std::string, Flag> flags_;
  std::map<std::string, std::vector<std::string>> given_;
  std::string error_;
};

}  // namespace pv
