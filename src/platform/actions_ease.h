#pragma once
// Time curves wrapped around a timed action: ease-in t^rate, ease-out t^(1/rate).
#include "platform/action.h"

namespace pv {

// Base of the eases: steps its own clock and drives the inner action with a curved progress.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  bool initWithAction(ActionInterval* action, float rate);
  ActionInterval* inner_ = nullptr;
  float rate_ = 1;
};

// Starts slowly: progress t^rate.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  void update(float t) override;
};

// Ends slowly: progress t^(1/rate).
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  void update(float t) override;
};

}  // namespace pv
