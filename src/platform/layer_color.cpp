/*
 * Draws an untextured quad over its content size, tinted by the node's own colour and opacity.
 * Since draw reads those fields each time, a later change to either one changes the fill.
 */
#include "platform/layer_color.h"

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/renderer.h"

namespace pv {

LayerColor* LayerColor::create(const Color4B& color) {
  Size s = Director::getInstance()->getWinSize();
  return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* l = new LayerColor();
  // init sets the window size first, so initWithColor has to follow for the requested size to
  // stand.
  return FinishCreate(l, l->init() && l->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  color_ = Color3B(color.r, color.g, color.b);
  opacity_ = color.a;
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer& renderer, const Transform& t) {
  float w = contentSize_.width, h = contentSize_.height;
  // An empty or negative size draws nothing.
  if (w <= 0 || h <= 0) return;
  Color4B c(color_, opacity_);
  Vertex q[4] = {
      {t.apply({0, 0}), c, {0, 1}},
      {t.apply({w, 0}), c, {1, 1}},
      {t.apply({0, h}), c, {0, 0}},
      {t.apply({w, h}), c, {1, 0}},
  };
  renderer.addQuad(nullptr, blend_, q);
}

}  // namespace pv
