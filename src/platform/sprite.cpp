/*
 * Builds quads that show a texture, part of one or plain colour, and hands them to the renderer.
 * The factories that take a file name look the picture up in the director's texture cache and pass
 * the result to createWithTexture, which sets it up through initWithTexture. The texture
 * rectangle, kept in pixels, also sets the content size. At draw time the content size gives the
 * corners and the rectangle gives the texture coordinates.
 */
#include "platform/sprite.h"

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace pv {

Sprite::Sprite() { anchor_ = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

Sprite* Sprite::create() {
  Sprite* s = new Sprite();
  return FinishCreate(s, s->init() && s->initWithTexture(nullptr, Rect::ZERO));
}

Sprite* Sprite::create(const std::string& file) {
  Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
  return t ? createWithTexture(t) : nullptr;
}

Sprite* Sprite::createOrBlank(const std::string& file) {
  Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
  return t ? createWithTexture(t) : create();
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
  return t ? createWithTexture(t, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) {
    Log("Sprite: createWithTexture with a null texture");
    return nullptr;
  }
  return createWithTexture(
      texture, Rect(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  Sprite* s = new Sprite();
  return FinishCreate(s, s->init() && s->initWithTexture(texture, rect));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  SafeAssign(texture_, texture);
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  // One positive side counts as a rectangle. A blank sprite from create() has none and takes the
  // whole new texture, while a sprite cut from a larger picture keeps its cut.
  bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
  SafeAssign(texture_, texture);
  if (!hadRect && texture)
    setTextureRect(
        Rect(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
}

void Sprite::setTexture(const std::string& file) {
  // A missing file is logged by the cache, once.
  if (Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file)) setTexture(t);
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& t) {
  float w = contentSize_.width, h = contentSize_.height;
  if (w <= 0 || h <= 0) return;
  // A fully transparent blended sprite changes no pixel; the game keeps many (touch areas, holders).
  if (opacity_ == 0 && !(blend_ == BlendFunc::DISABLE)) return;
  Color4B col(color_, opacity_);
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // Without a texture the coordinates stay 0 to 1 and the quad is still sent, which is how solid
  // rectangles are drawn.
  if (texture_) {
    float tw = static_cast<float>(texture_->getPixelsWide()), th = static_cast<float>(texture_->getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    // For a texture 200 pixels wide, a rectangle at x 50 with width 100 gives u0 = 0.25 and u1 =
    // 0.75.
    u0 = rect_.origin.x / tw;
    u1 = (rect_.origin.x + rect_.size.width) / tw;
    v0 = rect_.origin.y / th;  // top row of the rect
    v1 = (rect_.origin.y + rect_.size.height) / th;
  }
  // A flip swaps texture coordinates only, so the corners and the content size stay as they are.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  // The corners at local y 0 take v1, the last row of the rectangle, because its rows count from
  // the top.
  Vertex q[4] = {
      {t.apply({0, 0}), col, {u0, v1}},
      {t.apply({w, 0}), col, {u1, v1}},
      {t.apply({0, h}), col, {u0, v0}},
      {t.apply({w, h}), col, {u1, v0}},
  };
  renderer.addQuad(texture_, blend_, q);
}

}  // namespace pv
