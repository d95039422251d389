#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

class SchedulerTest : public EngineTest {};

struct IntervalCase {
  float interval;
  int frames;
  int calls;
  double firstArg;  // time handed to the first call
};

// A timer fires once when its accumulated time reaches the interval and then starts again from zero.
TEST_F(SchedulerTest, RepeatingTimersFollowTheIntervalRule) {
  const IntervalCase cases[] = {
      {0.0f, 9, 9, kFrame},        // every frame
      {0.01f, 9, 9, kFrame},       // shorter than a frame: every frame, with the frame time
      {0.05f, 9, 3, 3 * kFrame},   // every 3rd frame
      {0.1f, 10, 2, 5 * kFrame},   // every 5th frame
      {0.5f, 45, 1, 23 * kFrame},  // 23 frames = 0.511 s; the remainder is dropped
      {1.0f / 45, 9, 9, kFrame},   // exactly one frame, despite float rounding
  };
  Layer* layer = runSceneWithLayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval);
    Node* n = Node::create();
    layer->addChild(n);
    std::vector<float> args;
    n->schedule([&](float dt) { args.push_back(dt); }, c.interval, "t");
    frames(c.frames);
    ASSERT_EQ(static_cast<int>(args.size()), c.calls);
    EXPECT_NEAR(args[0], c.firstArg, 1e-5);
    n->removeFromParent();
  }
}

TEST_F(SchedulerTest, OneShotsRepeatCountsAndUnscheduling) {
  Layer* layer = runSceneWithLayer();
  int once = 0, counted = 0, selfStopping = 0;
  layer->scheduleOnce([&](float) { ++once; }, 0.1f, "once");
  layer->schedule([&](float) { ++counted; }, 0, 2, 0.05f, "counted");  // 3 calls after a 0.05 s delay
  layer->schedule(
      [&](float) {
        if (++selfStopping == 2) layer->unschedule("self");
      },
      0, "self");
  frames(4);
  EXPECT_EQ(once, 0);  // 4 frames = 0.089 s
  frames(40);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(selfStopping, 2);
  EXPECT_FALSE(layer->isScheduled("once"));
  EXPECT_FALSE(layer->isScheduled("self"));
}

class OrderLayer : public Layer {
 public:
  static OrderLayer* create(std::string* log) {
    auto* l = new OrderLayer();
    l->log_ = log;
    l->init();
    l->autorelease();
    return l;
  }
  void update(float) override { *log_ += "U"; }

 private:
  std::string* log_ = nullptr;
};

// The frame runs the main-thread queue, input, actions, update callbacks and timers in that order.
TEST_F(SchedulerTest, FrameOrderIsQueueInputActionsUpdatesTimers) {
  std::string log;
  Scene* scene = Scene::create();
  OrderLayer* layer = OrderLayer::create(&log);
  scene->addChild(layer);
  director->runWithScene(scene);
  frames(1);
  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [&](Touch*, Event*) {
    log += "I";
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
  layer->schedule([&](float) { log += "T1"; }, 0, "t1");
  layer->schedule([&](float) { log += "T2"; }, 0, "t2");
  layer->scheduleUpdate();
  layer->runAction(CallFunc::create([&] { log += "A"; }));
  director->queueTouchBegan(10, 10);
  director->getScheduler()->runOnMainThread([&] { log += "Q"; });
  frames(1);
  EXPECT_EQ(log, "QIAUT1T2");
}

TEST_F(SchedulerTest, MainThreadQueueTakesPostsFromOtherThreads) {
  runSceneWithLayer();
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] {
      for (int k = 0; k < 25; ++k) director->getScheduler()->runOnMainThread([&] { ++ran; });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ran.load(), 0);
  frames(1);
  EXPECT_EQ(ran.load(), 100);
}

// While the frame loop is stopped nothing runs, not even the main-thread queue; it all resumes after.
TEST_F(SchedulerTest, StoppedAnimationRunsNothingUntilRestarted) {
  Layer* layer = runSceneWithLayer();
  int timer = 0, queued = 0;
  layer->schedule([&](float) { ++timer; }, 0, "t");
  Node* n = Node::create();
  layer->addChild(n);
  n->runAction(MoveBy::create(1, Vec2(45, 0)));
  director->stopAnimation();
  director->getScheduler()->runOnMainThread([&] { ++queued; });
  frames(10);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(queued, 0);
  EXPECT_EQ(n->getPositionX(), 0);
  director->startAnimation();
  frames(1);
  EXPECT_EQ(timer, 1);
  EXPECT_EQ(queued, 1);
  EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
}

TEST_F(SchedulerTest, TimersOfANodeNotYetRunningWaitForIt) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  n->retain();
  int calls = 0;
  n->schedule([&](float) { ++calls; }, 0.1f, "t");
  frames(20);
  EXPECT_EQ(calls, 0);
  layer->addChild(n);
  n->release();
  frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PausedNodeKeepsItsElapsedTime) {
  Layer* layer = runSceneWithLayer();
  int calls = 0;
  layer->schedule([&](float) { ++calls; }, 0.1f, "t");
  frames(3);
  layer->pause();
  frames(20);
  EXPECT_EQ(calls, 0);
  layer->resume();
  frames(2);  // 3 + 2 frames = 0.111 s
  EXPECT_EQ(calls, 1);
}

// Updates run by priority, then in the order they were scheduled, however they were added; one that
// unschedules itself or a later one mid-frame ends cleanly, and the later one does not run.
TEST_F(SchedulerTest, UpdatesRunByPriorityAndMayUnscheduleMidFrame) {
  Scheduler* s = Director::getInstance()->getScheduler();
  std::vector<std::string> ran;
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  for (Node* n : {a, b, c, d}) n->retain();
  s->scheduleUpdate([&](float) { ran.push_back("a"); }, a, 5, false);
  s->scheduleUpdate([&](float) { ran.push_back("b"); }, b, 5, false);
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  // Added between frames with a lower priority: it runs first.
  s->scheduleUpdate(
      [&](float) {
        ran.push_back("c");
        s->unscheduleUpdate(c);  // itself
        s->unscheduleUpdate(b);  // one still to come this frame
      },
      c, -1, false);
  s->scheduleUpdate([&](float) { ran.push_back("d"); }, d, 5, false);
  ran.clear();
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"c", "a", "d"}));
  ran.clear();
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "d"}));
  for (Node* n : {a, b, c, d}) {
    s->unscheduleUpdate(n);
    n->release();
  }
}
