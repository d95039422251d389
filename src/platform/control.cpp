/*
 * Stores handlers with a bit mask of the events they want and calls them one event bit at a time.
 * The state setters record their flag first and then call needsLayout(), so a subclass reads the
 * new state from getState().
 */
#include "platform/control.h"

#include "platform/touch.h"

namespace pv {

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
  if (!handler || static_cast<int>(events) == 0) return;
  entries_.push_back({target, static_cast<int>(events), std::move(handler)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
  int mask = static_cast<int>(events);
  // Clears just the given bits: a mask of 129 (TOUCH_DOWN and TOUCH_CANCEL) becomes 1 when
  // TOUCH_CANCEL is removed. Entries left at 0 are erased below.
  for (Entry& e : entries_)
    if (e.target == target) e.events &= ~mask;
  std::erase_if(entries_, [](const Entry& e) { return e.events == 0; });
}

void Control::sendActionsForControlEvents(EventType events) {
  // A handler may remove this control or change the handlers; work on a copy and keep us alive.
  retain();
  // With the copy, handlers added or removed during this call count from the next send.
  std::vector<Entry> entries = entries_;
  for (int bit = 1; bit <= static_cast<int>(EventType::TOUCH_CANCEL); bit <<= 1) {
    if (!(static_cast<int>(events) & bit)) continue;
    for (const Entry& e : entries)
      if (e.events & bit) e.handler(this, static_cast<EventType>(bit));
  }
  release();
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Clears the field directly, without the virtual setHighlighted(), so a subclass must undo its
  // own highlight effects.
  if (!enabled) highlighted_ = false;
  needsLayout();
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  needsLayout();
}

Control::State Control::getState() const {
  if (!enabled_) return State::DISABLED;
  if (highlighted_) return State::HIGH_LIGHTED;
  if (selected_) return State::SELECTED;
  return State::NORMAL;
}

bool Control::isTouchInside(Touch* touch) const {
  if (!touch) return false;
  Vec2 p = convertToNodeSpace(touch->getLocation());
  return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

bool Control::hasVisibleParents() const {
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

}  // namespace pv
