#include <string>

#include "engine_fixture.h"

using namespace pv;

namespace {

// A layer that counts its life and can tell tests when it is freed.
class ProbeLayer : public Layer {
 public:
  static ProbeLayer* create(bool* freed = nullptr) {
    auto* l = new ProbeLayer();
    l->freed_ = freed;
    l->init();
    l->autorelease();
    return l;
  }
  ~ProbeLayer() override {
    if (freed_) *freed_ = true;
  }
  int ticks = 0;
  int enters = 0;

  void onEnter() override {
    Layer::onEnter();
    ++enters;
  }

 private:
  bool* freed_ = nullptr;
};

Scene* SceneWith(Layer* layer) {
  Scene* s = Scene::create();
  s->addChild(layer);
  return s;
}

// The lookup the application hooks use: the running scene's second child, by exact type.
ProbeLayer* ShowingProbe() {
  Scene* s = Director::getInstance()->getRunningScene();
  if (!s || s->getChildrenCount() < 2) return nullptr;
  Node* second = s->getChildren()[1];
  return second && typeid(*second) == typeid(ProbeLayer) ? static_cast<ProbeLayer*>(second) : nullptr;
}

}  // namespace

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, ALayerAddedToASceneIsItsSecondChildAfterTheCamera) {
  ProbeLayer* layer = ProbeLayer::create();
  Scene* scene = SceneWith(layer);
  ASSERT_EQ(scene->getChildrenCount(), 2u);
  EXPECT_NE(dynamic_cast<Camera*>(scene->getChildren()[0]), nullptr);
  EXPECT_EQ(scene->getChildren()[1], layer);
  EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
  director->runWithScene(scene);
  frames(1);
  EXPECT_EQ(ShowingProbe(), layer);
}

// A covered scene stops its timers and actions and goes on where it stopped when it is on top again.
TEST_F(DirectorTest, CoveredScenePausesAndResumesOnPop) {
  ProbeLayer* below = ProbeLayer::create();
  director->runWithScene(SceneWith(below));
  frames(1);
  below->schedule([below](float) { ++below->ticks; }, 0, "tick");
  Node* mover = Node::create();
  below->addChild(mover);
  mover->runAction(MoveBy::create(1, Vec2(45, 0)));
  frames(9);
  EXPECT_EQ(below->ticks, 9);

  bool topFreed = false;
  ProbeLayer* top = ProbeLayer::create(&topFreed);
  director->pushScene(SceneWith(top));
  frames(20);
  EXPECT_EQ(ShowingProbe(), top);
  EXPECT_EQ(below->ticks, 9);
  EXPECT_NEAR(mover->getPositionX(), 9, 1e-3);
  EXPECT_FALSE(below->isRunning());

  director->popScene();
  frames(1);
  EXPECT_EQ(ShowingProbe(), below);
  EXPECT_TRUE(topFreed);  // a popped scene is released
  EXPECT_EQ(below->ticks, 10);
  EXPECT_NEAR(mover->getPositionX(), 10, 1e-3);
  EXPECT_EQ(below->enters, 2);
}

// The title pushes the play scene with a fade and then sets it up; its timers must start with it.
TEST_F(DirectorTest, FadePushHidesTheLayerUntilTheTransitionEnds) {
  ProbeLayer* title = ProbeLayer::create();
  director->runWithScene(SceneWith(title));
  frames(1);
  ProbeLayer* play = ProbeLayer::create();
  Scene* playScene = SceneWith(play);
  director->pushScene(TransitionFade::create(0.5f, playScene, Color3B::BLACK));
  play->schedule([play](float) { ++play->ticks; }, 0, "tick");  // scheduled before the scene runs

  frames(1);
  Scene* running = director->getRunningScene();
  EXPECT_NE(dynamic_cast<TransitionScene*>(running), nullptr);
  ASSERT_GE(running->getChildrenCount(), 2u);
  EXPECT_EQ(ShowingProbe(), nullptr);  // the second child is the fade's colour layer
  EXPECT_EQ(play->ticks, 1);           // the incoming scene runs during its transition

  frames(22);  // 23 frames = 0.511 s: the fade has ended, the switch happens on the next frame
  frames(1);
  EXPECT_EQ(director->getRunningScene(), playScene);
  EXPECT_EQ(ShowingProbe(), play);
  EXPECT_EQ(play->enters, 1);
  EXPECT_EQ(director->getSceneCount(), 2u);
  EXPECT_FALSE(title->isRunning());
}

TEST_F(DirectorTest, PopWithFadeShowsTheSceneBelowAndReleasesTheTopOne) {
  ProbeLayer* play = ProbeLayer::create();
  director->runWithScene(SceneWith(play));
  frames(1);
  bool collectionFreed = false;
  ProbeLayer* collection = ProbeLayer::create(&collectionFreed);
  director->pushScene(SceneWith(collection));
  frames(1);
  int timerAfterPop = 0;
  collection->schedule([&](float) { ++timerAfterPop; }, 0, "t");
  director->popSceneWithFade(0.8f);
  frames(1);
  EXPECT_EQ(ShowingProbe(), nullptr);
  frames(40);  // 41 frames > 0.8 s
  EXPECT_EQ(ShowingProbe(), play);
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_TRUE(collectionFreed);
  EXPECT_TRUE(play->isRunning());
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheApplication) {
  director->runWithScene(SceneWith(ProbeLayer::create()));
  frames(1);
  EXPECT_FALSE(director->isEndRequested());
  director->popScene();
  EXPECT_TRUE(director->isEndRequested());
}

TEST_F(DirectorTest, TouchesAreNotDeliveredDuringATransition) {
  ProbeLayer* title = ProbeLayer::create();
  director->runWithScene(SceneWith(title));
  frames(1);
  ProbeLayer* play = ProbeLayer::create();
  int touches = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) { return ++touches, true; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, play);
  director->pushScene(TransitionFade::create(0.5f, SceneWith(play)));
  frames(2);
  director->queueTouchBegan(1, 1);
  frames(1);
  EXPECT_EQ(touches, 0);
  frames(30);
  director->queueTouchBegan(1, 1);
  frames(1);
  EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, PurgeDropsOnlyUnusedTextures) {
  TextureCache* cache = director->getTextureCache();
  Texture2D* kept = SolidTexture(1, 2, 3);
  Texture2D* dropped = SolidTexture(4, 5, 6);
  cache->addTexture("kept", kept);
  cache->addTexture("dropped", dropped);
  Sprite* s = Sprite::createWithTexture(kept);
  s->retain();
  AutoreleasePool::getInstance().drain();
  director->purgeCachedData();
  EXPECT_EQ(cache->getTextureForKey("kept"), kept);
  EXPECT_EQ(cache->getTextureForKey("dropped"), nullptr);
  s->release();
}
