// Physics world and bodies: falling, masks, bodies that follow moving nodes, removal, frame rate.
#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/node.h"
#include "platform/physics_body.h"
#include "platform/physics_world.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "support/log_capture.h"
#include "support/stage.h"

using namespace pv;

namespace {

constexpr PhysicsMaterial kBall{1, 0.5f, 0.1f};
constexpr PhysicsMaterial kWall{1, 0, 0};

int ShapesInSpace(PhysicsWorld* world) {
  int n = 0;
  cpSpaceEachShape(
      world->getSpace(), [](cpShape*, void* data) { ++*static_cast<int*>(data); }, &n);
  return n;
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StageSetup s;
    s.fps = 60;
    s.assets = false;
    stage_.open(s);
    Start(1.0f / 60);
  }
  void TearDown() override { stage_.close(); }

  // A running physics scene with the play field's gravity and speed, and a layer to build on.
  // Undrawn runs set their world up for no frames; reset draws again.
  void Start(float dt, bool drawn = true) {
    Director::getInstance()->reset();
    Director::getInstance()->setFramesDrawn(drawn);
    dt_ = dt;
    scene_ = Scene::createWithPhysics();
    world_ = scene_->getPhysicsWorld();
    world_->setGravity(Vec2(0, -150));
    world_->setSpeed(3);
    layer_ = Node::create();
    scene_->addChild(layer_);
    Director::getInstance()->runWithScene(scene_);
    Director::getInstance()->mainLoop(0);
  }

  // Frames of the test's frame time covering `seconds` of real time.
  void Run(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / dt_));
    for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(dt_);
  }

  Sprite* Ball(Node* parent, const Vec2& pos, float radius = 10) {
    Sprite* s = Sprite::create();
    s->setPosition(pos);
    s->setPhysicsBody(PhysicsBody::createCircle(radius, kBall));
    parent->addChild(s);
    return s;
  }

  Sprite* Box(Node* parent, const Vec2& pos, const Size& size, float rotation = 0) {
    Sprite* s = Sprite::create();
    s->setPosition(pos);
    s->setRotation(rotation);
    PhysicsBody* b = PhysicsBody::createBox(size, kWall);
    b->setDynamic(false);
    s->setPhysicsBody(b);
    parent->addChild(s);
    return s;
  }

  Stage stage_;
  float dt_ = 1.0f / 60;
  Scene* scene_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Node* layer_ = nullptr;
};

TEST_F(PhysicsTest, FreeBodiesFollowGravityVelocityAndSpinAtWorldSpeed) {
  struct Case {
    const char* name;
    float speed;
    bool gravity;
    Vec2 velocity;
    float spin;  // counter-clockwise radians per simulated second
  };
  const Case cases[] = {
      {"falls at speed 3", 3, true, {0, 0}, 0},
      {"falls at speed 1", 1, true, {0, 0}, 0},
      {"thrown sideways", 3, true, {40, 20}, 0},
      {"gravity off drifts", 3, false, {-30, 10}, 0},
      {"spins counter-clockwise", 3, false, {0, 0}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 60);
    world_->setSpeed(c.speed);
    Sprite* ball = Ball(layer_, Vec2(320, 1000));
    PhysicsBody* body = ball->getPhysicsBody();
    body->setMass(1);
    body->setGravityEnable(c.gravity);
    body->setVelocity(c.velocity);
    body->setAngularVelocity(c.spin);
    Run(1);
    double t = c.speed;
    double g = c.gravity ? 150 : 0;
    EXPECT_NEAR(world_->getSimulatedTime(), t, 1e-6);
    // Semi-implicit Euler is off from the exact curve by g h t / 2.
    double slack = 0.5 * g * PhysicsWorld::DEFAULT_SUBSTEP * t + 0.1;
    EXPECT_NEAR(ball->getPositionX(), 320 + c.velocity.x * t, 0.01);
    EXPECT_NEAR(ball->getPositionY(), 1000 + c.velocity.y * t - 0.5 * g * t * t, slack);
    // The node turns clockwise in degrees: the opposite sense of the body.
    EXPECT_NEAR(ball->getRotation(), -c.spin * t * 180 / M_PI, 0.01);
  }
}

