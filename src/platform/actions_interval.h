#pragma once
// The timed actions: moves, scales, rotations, fades, tint, delay and the composites (sequence, spawn,
// repeat, repeat forever). Grouped in one file because each is a few lines of the same pattern.
#include <initializer_list>
#include <vector>

#include "platform/action.h"
#include "platform/color.h"
#include "platform/vec2.h"

namespace pv {

// Moves the node to a position.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 start_, delta_, end_;
  bool relative_ = false;
};

// Moves the node by an offset from where it is when the action starts.
class MoveBy : public MoveTo {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
};

// Scales the node to a factor.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
  static ScaleTo* create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
  float byX_ = 1, byY_ = 1;
  bool relative_ = false;
};

// Multiplies the node's scale by a factor.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float s) { return create(duration, s, s); }
  static ScaleBy* create(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
};

// Rotates the node to an angle, the short way: the turn is wrapped into [-180, 180] degrees.
// At the end the rotation is exactly the requested angle.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float start_ = 0, diff_ = 0, end_ = 0;
};

// Rotates the node by an angle (clockwise positive), any number of turns.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float start_ = 0, by_ = 0;
};

// Fades the node's own opacity to a value.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  uint8_t from_ = 255, to_ = 255;
};

// Fades to opacity 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
};

// Fades to opacity 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
};

// Changes the node's colour to a value.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
  static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Color3B from_, to_;
};

// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
};

// An action whose time is handed out in slices: step and update both pass the time to advance, which
// returns what is left once the action is done. The composites and MoveToThen are stepped this way,
// so that one driven by update ends exactly where one driven by step does.
class SteppedAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  double step(double dt) override;
  void update(float t) override;

 protected:
  // Runs the next dt seconds (internal_ already counts them); the time left over once done, else 0.
  virtual double advance(double dt) = 0;
  double give(double dt) {
    internal_ += dt;
    return advance(dt);
  }
  double internal_ = 0;  // the time handed out since the start
};

// Runs actions one after another; time left over by one goes to the next in the same step.
class Sequence : public SteppedAction {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... A>
  static Sequence* create(FiniteTimeAction* first, A*... rest) {
    return create({first, rest...});
  }
  ~Sequence() override;
  void startWithTarget(Node* target) override;
  void stop() override;

 private:
  static Sequence* make(FiniteTimeAction* const* actions, size_t n);
  double advance(double dt) override;
  std::vector<FiniteTimeAction*> actions_;
  size_t current_ = 0;
  bool started_ = false;
};

// Runs actions at the same time; ends with the longest.
class Spawn : public SteppedAction {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... A>
  static Spawn* create(FiniteTimeAction* first, A*... rest) {
    return create({first, rest...});
  }
  ~Spawn() override;
  void startWithTarget(Node* target) override;
  void stop() override;

 private:
  static Spawn* make(FiniteTimeAction* const* actions, size_t n);
  double advance(double dt) override;
  std::vector<FiniteTimeAction*> actions_;
};

// Runs an action a number of times.
class Repeat : public SteppedAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  void startWithTarget(Node* target) override;
  void stop() override;

 private:
  double advance(double dt) override;
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1;
  unsigned count_ = 0;
};

// Runs an action again and again until stopped. An inner action of zero length runs once per step.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  ~RepeatForever() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override { return false; }

 private:
  FiniteTimeAction* inner_ = nullptr;
};

}  // namespace pv
