#pragma once
// A textured (or plain coloured) quad. Its content size is its texture rectangle's size; its anchor
// defaults to the centre. Vertex colour = node colour with the node's own opacity.
#include <string>

#include "platform/blend_func.h"
#include "platform/node.h"

namespace pv {

class Texture2D;

class Sprite : public Node {
 public:
  // A blank sprite: white, untextured, size zero until setTextureRect (used for solid rectangles).
  static Sprite* create();
  // A sprite showing a picture file through the texture cache; null when the file is missing (the
  // cache logs it).
  static Sprite* create(const std::string& file);
  // The same, but a missing file gives a blank sprite of size zero instead of null: what a timeline
  // runs on it (moves, fades, the calls that start the next step) runs as if the picture were shown.
  static Sprite* createOrBlank(const std::string& file);
  // A sprite showing a part of a picture file (rect in texture pixels, origin top left).
  static Sprite* create(const std::string& file, const Rect& rect);
  // A sprite showing a whole texture.
  static Sprite* createWithTexture(Texture2D* texture);
  // A sprite showing a part of a texture (rect in texture pixels, origin top left).
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  ~Sprite() override;

  bool initWithTexture(Texture2D* texture, const Rect& rect);

  // Changes the picture, keeping the current texture rectangle (a sprite with no rectangle takes the whole texture).
  void setTexture(Texture2D* texture);
  // Changes the picture to a file from the texture cache; a missing file keeps the old picture.
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return texture_; }
  // Sets the shown part of the texture (pixels) and the content size to its size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  void setFlippedX(bool flipped) { flipX_ = flipped; }
  bool isFlippedX() const { return flipX_; }
  void setFlippedY(bool flipped) { flipY_ = flipped; }
  bool isFlippedY() const { return flipY_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  Sprite();
  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace pv
