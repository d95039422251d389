/*
 * Creates nine-slice push buttons, registers their touch handlers and switches a sender's opacity
 * between pressed and normal. A null from create can go straight into connect, which then does
 * nothing.
 */
#include "common/push_button.h"

#include "platform/control_button.h"
#include "platform/log.h"
#include "platform/scale9_sprite.h"

pv::ControlButton* PushButton::create(const std::string& picture, float sx, float sy, const pv::Size& preferred,
                                      bool zoomOnTouchDown) {
  pv::Scale9Sprite* background = pv::Scale9Sprite::create(picture);
  if (!background) {
    pv::Log("PushButton::create() %s is missing, no button", picture.c_str());
    return nullptr;
  }
  background->setScale(sx, sy);
  pv::ControlButton* button = pv::ControlButton::create(background);
  // The second way to get null; unlike the missing picture, it writes no log line.
  if (!button) return nullptr;
  button->setZoomOnTouchDown(zoomOnTouchDown);
  button->setPreferredSize(preferred);
  return button;
}

void PushButton::connect(pv::ControlButton* button, pv::Ref* target, const Handlers& h) {
  if (!button) return;
  using E = pv::Control::EventType;
  if (h.up) button->addTargetWithActionForControlEvents(target, h.up, E::TOUCH_UP_INSIDE);
  if (h.down) button->addTargetWithActionForControlEvents(target, h.down, E::TOUCH_DOWN);
  if (h.dragOut) button->addTargetWithActionForControlEvents(target, h.dragOut, E::DRAG_OUTSIDE);
  if (h.dragIn) button->addTargetWithActionForControlEvents(target, h.dragIn, E::DRAG_INSIDE);
}

void PushButton::pressLook(pv::Ref* sender) {
  // The cast gives null for a null sender or one that is not a node, and then nothing changes.
  if (auto* node = dynamic_cast<pv::Node*>(sender)) node->setOpacity(kPressedOpacity);
}

void PushButton::releaseLook(pv::Ref* sender) {
  // Sets full opacity, not a remembered one: a node at 180 before the press ends at 255.
  if (auto* node = dynamic_cast<pv::Node*>(sender)) node->setOpacity(255);
}
