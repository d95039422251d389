/*
 * Collects asset names from C++ text and checks them against a catalogue and the files on disk.
 * ScanTree passes each source file to ScanSource, and the uses it finds go to CheckUses with a
 * catalogue that AddManifest, and AddSounds if there is a sound list, must have filled before. A
 * use keeps the name as written; CheckUses adds the effect extension and turns a pattern into its
 * files.
 */
#include "asset_scan.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetcheck {

namespace {

// Endings are compared with case, which is why .ttf and .TTF both stand here.
const char* kExtensions[] = {".png", ".ogg", ".wav", ".ttf", ".TTF"};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsAssetName(const std::string& s) {
  for (const char* ext : kExtensions) {
    if (EndsWith(s, ext) && s.size() > std::string(ext).size()) return true;
  }
  return false;
}

bool IsSound(const std::string& s) { return EndsWith(s, ".ogg") || EndsWith(s, ".wav"); }

// Keeps empty fields, so column numbers stay right: "a", two tabs and "b" give three fields. The
// result has at least one element even for an empty string, which AddSounds relies on when it
// takes the first.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

}  // namespace

// Formats just the part from "%" to "d" and copies the rest: "pz%d.png" with 2 gives "pz2.png",
// and "%02d" with 3 gives "03". A name without such a part comes back unchanged.
std::string Expand(const std::string& pattern, int value) {
  size_t pos = pattern.find('%');
  size_t end = pattern.find('d', pos);
  if (pos == std::string::npos || end == std::string::npos) return pattern;
  char buf[32];
  std::snprintf(buf, sizeof buf, pattern.substr(pos, end - pos + 1).c_str(), value);
  return pattern.substr(0, pos) + buf + pattern.substr(end + 1);
}

// Goes through the text once. Each branch consumes a whole comment, literal or identifier, so a
// quote inside a comment or a name inside a string is not taken for code.
std::vector<AssetUse> ScanSource(const std::string& text, const std::string& file) {
  std::vector<AssetUse> uses;
  int line = 1;
  size_t i = 0, n = text.size();
  // The last identifier before a literal tells whether it goes to the effect player.
  std::string lastIdent;
  while (i < n) {
    char c = text[i];
    if (c == '\n') {
      // lastIdent is kept across a line break, so the name may stand on the line after "playSe(".
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) {
        if (text[i] == '\n') ++line;
        ++i;
      }
      i += 2;
    } else if (c == '\'') {
      ++i;
      while (i < n && text[i] != '\'') i += text[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '"') {
      std::string lit;
      int startLine = line;
      ++i;
      while (i < n && text[i] != '"') {
        // The character after a backslash is taken as it is, so \" does not end the literal.
        if (text[i] == '\\' && i + 1 < n) {
          lit += text[i + 1];
          i += 2;
        } else {
          if (text[i] == '\n') ++line;
          lit += text[i++];
        }
      }
      ++i;
      std::string where = file + ":" + std::to_string(startLine);
      // Tested before playSe, so playSe("jingle.wav") is recorded as a complete file name and not
      // as an effect.
      if (IsAssetName(lit)) {
        uses.push_back({lit, where, false});
      } else if (lastIdent == "playSe" && !lit.empty()) {
        // A name with a "." is a complete file name; without one the player adds the platform's extension.
        uses.push_back({lit, where, lit.find('.') == std::string::npos});
      }
      // A second literal in the same call must not count as an effect name.
      lastIdent.clear();
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = i;
      while (i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
      lastIdent = text.substr(start, i - start);
    } else {
      // An opening bracket or blanks may stand between playSe and its literal; any other
      // character, such as a comma, breaks the link.
      if (c != '(' && c != ' ' && c != '\t') lastIdent.clear();
      ++i;
    }
  }
  return uses;
}

std::vector<AssetUse> ScanTree(const std::string& dir) {
  std::vector<AssetUse> all;
  namespace fs = std::filesystem;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    std::string ext = it->path().extension().string();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    // Uses are reported with paths relative to dir.
    std::string rel = fs::relative(it->path(), dir).string();
    for (AssetUse& u : ScanSource(ReadFile(it->path().string()), rel)) all.push_back(std::move(u));
  }
  return all;
}

