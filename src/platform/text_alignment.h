#pragma once
// How label lines sit in their box: horizontally per line, vertically for the whole block.
namespace pv {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace pv
