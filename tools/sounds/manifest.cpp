/*
 * Turns the manifest text into rows, passing each line through a chain of checks and collecting
 * messages instead of stopping at the first problem. The first line that is neither blank nor a
 * comment is taken as the header, and a wrong header is reported while the rows below are still
 * checked. Rows that pass are appended even if others fail, so the caller has to look at the
 * result before using them.
 */
#include "manifest.h"

#include <set>
#include <sstream>

namespace sg {
namespace {

// The strict comparison refuses a name that is nothing but the extension, such as ".ogg".
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Empty fields are kept, so two tabs in a row give an empty field and a trailing tab counts as one
// more. Text without a tab comes back as a single field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

}  // namespace

bool ParseManifest(const std::string& text, std::vector<SoundRow>* rows, std::vector<std::string>* errors) {
  std::istringstream in(text);
  std::string line;
  std::set<std::string> names, recipes;
  int number = 0;
  bool header = true;
  // The result depends only on messages added by this call, so errors may already hold some.
  size_t errorsBefore = errors->size();
  while (std::getline(in, line)) {
    ++number;
    // getline removes only the newline; with CRLF text the carriage return would stick to the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = SplitTabs(line);
    std::string where = "line " + std::to_string(number) + ": ";
    if (header) {
      header = false;
      if (f.size() != 5 || f[0] != "name" || f[1] != "kind" || f[2] != "loop" || f[3] != "recipe" || f[4] != "role") {
        errors->push_back(where + "header must be name, kind, loop, recipe, role");
      }
      continue;
    }
    if (f.size() != 5) {
      errors->push_back(where + "expected 5 tab-separated fields, got " + std::to_string(f.size()));
      continue;
    }
    SoundRow row{number, f[0], f[1], f[2], f[3], f[4]};
    bool music = row.kind == "music";
    // The first failing check gives the row its only message, and the order matters: the extension
    // tests rule out an empty name before name[0] is read, and a name is entered in the set only
    // once it is well formed.
    if (row.kind != "effect" && row.kind != "voice" && !music) {
      errors->push_back(where + row.name + ": kind must be effect, voice or music");
    } else if (music && !EndsWith(row.name, ".ogg")) {
      errors->push_back(where + row.name + ": music files are .ogg");
    } else if (!music && !EndsWith(row.name, ".wav")) {
      errors->push_back(where + row.name + ": effects and voices are .wav");
    } else if (music ? (row.loop != "loop" && row.loop != "once") : row.loop != "-") {
      errors->push_back(where + row.name + ": loop must be loop or once for music, - otherwise");
    } else if (row.name.find("..") != std::string::npos || row.name[0] == '/') {
      errors->push_back(where + row.name + ": name must stay under the asset root");
    } else if (!names.insert(row.name).second) {
      errors->push_back(where + row.name + ": listed twice");
    } else if (!recipes.insert(row.recipe).second) {
      // Two files with one recipe would sound alike.
      errors->push_back(where + row.name + ": recipe already used by another row");
    } else {
      rows->push_back(row);
    }
  }
  if (header) errors->push_back("manifest is empty");
  return errors->size() == errorsBefore;
}

}  // namespace sg
