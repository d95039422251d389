#pragma once
// Base of touch controls: a state (enabled, selected, highlighted) and handlers registered per
// control event. Handlers get the control itself as the sender.
#include <functional>
#include <vector>

#include "platform/node.h"

namespace pv {

class Touch;

class Control : public Node {
 public:
  // Control events; a handler may be registered for several at once with |.
  enum class EventType : int {
    TOUCH_DOWN = 1 << 0,        // a touch began on the control
    DRAG_INSIDE = 1 << 1,       // a touch moved and is on the control
    DRAG_OUTSIDE = 1 << 2,      // a touch moved and is off the control
    DRAG_ENTER = 1 << 3,        // a touch moved back onto the control
    DRAG_EXIT = 1 << 4,         // a touch moved off the control
    TOUCH_UP_INSIDE = 1 << 5,   // a touch ended on the control
    TOUCH_UP_OUTSIDE = 1 << 6,  // a touch ended off the control
    TOUCH_CANCEL = 1 << 7,      // the touch was taken away
  };
  // States a control can show (a title may be given per state).
  enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
  // A handler: (sender, event).
  using Handler = std::function<void(Ref*, EventType)>;

  // Registers a handler for the events; `target` only names the registration for removal.
  void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
  // Registers a member function of the target.
  template <typename T>
  void addTargetWithActionForControlEvents(T* target, void (T::*method)(Ref*, EventType), EventType events) {
    addTargetWithActionForControlEvents(
        target, [target, method](Ref* sender, EventType e) { (target->*method)(sender, e); }, events);
  }
  // Drops the target's handlers for those events (a handler registered for more keeps the rest).
  void removeTargetWithActionForControlEvents(Ref* target, EventType events);
  // Calls the handlers of each event in the set, in the order they were registered.
  void sendActionsForControlEvents(EventType events);

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // The state shown now: disabled, else highlighted, else selected, else normal.
  State getState() const;

  // True when the touch lies on the control's content, through every parent's transform now.
  bool isTouchInside(Touch* touch) const;
  // True when the control and every ancestor are visible.
  bool hasVisibleParents() const;

 protected:
  Control() = default;
  // Called when the state changes; subclasses redraw.
  virtual void needsLayout() {}

 private:
  struct Entry {
    Ref* target;
    int events;
    Handler handler;
  };
  std::vector<Entry> entries_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
  return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace pv
