#pragma once
// Timers and per-frame update callbacks, bound to targets that can be paused and resumed.
//
// Within a frame the scheduler runs, in this order: update callbacks (scheduleUpdate) by priority,
// then by the order they were added; then timers in the order they were scheduled. Callbacks added
// during the frame first run in the next frame.
//
// Interval rule: a repeating timer adds the frame time to its elapsed time and fires once when that
// reaches its interval, receiving the elapsed time; the elapsed time then restarts at zero (no catch-up,
// at most one call per frame). So an interval of 0, or one shorter than a frame, fires every frame with
// the frame time, and an interval of 0.1 s at 45 frames a second fires every 5th frame.
// A first delay works the same way before the first call; a repeat count of n gives n + 1 calls.
//
// Timers of a paused target (a node that is not running, or a covered scene's nodes) keep their
// elapsed time and resume where they stopped. Targets are retained while their callbacks run.
//
// runOnMainThread queues a function from any thread; the director runs the queue at the start of the
// next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace pv {

class Ref;

class Scheduler {
 public:
  static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
  using Callback = std::function<void(float)>;

  ~Scheduler();

  // Schedules (or replaces, same target and key) a timer.
  void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  // A repeating timer.
  void schedule(Callback callback, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
  }
  void unschedule(const std::string& key, Ref* target);
  bool isScheduled(const std::string& key, const Ref* target) const;

  // Calls `callback(dt)` every frame for the target, lower priority first.
  void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
  void unscheduleUpdate(Ref* target);

  // Removes every timer and update callback of the target.
  void unscheduleAllForTarget(Ref* target);
  // Removes everything.
  void unscheduleAll();

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  // Runs update callbacks then timers for one frame.
  void update(float dt);

  // Queues a function for the main thread (thread safe).
  void runOnMainThread(std::function<void()> fn);
  // Runs the queued functions (those queued while running wait for the next call). Main thread only.
  void runMainThreadQueue();
  // Drops queued functions without running them (reset).
  void clearMainThreadQueue();

  // Scales the time given to callbacks (1 = normal).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

 private:
  struct Timer {
    Callback callback;
    Ref* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = REPEAT_FOREVER;
    unsigned fired = 0;
    bool useDelay = false;
    bool removed = false;
    bool fresh = false;
  };
  struct Update {
    Callback callback;
    Ref* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool removed = false;
    bool fresh = false;
  };
  bool paused(const Ref* target) const;
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Update>> updates_;
  std::unordered_map<const Ref*, bool> pausedTargets_;
  uint64_t nextOrder_ = 0;
  bool updating_ = false;
  float timeScale_ = 1;

  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace pv
