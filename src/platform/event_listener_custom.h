/*
 * Pairs an event name, stored in the base class as the listener ID, with one callback, without
 * which the dispatcher refuses to add the listener.
 */
#pragma once
// Listener of a named custom event.
#include <functional>
#include <string>

#include "platform/event_listener.h"

namespace pv {

class EventCustom;

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

  std::function<void(EventCustom*)> onCustomEvent;
  bool checkAvailable() const override { return static_cast<bool>(onCustomEvent); }

 private:
  explicit EventListenerCustom(const std::string& name) : EventListener(Type::CUSTOM, name) {}
};

}  // namespace pv
