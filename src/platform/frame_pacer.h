#pragma once
// Keeps a window's game time with wall time, as fixed-step loops do: every frame runs the updates
// that have fallen due since the last one, only the last of them drawn, so a slow frame is caught up
// instead of slowing the game down; past a few updates a frame, the rest of the lost time is dropped
// (a long stall, a suspended machine).
namespace pv {

class FramePacer {
 public:
  // Updates of `interval` seconds; at most `maxUpdates` in one frame.
  FramePacer(double interval, int maxUpdates) : interval_(interval), max_(maxUpdates < 1 ? 1 : maxUpdates) {}

  // Changes the update length from the next update on.
  void setInterval(double interval) {
    if (interval > 0) interval_ = interval;
  }
  // The wall time (seconds) the first update is due at.
  void start(double now) { next_ = now; }
  // The updates to run for a frame begun at `now`: at least one; the time due beyond the most a
  // frame may run is dropped.
  int updatesDue(double now);
  // Seconds to wait before the next update is due (0 when it is due already).
  double waitBefore(double now) const { return next_ > now ? next_ - now : 0; }
  // Updates dropped so far.
  long dropped() const { return dropped_; }

 private:
  double interval_;
  int max_;
  double next_ = 0;
  long dropped_ = 0;
};

}  // namespace pv
