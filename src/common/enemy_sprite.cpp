/*
 * Gives a sprite a hit area separate from its picture. Creation loads the texture through the
 * shared cache, setRealSize stores the hit size, and isTouchPoint tests against the rectangle that
 * getRect works out anew on each call, so the area follows the sprite when it moves.
 */
#include "common/enemy_sprite.h"

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

EnemySprite* EnemySprite::create() {
  EnemySprite* sprite = new EnemySprite();
  return pv::FinishCreate(sprite, sprite->init());
}

EnemySprite* EnemySprite::create(const std::string& file) {
  EnemySprite* sprite = new EnemySprite();
  return pv::FinishCreate(sprite, sprite->initWithFile(file));
}

EnemySprite::~EnemySprite() = default;

bool EnemySprite::initWithFile(const std::string& file) {
  pv::Texture2D* texture = pv::Director::getInstance()->getTextureCache()->addImage(file);
  if (!texture) {
    pv::Log("EnemySprite::initWithFile() file not found %s", file.c_str());
    return false;
  }
  // Shows the whole texture but leaves the hit size alone: until setRealSize is called it is 0 by
  // 0, and only a point exactly on the position counts as a touch.
  return initWithTexture(texture, pv::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

void EnemySprite::setRealSize(float w, float h) {
  realWidth = w;
  realHeight = h;
}

pv::Rect EnemySprite::getRect() const {
  // Whole numbers, halved toward zero: an odd size loses its half unit on the right and top.
  int w = static_cast<int>(realWidth);
  int h = static_cast<int>(realHeight);
  const pv::Vec2& p = getPosition();
  // A width of 5.8 at x 10 is cut to 5, and 5 / 2 gives 2, so the rectangle runs from 8 to 13.
  return pv::Rect(p.x - static_cast<float>(w / 2), p.y - static_cast<float>(h / 2), static_cast<float>(w),
                  static_cast<float>(h));
}

bool EnemySprite::isTouchPoint(const pv::Vec2& p) const {
  pv::Rect r = getRect();
  return r.origin.x <= p.x && p.x <= r.origin.x + r.size.width && r.origin.y <= p.y &&
         p.y <= r.origin.y + r.size.height;
}
