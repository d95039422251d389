// Reading the asset manifest and expanding its patterns into one item per file.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One file to produce, with everything its renderer needs.
struct Item {
  std::string file;  // file name under the asset root
  std::string kind;  // "picture" or "font"
  std::string look;  // renderer name
  int width = 0;     // design size, also the pixel size
  int height = 0;
  int value = 0;                              // the pattern's value (0 for a single file)
  int lang = 1;                               // language of the text (1 ja, 2 en, 3 zh-Hant, 4 zh-Hans)
  std::string text;                           // text for this file, "\n" already turned into newlines
  std::map<std::string, std::string> params;  // the row's key=value pairs
  int line = 0;                               // manifest line, for messages

  // Parameter as text, or fallback when absent.
  std::string Param(const std::string& key, const std::string& fallback = "") const;
  // Parameter as an int, or fallback when absent or not a number.
  int IntParam(const std::string& key, int fallback = 0) const;
};

// Reads the manifest at path and expands every row; on a malformed row fills error and returns false.
bool LoadManifest(const std::string& path, std::vector<Item>* items, std::string* error);

// Expands manifest text (the file's contents) the same way; used by LoadManifest.
bool ParseManifest(const std::string& contents, std::vector<Item>* items, std::string* error);

// Formats a pattern holding one %d or %02d with value; a name without one is returned unchanged.
std::string FormatPattern(const std::string& pattern, int value);

}  // namespace assetgen
