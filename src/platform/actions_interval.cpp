/*
 * Implements the timed actions and the containers that combine them. Simple actions read the
 * node's state in startWithTarget() and set a blend of start and end in update(). Containers
 * retain their children, pass them time in advance() and return what the children did not use, so
 * that the next action continues within the same frame. A callback may stop a container while it
 * is being stepped, which clears target_; that is why the loops test it again.
 */
#include "platform/actions_interval.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/create_helper.h"
#include "platform/node.h"

namespace pv {
namespace {
constexpr double kEpsilon = 1e-9;

// Blends in float and rounds to the nearest value: 0 to 255 at t = 0.5 is 127.5 and gives 128. The
// clamp keeps a progress outside 0..1 from wrapping around the byte.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  float v = a + (static_cast<float>(b) - a) * t;
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// --- moves ---
MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new MoveTo();
  a->initWithDuration(duration);
  a->end_ = position;
  a->autorelease();
  return a;
}

// The start position is read here and not in create(), so a move inside a Sequence sets out from
// where the earlier children left the node.
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
  if (!relative_) delta_ = end_ - start_;
}

void MoveTo::update(float t) {
  if (!target_) return;
  if (t >= 1.0f)
    target_->setPosition(start_ + delta_);
  else
    target_->setPosition(start_ + delta_ * t);
}

// Sets the distance directly; relative_ keeps the start from replacing it with end_ - start_.
MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new MoveBy();
  a->initWithDuration(duration);
  a->delta_ = delta;
  a->relative_ = true;
  a->autorelease();
  return a;
}

void MoveBy::startWithTarget(Node* target) { MoveTo::startWithTarget(target); }

// --- scales ---
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
  auto* a = new ScaleTo();
  a->initWithDuration(duration);
  a->endX_ = sx;
  a->endY_ = sy;
  a->autorelease();
  return a;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  // The end is worked out from the current scale at each start, so repeating a factor of 2 goes
  // from 1 to 2 and then to 4.
  if (relative_) {
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
  }
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
  auto* a = new ScaleBy();
  a->initWithDuration(duration);
  a->byX_ = sx;
  a->byY_ = sy;
  a->relative_ = true;
  a->autorelease();
  return a;
}

void ScaleBy::startWithTarget(Node* target) { ScaleTo::startWithTarget(target); }

// --- rotations ---
RotateTo* RotateTo::create(float duration, float degrees) {
  auto* a = new RotateTo();
  a->initWithDuration(duration);
  a->end_ = degrees;
  a->autorelease();
  return a;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes +20, so the
  // node passes through 360 instead of turning back.
  float diff = std::fmod(end_ - start_, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  diff_ = diff;
}

void RotateTo::update(float t) {
  if (!target_) return;
  // The last update sets end_ itself: the example above finishes at 10, not at 370.
  target_->setRotation(t >= 1.0f ? end_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* a = new RotateBy();
  a->initWithDuration(duration);
  a->by_ = degrees;
  a->autorelease();
  return a;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

// Uses the full angle without shortening, so 720 makes two turns.
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + by_ * t);
}

// --- fades and tint ---
FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* a = new FadeTo();
  a->initWithDuration(duration);
  a->to_ = opacity;
  a->autorelease();
  return a;
}

// Fades from whatever opacity the node has now; one at 128 fading to 0 does not jump to 255 first.
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(LerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->initWithDuration(duration);
  a->to_ = 255;
  a->autorelease();
  return a;
}

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->initWithDuration(duration);
  a->to_ = 0;
  a->autorelease();
  return a;
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
  auto* a = new TintTo();
  a->initWithDuration(duration);
  a->to_ = Color3B(r, g, b);
  a->autorelease();
  return a;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (target_)
    target_->setColor(Color3B(LerpByte(from_.r, to_.r, t), LerpByte(from_.g, to_.g, t), LerpByte(from_.b, to_.b, t)));
}

// Carries only a duration, which holds back the next child of a Sequence.
DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime();
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}

// --- stepped actions ---
void SteppedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  internal_ = 0;
}

// Does not compare elapsed_ with duration_ as ActionInterval::step does; advance() sets done_ when
// the children have finished.
double SteppedAction::step(double dt) {
  elapsed_ += dt;
  return give(dt);
}

void SteppedAction::update(float t) {
  double target = t * static_cast<double>(duration_);
  double delta = target - internal_;
  // The small extra keeps rounding from leaving the last child just short of its end.
  if (t >= 1.0f) delta = std::max(delta, 0.0) + kEpsilon;
  // Children cannot run backwards, so a falling progress gives them no time.
  if (delta < 0) delta = 0;
  give(delta);
}

// --- sequence ---
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return make(actions.begin(), actions.size());
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return make(actions.data(), actions.size());
}

Sequence* Sequence::make(FiniteTimeAction* const* actions, size_t n) {
  auto* s = new Sequence();
  s->actions_.reserve(n);
  double total = 0;
  for (FiniteTimeAction* a : std::span(actions, n)) {
    // Null entries are skipped, so a list may contain optional actions. If nothing remains, the
    // sequence ends on its first step with all the time left over.
    if (!a) continue;
    a->retain();
    s->actions_.push_back(a);
    total += a->getDuration();
  }
  s->initWithDuration(static_cast<float>(total));
  s->autorelease();
  return s;
}