TEST_F(PhysicsTest, DynamicBodyWritesItsPoseBackThroughTheParentsTransform) {
  struct Case {
    const char* name;
    Vec2 parentPos;
    float parentScale, parentRotation;
  };
  const Case cases[] = {
      {"plain parent", {0, 0}, 1, 0},
      {"moved and scaled parent", {100, 50}, 2, 0},
      {"rotated parent", {200, 300}, 1, 90},
      {"all three", {-40, 80}, 0.5f, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 60);
    Node* parent = Node::create();
    parent->setPosition(c.parentPos);
    parent->setScale(c.parentScale);
    parent->setRotation(c.parentRotation);
    layer_->addChild(parent);
    Sprite* ball = Ball(parent, Vec2(100, 400));
    Vec2 start = ball->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(ball->getPhysicsBody()->getPosition().x, start.x);
    EXPECT_FLOAT_EQ(ball->getPhysicsBody()->getPosition().y, start.y);
    Run(0.5f);
    Vec2 now = ball->convertToWorldSpace(Vec2::ZERO);
    Vec2 body = ball->getPhysicsBody()->getPosition();
    EXPECT_NEAR(now.x, body.x, 1e-2);
    EXPECT_NEAR(now.y, body.y, 1e-2);
    // In world space it fell straight down, whatever the parent.
    EXPECT_NEAR(now.x, start.x, 1e-2);
    EXPECT_NEAR(start.y - now.y, 0.5 * 150 * 1.5 * 1.5, 0.5 * 150 * PhysicsWorld::DEFAULT_SUBSTEP * 1.5 + 0.1);
  }
}

TEST_F(PhysicsTest, NonDynamicBodyTakesTheNodesWorldPoseAndScale) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  parent->setRotation(90);
  layer_->addChild(parent);
  Sprite* box = Box(parent, Vec2(10, 0), Size(50, 10), 30);
  Run(1.0f / 60);
  PhysicsBody* b = box->getPhysicsBody();
  // (10, 0) scaled by 2 and turned 90 degrees clockwise lands 20 below the parent.
  EXPECT_NEAR(b->getPosition().x, 100, 1e-3);
  EXPECT_NEAR(b->getPosition().y, 80, 1e-3);
  EXPECT_NEAR(b->getRotation(), 120, 1e-3);
  EXPECT_FALSE(b->isDynamic());
}

TEST_F(PhysicsTest, ShapesAreSizedByTheNodesWorldScale) {
  // A box 50 x 10 under a parent at scale 2 is 100 x 20 in the world: a ball 40 right of its centre
  // lands on it, and rests on its top at 10 above the centre.
  struct Case {
    float parentScale;
    bool lands;
  };
  for (const Case& c : {Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.parentScale);
    Start(1.0f / 60);
    Node* parent = Node::create();
    parent->setPosition(300, 200);
    parent->setScale(c.parentScale);
    layer_->addChild(parent);
    Box(parent, Vec2::ZERO, Size(50, 10));
    Sprite* ball = Ball(layer_, Vec2(340, 300), 5);
    Run(1.5f);
    if (c.lands)
      EXPECT_NEAR(ball->getPositionY(), 200 + 10 + 5, 1.0);
    else
      EXPECT_LT(ball->getPositionY(), 150);
  }
}

TEST_F(PhysicsTest, CollisionObeysCategoryAndCollisionMasks) {
  struct Case {
    const char* name;
    int ballCategory, ballCollision, boxCategory, boxCollision;
    bool rests;
  };
  const int all = -1;
  const Case cases[] = {
      {"defaults collide", all, all, all, all, true},        {"payout ball on a default wall", 3, all, all, all, true},
      {"box mask excludes the ball", 4, all, all, 3, false}, {"ball mask excludes the box", all, 2, 1, all, false},
      {"masks meet on one bit", 4, 1, 1, 4, true},           {"one side agrees only", 4, 1, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 60);
    Sprite* box = Box(layer_, Vec2(320, 200), Size(200, 20));
    box->getPhysicsBody()->setCategoryBitmask(c.boxCategory);
    box->getPhysicsBody()->setCollisionBitmask(c.boxCollision);
    Sprite* ball = Ball(layer_, Vec2(320, 300));
    ball->getPhysicsBody()->setCategoryBitmask(c.ballCategory);
    ball->getPhysicsBody()->setCollisionBitmask(c.ballCollision);
    ball->getPhysicsBody()->setContactTestBitmask(3);
    Run(1.5f);
    if (c.rests)
      EXPECT_NEAR(ball->getPositionY(), 220, 1.0);
    else
      EXPECT_LT(ball->getPositionY(), 100);
    EXPECT_EQ(ball->getPhysicsBody()->getContactTestBitmask(), 3);
  }
}

