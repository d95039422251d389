#pragma once
// Single-touch listener: began returns true to claim the touch; a claimed touch's moves, end and
// cancel go to the claiming listener. With swallowing, a claimed touch reaches no later listener.
#include <functional>
#include <vector>

#include "platform/event_listener.h"

namespace pv {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

  // Ids of the touches this listener has claimed and not yet seen end.
  std::vector<int>& claimedTouchIds() { return claimed_; }

 private:
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "") {}
  bool swallow_ = false;
  std::vector<int> claimed_;
};

}  // namespace pv
