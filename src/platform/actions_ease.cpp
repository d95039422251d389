/*
 * Bends the progress of a wrapped action: the ease runs its own clock, and each update() passes a
 * curved value to the inner action's update().
 */
#include "platform/actions_ease.h"

#include <cmath>

namespace pv {

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
  if (!action) return false;
  SafeAssign(inner_, action);
  rate_ = rate;
  initWithDuration(action->getDuration());
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  // The inner action is never stepped, so a plain one such as MoveTo is still not done when the
  // ease ends.
  if (inner_ && !inner_->isDone()) inner_->stop();
  ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  auto* e = new EaseIn();
  if (!e->initWithAction(action, rate)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

void EaseIn::update(float t) { inner_->update(t >= 1.0f ? 1.0f : std::pow(t, rate_)); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  auto* e = new EaseOut();
  if (!e->initWithAction(action, rate)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

// With rate 2, t = 0.25 gives 0.5; EaseIn would give 0.0625.
void EaseOut::update(float t) { inner_->update(t >= 1.0f ? 1.0f : std::pow(t, 1.0f / rate_)); }

}  // namespace pv
