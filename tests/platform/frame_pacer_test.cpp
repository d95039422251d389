// The window's frame pacing on a virtual wall clock: a late frame is caught up with extra updates that
// are not drawn, a long stall is dropped, and game time otherwise keeps with wall time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_pacer.h"

namespace {

constexpr double kInterval = 1.0 / 45;

struct Paced {
  double wall = 0;           // virtual wall clock
  double game = 0;           // game time run so far
  std::vector<int> updates;  // updates run each frame
};

// Frames that each take `work` seconds of wall time, except frame `slowAt`, which takes `slow`.
Paced Play(int frames, double work, int slowAt, double slow, int maxUpdates = 4) {
  Paced r;
  r.wall = 100;  // the clock need not start at zero
  const double start = r.wall;
  pv::FramePacer pacer(kInterval, maxUpdates);
  pacer.start(r.wall);
  for (int f = 0; f < frames; ++f) {
    int due = pacer.updatesDue(r.wall);
    r.updates.push_back(due);
    r.game += due * kInterval;
    r.wall += f == slowAt ? slow : work;
    r.wall += pacer.waitBefore(r.wall);
  }
  r.wall -= start;
  return r;
}

TEST(FramePacerTest, FramesOnTimeRunOneUpdateEach) {
  Paced r = Play(450, 0.004, -1, 0);
  for (int u : r.updates) EXPECT_EQ(u, 1);
  EXPECT_NEAR(r.game, r.wall, kInterval);
}

TEST(FramePacerTest, ASlowFrameIsCaughtUpAndGameTimeKeepsWithWallTime) {
  struct Case {
    double slow;  // the injected frame's length
    int catchUp;  // updates the next frame runs
  } cases[] = {
      {0.030, 1},  // 1.35 intervals: what is left of the wait absorbs it
      {0.050, 2},  // 2.25 intervals
      {0.080, 3},  // 3.6 intervals
      {0.100, 4},  // 4.5 intervals: all caught up, at the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slow);
    Paced r = Play(200, 0.004, 50, c.slow);
    EXPECT_EQ(r.updates[51], c.catchUp);
    for (size_t f = 0; f < r.updates.size(); ++f) {
      if (f != 51) {
        EXPECT_EQ(r.updates[f], 1) << "frame " << f;
      }
    }
    // Nothing was lost: game time is wall time, give or take the frame in progress.
    EXPECT_NEAR(r.game, r.wall, kInterval);
  }
}

TEST(FramePacerTest, ALongStallRunsAFewUpdatesAndDropsTheRest) {
  Paced r = Play(200, 0.004, 50, 2.0);
  EXPECT_EQ(r.updates[51], 4);
  EXPECT_EQ(r.updates[52], 1);
  // About two seconds less the four updates caught up are lost, and only those.
  EXPECT_NEAR(r.wall - r.game, 2.0 - 4 * kInterval, 2 * kInterval);
}

TEST(FramePacerTest, SteadilySlowFramesNeverRunMoreThanTheLimit) {
  // Every frame takes three intervals: three updates a frame hold game time to wall time.
  Paced r = Play(100, 3 * kInterval + 1e-9, -1, 0);
  for (size_t f = 1; f < r.updates.size(); ++f) EXPECT_EQ(r.updates[f], 3) << "frame " << f;
  EXPECT_NEAR(r.game, r.wall, 3 * kInterval);
  // Six intervals a frame with a limit of four: the game runs at two thirds of wall time.
  Paced slow = Play(100, 6 * kInterval + 1e-9, -1, 0);
  for (size_t f = 1; f < slow.updates.size(); ++f) EXPECT_EQ(slow.updates[f], 4) << "frame " << f;
  EXPECT_NEAR(slow.game / slow.wall, 4.0 / 6, 0.02);
}

}  // namespace