TEST_F(PhysicsTest, BoxOnAMovingParentPushesABall) {
  // The paddle is a child of a moving holder, as the doll-box walls are children of the box.
  world_->setGravity(Vec2::ZERO);
  Node* holder = Node::create();
  holder->setPosition(100, 300);
  layer_->addChild(holder);
  Box(holder, Vec2::ZERO, Size(40, 100));
  Sprite* ball = Ball(layer_, Vec2(200, 300));
  holder->runAction(MoveTo::create(1, Vec2(400, 300)));
  float minGap = 1e9f;
  for (int i = 0; i < 60; ++i) {
    Director::getInstance()->mainLoop(1.0f / 60);
    minGap = std::min(minGap, ball->getPositionX() - holder->getPositionX() - 20 - 10);
  }
  // Pushed ahead of the paddle, never sunk into it by more than a sliver.
  EXPECT_GT(ball->getPositionX(), 400 + 20 + 10 - 0.5f);
  EXPECT_GT(minGap, -1.5f);
  EXPECT_NEAR(ball->getPositionY(), 300, 1.0);
}

TEST_F(PhysicsTest, RotatingArmSweepsABallUp) {
  world_->setGravity(Vec2::ZERO);
  // A horizontal arm turning about its centre; a ball rests on its right half.
  Sprite* arm = Box(layer_, Vec2(320, 300), Size(300, 20));
  Sprite* ball = Ball(layer_, Vec2(420, 320));
  // Negative degrees turn counter-clockwise on screen: the right half swings upward.
  arm->runAction(RotateBy::create(1, -60));
  Run(1);
  EXPECT_NEAR(arm->getPhysicsBody()->getRotation(), -60, 1e-3);
  EXPECT_GT(ball->getPositionY(), 360);
  // It stays on the arm's upper side: above the arm's line through the pivot.
  float along = std::tan(60 * M_PI / 180) * (ball->getPositionX() - 320);
  EXPECT_GT(ball->getPositionY() - 300, along);
}

TEST_F(PhysicsTest, BodyLeavesTheWorldWithItsNode) {
  enum class Way { REMOVE_NODE, REMOVE_PARENT, CLEAR_BODY, REMOVE_FROM_WORLD, REPLACE_BODY };
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {
      {"node removed", Way::REMOVE_NODE},
      {"parent removed", Way::REMOVE_PARENT},
      {"body cleared", Way::CLEAR_BODY},
      {"body removed from world", Way::REMOVE_FROM_WORLD},
      {"body replaced by a circle far away", Way::REPLACE_BODY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 60);
    Node* holder = Node::create();
    layer_->addChild(holder);
    Sprite* box = Box(holder, Vec2(320, 200), Size(200, 20));
    Sprite* ball = Ball(layer_, Vec2(320, 260));
    Run(1);
    ASSERT_NEAR(ball->getPositionY(), 220, 1.0);
    PhysicsBody* body = box->getPhysicsBody();
    body->retain();
    EXPECT_EQ(ShapesInSpace(world_), 2);
    switch (c.way) {
      case Way::REMOVE_NODE: box->removeFromParent(); break;
      case Way::REMOVE_PARENT: holder->removeFromParent(); break;
      case Way::CLEAR_BODY: box->setPhysicsBody(nullptr); break;
      case Way::REMOVE_FROM_WORLD: body->removeFromWorld(); break;
      case Way::REPLACE_BODY: box->setPhysicsBody(PhysicsBody::createCircle(5, kWall, Vec2(-300, 0))); break;
    }
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(body->getLiveShapeCount(), 0u);
    EXPECT_EQ(ShapesInSpace(world_), c.way == Way::REPLACE_BODY ? 2 : 1);
    body->release();
    // The ball now falls through where the box was; stepping touches nothing freed.
    Run(1);
    EXPECT_LT(ball->getPositionY(), 100);
  }
}

