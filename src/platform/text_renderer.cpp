/*
 * Turns UTF-8 text into placed runs and then into white pixels with alpha. layout() answers from a
 * cache keyed by its inputs; on a miss layoutUncached() decodes the text, picks a face per code
 * point, wraps, and gives each run its place. render() takes such a layout and opens its faces
 * again through the same font cache, so glyphs come from the fonts they were measured with. Where
 * no font can be opened, sizes are estimated and nothing is drawn.
 */
#include "platform/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"

namespace pv {

TextRenderer& TextRenderer::getInstance() {
  // Never destroyed: labels may be released during process exit.
  static TextRenderer* instance = new TextRenderer();
  return *instance;
}

TextRenderer::~TextRenderer() {
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

bool TextRenderer::ready() {
  // Start-up is tried once and its outcome kept, so a failure is logged a single time and later
  // calls answer false at once.
  if (triedInit_) return ok_;
  triedInit_ = true;
  ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ok_) Log("TextRenderer: cannot start SDL_ttf: %s", TTF_GetError());
  return ok_;
}

TTF_Font* TextRenderer::open(const FontFace& face, int pixelSize) {
  if (!ready()) return nullptr;
  auto key = std::make_tuple(face.path, face.index, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!f) Log("TextRenderer: cannot open %s: %s", face.path.c_str(), TTF_GetError());
  // A failed open is stored as null too, so the same face and size is neither tried nor logged
  // again.
  fonts_[key] = f;
  return f;
}

std::vector<TextRenderer::CodePoint> TextRenderer::decodeUtf8(const std::string& s) {
  std::vector<CodePoint> out;
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; a stray continuation byte gives 0 and counts as
    // broken. E2 82 AC has length 3: the lead leaves 2, then 2 << 6 | 2 is 0x82, and 0x82 << 6 |
    // 0x2C is U+20AC.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only one byte is given up, so a good character right after a cut-off sequence is still
    // decoded.
    if (!ok) {
      out.push_back({0xFFFD, i, i + 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, i + len});
    i += len;
  }
  return out;
}

// Walks the chain in the order layoutUncached() does, so both choose the same face. An empty chain
// gives a default FontFace.
FontFace TextRenderer::faceFor(const std::string& fontName, char32_t codePoint, float size) {
  std::vector<FontFace> faces = FontTable::resolve(fontName);
  int px = std::max(1, static_cast<int>(std::lround(size)));
  for (const FontFace& f : faces) {
    TTF_Font* font = open(f, px);
    if (font && TTF_GlyphIsProvided32(font, codePoint)) return f;
  }
  return faces.empty() ? FontFace{} : faces.front();
}

TextRenderer::Layout TextRenderer::layout(const std::string& utf8, const std::string& fontName, float size,
                                          const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  // Enough for every number a counter shows in a long session; past it the cache starts over.
  constexpr size_t kMaxLayouts = 4096;
  const std::string& root = FileUtils::getInstance().getAssetRoot();
  if (root != layoutRoot_) {
    layouts_.clear();
    layoutRoot_ = root;
  }
  std::string& key = layoutKey_;
  // The name's length goes first and the numbers have a fixed size, so the packed parts cannot run
  // into each other: different inputs never share a key. The text can then go last without a
  // length.
  const size_t fontBytes = fontName.size();
  key.assign(reinterpret_cast<const char*>(&fontBytes), sizeof fontBytes);
  key.append(fontName);
  const float numbers[3] = {size, dimensions.width, dimensions.height};
  const int aligns[2] = {static_cast<int>(h), static_cast<int>(v)};
  key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key.append(reinterpret_cast<const char*>(aligns), sizeof aligns);
  key.append(utf8);
  auto hit = layouts_.find(key);
  if (hit != layouts_.end()) return hit->second;
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  Layout lay = layoutUncached(utf8, fontName, size, dimensions, h, v);
  // The key is copied into the map, because layoutKey_ is a buffer that the next call overwrites.
  layouts_.emplace(key, lay);
  return lay;
}

TextRenderer::Layout TextRenderer::layoutUncached(const std::string& utf8, const std::string& fontName, float size,
                                                  const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Layout lay;
  lay.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
  lay.faces = FontTable::resolve(fontName);
  std::vector<TTF_Font*> fonts;
  for (const FontFace& f : lay.faces) fonts.push_back(open(f, lay.pixelSize));
  TTF_Font* primary = fonts.empty() ? nullptr : fonts.front();

  // Choose a face per code point; a line break and carriage returns take none.
  std::vector<CodePoint> cps = decodeUtf8(utf8);
  // Index 0 is also the answer for a code point that no face has, so the primary font draws its
  // own missing-glyph mark.
  std::vector<int> faceOf(cps.size(), 0);
  std::vector<bool> used(fonts.size(), false);
  for (size_t i = 0; i < cps.size(); ++i) {
    if (cps[i].cp == '\n' || cps[i].cp == '\r') continue;
    int chosen = 0;
    for (size_t k = 0; k < fonts.size(); ++k) {
      if (fonts[k] && TTF_GlyphIsProvided32(fonts[k], cps[i].cp)) {
        chosen = static_cast<int>(k);
        break;
      }
    }
    faceOf[i] = chosen;
    if (!fonts.empty()) used[chosen] = true;
  }

  // Measures a stretch of code points [a, b) as runs of one face each.
  auto measure = [&](size_t a, size_t b, Line* line) {
    // x is the pen position from the line's left edge. A run ends at a carriage return or where
    // the face changes, and is measured as one string so that spacing between its glyphs counts.
    // With a null line only the width is wanted.
    int x = 0;
    size_t i = a;
    while (i < b) {
      if (cps[i].cp == '\r') {
        ++i;
        continue;
      }
      size_t j = i;
      std::string text;
      while (j < b && cps[j].cp != '\r' && faceOf[j] == faceOf[i]) {
        text.append(utf8, cps[j].begin, cps[j].end - cps[j].begin);
        ++j;
      }
      int w = 0, hh = 0;
      TTF_Font* f = fonts.empty() ? nullptr : fonts[faceOf[i]];
      // Without a font each code point counts as 0.6 of the pixel size: 10 of them at 20 pixels
      // are 120 wide.
      if (f)
        TTF_SizeUTF8(f, text.c_str(), &w, &hh);
      else
        w = static_cast<int>((j - i) * lay.pixelSize * 0.6f);
      if (line) line->runs.push_back({faceOf[i], text, x, w});
      x += w;
      i = j;
    }
    return x;
  };

  int wrapWidth = dimensions.width > 0 ? static_cast<int>(std::lround(dimensions.width)) : 0;
  size_t start = 0;
  std::vector<std::pair<size_t, size_t>> spans;
  // i goes one past the last code point so that the end of the text closes a paragraph as a line
  // break does. "a\n" gives the spans [0, 1) and [2, 2), the second an empty line; empty text
  // gives one empty span.
  for (size_t i = 0; i <= cps.size(); ++i) {
    if (i < cps.size() && cps[i].cp != '\n') continue;
    // Break the paragraph [start, i) into lines no wider than the box, at a blank where there is one.
    size_t a = start;
    while (wrapWidth > 0 && a < i && measure(a, i, nullptr) > wrapWidth) {
      // Each line takes at least one code point, even one wider than the box; otherwise the loop
      // would never advance.
      size_t b = a + 1;
      while (b < i && measure(a, b + 1, nullptr) <= wrapWidth) ++b;
      size_t cut = b;
      // Looks back for the last blank that fitted and cuts after it. If "one tw" of "one two"
      // fits, b is 6 and the cut is 4: the lines are "one " and "two". Without a blank the word is
      // split at b.
      for (size_t k = b; k > a + 1; --k)
        if (cps[k - 1].cp == ' ') {
          cut = k;
          break;
        }
      spans.push_back({a, cut});
      a = cut;
      while (a < i && cps[a].cp == ' ') ++a;
    }
    spans.push_back({a, i});
    start = i + 1;
  }

  int ascent = 0, descent = 0;
  for (size_t k = 0; k < fonts.size(); ++k) {
    // The primary face counts even when it draws nothing, which keeps its height as the least a
    // line can have; other faces count only when used. SDL_ttf gives descent as a negative number,
    // hence the sign change.
    if (!used[k] && k != 0) continue;
    if (!fonts[k]) continue;
    ascent = std::max(ascent, TTF_FontAscent(fonts[k]));
    descent = std::max(descent, -TTF_FontDescent(fonts[k]));
  }
  // Estimated metrics replace whatever later faces gave: at 20 pixels the ascent is 18, the
  // descent 6 and the line height 24.
  if (!primary) {
    ascent = static_cast<int>(lay.pixelSize * 0.9f);
    descent = static_cast<int>(lay.pixelSize * 0.3f);
  }
  lay.ascent = ascent;
  lay.lineHeight = std::max(ascent + descent, primary ? TTF_FontLineSkip(primary) : 0);

  int textWidth = 0;
  for (auto [a, b] : spans) {
    Line line;
    line.width = measure(a, b, &line);
    textWidth = std::max(textWidth, line.width);
    lay.lines.push_back(std::move(line));
  }
  int textHeight = utf8.empty() ? 0 : static_cast<int>(lay.lines.size()) * lay.lineHeight;
  if (utf8.empty()) textWidth = 0;
  lay.width = dimensions.width > 0 ? wrapWidth : textWidth;
  lay.height = dimensions.height > 0 ? static_cast<int>(std::lround(dimensions.height)) : textHeight;

  // Two lines of 24 in a box 100 high start at 0, 26 or 52. Text taller than its box gives a
  // negative top for centre and bottom, and render() clips what falls outside.
  int top = v == TextVAlignment::TOP      ? 0
            : v == TextVAlignment::BOTTOM ? lay.height - textHeight
                                          : (lay.height - textHeight) / 2;
  for (size_t n = 0; n < lay.lines.size(); ++n) {
    Line& line = lay.lines[n];
    line.y = top + static_cast<int>(n) * lay.lineHeight;
    int x0 = h == TextHAlignment::LEFT    ? 0
             : h == TextHAlignment::RIGHT ? lay.width - line.width
                                          : (lay.width - line.width) / 2;
    // Runs were measured from the line's own left edge; this moves them to their place in the box.
    for (Run& r : line.runs) r.x += x0;
  }
  return lay;
}

bool TextRenderer::render(const Layout& lay, std::vector<uint8_t>& rgba) {
  ++renders_;
  rgba.assign(static_cast<size_t>(std::max(lay.width, 0)) * std::max(lay.height, 0) * 4, 0);
  // Clear pixels are white as well, so filtering at a glyph's edge blends white with white and
  // leaves no dark fringe.
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
  if (lay.width <= 0 || lay.height <= 0) return false;
  bool drew = false;
  for (const Line& line : lay.lines) {
    for (const Run& run : line.runs) {
      if (run.face < 0 || run.face >= static_cast<int>(lay.faces.size())) continue;
      TTF_Font* f = open(lay.faces[run.face], lay.pixelSize);
      if (!f || run.text.empty()) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (!conv) continue;
      // Puts all faces on one baseline: with a line ascent of 18, a face whose ascent is 14 starts
      // 4 pixels lower.
      int baseY = line.y + (lay.ascent - TTF_FontAscent(f));
      SDL_LockSurface(conv);
      for (int y = 0; y < conv->h; ++y) {
        int ty = baseY + y;
        if (ty < 0 || ty >= lay.height) continue;
        const uint8_t* src = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
        uint8_t* dst = rgba.data() + static_cast<size_t>(ty) * lay.width * 4;
        for (int x = 0; x < conv->w; ++x) {
          int tx = run.x + x;
          if (tx < 0 || tx >= lay.width) continue;
          uint8_t a = src[x * 4 + 3];
          uint8_t& d = dst[tx * 4 + 3];
          // The stronger alpha wins, so the clear part of one run's surface does not wipe out a
          // neighbour it overlaps.
          if (a > d) d = a;
        }
      }
      SDL_UnlockSurface(conv);
      SDL_FreeSurface(conv);
      drew = true;
    }
  }
  return drew;
}

}  // namespace pv
