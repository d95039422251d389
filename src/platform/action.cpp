/*
 * Implements the clock and completion rules that timed and instant actions build on.
 */
#include "platform/action.h"

#include "platform/action_manager.h"

namespace pv {
namespace {
// Time comparisons at chain boundaries allow for float durations turned into double.
constexpr double kEpsilon = 1e-9;
}  // namespace

void Action::startWithTarget(Node* target) {
  target_ = target;
  done_ = false;
}

void Action::stop() {
  target_ = nullptr;
  done_ = true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

double ActionInterval::step(double dt) {
  elapsed_ += dt;
  double d = duration_;
  // Ending slightly early can make the difference negative, so the leftover is floored at 0.
  if (elapsed_ + kEpsilon >= d) {
    update(1.0f);
    done_ = true;
    double left = elapsed_ - d;
    return left > 0 ? left : 0;
  }
  update(static_cast<float>(elapsed_ / d));
  return 0;
}

double ActionInstant::step(double dt) {
  // The work may run further instant actions, so the previous leftover is put back afterwards
  // instead of being reset to zero.
  double saved = ActionManager::getCallbackLeftover();
  ActionManager::setCallbackLeftover(dt);
  if (target_) execute();
  ActionManager::setCallbackLeftover(saved);
  done_ = true;
  return dt;
}

void ActionInstant::update(float t) {
  if (!done_ && target_) {
    execute();
    done_ = true;
  }
}

}  // namespace pv
