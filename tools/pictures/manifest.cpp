/*
 * Turns tab-separated manifest text into a flat list of items, one for each output file.
 * LoadManifest reads the whole file into memory and hands it to ParseManifest, which fills a base
 * item with what a row's files share and copies it for every value in the row's range, adding
 * name, text and language. Parsing stops at the first bad row, and items from earlier rows stay in
 * the output list.
 */
#include "manifest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

// Gives at least one piece and keeps empty ones, so column counts stay exact: two tabs in a row
// yield an empty column. sep must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t pos = s.find(sep, start);
    if (pos == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, pos - start));
    start = pos + sep.size();
  }
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \r");
  return s.substr(a, b - a + 1);
}

bool ToInt(const std::string& s, int* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so anything but the terminator here means
  // trailing text, as in "12px".
  if (*end != '\0') return false;
  *out = static_cast<int>(v);
  return true;
}

std::string Substitute(std::string text, int value) {
  char two[16];
  std::snprintf(two, sizeof two, "%02d", value);
  const std::pair<std::string, std::string> subs[] = {{"\\n", "\n"}, {"{nn}", two}, {"{n}", std::to_string(value)}};
  for (const auto& [from, to] : subs) {
    // pos moves past the inserted text, so a replacement is not scanned again for the same marker.
    // With value 7, "{nn}/{n}" becomes "07/7".
    for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
      text.replace(pos, from.size(), to);
    }
  }
  return text;
}

}  // namespace

std::string Item::Param(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

int Item::IntParam(const std::string& key, int fallback) const {
  int v = 0;
  return ToInt(Param(key), &v) ? v : fallback;
}

std::string FormatPattern(const std::string& pattern, int value) {
  size_t pos = pattern.find('%');
  if (pos == std::string::npos) return pattern;
  size_t end = pattern.find('d', pos);
  if (end == std::string::npos) return pattern;
  // Only the part from '%' to the next 'd' is formatted: "card_%02d.png" with 7 is joined from
  // "card_", "07" and ".png".
  std::string spec = pattern.substr(pos, end - pos + 1);
  char buf[32];
  std::snprintf(buf, sizeof buf, spec.c_str(), value);
  return pattern.substr(0, pos) + buf + pattern.substr(end + 1);
}

bool ParseManifest(const std::string& contents, std::vector<Item>* items, std::string* error) {
  std::istringstream in(contents);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    *error = "manifest line " + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (Trim(line).empty() || line[0] == '#') continue;
    std::vector<std::string> cols = Split(line, "\t");
    if (cols.size() != 7) return fail("expected 7 tab-separated columns, found " + std::to_string(cols.size()));
    Item base;
    base.line = number;
    base.kind = cols[1];
    base.look = cols[4];
    if (base.kind != "picture" && base.kind != "font") return fail("unknown kind '" + base.kind + "'");
    if (base.kind == "picture") {
      std::vector<std::string> wh = Split(cols[3], "x");
      if (wh.size() != 2 || !ToInt(wh[0], &base.width) || !ToInt(wh[1], &base.height) || base.width <= 0 ||
          base.height <= 0) {
        return fail("bad size '" + cols[3] + "'");
      }
    }
    if (cols[5] != "-") {
      for (const std::string& pair : Split(cols[5], ";")) {
        size_t eq = pair.find('=');
        if (eq == std::string::npos) return fail("parameter without '=': '" + pair + "'");
        // Splitting at the first '=' lets a value hold further ones. A repeated key keeps its last
        // value.
        base.params[pair.substr(0, eq)] = pair.substr(eq + 1);
      }
    }
    base.lang = base.IntParam("lang", 1);

    std::string range = cols[2];
    // The prefix makes the numbers languages as well: "lang:1-4" gives four files whose value and
    // lang both run from 1 to 4, overriding the row's lang parameter.
    bool byLanguage = range.rfind("lang:", 0) == 0;
    if (byLanguage) range = range.substr(5);
    std::vector<int> values;
    if (range == "-") {
      if (cols[0].find('%') != std::string::npos) return fail("pattern without a range");
      // A row without a range still needs one value, so that the expansion loop below runs once.
      values.push_back(0);
    } else {
      std::vector<std::string> ab = Split(range, "-");
      int a = 0, b = 0;
      if (ab.size() != 2 || !ToInt(ab[0], &a) || !ToInt(ab[1], &b) || b < a) return fail("bad range '" + cols[2] + "'");
      if (cols[0].find('%') == std::string::npos) return fail("range on a name without a pattern");
      for (int v = a; v <= b; ++v) values.push_back(v);
    }
    std::vector<std::string> texts = cols[6] == "-" ? std::vector<std::string>{""} : Split(cols[6], " | ");
    // One text serves all values; otherwise there must be exactly one for each, because the loop
    // below indexes both lists with the same i.
    if (texts.size() != 1 && texts.size() != values.size()) {
      return fail(std::to_string(texts.size()) + " text variants for " + std::to_string(values.size()) + " values");
    }
    for (size_t i = 0; i < values.size(); ++i) {
      Item item = base;
      item.value = values[i];
      item.file = range == "-" ? cols[0] : FormatPattern(cols[0], values[i]);
      item.text = Substitute(texts.size() == 1 ? texts[0] : texts[i], values[i]);
      if (byLanguage) item.lang = values[i];
      items->push_back(std::move(item));
    }
  }
  return true;
}

bool LoadManifest(const std::string& path, std::vector<Item>* items, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ParseManifest(ss.str(), items, error);
}

}  // namespace assetgen
