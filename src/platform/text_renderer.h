#pragma once
// Lays out and rasterises UTF-8 text with SDL_ttf: lines split on '\n' (and wrapped at a box width
// when one is given), each code point drawn by the first face of the font's chain that has it.
// Measuring opens fonts but draws nothing, so headless runs get sizes without rasterising.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/font_table.h"
#include "platform/size.h"
#include "platform/text_alignment.h"

typedef struct _TTF_Font TTF_Font;

namespace pv {

class TextRenderer {
 public:
  // A stretch of one line drawn with one face.
  struct Run {
    int face;  // index into Layout::faces
    std::string text;
    int x = 0;
    int width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
    int y = 0;  // top of the line, from the top of the box
  };
  // The placed text: the box in pixels and every run.
  struct Layout {
    int width = 0, height = 0;
    int lineHeight = 0;
    int ascent = 0;
    int pixelSize = 0;
    std::vector<FontFace> faces;
    std::vector<Line> lines;
  };

  static TextRenderer& getInstance();
  ~TextRenderer();

  // Places the text in a box: the dimensions when given (a zero side follows the text), else the text's own size.
  // The same text, font and box give the layout made the first time (counters show the same numbers again and again).
  Layout layout(const std::string& utf8, const std::string& fontName, float size, const Size& dimensions,
                TextHAlignment h, TextVAlignment v);
  // Draws a layout as white glyphs with alpha (RGBA, first row at the top, width * height * 4 bytes).
  bool render(const Layout& layout, std::vector<uint8_t>& rgba);
  // The face of a font's chain that draws a code point (the primary one when none has it).
  FontFace faceFor(const std::string& fontName, char32_t codePoint, float size);
  // Number of render() calls so far (tests check labels are not redrawn every frame).
  uint64_t renderCount() const { return renders_; }

  // Decodes UTF-8; a broken byte becomes U+FFFD. Each entry gives the code point and its byte range.
  struct CodePoint {
    char32_t cp;
    size_t begin, end;
  };
  static std::vector<CodePoint> decodeUtf8(const std::string& s);

 private:
  TextRenderer() = default;
  TTF_Font* open(const FontFace& face, int pixelSize);
  Layout layoutUncached(const std::string& utf8, const std::string& fontName, float size, const Size& dimensions,
                        TextHAlignment h, TextVAlignment v);
  bool ready();

  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  // Layouts by their text and every other input packed into one string; the fonts behind a name
  // change only with the asset root, so a new root starts the cache over.
  std::unordered_map<std::string, Layout> layouts_;
  std::string layoutKey_;
  std::string layoutRoot_;
  bool triedInit_ = false;
  bool ok_ = false;
  uint64_t renders_ = 0;
};

}  // namespace pv
