#pragma once
// Actions that happen at once: callbacks, show, hide, remove-self.
#include <functional>

#include "platform/action.h"

namespace pv {

// Calls a closure. An action started from the closure begins with the time left in the frame.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  void execute() override;

 private:
  std::function<void()> fn_;
};

// Calls a closure with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  void execute() override;

 private:
  std::function<void(Node*)> fn_;
};

// Makes the node visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  void execute() override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  void execute() override;
};

// Removes the node from its parent with cleanup.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  void execute() override;
};

}  // namespace pv
