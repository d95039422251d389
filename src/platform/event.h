#pragma once
// Events handed to listeners: touches, keys and named custom events. Grouped because each is a tag
// and a couple of fields.
#include <string>

#include "platform/key_code.h"

namespace pv {

class Node;
class Touch;

class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, CUSTOM };
  virtual ~Event() = default;
  Type getType() const { return type_; }
  // Stops delivery to the listeners after the current one.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 protected:
  explicit Event(Type type) : type_(type) {}

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

// A touch phase for one finger.
class EventTouch : public Event {
 public:
  enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
  EventTouch(Phase phase, Touch* touch) : Event(Type::TOUCH), phase_(phase), touch_(touch) {}
  Phase getPhase() const { return phase_; }
  Touch* getTouch() const { return touch_; }

 private:
  Phase phase_;
  Touch* touch_;
};

// A key press or release (no key repeat).
class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

// A named event with an optional pointer of user data.
class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& name, void* userData = nullptr)
      : Event(Type::CUSTOM), name_(name), userData_(userData) {}
  const std::string& getEventName() const { return name_; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

 private:
  std::string name_;
  void* userData_;
};

}  // namespace pv
