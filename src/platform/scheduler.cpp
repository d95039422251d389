/*
 * Keeps timers and update callbacks in two lists and runs them once per update call, leaving out
 * paused targets. Removing an entry only marks it while an update is in progress; compact erases
 * the marked ones later, so a callback may unschedule anything, itself included, without
 * disturbing the loops. Additions are flagged fresh in the same way and wait for the next frame. A
 * separate queue under a mutex takes functions from other threads; the rest of the state has no
 * lock.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/ref.h"

namespace pv {
namespace {
// Float intervals turned into double must not miss a frame by rounding.
constexpr double kEpsilon = 1e-7;
}  // namespace

Scheduler::~Scheduler() { unscheduleAll(); }

// A target without an entry counts as running.
bool Scheduler::paused(const Ref* target) const {
  auto it = pausedTargets_.find(target);
  return it != pausedTargets_.end() && it->second;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool pausedFlag,
                         const std::string& key) {
  // The flag counts only for a target not yet known; an existing paused or running state wins over
  // it.
  if (!pausedTargets_.count(target)) pausedTargets_[target] = pausedFlag;
  for (auto& t : timers_) {
    if (!t->removed && t->target == target && t->key == key) {
      // Same key: only the interval changes, as engines do.
      t->interval = interval < 0 ? 0 : interval;
      t->callback = std::move(callback);
      return;
    }
  }
  auto t = std::make_unique<Timer>();
  t->callback = std::move(callback);
  t->target = target;
  t->key = key;
  t->interval = interval < 0 ? 0 : interval;
  t->delay = delay < 0 ? 0 : delay;
  t->useDelay = delay > 0;
  t->repeat = repeat;
  // Needed because the timer loop reads its count after the update callbacks have run: a timer
  // added by one of them is within that count and would otherwise fire in the same frame.
  t->fresh = updating_;
  timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  for (auto& t : timers_)
    if (!t->removed && t->target == target && t->key == key) t->removed = true;
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  for (auto& t : timers_)
    if (!t->removed && t->target == target && t->key == key) return true;
  return false;
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool pausedFlag) {
  if (!pausedTargets_.count(target)) pausedTargets_[target] = pausedFlag;
  for (auto& u : updates_) {
    // A second request for the same target is ignored; the first callback and priority stay until
    // they are unscheduled.
    if (!u->removed && u->target == target) return;
  }
  auto u = std::make_unique<Update>();
  u->callback = std::move(callback);
  u->target = target;
  u->priority = priority;
  u->order = nextOrder_++;
  u->fresh = updating_;
  updates_.push_back(std::move(u));
  if (!updating_) compact();
}

void Scheduler::unscheduleUpdate(Ref* target) {
  for (auto& u : updates_)
    if (u->target == target) u->removed = true;
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  for (auto& t : timers_)
    if (t->target == target) t->removed = true;
  for (auto& u : updates_)
    if (u->target == target) u->removed = true;
  // Forgets the pause state too, so the next schedule call for this target sets it anew from its
  // flag.
  pausedTargets_.erase(target);
  if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
  for (auto& t : timers_) t->removed = true;
  for (auto& u : updates_) u->removed = true;
  pausedTargets_.clear();
  if (!updating_) compact();
}

void Scheduler::pauseTarget(Ref* target) { pausedTargets_[target] = true; }

void Scheduler::resumeTarget(Ref* target) {
  auto it = pausedTargets_.find(target);
  if (it != pausedTargets_.end()) it->second = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const { return paused(target); }

void Scheduler::update(float frameDt) {
  double dt = static_cast<double>(frameDt) * timeScale_;
  bool outer = !updating_;
  updating_ = true;

  // Update callbacks, by priority then order (kept sorted by compact()).
  size_t n = updates_.size();
  // The count is fixed beforehand, since callbacks may append to the list. Entries are held by
  // pointer, so growth of the vector doesn't move the one being run.
  for (size_t i = 0; i < n; ++i) {
    Update* u = updates_[i].get();
    if (u->removed || u->fresh || paused(u->target)) continue;
    Ref* target = u->target;
    if (target) target->retain();
    // The entry outlives the call even if the callback unschedules itself: the list is compacted
    // only once the outermost update is over.
    u->callback(static_cast<float>(dt));
    if (target) target->release();
  }

  // Timers, in the order they were scheduled.
  n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    Timer* t = timers_[i].get();
    if (t->removed || t->fresh || paused(t->target)) continue;
    t->elapsed += dt;
    double due = t->useDelay ? t->delay : t->interval;
    // With an interval of 0.5, an elapsed time of 0.49999995 already fires.
    if (t->elapsed + kEpsilon < due) continue;
    float arg = static_cast<float>(t->elapsed);
    t->elapsed = 0;
    t->useDelay = false;
    ++t->fired;
    // With a repeat of 2, the third call raises fired to 3 and is the last.
    bool last = t->repeat != REPEAT_FOREVER && t->fired > t->repeat;
    Ref* target = t->target;
    if (target) target->retain();
    // Runs a copy, because the callback may schedule the same key again and so overwrite the
    // stored function during its own call.
    Callback cb = t->callback;
    // Marked before the call, so a callback that schedules its own key again gets a new timer
    // instead of changing the finished one.
    if (last) t->removed = true;
    cb(arg);
    if (target) target->release();
  }

  // An update called from within a callback leaves the cleanup to the outer one, whose loops still
  // index both lists.
  if (outer) {
    updating_ = false;
    for (auto& u : updates_) u->fresh = false;
    for (auto& t : timers_) t->fresh = false;
    compact();
  }
}

void Scheduler::compact() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                timers_.end());
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                 updates_.end());
  // Order numbers are handed out in increasing order, so equal priorities run in the order they
  // were added.
  auto before = [](const auto& a, const auto& b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->order < b->order;
  };
  // Most frames add nothing: the list is still in order, and sorting it would only take a buffer.
  if (!std::is_sorted(updates_.begin(), updates_.end(), before))
    std::stable_sort(updates_.begin(), updates_.end(), before);
}

void Scheduler::runOnMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

void Scheduler::clearMainThreadQueue() {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.clear();
}

void Scheduler::runMainThreadQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Taking the whole queue under the lock and running it outside lets a queued function call
    // runOnMainThread without deadlock.
    batch.swap(queue_);
  }
  for (auto& fn : batch) fn();
}

}  // namespace pv
