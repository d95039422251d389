#pragma once
// A move to a position followed by a callback, stepped exactly like Sequence{MoveTo, CallFunc}: the
// start is read on the first step, and the time left once the move ends goes to the callback.
// It exists for code that starts one such move after another many times a second: a Pool hands back
// an idle one instead of allocating three actions for each move.
#include <functional>
#include <vector>

#include "platform/actions_interval.h"
#include "platform/vec2.h"

namespace pv {

class MoveToThen : public SteppedAction {
 public:
  static MoveToThen* create(float duration, const Vec2& position, std::function<void()> then);
  void startWithTarget(Node* target) override;

  // Keeps the moves it made and hands one out again once nobody else holds it.
  class Pool {
   public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();
    // Not autoreleased: the pool keeps its own reference, running the action takes another.
    MoveToThen* take(float duration, const Vec2& position, std::function<void()> then);
    size_t size() const { return items_.size(); }

   private:
    std::vector<MoveToThen*> items_;
  };

 private:
  MoveToThen() = default;
  void init(float duration, const Vec2& position, std::function<void()> then);
  double advance(double dt) override;
  void place(float t);
  std::function<void()> then_;
  Vec2 start_, delta_, end_;
  double moveElapsed_ = 0;
  unsigned stage_ = 0;  // 0 the move, 1 the callback, 2 both done
  bool started_ = false;
};

}  // namespace pv