bool AssetCatalogue::AddManifest(const std::string& contents, std::string* error) {
  std::istringstream in(contents);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so the number in an error matches the file.
    ++number;
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \r") == std::string::npos) continue;
    std::vector<std::string> cols = Split(line, '\t');
    if (cols.size() < 4) {
      *error = "manifest line " + std::to_string(number) + " has fewer than 4 columns";
      return false;
    }
    std::string range = cols[2];
    // "lang:1-3" is treated like "1-3".
    if (range.rfind("lang:", 0) == 0) range = range.substr(5);
    std::vector<std::string> expanded;
    // Must come before the search for a dash, which would read "-" as the range 0 to 0.
    if (range == "-") {
      expanded.push_back(cols[0]);
    } else {
      size_t dash = range.find('-');
      if (dash == std::string::npos) {
        *error = "manifest line " + std::to_string(number) + " has a bad range '" + cols[2] + "'";
        return false;
      }
      int a = std::atoi(range.substr(0, dash).c_str()), b = std::atoi(range.substr(dash + 1).c_str());
      // Both ends belong to the range: "pz%d.png" with 1-3 gives pz1.png, pz2.png and pz3.png.
      for (int v = a; v <= b; ++v) expanded.push_back(Expand(cols[0], v));
      patterns[cols[0]] = expanded;
    }
    for (const std::string& f : expanded) {
      files.insert(f);
      // Other kinds, such as fonts, are known by name alone.
      if (cols[1] != "picture") continue;
      sizes[f] = cols[3];
      if (cols.size() > 4) looks[f] = cols[4];
      if (cols.size() > 5) params[f] = cols[5];
      if (cols.size() > 6 && cols[6] != "-" && !cols[6].empty()) withText.insert(f);
    }
  }
  return true;
}

void AssetCatalogue::AddSounds(const std::string& contents) {
  // Set even when the list is empty; from here on CheckUses judges sound names.
  haveSounds = true;
  std::istringstream in(contents);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::string name = Split(line, '\t')[0];
    if (!name.empty()) files.insert(name);
  }
}

std::vector<std::string> CheckUses(const std::vector<AssetUse>& uses, const AssetCatalogue& catalogue,
                                   const std::string& root) {
  std::vector<std::string> problems;
  auto fileMissing = [&](const std::string& f) { return !std::filesystem::exists(root + "/" + f); };
  for (const AssetUse& u : uses) {
    // On this platform an effect name resolves to its .wav file.
    std::string name = u.effect ? u.name + ".wav" : u.name;
    bool sound = IsSound(name);
    // Decided on the name with its extension, since a bare effect name would not be recognised as
    // a sound.
    if (sound && !catalogue.haveSounds) continue;
    std::vector<std::string> targets;
    if (name.find('%') != std::string::npos) {
      // The literal must equal the manifest's pattern exactly; "%d" does not find a row written
      // with "%02d".
      auto it = catalogue.patterns.find(name);
      if (it == catalogue.patterns.end()) {
        problems.push_back(u.where + ": pattern \"" + name + "\" has no row in the asset lists");
        continue;
      }
      targets = it->second;
    } else {
      if (!catalogue.files.count(name)) {
        problems.push_back(u.where + ": \"" + name + "\" has no row in the asset lists");
        continue;
      }
      targets.push_back(name);
    }
    for (const std::string& f : targets) {
      if (fileMissing(f)) problems.push_back(u.where + ": \"" + f + "\" was not generated");
    }
  }
  return problems;
}

bool PngSize(const std::string& path, int* width, int* height) {
  std::ifstream f(path, std::ios::binary);
  // A PNG starts with 8 signature bytes, then the length and type of its header chunk, 4 bytes
  // each. Width follows at byte 16 and height at byte 20, highest byte first: 0, 0, 2, 128 is 640.
  unsigned char h[24];
  if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int k = 0; k < 8; ++k) {
    if (h[k] != sig[k]) return false;
  }
  *width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
  *height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
  return true;
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace assetcheck