TEST_F(PhysicsTest, RemovedNodeReturnsToTheWorldWhenAddedAgain) {
  Sprite* box = Box(layer_, Vec2(320, 200), Size(200, 20));
  box->retain();
  box->removeFromParent();
  EXPECT_EQ(ShapesInSpace(world_), 0);
  layer_->addChild(box);
  box->release();
  Sprite* ball = Ball(layer_, Vec2(320, 260));
  Run(1);
  EXPECT_NEAR(ball->getPositionY(), 220, 1.0);
}

TEST_F(PhysicsTest, WorldGoesAwayBeforeTheBodiesItHeld) {
  Sprite* ball = Ball(layer_, Vec2(320, 500));
  PhysicsBody* body = ball->getPhysicsBody();
  body->retain();
  Run(0.2f);
  Director::getInstance()->replaceScene(Scene::create());
  Director::getInstance()->mainLoop(1.0f / 60);
  Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(body->getWorld(), nullptr);
  EXPECT_EQ(body->getLiveShapeCount(), 0u);
  body->release();
}

TEST_F(PhysicsTest, BallAsleepOnABoxWakesWhenTheBoxMoves) {
  // The box hangs under a holder: a box at rest notices its holder moving as well as itself.
  enum class Move { LIFT, JUMP_AWAY, TILT, HOLDER_LIFT, NEW_HOLDER };
  struct Case {
    const char* name;
    Move move;
  };
  const Case cases[] = {{"lifted", Move::LIFT},
                        {"placed far away", Move::JUMP_AWAY},
                        {"tilted", Move::TILT},
                        {"its holder lifted", Move::HOLDER_LIFT},
                        {"moved to a holder far away", Move::NEW_HOLDER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 60);
    Node* holder = Node::create();
    layer_->addChild(holder);
    Sprite* box = Box(holder, Vec2(320, 200), Size(200, 20));
    Sprite* ball = Ball(layer_, Vec2(320, 240));
    Run(2);
    ASSERT_NEAR(ball->getPositionY(), 220, 1.0);
    int asleep = 0;
    cpSpaceEachBody(
        world_->getSpace(), [](cpBody* b, void* n) { *static_cast<int*>(n) += cpBodyIsSleeping(b); }, &asleep);
    EXPECT_EQ(asleep, 1);
    switch (c.move) {
      case Move::LIFT: box->runAction(MoveBy::create(1, Vec2(0, 100))); break;
      case Move::JUMP_AWAY: box->setPosition(320, -900); break;
      case Move::TILT: box->runAction(RotateBy::create(0.5f, 40)); break;
      case Move::HOLDER_LIFT: holder->runAction(MoveBy::create(1, Vec2(0, 100))); break;
      case Move::NEW_HOLDER: {
        Node* far = Node::create();
        far->setPosition(0, -1100);
        layer_->addChild(far);
        box->retain();
        box->removeFromParentAndCleanup(false);
        far->addChild(box);
        box->release();
        break;
      }
    }
    Run(1.2f);
    switch (c.move) {
      case Move::LIFT:
      case Move::HOLDER_LIFT: EXPECT_NEAR(ball->getPositionY(), 320, 1.5); break;
      case Move::JUMP_AWAY:
      case Move::NEW_HOLDER: EXPECT_LT(ball->getPositionY(), 0); break;
      case Move::TILT: EXPECT_GT(std::fabs(ball->getPositionX() - 320), 50); break;
    }
  }
}

