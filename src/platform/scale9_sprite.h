#pragma once
// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the centre
// along both, so a frame or button picture fits any size. The content size is the drawn size.
#include <string>

#include "platform/blend_func.h"
#include "platform/node.h"

namespace pv {

class Texture2D;

class Scale9Sprite : public Node {
 public:
  // A nine-slice sprite of a picture file with the default caps (the middle third stretches);
  // null (logged) when the file is missing.
  static Scale9Sprite* create(const std::string& file);
  // With cap insets: the centre rectangle in picture pixels (origin top left); a zero rect takes the default.
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
  static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& capInsets = Rect::ZERO);
  ~Scale9Sprite() override;

  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return capInsets_; }
  // The picture's own size.
  Size getOriginalSize() const;
  // The size to draw at (the content size); corners shrink when it is smaller than the two caps.
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return contentSize_; }
  Texture2D* getTexture() const { return texture_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  Scale9Sprite();
  bool initWithTexture(Texture2D* texture, const Rect& capInsets);

  Texture2D* texture_ = nullptr;
  Rect capInsets_;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace pv
