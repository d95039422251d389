#pragma once
// Maps the font names the game asks for (system font names and font files) to font faces installed
// from Debian packages. Each name gives a chain: the first face that exists draws the text, the
// others fill in code points it lacks (symbols, CJK).
#include <string>
#include <vector>

namespace pv {

// One face in a file (a collection file holds several faces).
struct FontFace {
  std::string path;
  int index = 0;
  bool operator==(const FontFace& o) const { return path == o.path && index == o.index; }
};

class FontTable {
 public:
  // The names the table knows, in table order.
  static std::vector<std::string> knownNames();
  // The existing faces for a name, primary first; an unknown name logs once and gets the default chain.
  static std::vector<FontFace> resolve(const std::string& name);
  // The face the table intends as primary for a known name, found or not (tests check it exists).
  static FontFace intendedPrimary(const std::string& name);
  // Finds a file of a font package by its base name; empty when it is not installed.
  static std::string findSystemFont(const std::string& baseName);

 private:
  static std::vector<FontFace> resolveUncached(const std::string& name);
};

}  // namespace pv
