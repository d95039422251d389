#include "platform/input_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/command_line.h"

namespace pv {
namespace {

bool ParseCoord(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace

bool InputScript::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    error_ = "cannot read script " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

bool InputScript::parse(const std::string& text, const std::string& name) {
  lines_.clear();
  error_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& why) {
      error_ = "script " + name + " line " + std::to_string(number) + ": " + why + ": " + raw;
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
    if (w.size() != 2 + wantArgs) return fail(wantArgs ? "expected X Y" : "unexpected arguments");
    if (wantArgs && (!ParseCoord(w[2], line.pos.x) || !ParseCoord(w[3], line.pos.y))) return fail("bad coordinates");
    lines_.push_back(line);
  }
  return true;
}

std::vector<InputScript::Due> InputScript::due(double from, double to) const {
  struct Hit {
    double time;
    int line;
    Due due;
  };
  std::vector<Hit> hits;
  constexpr double eps = 1e-9;
  for (const Line& l : lines_) {
    if (l.every <= 0) {
      if (l.time > from + eps && l.time <= to + eps) hits.push_back({l.time, l.lineNumber, {l.command, l.pos}});
      continue;
    }
    // Repeats at every, 2*every, ... that fall in (from, to].
    double k = std::floor((from + eps) / l.every) + 1;
    for (double t = k * l.every; t <= to + eps; t += l.every) hits.push_back({t, l.lineNumber, {l.command, l.pos}});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.time != b.time ? a.time < b.time : a.line < b.line;
  });
  std::vector<Due> out;
  for (auto& h : hits) out.push_back(h.due);
  return out;
}

}  // namespace pv