TEST_F(PhysicsTest, ResultsDoNotDependOnTheFrameRate) {
  // Balls bouncing off each other, a tilted wall and a moving platform.
  auto build = [this](float dt) {
    Start(dt);
    Box(layer_, Vec2(300, 100), Size(400, 20), -4);
    Sprite* platform = Box(layer_, Vec2(150, 300), Size(120, 16));
    platform->runAction(MoveBy::create(1.5f, Vec2(300, 40)));
    std::vector<Sprite*> balls;
    for (int i = 0; i < 6; ++i) {
      Sprite* b = Ball(layer_, Vec2(150 + 37.0f * i, 500 + 23.0f * i), 9);
      b->getPhysicsBody()->setMass(1);
      balls.push_back(b);
    }
    return balls;
  };
  auto finalPositions = [&](float dt) {
    std::vector<Sprite*> balls = build(dt);
    Run(2);
    std::vector<Vec2> out;
    for (Sprite* b : balls) out.push_back(b->getPosition());
    EXPECT_NEAR(world_->getSimulatedTime(), 6, 1e-6);
    return out;
  };
  std::vector<Vec2> at60 = finalPositions(1.0f / 60);
  for (float dt : {1.0f / 30, 1.0f / 144, 1.0f / 20}) {
    SCOPED_TRACE(1 / dt);
    std::vector<Vec2> other = finalPositions(dt);
    for (size_t i = 0; i < at60.size(); ++i) {
      EXPECT_NEAR(other[i].x, at60[i].x, 0.05f) << "ball " << i;
      EXPECT_NEAR(other[i].y, at60[i].y, 0.05f) << "ball " << i;
    }
  }
}

TEST_F(PhysicsTest, LongFrameRunsAtMostTheCapAndDropsTheRest) {
  Sprite* ball = Ball(layer_, Vec2(320, 1000));
  float y0 = ball->getPositionY();
  Director::getInstance()->mainLoop(2.0f);  // six simulated seconds asked for
  EXPECT_EQ(world_->getSubstepCount(), static_cast<uint64_t>(PhysicsWorld::DEFAULT_MAX_SUBSTEPS));
  double t = PhysicsWorld::DEFAULT_MAX_SUBSTEPS * PhysicsWorld::DEFAULT_SUBSTEP;
  EXPECT_NEAR(y0 - ball->getPositionY(), 0.5 * 150 * t * t, 1.0);
  // The dropped time is not caught up by the next frame.
  Director::getInstance()->mainLoop(1.0f / 60);
  auto perFrame = static_cast<uint64_t>(std::lround(3.0 / 60 / PhysicsWorld::DEFAULT_SUBSTEP));
  EXPECT_EQ(world_->getSubstepCount(), static_cast<uint64_t>(PhysicsWorld::DEFAULT_MAX_SUBSTEPS) + perFrame);
}

TEST_F(PhysicsTest, GamePlacingADynamicNodeMovesItsBody) {
  world_->setGravity(Vec2::ZERO);
  Sprite* ball = Ball(layer_, Vec2(100, 100));
  Run(0.1f);
  ball->setPosition(500, 600);
  ball->setRotation(45);
  Run(1.0f / 60);
  EXPECT_NEAR(ball->getPhysicsBody()->getPosition().x, 500, 1e-3);
  EXPECT_NEAR(ball->getPhysicsBody()->getPosition().y, 600, 1e-3);
  EXPECT_NEAR(ball->getPhysicsBody()->getRotation(), 45, 1e-3);
}

TEST_F(PhysicsTest, MassAndMomentFollowShapesUntilSet) {
  LogCapture log;
  PhysicsBody* circle = PhysicsBody::createCircle(10, PhysicsMaterial(2, 0, 0));
  EXPECT_NEAR(circle->getMass(), 2 * M_PI * 100, 1e-2);
  EXPECT_NEAR(circle->getMoment(), circle->getMass() * 100 / 2, 1);
  circle->setMass(4);
  EXPECT_FLOAT_EQ(circle->getMass(), 4);
  EXPECT_NEAR(circle->getMoment(), 4 * 100 / 2, 1e-3);
  circle->setMoment(20);
  EXPECT_FLOAT_EQ(circle->getMoment(), 20);
  circle->setRotationEnable(false);
  EXPECT_TRUE(std::isinf(circle->getMoment()));
  // Refused values keep the old ones instead of breaking the simulation.
  circle->setMass(0);
  circle->setMass(-1);
  EXPECT_FLOAT_EQ(circle->getMass(), 4);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, BadValuesAreRefusedWithoutStoppingTheWorld) {
  LogCapture log;
  const float nan = std::nanf(""), inf = INFINITY;
  Sprite* flat = Box(layer_, Vec2(100, 100), Size(50, 50));
  flat->setScale(0);
  Sprite* lost = Box(layer_, Vec2(nan, 100), Size(50, 50));
  Sprite* ball = Ball(layer_, Vec2(320, 1000));
  PhysicsBody* b = ball->getPhysicsBody();
  b->setVelocity(Vec2(nan, 0));
  b->applyImpulse(Vec2(inf, 0));
  b->setAngularVelocity(nan);
  b->setMass(nan);
  b->setMoment(-3);
  Run(1.0f / 60);
  lost->setPosition(inf, 0);
  Run(1);
  // The healthy ball fell as if nothing had happened.
  EXPECT_NEAR(ball->getPositionX(), 320, 1e-3);
  double t = world_->getSimulatedTime();
  EXPECT_NEAR(1000 - ball->getPositionY(), 0.5 * 150 * t * t, 0.5 * 150 * PhysicsWorld::DEFAULT_SUBSTEP * t + 0.1);
  EXPECT_GE(log.Count("refused"), 2);
}

}  // namespace

