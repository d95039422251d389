#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/move_then.h"

using namespace pv;

class MoveThenTest : public EngineTest {};

namespace {

// One chain of moves, each started from the previous one's end callback, made either of a sequence
// of a move and a callback (the reference) or of pooled moves.
struct Chain {
  Node* node = nullptr;
  MoveToThen::Pool* pool = nullptr;  // null: the reference
  std::vector<float> durations;
  int started = 0;
  int limit = 0;
  int stopInCallbackAt = -1;  // the callback of this move stops the node's actions first
  int nudgeAt = -1;           // the node is moved just after this move was started
  std::vector<std::string> seen;

  void next() {
    if (started == limit) return;
    const int i = started++;
    const float d = durations[static_cast<size_t>(i) % durations.size()];
    const Vec2 to(static_cast<float>(i % 7) * 13.5f, -7.25f * static_cast<float>(i));
    std::function<void()> then = [this, i] { ended(i); };
    if (pool)
      node->runAction(pool->take(d, to, std::move(then)));
    else
      node->runAction(Sequence::create(MoveTo::create(d, to), CallFunc::create(std::move(then))));
    if (i == nudgeAt) node->setPosition(node->getPositionX() + 3, node->getPositionY() - 5);
  }

  void ended(int i) {
    seen.push_back("end " + std::to_string(i) + " left " + std::to_string(ActionManager::getCallbackLeftover()) +
                   " at " + std::to_string(node->getPositionX()) + "," + std::to_string(node->getPositionY()));
    if (i == stopInCallbackAt) node->stopAllActions();
    next();
  }
};

struct ChainCase {
  const char* name;
  std::vector<float> durations;
  std::vector<double> steps;  // played in turn until the chains end
  int stopAtStep = -1;        // both nodes' actions are stopped from outside, then the chains go on
  int stopInCallbackAt = -1;
  int nudgeAt = -1;
};

}  // namespace

// Pooled moves must give the same positions, callback times and order as a fresh sequence each time,
// including when a move ends several times in one step, is stopped, or its node moves before it steps.
TEST_F(MoveThenTest, PooledMovesGoExactlyLikeAMoveThenACallback) {
  const std::vector<ChainCase> cases = {
      {"one move a frame", {0.05f}, {1.0 / 45}},
      {"several moves a frame", {0.0108f, 0.004f, 0.0231f}, {1.0 / 45}},
      {"zero-length moves", {0.0f, 0.01f, 0.0f, 0.0f, 0.03f}, {1.0 / 45, 0.0, 0.013}},
      {"uneven steps", {0.017f, 0.05f, 0.0009f}, {0.001, 0.2, 0.0, 1.0 / 30, 0.0171, 1.0 / 45}},
      {"stopped from outside", {0.02f, 0.031f}, {1.0 / 45, 0.009}, 7},
      {"stopped by its own callback", {0.01f, 0.013f}, {1.0 / 45}, -1, 5},
      {"node moved before the first step", {0.0108f, 0.2f}, {1.0 / 45, 0.004}, -1, -1, 5},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Layer* layer = runSceneWithLayer();
    MoveToThen::Pool pool;
    Chain ref, pooled;
    for (Chain* ch : {&ref, &pooled}) {
      ch->node = Node::create();
      ch->node->setPosition(40, 500);
      layer->addChild(ch->node);
      ch->durations = c.durations;
      ch->limit = 120;
      ch->stopInCallbackAt = c.stopInCallbackAt;
      ch->nudgeAt = c.nudgeAt;
    }
    pooled.pool = &pool;
    ref.next();
    pooled.next();
    for (int s = 0; s < 4000 && (ref.node->getNumberOfRunningActions() || pooled.node->getNumberOfRunningActions());
         ++s) {
      stepActions(c.steps[static_cast<size_t>(s) % c.steps.size()]);
      if (s == c.stopAtStep) {
        ref.node->stopAllActions();
        pooled.node->stopAllActions();
        ref.next();
        pooled.next();
      }
      ASSERT_EQ(pooled.node->getPositionX(), ref.node->getPositionX()) << "step " << s;
      ASSERT_EQ(pooled.node->getPositionY(), ref.node->getPositionY()) << "step " << s;
      ASSERT_EQ(pooled.seen.size(), ref.seen.size()) << "step " << s;
    }
    EXPECT_EQ(pooled.seen, ref.seen);
    EXPECT_EQ(pooled.started, 120);
    EXPECT_EQ(ref.node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pooled.node->getNumberOfRunningActions(), 0u);
    // Ended moves were handed out again rather than new ones made for each.
    EXPECT_LE(pool.size(), 3u);
    layer->removeAllChildren();
  }
}

// A move still held by its node is never handed out again, and the pool outlives nothing it gave out.
TEST_F(MoveThenTest, APoolHandsOutOnlyMovesNobodyElseHolds) {
  Layer* layer = runSceneWithLayer();
  Node* a = Node::create();
  layer->addChild(a);
  auto pool = std::make_unique<MoveToThen::Pool>();
  MoveToThen* first = pool->take(1.0f, Vec2(10, 0), [] {});
  a->runAction(first);
  MoveToThen* second = pool->take(1.0f, Vec2(20, 0), [] {});
  EXPECT_NE(first, second);  // the first is still running
  first->retain();
  a->stopAllActions();
  EXPECT_NE(pool->take(0.5f, Vec2(), [] {}), first);  // still held here
  first->release();
  EXPECT_EQ(pool->take(0.5f, Vec2(30, 0), [] {}), first);  // idle now
  // Running when the pool goes: the node's manager keeps it alive until it ends.
  a->setPosition(0, 0);
  a->runAction(first);
  pool.reset();
  stepActions(0.25);
  EXPECT_FLOAT_EQ(a->getPositionX(), 15.0f);
  stepActions(0.25);
  EXPECT_FLOAT_EQ(a->getPositionX(), 30.0f);
  EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
}
