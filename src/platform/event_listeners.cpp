/*
 * Creates the three kinds of listener as autoreleased objects, so a caller that does not add one
 * to a dispatcher must retain it to keep it.
 */
#include "platform/event_listener_custom.h"
#include "platform/event_listener_keyboard.h"
#include "platform/event_listener_touch_one_by_one.h"

namespace pv {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new EventListenerTouchOneByOne();
  l->autorelease();
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* l = new EventListenerKeyboard();
  l->autorelease();
  return l;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
  auto* l = new EventListenerCustom(eventName);
  // Has to be set before adding, when checkAvailable() tests it.
  l->onCustomEvent = std::move(callback);
  l->autorelease();
  return l;
}

}  // namespace pv
