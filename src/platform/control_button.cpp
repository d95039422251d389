/*
 * Builds a button from a background and an optional title node, and turns one touch at a time into
 * control events. A touch accepted in onTouchBegan sets pushed_, and the later callbacks do
 * nothing once it is cleared. Highlighting drives the zoom, while needsLayout() refits the title
 * and size after changes of state, title or preferred size.
 */
#include "platform/control_button.h"

#include <algorithm>
#include <cmath>

#include "platform/actions_interval.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/log.h"
#include "platform/touch.h"

namespace pv {
namespace {
constexpr float kZoomSeconds = 0.05f;
}  // namespace

ControlButton* ControlButton::create(Node* background) { return create(static_cast<Node*>(nullptr), background); }

ControlButton* ControlButton::create(Node* title, Node* background) {
  auto* b = new ControlButton();
  return FinishCreate(b, b->initWithBackground(title, background));
}

// The listener's callbacks capture this, so it must leave the dispatcher before the button is
// gone. The release matches the retain() in initWithBackground.
ControlButton::~ControlButton() {
  if (listener_) {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
  }
}

bool ControlButton::initWithBackground(Node* title, Node* background) {
  // Checked before anything is attached, so a refused background or title is left untouched.
  if (!background || background->getParent() || (title && title->getParent())) {
    Log("ControlButton: a button needs a background (and title) without a parent");
    return false;
  }
  if (!Node::init()) return false;
  anchor_ = Vec2::ANCHOR_MIDDLE;
  background_ = background;
  addChild(background, 0);
  if (title) {
    title_ = title;
    addChild(title, 1);
  }
  listener_ = EventListenerTouchOneByOne::create();
  listener_->retain();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
  // The listener is tied to this node, and the button keeps its own reference so the destructor
  // can still remove it.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  needsLayout();
  return true;
}

void ControlButton::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  hasPreferredSize_ = true;
  needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
  titles_[state] = title;
  needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
  auto it = titles_.find(state);
  // An explicitly set empty title counts as found; only a state with no entry falls back to the
  // NORMAL title.
  if (it != titles_.end()) return it->second;
  it = titles_.find(State::NORMAL);
  return it != titles_.end() ? it->second : std::string();
}

void ControlButton::needsLayout() {
  // State setters can reach this before a background is set.
  if (!background_) return;
  if (title_ && titleSetter_) {
    std::string t = getTitleForState(getState());
    // Calls the setter only when the text changes. This comes before the measuring below because
    // new text can change the title's size.
    if (t != shownTitle_) {
      shownTitle_ = t;
      titleSetter_(t);
    }
  }
  if (hasPreferredSize_) background_->setContentSize(preferredSize_);
  const Size& bg = background_->getContentSize();
  Size shown(bg.width * std::fabs(background_->getScaleX()), bg.height * std::fabs(background_->getScaleY()));
  // Without a preferred size the button grows to cover both nodes: a 100x40 background and a
  // 120x30 title, unscaled, give 120x40 with the centre at (60, 20). fabs keeps the size positive
  // when a node is mirrored by a negative scale.
  if (title_ && !hasPreferredSize_) {
    const Size& ts = title_->getContentSize();
    shown.width = std::max(shown.width, ts.width * std::fabs(title_->getScaleX()));
    shown.height = std::max(shown.height, ts.height * std::fabs(title_->getScaleY()));
  }
  setContentSize(shown);
  Vec2 centre(shown.width / 2, shown.height / 2);
  background_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  background_->setPosition(centre);
  if (title_) {
    title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    title_->setPosition(centre);
  }
}

void ControlButton::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  if (background_) background_->setOpacity(opacity);
  if (title_) title_->setOpacity(opacity);
}

void ControlButton::setColor(const Color3B& color) {
  Node::setColor(color);
  if (background_) background_->setColor(color);
  if (title_) title_->setColor(color);
}

void ControlButton::setEnabled(bool enabled) {
  if (!enabled) {
    // Ends the current touch for this button: its later move, end or cancel returns early. The
    // zoom is undone here because Control::setEnabled clears the highlight without calling
    // setHighlighted().
    pushed_ = false;
    zoom(false);
  }
  Control::setEnabled(enabled);
}

void ControlButton::setHighlighted(bool highlighted) {
  Control::setHighlighted(highlighted);
  zoom(highlighted && zoomOnTouchDown_ && isEnabled());
}

void ControlButton::zoom(bool in) {
  // Repeated calls in the same direction do nothing, so a second zoom in cannot take the enlarged
  // scale as the rest scale.
  if (in == zoomed_) return;
  if (in) {
    restScaleX_ = scaleX_;
    restScaleY_ = scaleY_;
  }
  zoomed_ = in;
  // Stops the zoom still under way, as two scale actions would both write the node's scale.
  stopActionByTag(ZOOM_ACTION_TAG);
  // Both directions aim at an absolute scale based on the recorded one, so zooming out ends at the
  // scale the button had when the zoom in began.
  float f = in ? ZOOM_FACTOR : 1.0f;
  Action* a = ScaleTo::create(kZoomSeconds, restScaleX_ * f, restScaleY_ * f);
  a->setTag(ZOOM_ACTION_TAG);
  runAction(a);
}

bool ControlButton::acceptsTouches() const { return isEnabled() && isRunning() && hasVisibleParents(); }

bool ControlButton::onTouchBegan(Touch* touch) {
  if (!acceptsTouches() || !isTouchInside(touch)) return false;
  // Holds a reference because a handler may drop the last one from outside; after release() no
  // member is touched.
  retain();
  // Set before the handlers run, so one that disables the button can clear it again.
  pushed_ = true;
  setHighlighted(true);
  sendActionsForControlEvents(EventType::TOUCH_DOWN);
  release();
  return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
  if (!pushed_) return;
  // A button hidden or taken off stage during the touch loses its highlight but keeps pushed_, so
  // it can react again if it returns.
  if (!acceptsTouches()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  retain();
  bool inside = isTouchInside(touch);
  // The highlight doubles as the memory of where the touch last was, so a crossing is reported
  // once. A move back onto the button sends DRAG_ENTER and then DRAG_INSIDE.
  if (inside && !isHighlighted()) {
    setHighlighted(true);
    sendActionsForControlEvents(EventType::DRAG_ENTER);
  } else if (!inside && isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::DRAG_EXIT);
  }
  // Only if a crossing handler left the touch with us.
  if (pushed_) sendActionsForControlEvents(inside ? EventType::DRAG_INSIDE : EventType::DRAG_OUTSIDE);
  release();
}

void ControlButton::onTouchEnded(Touch* touch) {
  if (!pushed_) return;
  retain();
  // Cleared before the handlers run, so the touch is already over for any code they call.
  pushed_ = false;
  bool inside = isTouchInside(touch);
  setHighlighted(false);
  // A button hidden or stopped during the touch sends no TOUCH_UP event, though its highlight is
  // still removed.
  if (acceptsTouches()) sendActionsForControlEvents(inside ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
  release();
}

void ControlButton::onTouchCancelled(Touch*) {
  if (!pushed_) return;
  retain();
  pushed_ = false;
  setHighlighted(false);
  // Sent without asking acceptsTouches(), so handlers hear of the cancel even when the button is
  // hidden or no longer running.
  sendActionsForControlEvents(EventType::TOUCH_CANCEL);
  release();
}

}  // namespace pv