namespace {

// In a drawn run a cosmetic pile at rest still rides, falls or rolls when what holds it moves or the
// game places one of its balls.
TEST_F(PhysicsTest, DrawnCosmeticPileFollowsItsBox) {
  enum class Move { LIFT, JUMP_AWAY, TILT, PLACE_BALL };
  struct Case {
    const char* name;
    Move move;
  };
  const Case cases[] = {{"box lifted", Move::LIFT},
                        {"box placed far away", Move::JUMP_AWAY},
                        {"box tilted", Move::TILT},
                        {"game places a ball", Move::PLACE_BALL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 45);
    Sprite* box = Box(layer_, Vec2(320, 200), Size(200, 20));
    std::vector<Sprite*> balls;
    for (float x : {290.0f, 320.0f, 350.0f}) {
      balls.push_back(Ball(layer_, Vec2(x, 230)));
      balls.back()->getPhysicsBody()->setCosmetic(true);
    }
    balls.push_back(Ball(layer_, Vec2(320, 260)));  // on top of the middle two
    balls.back()->getPhysicsBody()->setCosmetic(true);
    Run(3);
    for (Sprite* b : balls) EXPECT_GT(b->getPositionY(), 215);
    const float x0 = balls[0]->getPositionX(), y0 = balls[0]->getPositionY();
    std::vector<float> before;
    for (Sprite* b : balls) before.push_back(b->getPositionY());
    switch (c.move) {
      case Move::LIFT: box->runAction(MoveBy::create(1, Vec2(0, 100))); break;
      case Move::JUMP_AWAY: box->setPosition(320, -900); break;
      case Move::TILT: box->runAction(RotateBy::create(0.5f, 40)); break;
      case Move::PLACE_BALL: balls[0]->setPosition(100, 600); break;
    }
    Run(1.2f);
    switch (c.move) {
      case Move::LIFT:
        for (size_t i = 0; i < balls.size(); ++i) EXPECT_NEAR(balls[i]->getPositionY() - before[i], 100, 3);
        break;
      case Move::JUMP_AWAY:
        for (Sprite* b : balls) EXPECT_LT(b->getPositionY(), 0);
        break;
      case Move::TILT: EXPECT_GT(std::fabs(balls[0]->getPositionX() - x0), 50); break;
      case Move::PLACE_BALL:
        EXPECT_NEAR(balls[0]->getPositionX(), 100, 1);
        EXPECT_LT(balls[0]->getPositionY(), 600 - 100);
        EXPECT_NE(balls[0]->getPositionY(), y0);
        break;
    }
  }
}

// A box that slid into place before any ball came holds the balls dropped on it later, cosmetic
// (drawn) or not.
TEST_F(PhysicsTest, BoxThatMovedBeforeTheBallsCameHoldsThem) {
  for (bool cosmetic : {true, false}) {
    SCOPED_TRACE(cosmetic ? "cosmetic" : "game ball");
    Start(1.0f / 45);
    Sprite* box = Box(layer_, Vec2(900, 200), Size(200, 20));
    box->runAction(MoveTo::create(0.4f, Vec2(320, 200)));
    Run(1);
    Sprite* ball = Ball(layer_, Vec2(320, 400));
    ball->getPhysicsBody()->setCosmetic(cosmetic);
    Run(2);
    EXPECT_NEAR(ball->getPositionY(), 220, 1.0);
  }
}

// Cosmetic balls thrown at a game body bounce off it but never move it: it comes to rest exactly
// where it rests without them, drawn or not.
TEST_F(PhysicsTest, CosmeticBallsNeverPushAGameBody) {
  struct Case {
    const char* name;
    bool drawn, balls;
  };
  const Case cases[] = {{"drawn, alone", true, false}, {"drawn, pelted", true, true}, {"undrawn, pelted", false, true}};
  std::vector<Vec2> rests;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 45, c.drawn);
    Box(layer_, Vec2(320, 200), Size(400, 20));
    Sprite* capsule = Ball(layer_, Vec2(320, 240), 20);
    capsule->getPhysicsBody()->setMass(4);
    Run(1);
    std::vector<Sprite*> thrown;
    if (c.balls)
      for (int i = 0; i < 6; ++i) {
        thrown.push_back(Ball(layer_, Vec2(180 - 25.0f * i, 222)));
        thrown.back()->getPhysicsBody()->setCosmetic(true);
        thrown.back()->getPhysicsBody()->setVelocity(Vec2(400, 30));
      }
    float closest = 1e9f;
    for (int f = 0; f < 135; ++f) {
      Director::getInstance()->mainLoop(dt_);
      for (Sprite* b : thrown) closest = std::min(closest, b->getPosition().distance(capsule->getPosition()));
    }
    rests.push_back(capsule->getPosition());
    EXPECT_NEAR(capsule->getPositionY(), 230, 1.0);
    // Drawn, the balls meet the capsule's stand-in: at most a fifth of a ball sinks into it.
    if (c.drawn && c.balls) {
      EXPECT_GT(closest, 30 - 0.2f * 10 * 2);
    }
  }
  EXPECT_EQ(rests[1], rests[0]);
  EXPECT_EQ(rests[2], rests[0]);
  Director::getInstance()->setFramesDrawn(true);
}