Sequence::~Sequence() {
  for (auto* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
  SteppedAction::startWithTarget(target);
  current_ = 0;
  started_ = false;
}

void Sequence::stop() {
  // Only the current child can be running: earlier ones have ended and later ones have not
  // started.
  if (current_ < actions_.size() && started_ && !actions_[current_]->isDone()) actions_[current_]->stop();
  ActionInterval::stop();
}

// Runs as many children as dt allows. With children of 0.03 s and 0.05 s and dt = 0.04, the first
// returns 0.01 and the second starts and receives that 0.01.
double Sequence::advance(double dt) {
  double remaining = dt;
  while (current_ < actions_.size()) {
    if (!target_) return 0;  // stopped from inside a callback
    FiniteTimeAction* a = actions_[current_];
    if (!started_) {
      a->startWithTarget(target_);
      started_ = true;
    }
    double left = a->step(remaining);
    // A child stopped by its own callback also counts as done; the target_ test above then ends
    // the sequence before the next child starts.
    if (!a->isDone()) return 0;
    ++current_;
    started_ = false;
    remaining = left;
  }
  done_ = true;
  return remaining;
}

// --- spawn ---
Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) { return make(actions.begin(), actions.size()); }

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return make(actions.data(), actions.size()); }

Spawn* Spawn::make(FiniteTimeAction* const* actions, size_t n) {
  auto* s = new Spawn();
  s->actions_.reserve(n);
  float longest = 0;
  for (FiniteTimeAction* a : std::span(actions, n)) {
    if (!a) continue;
    a->retain();
    s->actions_.push_back(a);
    // The children run side by side, so the longest one sets the duration, not the sum.
    longest = std::max(longest, a->getDuration());
  }
  s->initWithDuration(longest);
  s->autorelease();
  return s;
}

Spawn::~Spawn() {
  for (auto* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
  SteppedAction::startWithTarget(target);
  for (auto* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (auto* a : actions_)
    if (!a->isDone()) a->stop();
  ActionInterval::stop();
}

// Gives each unfinished child the full dt and is done only when none is still running. Children of
// 0.1 s and 0.3 s stepped by 0.2 end in the first and the second step.
double Spawn::advance(double dt) {
  bool all = true;
  double left = dt;
  for (auto* a : actions_) {
    if (!target_) return 0;
    if (a->isDone()) continue;
    double l = a->step(dt);
    if (a->isDone())
      left = std::min(left, l);
    else
      all = false;
  }
  if (!all) return 0;
  done_ = true;
  // The longest child decides how much of dt is left.
  double over = internal_ - duration_;
  return std::max(0.0, std::min(left, over));
}

// --- repeat ---
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  auto* r = new Repeat();
  SafeAssign(r->inner_, action);
  r->times_ = times;
  r->initWithDuration(action ? action->getDuration() * times : 0);
  r->autorelease();
  return r;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
  SteppedAction::startWithTarget(target);
  count_ = 0;
  if (inner_ && times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (inner_ && !inner_->isDone()) inner_->stop();
  ActionInterval::stop();
}

double Repeat::advance(double dt) {
  double remaining = dt;
  while (inner_ && count_ < times_) {
    if (!target_) return 0;
    double left = inner_->step(remaining);
    if (!inner_->isDone()) return 0;
    ++count_;
    remaining = left;
    // The next round starts in the same step with the leftover time. A 0.1 s action given 0.25 s
    // completes two rounds and puts about 0.05 s into the third. Nothing is restarted after the
    // last round.
    if (count_ < times_) inner_->startWithTarget(target_);
  }
  done_ = true;
  return remaining;
}

// Its own duration is 0, so an enclosing Sequence or Spawn counts no time for it.
RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  auto* r = new RepeatForever();
  SafeAssign(r->inner_, action);
  r->initWithDuration(0);
  r->autorelease();
  return r;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (inner_ && !inner_->isDone()) inner_->stop();
  ActionInterval::stop();
}

// Never sets done_, so the loop ends only through stop(), and a Sequence does not get past it.
double RepeatForever::step(double dt) {
  elapsed_ += dt;
  if (!inner_) return 0;
  double remaining = dt;
  // A loop of zero length would never use up the time: run it once per step then.
  bool zeroLength = inner_->getDuration() <= 0;
  // Limits the rounds in one step when the inner action is tiny compared with dt; time left after
  // the last round is dropped.
  for (int guard = 0; guard < 100000; ++guard) {
    if (!target_) return 0;
    double left = inner_->step(remaining);
    if (!inner_->isDone()) return 0;
    // The inner action's callback may have stopped this loop, and starting MoveTo and others like
    // it reads the node at once, so target_ must not be null here.
    if (!target_) return 0;
    inner_->startWithTarget(target_);
    if (zeroLength) return 0;
    remaining = left;
  }
  return 0;
}

}  // namespace pv
