#pragma once
// Keyboard listener: press and release of a key, without key repeat.
#include <functional>

#include "platform/event_listener.h"
#include "platform/key_code.h"

namespace pv {

class Event;

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD, "") {}
};

}  // namespace pv