// Drawn, a cosmetic ball that has fallen below the view stops there until the game places it again;
// a game ball falls on.
TEST_F(PhysicsTest, DrawnCosmeticBallBelowTheViewStopsUntilPlaced) {
  struct Case {
    const char* name;
    bool cosmetic;
  };
  for (const Case& c : {Case{"cosmetic", true}, Case{"game ball", false}}) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 45);
    Sprite* ball = Ball(layer_, Vec2(320, 100));
    ball->getPhysicsBody()->setCosmetic(c.cosmetic);
    Run(1);
    const float y1 = ball->getPositionY();
    ASSERT_LT(y1, 0);
    Run(1);
    if (c.cosmetic) {
      EXPECT_GT(ball->getPositionY(), y1 - 60);  // it sank at most a frame or two further
      const float y2 = ball->getPositionY();
      Run(1);
      EXPECT_EQ(ball->getPositionY(), y2);
      ball->setPosition(320, 300);
      Run(0.5f);
      EXPECT_LT(ball->getPositionY(), 300 - 50);
    } else {
      EXPECT_LT(ball->getPositionY(), y1 - 100);
    }
  }
}

// Which bodies a run simulates: every game body; a cosmetic one only in a drawn run. Undrawn, a
// cosmetic ball has no shapes and its node stays where the game put it until it stops being cosmetic.
TEST_F(PhysicsTest, UndrawnRunsDoNotSimulateCosmeticBodies) {
  struct Case {
    const char* name;
    bool drawn, cosmetic, uncosmeticAfter, falls;
  };
  const Case cases[] = {{"undrawn cosmetic", false, true, false, false},
                        {"undrawn game ball", false, false, false, true},
                        {"drawn cosmetic", true, true, false, true},
                        {"undrawn cosmetic, then not", false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(1.0f / 45, c.drawn);
    Sprite* ball = Ball(layer_, Vec2(320, 100));
    ball->getPhysicsBody()->setCosmetic(c.cosmetic);
    ball->getPhysicsBody()->setVelocity(Vec2(50, 0));
    if (c.uncosmeticAfter) {
      Run(0.5f);
      ball->getPhysicsBody()->setCosmetic(false);
    }
    Run(1);
    EXPECT_EQ(ball->getPhysicsBody()->getLiveShapeCount(), c.falls ? 1u : 0u);
    if (c.falls) {
      EXPECT_LT(ball->getPositionY(), 0);
    } else {
      EXPECT_EQ(ball->getPosition(), Vec2(320, 100));
    }
  }
  Director::getInstance()->setFramesDrawn(true);
}

}  // namespace
