/*
 * Moves a node to a position and then runs a callback, as a small state machine driven by advance.
 * stage_ goes from 0 (moving) through 1 (callback) to 2 (finished), and one step may pass through
 * all of them. A Pool reuses finished moves, so init has to reset every field a previous run could
 * have left behind.
 */
#include "platform/move_then.h"

#include "platform/action_manager.h"
#include "platform/node.h"

namespace pv {
namespace {
// Absorbs rounding in summed steps: ten steps of 0.1 add up to slightly less than 1, yet they end
// a move of duration 1.
constexpr double kEpsilon = 1e-9;
}  // namespace

MoveToThen* MoveToThen::create(float duration, const Vec2& position, std::function<void()> then) {
  auto* a = new MoveToThen();
  a->init(duration, position, std::move(then));
  a->autorelease();
  return a;
}

void MoveToThen::init(float duration, const Vec2& position, std::function<void()> then) {
  initWithDuration(duration);
  end_ = position;
  then_ = std::move(then);
  // A reused move starts from a clean slate, as a new one would.
  target_ = nullptr;
  done_ = false;
  elapsed_ = 0;
  moveElapsed_ = 0;
  internal_ = 0;
  stage_ = 0;
  started_ = false;
  start_ = delta_ = Vec2();
}

void MoveToThen::startWithTarget(Node* target) {
  SteppedAction::startWithTarget(target);
  stage_ = 0;
  started_ = false;
}

void MoveToThen::place(float t) {
  if (t >= 1.0f)
    target_->setPosition(start_ + delta_);
  else
    target_->setPosition(start_ + delta_ * t);
}

double MoveToThen::advance(double dt) {
  double remaining = dt;
  if (stage_ == 0) {
    if (!target_) return 0;  // stopped from inside a callback
    if (!started_) {
      start_ = target_->getPosition();
      delta_ = end_ - start_;
      moveElapsed_ = 0;
      started_ = true;
    }
    moveElapsed_ += remaining;
    const double d = duration_;
    if (moveElapsed_ + kEpsilon < d) {
      place(static_cast<float>(moveElapsed_ / d));
      return 0;
    }
    place(1.0f);
    const double left = moveElapsed_ - d;
    remaining = left > 0 ? left : 0;
    stage_ = 1;
    started_ = false;
  }
  if (stage_ == 1) {
    if (!target_) return 0;
    // The callback sees the time left after the move, as an instant action would.
    const double saved = ActionManager::getCallbackLeftover();
    ActionManager::setCallbackLeftover(remaining);
    if (then_) then_();
    // Restored so that a callback run inside another one does not disturb the outer leftover.
    ActionManager::setCallbackLeftover(saved);
    stage_ = 2;
  }
  done_ = true;
  return remaining;
}

MoveToThen::Pool::~Pool() {
  for (MoveToThen* a : items_) a->release();
}

MoveToThen* MoveToThen::Pool::take(float duration, const Vec2& position, std::function<void()> then) {
  for (MoveToThen* a : items_) {
    // A count of 1 means the pool's own reference is the last, so no one is running this move and
    // it can be reset.
    if (a->getReferenceCount() == 1) {
      a->init(duration, position, std::move(then));
      return a;
    }
  }
  auto* a = new MoveToThen();
  a->init(duration, position, std::move(then));
  items_.push_back(a);
  return a;
}

}  // namespace pv
