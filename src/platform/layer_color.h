#pragma once
// A layer filled with one colour (with its own opacity).
#include "platform/blend_func.h"
#include "platform/layer.h"

namespace pv {

class LayerColor : public Layer {
 public:
  // A window-sized layer of a colour.
  static LayerColor* create(const Color4B& color);
  // A layer of a colour and size.
  static LayerColor* create(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color, float width, float height);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  LayerColor() = default;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace pv
