#pragma once
// A text label. Its content size is the text's box, measured when the font changes and, after a text
// change, when next asked for; the text is drawn into a texture at the next draw after such a change
// and never otherwise. Lines split on '\n' and are aligned one by one (centred unless told otherwise);
// the anchor is the centre.
#include <string>

#include "platform/blend_func.h"
#include "platform/node.h"
#include "platform/text_alignment.h"
#include "platform/text_renderer.h"

namespace pv {

class Texture2D;

class Label : public Node {
 public:
  // A label in a system font name of the font table ("ArialRoundedMTBold", "AppleGothic", "Helvetica").
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::CENTER,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // A label in a font file of the assets (e.g. "fonts/7barPBd.TTF").
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::CENTER,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  ~Label() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Text colour with alpha; the node colour and opacity tint it further. No redraw needed.
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }

  void setSystemFontName(const std::string& fontName);
  const std::string& getSystemFontName() const { return font_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  void setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
  void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  // A fixed box (a zero side follows the text); a box width wraps longer lines.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  int getStringNumLines() const;

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

  // How many times this label has drawn its text into its texture.
  int getRenderCount() const { return renders_; }
  // The text texture (null until first drawn or for an empty text).
  Texture2D* getTexture() const { return texture_; }
  // Draws the text texture now if it is stale (a draw does this by itself).
  void updateTexture();

  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  Label();
  bool initLabel(const std::string& text, const std::string& font, float size, const Size& dims, TextHAlignment h,
                 TextVAlignment v);
  // Lays the text out again and takes its size.
  void relayout();
  void measureLateSize() override;

  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::CENTER;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B::WHITE;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  Texture2D* texture_ = nullptr;
  TextRenderer::Layout layout_;
  bool stale_ = true;
  int renders_ = 0;
  int lines_ = 0;
};

}  // namespace pv
