#include "platform/frame_pacer.h"

#include <cmath>

namespace pv {

int FramePacer::updatesDue(double now) {
  // A frame woken a little early still runs its update; the next one is then due a little later.
  double behind = now - next_;
  long due = behind < 0 ? 1 : static_cast<long>(std::floor(behind / interval_)) + 1;
  if (due > max_) {
    dropped_ += due - max_;
    next_ = now + interval_;
    return max_;
  }
  next_ += static_cast<double>(due) * interval_;
  return static_cast<int>(due);
}

}  // namespace pv
