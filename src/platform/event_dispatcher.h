#pragma once
// Delivers events to listeners, synchronously. Scene-graph listeners are ordered topmost-drawn first
// (the reverse of drawing order: children before their parent, higher z first) and are skipped while
// their node is not running or is paused. Listeners may add or remove listeners (and remove their own
// node) while being called; removed ones are not called again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/key_code.h"

namespace pv {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class Node;
class Touch;

class EventDispatcher {
 public:
  ~EventDispatcher();

  // Binds a listener (retained) to a node.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Adds a listener with a fixed priority (not 0; lower runs first).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  // A custom-event listener with fixed priority 1; returns it.
  EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> callback);
  void removeEventListener(EventListener* listener);
  // Removes every listener bound to the node (not to its children).
  void removeEventListenersForTarget(Node* node);
  // Removes every custom listener of that event name.
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  // Dispatches a named event to all its listeners now.
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
  // Dispatches an event now.
  void dispatchEvent(Event* event);

  // Input from the platform: one finger's phases and the keyboard.
  void dispatchTouchBegan(int id, float x, float y);
  void dispatchTouchMoved(int id, float x, float y);
  void dispatchTouchEnded(int id, float x, float y);
  void dispatchTouchCancelled(int id);
  void dispatchKey(KeyCode key, bool pressed);

  // While disabled no touch or key event is dispatched (custom events still are).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Number of listeners held (for tests).
  size_t listenerCount() const;

 private:
  std::vector<EventListener*> orderedListeners(int type, const std::string& id);
  void dispatchTouch(Event* event);
  void compact();
  bool dispatchable(EventListener* l) const;

  std::vector<EventListener*> listeners_;
  uint64_t nextOrder_ = 0;
  int dispatching_ = 0;
  bool enabled_ = true;
  std::vector<Touch*> touches_;
};

}  // namespace pv
