/*
 * Checks how timed actions move, fade, turn and remove nodes as time advances in pieces that
 * rarely match the actions' lengths. Each test puts up a scene with a layer, attaches nodes with
 * actions, then advances time either by whole frames of the director's main loop or by chosen
 * amounts through stepActions. Afterwards it compares node properties, callback counts or the
 * number of running actions with values worked out by hand. Frames last 1/45 s, so several
 * durations end between two frames, where lost leftover time would show up as a wrong count or
 * position.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

class ActionsTest : public EngineTest {};

// Reels are chains of one-cell moves, each started from the previous one's end callback; time that
// one move leaves over in a frame must go to the next move, or the reels would run slow.
TEST_F(ActionsTest, ChainOfShortMovesEndsWithinOneFrameAtTheSummedTime) {
  Layer* layer = runSceneWithLayer();
  Node* strip = Node::create();
  layer->addChild(strip);
  // Two such moves take 0.0216 s and a frame lasts 0.0222 s, so each of the six frames has to
  // finish two moves and start their successors within one step.
  const float cell = 0.0108f;
  int started = 0;
  int endFrame = -1;
  double endTime = -1;
  int frame = 0;
  // A named std::function, because the callback created inside has to call it again. Capturing by
  // reference lets it read the current frame number and write the end values into the test's
  // locals.
  std::function<void()> next = [&] {
    // Tested before the count goes up, so it is the thirteenth call, made by the twelfth move's
    // callback, that records the end and starts nothing more.
    if (started == 12) {
      endFrame = frame;
      // The end of the frame minus the time the last move did not use gives the exact end: 6/45 =
      // 0.13333 less about 0.00373 is 0.1296 s.
      endTime = frame * kFrame - ActionManager::getCallbackLeftover();
      return;
    }
    ++started;
    strip->runAction(Sequence::create(MoveBy::create(cell, Vec2(0, -10)), CallFunc::create([&] { next(); })));
  };
  // Starts the first move before any frame has run, so the whole of frame 1 counts towards it.
  next();
  // A chain that dropped its leftovers would need one frame per move; the bound of 12 still lets
  // that one end and report the wrong frame.
  for (frame = 1; frame <= 12 && endFrame < 0; ++frame) {
    director->mainLoop();
    if (endFrame >= 0) break;
  }
  // 12 x 0.0108 = 0.1296 s lies in the 6th frame (5/45 = 0.1111 < 0.1296 <= 6/45 = 0.1333).
  EXPECT_EQ(endFrame, 6);
  EXPECT_NEAR(endTime, 12 * static_cast<double>(cell), 1e-6);
  EXPECT_FLOAT_EQ(strip->getPositionY(), -120.0f);
  EXPECT_EQ(strip->getNumberOfRunningActions(), 0u);
}

// One row of the curve table. The wrapped move lasts one second, so t is both the seconds to step
// and the linear fraction that the curve bends.
struct EaseCase {
  const char* name;
  std::function<ActionInterval*(ActionInterval*)> wrap;
  double t;
  float expected;  // fraction of the move done
};

TEST_F(ActionsTest, EaseCurvesAtSampledTimes) {
  // Ease-in raises the fraction to the rate, ease-out to one over the rate: 0.8 squared is 0.64,
  // and the cube root of 0.125 is 0.5. The last row steps past the end, where the fraction must be
  // held at 1 instead of growing to 1.5 squared.
  const std::vector<EaseCase> cases = {
      {"linear 0.25", [](ActionInterval* a) { return a; }, 0.25, 0.25f},
      {"ease-in 2 at 0.5", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5, 0.25f},
      {"ease-in 3 at 0.5", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5, 0.125f},
      {"ease-in 2 at 0.8", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.8, 0.64f},
      {"ease-out 2 at 0.25", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25, 0.5f},
      {"ease-out 3 at 0.125", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 0.125, 0.5f},
      {"ease-out 3 at end", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 1.0, 1.0f},
      {"ease-in 2 past end", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 1.5, 1.0f},
  };
  Layer* layer = runSceneWithLayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(c.wrap(MoveTo::create(1.0f, Vec2(200, 0))));
    stepActions(c.t);
    EXPECT_NEAR(n->getPositionX(), 200 * c.expected, 1e-3);
    // Rows sampled before one second leave their action unfinished; taking the node out keeps it
    // from running on into the next row.
    n->removeFromParent();
  }
}

TEST_F(ActionsTest, SequenceHandsLeftoverTimeToTheNextStep) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  n->runAction(Sequence::create(MoveBy::create(0.05f, Vec2(10, 0)), MoveBy::create(0.05f, Vec2(0, 10))));
  struct Sample {
    float x, y;
  };
  // Steps of 0.03 s: the second move starts 0.01 s into the second step.
  const Sample expected[] = {{6, 0}, {10, 2}, {10, 8}, {10, 10}};
  // After 0.03 s the first move is at 0.03/0.05 of 10, which is 6. After 0.06 s the second is 0.01
  // s in, giving 2, and after 0.09 s it is 0.04 s in, giving 8. The fourth step goes beyond the
  // total of 0.10 s and must stop at 10.
  for (const Sample& s : expected) {
    stepActions(0.03);
    EXPECT_NEAR(n->getPositionX(), s.x, 1e-3);
    EXPECT_NEAR(n->getPositionY(), s.y, 1e-3);
  }
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatRunsSeveralShortLoopsInOneFrameAndStopsAtItsCount) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  int calls = 0;
  n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { ++calls; })), 5));
  const int expected[] = {2, 4, 5, 5};  // 1/45 s frames: loops end at 0.01, 0.02, ... 0.05 s
  // Frames end at 0.022, 0.044, 0.067 and 0.089 s. The third would have time for a sixth loop
  // ending at 0.06 s, but the count of 5 stops it, and the fourth adds nothing.
  for (int e : expected) {
    frames(1);
    EXPECT_EQ(calls, e);
  }
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsPeriodAcrossFrames) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  int calls = 0;
  n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }))));
  // The period is 4.5 frames. Restarting each loop on a frame boundary would stretch it to 5
  // frames and give 9 calls in 45 frames, not 10.
  frames(45);  // one second
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ZeroLengthActionsEndOnTheirFirstStep) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  n->runAction(MoveTo::create(0, Vec2(5, 6)));
  n->runAction(FadeTo::create(0, 40));
  n->runAction(Sequence::create(DelayTime::create(0), Hide::create()));
  // Even a step of no time has to finish them. A zero length cannot be used as a divisor for the
  // fraction done, so the end values must be reached without it, and the sequence must pass its
  // empty delay and hide the node in the same step.
  stepActions(0);
  EXPECT_EQ(n->getPosition(), Vec2(5, 6));
  EXPECT_EQ(n->getOpacity(), 40);
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, StopByTagLeavesTheOthersRunning) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  Action* move = MoveBy::create(1, Vec2(100, 0));
  move->setTag(1);
  Action* fade = FadeTo::create(1, 0);
  fade->setTag(2);
  Action* turn = RotateBy::create(1, 90);
  turn->setTag(3);
  n->runAction(move);
  n->runAction(fade);
  n->runAction(turn);
  // Half of the fade from 255 to 0 is 127.5, which is stored as 128; this is the value that must
  // survive the second half.
  stepActions(0.5);
  EXPECT_EQ(n->getActionByTag(2), fade);
  n->stopActionByTag(2);
  EXPECT_EQ(n->getActionByTag(2), nullptr);
  EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
  stepActions(0.5);
  EXPECT_FLOAT_EQ(n->getPositionX(), 100);
  EXPECT_FLOAT_EQ(n->getRotation(), 90);
  EXPECT_EQ(n->getOpacity(), 128);  // frozen where the stop found it
  n->stopActionByTag(77);           // unknown tags are ignored
}

TEST_F(ActionsTest, RunWithATagMakesTheActionStoppableByThatTag) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  Action* move = MoveBy::create(1, Vec2(100, 0));
  EXPECT_EQ(n->runAction(move, 5), move);
  EXPECT_EQ(move->getTag(), 5);
  EXPECT_EQ(n->getActionByTag(5), move);
  n->runAction(RotateBy::create(1, 90), 6);
  // Stopped before any time has passed, so the move must leave no trace while the turn, under tag
  // 6, runs to its end.
  n->stopActionByTag(5);
  stepActions(1);
  EXPECT_FLOAT_EQ(n->getPositionX(), 0);
  EXPECT_FLOAT_EQ(n->getRotation(), 90);
  EXPECT_EQ(n->runAction(nullptr, 7), nullptr);  // logged and ignored
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsOfOneNodeStepInTheOrderTheyStarted) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  std::string log;
  // Equal delays make the three callbacks fall into the same frame, which leaves the starting
  // order as the one thing that can decide the log. The letter is captured by value because it
  // changes with each pass.
  for (char c : std::string("abc"))
    n->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&log, c] { log += c; })));
  // Two moves ending in the same step: the later one decides the position.
  n->runAction(MoveTo::create(0.01f, Vec2(1, 1)));
  n->runAction(MoveTo::create(0.01f, Vec2(2, 2)));
  frames(1);
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(n->getPosition(), Vec2(2, 2));
}

struct RotateCase {
  float from, to, half, end;
};

// Rotate-to takes the short way round and lands exactly on the requested angle.
TEST_F(ActionsTest, RotateToTurnsTheShortWay) {
  // The half column shows the direction taken. From 350 to 10 the turn is +20, passing 360 rather
  // than 180; from 0 to 270 it is -90, passing -45. From 720 the full turns are ignored, so the
  // way to 30 is +30 and passes 735.
  const RotateCase cases[] = {
      {0, 90, 45, 90},    {350, 10, 360, 10},  {10, 350, 0, 350},
      {0, 270, -45, 270}, {0, -270, 45, -270}, {720, 30, 735, 30},
  };
  Layer* layer = runSceneWithLayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    Node* n = Node::create();
    layer->addChild(n);
    n->setRotation(c.from);
    n->runAction(RotateTo::create(1, c.to));
    stepActions(0.5);
    EXPECT_NEAR(n->getRotation(), c.half, 1e-3);
    stepActions(0.5);
    // Adding up the turn would give 370 for the second row; the end must read 10, exactly as
    // requested.
    EXPECT_FLOAT_EQ(n->getRotation(), c.end);
    n->removeFromParent();
  }
}

TEST_F(ActionsTest, FadeTintAndScaleReachTheirTargets) {
  Layer* layer = runSceneWithLayer();
  Sprite* s = Sprite::create();
  layer->addChild(s);
  s->setOpacity(0);
  s->runAction(Spawn::create(FadeIn::create(0.2f), TintTo::create(0.4f, 0, 100, 200), ScaleTo::create(0.2f, 2, 3)));
  // A spawn counts as one running action, and it lasts as long as its longest part, the 0.4 s
  // tint. The fade is half done here: 127.5, stored as 128.
  stepActions(0.1);
  EXPECT_EQ(s->getOpacity(), 128);
  EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
  stepActions(0.3);
  EXPECT_EQ(s->getOpacity(), 255);
  EXPECT_EQ(s->getColor(), Color3B(0, 100, 200));
  EXPECT_FLOAT_EQ(s->getScaleX(), 2);
  EXPECT_FLOAT_EQ(s->getScaleY(), 3);
  EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
  // Multiplies the scale already reached, per axis: 2 becomes 1 and 3 becomes 1.5.
  s->runAction(ScaleBy::create(0.1f, 0.5f));
  stepActions(0.1);
  EXPECT_FLOAT_EQ(s->getScaleX(), 1);
  EXPECT_FLOAT_EQ(s->getScaleY(), 1.5f);
}

// A node that removes itself from inside its own callback must not be touched afterwards.
TEST_F(ActionsTest, RemovalDuringACallbackDoesNotDangle) {
  Layer* layer = runSceneWithLayer();
  int after = 0;
  Node* a = Node::create();
  layer->addChild(a, 0, 1);
  a->runAction(Sequence::create(DelayTime::create(0.01f),
                                CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                CallFunc::create([&] { ++after; })));
  Node* b = Node::create();
  layer->addChild(b, 0, 2);
  b->runAction(Sequence::create(DelayTime::create(0.01f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
  // A timer that removes its own node, and one that removes a sibling whose timer comes later.
  Node* c = Node::create();
  layer->addChild(c, 0, 3);
  Node* d = Node::create();
  layer->addChild(d, 0, 4);
  int dFired = 0;
  // Both timers are due in the first frame, and this one was scheduled first. It removes its own
  // node last, since that may destroy the timer it is running from, and touches nothing
  // afterwards.
  c->scheduleOnce(
      [c, d](float) {
        d->removeFromParent();
        c->removeFromParent();
      },
      0, "kill");
  d->schedule([&](float) { ++dFired; }, 0, "tick");
  frames(3);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(dFired, 0);
}

TEST_F(ActionsTest, ActionsOnANodeOutsideTheSceneWaitUntilItEnters) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  n->retain();  // held by the test until it joins the layer
  n->runAction(MoveTo::create(0.1f, Vec2(10, 0)));
  // Ten frames are 0.22 s, more than twice the move's length, yet the node must not have moved.
  frames(10);
  EXPECT_EQ(n->getPositionX(), 0);
  layer->addChild(n);
  // Given up after the layer has taken the node; in the other order the last reference could be
  // gone before addChild.
  n->release();
  frames(10);
  EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}
