/*
 * Checks when a scene's physics world steps within a frame and which bodies it holds. The fixture
 * installs a factory, so Scene::createWithPhysics builds a world that appends "P" to a shared log
 * on each step; an action and a scheduled callback append their own letters, and the string then
 * shows the order.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace pv;

namespace {

// A world that records what the engine asks of it.
class RecordingWorld : public PhysicsWorld {
 public:
  explicit RecordingWorld(Scene& s, std::string* log) : PhysicsWorld(s), log_(log) {}
  void step(float dt) override {
    *log_ += "P";
    stepped += dt;
  }
  double stepped = 0;

 private:
  std::string* log_;
};

}  // namespace

class PhysicsHookTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PhysicsWorld::setFactory([this](Scene& s) {
      auto* w = new RecordingWorld(s, &log);
      w->autorelease();
      worlds.push_back(w);
      return w;
    });
  }
  void TearDown() override {
    // The engine goes down while the factory is still set; the factory is then cleared because its
    // lambda captures this fixture.
    EngineTest::TearDown();
    PhysicsWorld::setFactory({});
  }
  std::string log;
  std::vector<RecordingWorld*> worlds;
};

TEST_F(PhysicsHookTest, RunningSceneStepsItsWorldBetweenActionsAndUpdates) {
  Scene* scene = Scene::createWithPhysics();
  ASSERT_EQ(worlds.size(), 1u);
  scene->getPhysicsWorld()->setGravity(Vec2(0, -150));
  scene->getPhysicsWorld()->setSpeed(3);
  Layer* layer = Layer::create();
  scene->addChild(layer);
  EXPECT_EQ(scene->getChildren()[1], layer);
  director->runWithScene(scene);
  frames(1);
  // Drops the steps of the first frame, so the log covers exactly one.
  log.clear();
  layer->runAction(CallFunc::create([this] { log += "A"; }));
  layer->schedule([this](float) { log += "T"; }, 0, "t");
  frames(1);
  EXPECT_EQ(log, "APT");
  EXPECT_EQ(worlds[0]->getGravity(), Vec2(0, -150));
  EXPECT_FLOAT_EQ(worlds[0]->getSpeed(), 3);

  // Bodies belong to the world while their node is in the running scene.
  Sprite* ball = Sprite::create();
  PhysicsBody* body = PhysicsBody::create();
  ball->setPhysicsBody(body);
  EXPECT_EQ(body->getNode(), ball);
  EXPECT_TRUE(worlds[0]->getBodies().empty());
  layer->addChild(ball);
  EXPECT_EQ(worlds[0]->getBodies().size(), 1u);
  ball->removeFromParent();
  EXPECT_TRUE(worlds[0]->getBodies().empty());

  // A covered scene's world does not step.
  director->pushScene(Scene::create());
  // Lets the pushed scene take over before the log is cleared.
  frames(1);
  log.clear();
  frames(3);
  EXPECT_EQ(log.find('P'), std::string::npos);
}
