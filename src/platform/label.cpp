/*
 * Turns text into a textured quad in two steps: relayout measures the text and sets the content
 * size, then updateTexture renders that layout into a texture for draw. sizeLate_ marks a text
 * whose measuring is put off, and stale_ marks a layout the texture does not show yet. setString
 * just raises these flags, while font, alignment and box changes measure at once. Those setters
 * return early when given the value they already hold, which saves a layout and a render.
 */
#include "platform/label.h"

#include <vector>

#include "platform/create_helper.h"
#include "platform/renderer.h"
#include "platform/text_renderer.h"
#include "platform/texture2d.h"

namespace pv {

Label::Label() { anchor_ = Vec2::ANCHOR_MIDDLE; }

Label::~Label() {
  if (texture_) texture_->release();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* l = new Label();
  return FinishCreate(l, l->init() && l->initLabel(text, fontName, fontSize, dimensions, h, v));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* l = new Label();
  return FinishCreate(l, l->init() && l->initLabel(text, fontFile, fontSize, dimensions, h, v));
}

bool Label::initLabel(const std::string& text, const std::string& font, float size, const Size& dims, TextHAlignment h,
                      TextVAlignment v) {
  text_ = text;
  font_ = font;
  fontSize_ = size;
  dimensions_ = dims;
  hAlign_ = h;
  vAlign_ = v;
  relayout();
  return true;
}

void Label::relayout() {
  // Cleared before setContentSize, which would otherwise settle the late size and lay the same
  // text out a second time.
  sizeLate_ = false;
  layout_ = TextRenderer::getInstance().layout(text_, font_, fontSize_, dimensions_, hAlign_, vAlign_);
  // An empty text counts as no lines, whatever the layout holds.
  lines_ = text_.empty() ? 0 : static_cast<int>(layout_.lines.size());
  setContentSize(Size(static_cast<float>(layout_.width), static_cast<float>(layout_.height)));
  stale_ = true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // Measured when the size, the lines or the texture are next asked for: a counter that changes every
  // frame in a run that draws nothing is never measured. The font and its size were measured already,
  // so the measuring has nothing left to report whenever it comes.
  sizeLate_ = true;
  stale_ = true;
  markTransformDirty();
}

void Label::measureLateSize() { relayout(); }

int Label::getStringNumLines() const {
  if (sizeLate_) settleLateSize();
  return lines_;
}

void Label::setSystemFontName(const std::string& fontName) {
  if (fontName == font_) return;
  font_ = fontName;
  relayout();
}

void Label::setSystemFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  relayout();
}

void Label::setDimensions(float width, float height) {
  Size d(width, height);
  if (d == dimensions_) return;
  dimensions_ = d;
  relayout();
}

void Label::updateTexture() {
  // A late size is settled first, since layout_ still describes the earlier text.
  if (sizeLate_) settleLateSize();
  if (!stale_) return;
  stale_ = false;
  const TextRenderer::Layout& lay = layout_;
  if (lay.width <= 0 || lay.height <= 0) {
    // With nothing to show the old texture is dropped, and draw then stops before it adds a quad.
    SafeAssign(texture_, static_cast<Texture2D*>(nullptr));
    return;
  }
  std::vector<uint8_t> rgba;
  TextRenderer::getInstance().render(lay, rgba);
  ++renders_;
  if (texture_) {
    // The texture object is refilled rather than replaced, so its pointer stays the same from one
    // non-empty text to the next.
    texture_->setPixels(rgba.data(), lay.width, lay.height);
  } else {
    texture_ = Texture2D::createWithPixels(rgba.data(), lay.width, lay.height);
    // This reference is the label's own and is given back in the destructor.
    if (texture_) texture_->retain();
  }
}

void Label::draw(Renderer& renderer, const Transform& t) {
  // Must run before contentSize_ is read, because it brings a late size up to date.
  updateTexture();
  float w = contentSize_.width, h = contentSize_.height;
  if (!texture_ || w <= 0 || h <= 0) return;
  // Text and node colours multiply per channel: a text red of 200 under a node red of 128 gives
  // 200 * 128 / 255 = 100.
  Color4B col(static_cast<uint8_t>(textColor_.r * color_.r / 255), static_cast<uint8_t>(textColor_.g * color_.g / 255),
              static_cast<uint8_t>(textColor_.b * color_.b / 255), static_cast<uint8_t>(textColor_.a * opacity_ / 255));
  if (col.a == 0) return;
  Vertex q[4] = {
      {t.apply({0, 0}), col, {0, 1}},
      {t.apply({w, 0}), col, {1, 1}},
      {t.apply({0, h}), col, {0, 0}},
      {t.apply({w, h}), col, {1, 0}},
  };
  renderer.addQuad(texture_, blend_, q);
}

}  // namespace pv
