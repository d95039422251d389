/*
 * Sizes a node to the director's window; the middle anchor still centres scaling and rotation, as
 * it is ignored for position alone.
 */
#include "platform/layer.h"

#include "platform/create_helper.h"
#include "platform/director.h"

namespace pv {

Layer::Layer() {
  anchor_ = Vec2::ANCHOR_MIDDLE;
  ignoreAnchor_ = true;
}

Layer* Layer::create() {
  Layer* l = new Layer();
  return FinishCreate(l, l->init());
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace pv
