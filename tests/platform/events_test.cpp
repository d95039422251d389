/*
 * Sends touches, custom events and the back key through the director's dispatcher and checks who
 * hears them and in which order. Touches and keys are queued on the director and delivered when a
 * frame runs, while custom events go straight to the dispatcher. The touch listeners add marks to
 * one shared log, + for began, ~ for moved and - for ended, so one expected string states both the
 * order and the receivers. Each test starts a scene before it attaches or dispatches anything.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

class EventsTest : public EngineTest {
 protected:
  // A touch listener on a node that logs its name and claims (and maybe swallows) the touch.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // Writes into the fixture through this, so the listener must not be called once the test
    // object is gone. The name is captured by value because the argument is a temporary that dies
    // with the call.
    l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
      log += name + "+";
      lastLocation = t->getLocation();
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { log += name + "~"; };
    l->onTouchEnded = [this, name](Touch*, Event*) { log += name + "-"; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }
  void touch(float x, float y) {
    // Queues no end, so a test that wants - marks has to queue the end itself.
    director->queueTouchBegan(x, y);
    frames(1);
  }
  std::string log;
  Vec2 lastLocation;
};

// A window's buttons get a touch before the layer below them that swallows every touch.
TEST_F(EventsTest, TopmostDrawnNodeGetsTheTouchFirst) {
  struct Case {
    const char* name;
    bool buttonClaims;
    bool buttonSwallows;
    const char* expected;
  };
  const Case cases[] = {
      {"button swallows", true, true, "high+"},
      {"button declines", false, true, "high+low+mid+layer+"},
      {"button claims without swallowing", true, false, "high+low+mid+layer+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one director. Without the reset, the listeners of the case before could
    // answer too and add marks to the log.
    director->reset();
    director->setWinSize(Size(640, 1136));
    log.clear();
    Layer* layer = runSceneWithLayer();
    Node* window = Node::create();
    layer->addChild(window, 100);
    Node* low = Node::create();
    window->addChild(low, 1);
    Node* high = Node::create();
    window->addChild(high, 2);
    // Registered from back to front, the reverse of the expected log, so the result can't come
    // from the order of registration.
    listen(layer, "layer", true, true);
    listen(window, "mid", false, false);
    listen(low, "low", false, false);
    listen(high, "high", c.buttonClaims, c.buttonSwallows);
    touch(320, 200);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventsTest, MovesAndEndsGoOnlyToTheClaimingListener) {
  Layer* layer = runSceneWithLayer();
  Node* a = Node::create();
  layer->addChild(a, 1);
  Node* b = Node::create();
  layer->addChild(b, 2);
  listen(b, "b", false, false);
  listen(a, "a", true, false);
  touch(5, 6);
  EXPECT_EQ(lastLocation, Vec2(5, 6));
  director->queueTouchMoved(7, 8);
  // Move and end wait for the same frame and must still arrive in the order they were queued.
  director->queueTouchEnded(7, 8);
  frames(1);
  EXPECT_EQ(log, "b+a+a~a-");
}

TEST_F(EventsTest, ListenersOfPausedOrRemovedNodesAreNotCalled) {
  Layer* layer = runSceneWithLayer();
  Node* n = Node::create();
  layer->addChild(n);
  listen(n, "n", true, false);
  n->pause();
  touch(1, 1);
  EXPECT_EQ(log, "");
  n->resume();
  touch(1, 1);
  EXPECT_EQ(log, "n+");
  size_t before = director->getEventDispatcher()->listenerCount();
  n->removeFromParent();  // freed: its listeners go with it
  EXPECT_EQ(director->getEventDispatcher()->listenerCount(), before - 1);
  touch(1, 1);
  EXPECT_EQ(log, "n+");
}

TEST_F(EventsTest, AListenerMayRemoveItsOwnNodeWhileCalled) {
  Layer* layer = runSceneWithLayer();
  Node* top = Node::create();
  layer->addChild(top, 2);
  Node* below = Node::create();
  layer->addChild(below, 1);
  auto* l = EventListenerTouchOneByOne::create();
  // Takes the node and its listener away in the middle of that listener's own call. Returning
  // false lets the same touch go on to the node below.
  l->onTouchBegan = [&, top](Touch*, Event*) {
    log += "top+";
    top->removeFromParent();
    return false;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, top);
  listen(below, "below", true, true);
  touch(1, 1);
  touch(1, 1);
  EXPECT_EQ(log, "top+below+below+");
}

TEST_F(EventsTest, CustomEventsReachEveryListenerAtOnce) {
  runSceneWithLayer();
  EventDispatcher* ev = director->getEventDispatcher();
  std::vector<std::string> got;
  int data = 42;
  ev->addCustomEventListener("Game_End", [&](EventCustom* e) {
    got.push_back("first:" + std::to_string(e->getUserData() ? *static_cast<int*>(e->getUserData()) : -1));
  });
  ev->addCustomEventListener("Game_End", [&](EventCustom* e) { got.push_back("second"); });
  ev->addCustomEventListener("Other", [&](EventCustom*) { got.push_back("other"); });
  // No frame runs before the check: both handlers have finished when the dispatch returns, so a
  // pointer to a local is enough as user data.
  ev->dispatchCustomEvent("Game_End", &data);
  ev->dispatchCustomEvent("Game_End");
  EXPECT_EQ(got, (std::vector<std::string>{"first:42", "second", "first:-1", "second"}));
  ev->removeCustomEventListeners("Game_End");
  got.clear();
  ev->dispatchCustomEvent("Game_End");
  ev->dispatchCustomEvent("Other");
  EXPECT_EQ(got, (std::vector<std::string>{"other"}));
}

TEST_F(EventsTest, BackKeyArrivesOnRelease) {
  Layer* layer = runSceneWithLayer();
  auto* k = EventListenerKeyboard::create();
  k->onKeyReleased = [&](KeyCode key, Event*) {
    if (key == KeyCode::BACK) log += "back";
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, layer);
  // Press and release get a frame each, so the empty log in between shows that the press alone
  // does nothing.
  director->queueKey(KeyCode::BACK, true);
  frames(1);
  EXPECT_EQ(log, "");
  director->queueKey(KeyCode::BACK, false);
  frames(1);
  EXPECT_EQ(log, "back");
}
