#pragma once
// Base classes of actions. An action is stepped in seconds: step(dt) advances it and returns the time
// left over once it has ended, so a chain hands that time on to what follows in the same frame.
// Elapsed time is kept in double.
#include "platform/ref.h"

namespace pv {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Binds the action to a node and resets its progress.
  virtual void startWithTarget(Node* target);
  // Unbinds the action (it is then done).
  virtual void stop();
  // Advances by dt seconds; returns the unused part of dt once the action has ended, else 0.
  virtual double step(double dt) = 0;
  // Applies the state at progress t (0..1).
  virtual void update(float t) {}
  virtual bool isDone() const { return done_; }

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // True while an action manager holds the action.
  bool isManaged() const { return managed_; }
  void setManaged(bool managed) { managed_ = managed; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  int tag_ = INVALID_TAG;
  bool done_ = false;
  bool managed_ = false;
};

// An action with a duration.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  FiniteTimeAction() = default;
  float duration_ = 0;
};

// An action spread over its duration; update(t) receives elapsed / duration.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  // Seconds since start (not clamped).
  double getElapsed() const { return elapsed_; }

 protected:
  ActionInterval() = default;
  void initWithDuration(float d) { duration_ = d < 0 ? 0 : d; }
  double elapsed_ = 0;
};

// An action that happens at once and uses no time; the whole dt it is given is left over.
class ActionInstant : public FiniteTimeAction {
 public:
  double step(double dt) override;
  // Does the action's work.
  virtual void execute() = 0;
  void update(float t) override;

 protected:
  ActionInstant() = default;
};

}  // namespace pv
