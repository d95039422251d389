// Reads the sound manifest: one row per file the game plays.
#pragma once

#include <string>
#include <vector>

namespace sg {

// One row of the manifest.
struct SoundRow {
  int line = 0;        // line in the manifest, for messages
  std::string name;    // file name under the asset root
  std::string kind;    // effect, voice or music
  std::string loop;    // loop or once for music, - otherwise
  std::string recipe;  // how to synthesize it
  std::string role;    // where the game plays it
};

// Parses the manifest text (header line first); false with every problem found in errors.
bool ParseManifest(const std::string& text, std::vector<SoundRow>* rows, std::vector<std::string>* errors);

}  // namespace sg
