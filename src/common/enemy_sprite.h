#pragma once
// The touch-target sprite: a sprite with its own hit size, so the area that answers a touch is a
// rectangle centred on its position, whatever its anchor, scale or visibility.
#include <string>

#include "platform/rect.h"
#include "platform/sprite.h"
#include "platform/vec2.h"

class EnemySprite : public pv::Sprite {
 public:
  // A sprite without a picture and a hit size of 0 by 0, autoreleased.
  static EnemySprite* create();
  // Same, showing a picture file; null when the file is missing.
  static EnemySprite* create(const std::string& file);
  ~EnemySprite() override;

  // Loads the picture; false (logged) when the file is missing.
  bool initWithFile(const std::string& file);

  // The size that answers touches, in the parent's units; called right after placing the sprite.
  void setRealSize(float w, float h);
  // Hit rectangle in the parent's space: whole-number size centred on the position.
  pv::Rect getRect() const;
  // True when p (parent's space) lies in the hit rectangle, edges included.
  bool isTouchPoint(const pv::Vec2& p) const;

  float realWidth = 0;   // hit width
  float realHeight = 0;  // hit height

 protected:
  EnemySprite() = default;
};
