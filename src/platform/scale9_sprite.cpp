/*
 * Draws one picture as up to nine quads, so that its corners resist stretching while the rest
 * fills the content size. Each create overload ends in createWithTexture, which hands the new
 * object to initWithTexture; that stores the texture, derives the cap rectangle from it and starts
 * at the picture's own size. draw works the grid out afresh on each call, so a changed size or cap
 * rectangle needs no further update.
 */
#include "platform/scale9_sprite.h"

#include <algorithm>

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace pv {

Scale9Sprite::Scale9Sprite() { anchor_ = Vec2::ANCHOR_MIDDLE; }

Scale9Sprite::~Scale9Sprite() {
  if (texture_) texture_->release();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
  if (!t) {
    Log("Scale9Sprite: cannot create from %s", file.c_str());
    return nullptr;
  }
  return createWithTexture(t, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& capInsets) {
  if (!texture) {
    Log("Scale9Sprite: createWithTexture with a null texture");
    return nullptr;
  }
  auto* s = new Scale9Sprite();
  return FinishCreate(s, s->init() && s->initWithTexture(texture, capInsets));
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& capInsets) {
  SafeAssign(texture_, texture);
  // The texture must be in place first: both the default caps and the clamping are measured
  // against its size.
  setCapInsets(capInsets);
  setContentSize(getOriginalSize());
  return true;
}

Size Scale9Sprite::getOriginalSize() const { return texture_ ? texture_->getContentSize() : Size::ZERO; }

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  Size o = getOriginalSize();
  // An empty rectangle selects the middle third: a 30 by 60 picture gets the centre (10, 20, 10,
  // 20).
  if (capInsets.size.width <= 0 || capInsets.size.height <= 0) {
    capInsets_ = Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    return;
  }
  // Keep the centre inside the picture.
  float x = std::clamp(capInsets.origin.x, 0.0f, o.width), y = std::clamp(capInsets.origin.y, 0.0f, o.height);
  // On a picture 30 wide, a centre at x 20 with width 20 is cut to width 10, so the right cap in
  // draw can't turn negative.
  capInsets_ = Rect(x, y, std::min(capInsets.size.width, o.width - x), std::min(capInsets.size.height, o.height - y));
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& t) {
  Size o = getOriginalSize();
  float w = contentSize_.width, h = contentSize_.height;
  if (!texture_ || o.width <= 0 || o.height <= 0 || w <= 0 || h <= 0) return;
  // Picture columns and rows (pixels, top first) and where they land (units, x right, y up).
  float px[4] = {0, capInsets_.origin.x, capInsets_.getMaxX(), o.width};
  float py[4] = {0, capInsets_.origin.y, capInsets_.getMaxY(), o.height};
  float left = px[1], right = o.width - px[2], top = py[1], bottom = o.height - py[2];
  // Caps too wide for the target shrink in proportion: two caps of 10 in a width of 10 give a
  // factor of 0.5 and columns at 0, 5, 5 and 10. The middle column is then empty and the loop
  // skips it.
  float sx = left + right > w ? w / (left + right) : 1;
  float sy = top + bottom > h ? h / (top + bottom) : 1;
  float dx[4] = {0, left * sx, w - right * sx, w};
  float dy[4] = {h, h - top * sy, bottom * sy, 0};  // picture top is the node's top
  Color4B col(color_, opacity_);
  if (col.a == 0) return;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (dx[c + 1] <= dx[c] || dy[r] <= dy[r + 1]) continue;
      float u0 = px[c] / o.width, u1 = px[c + 1] / o.width;
      float v0 = py[r] / o.height, v1 = py[r + 1] / o.height;
      Vertex q[4] = {
          {t.apply({dx[c], dy[r + 1]}), col, {u0, v1}},
          {t.apply({dx[c + 1], dy[r + 1]}), col, {u1, v1}},
          {t.apply({dx[c], dy[r]}), col, {u0, v0}},
          {t.apply({dx[c + 1], dy[r]}), col, {u1, v0}},
      };
      renderer.addQuad(texture_, blend_, q);
    }
  }
}

}  // namespace pv
