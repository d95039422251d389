// Narrowing a TrueType font: every outline, advance and side bearing is scaled along x, and the
// outlines may be made lower too (the line metrics stay, so the baseline does not move).
#pragma once

#include <string>

namespace assetgen {

// Writes to `to` a copy of the TrueType font `from` whose glyphs are `factor` times as wide (0 < factor <= 4)
// and `yFactor` times as high (0 < yFactor <= 1).
// Hinting instructions are dropped, since they were tuned for the old outlines. Fonts with composite
// glyphs are refused. On failure fills error and returns false.
bool CondenseFont(const std::string& from, const std::string& to, double factor, double yFactor, std::string* error);

}  // namespace assetgen
