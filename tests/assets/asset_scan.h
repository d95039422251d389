// Finds the asset names that source code uses and checks them against the asset lists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetcheck {

// One asset name found in source code.
struct AssetUse {
  std::string name;     // the literal as written (may be a %d pattern), or an effect name
  std::string where;    // file:line
  bool effect = false;  // passed to the sound-effect player without an extension
};

// Scans C++ source text for string literals ending in an asset extension and for effect names given to playSe.
std::vector<AssetUse> ScanSource(const std::string& text, const std::string& file);

// Scans every .h and .cpp file under dir.
std::vector<AssetUse> ScanTree(const std::string& dir);

// The names the asset lists promise, with each pattern's expansions.
struct AssetCatalogue {
  std::set<std::string> files;                               // every file name, patterns expanded
  std::map<std::string, std::vector<std::string>> patterns;  // pattern -> its files
  std::map<std::string, std::string> sizes;                  // picture file -> "WxH"
  std::map<std::string, std::string> looks;                  // picture file -> its renderer
  std::map<std::string, std::string> params;                 // picture file -> its "key=value;..." column
  std::set<std::string> withText;                            // pictures whose row carries a text
  bool haveSounds = false;                                   // the sound list was found

  // Adds the rows of the picture and font manifest; false with error on a malformed row.
  bool AddManifest(const std::string& contents, std::string* error);
  // Adds the rows of the sound list (name, kind, ...); names are taken as they stand.
  void AddSounds(const std::string& contents);
};

// Problems with the uses, one line each naming the asset: no row in the lists, or no file under root.
std::vector<std::string> CheckUses(const std::vector<AssetUse>& uses, const AssetCatalogue& catalogue,
                                   const std::string& root);

// Expands a pattern holding one %d or %02d with value.
std::string Expand(const std::string& pattern, int value);

// Width and height of a PNG file; false when it cannot be read as one.
bool PngSize(const std::string& path, int* width, int* height);

// The whole contents of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace assetcheck
