// A bonus payout's worth of balls (480) dropped into a box and left to come to rest: wall time per
// simulated second, for a few sub-step lengths (the argument is sub-steps per simulated second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "figure_reporter.h"
#include "platform/director.h"
#include "platform/node.h"
#include "platform/physics_body.h"
#include "platform/physics_world.h"
#include "platform/scene.h"
#include "platform/sprite.h"

using namespace pv;

namespace {

// Dropped as 20 rows of 24 by the placement loop below; the count should stay a multiple of 24 for
// the top row to be full.
constexpr int kBalls = 480;
constexpr double kSimSeconds = 10;

// Makes one static side of the box under parent. Its contact test mask, 3, has the same bits as
// the category mask given to each ball below, so the two need to change together.
Sprite* Wall(Node* parent, const Vec2& pos, const Size& size, float rotation) {
  Sprite* s = Sprite::create();
  s->setPosition(pos);
  s->setRotation(rotation);
  PhysicsBody* b = PhysicsBody::createBox(size, PhysicsMaterial(1, 0, 0));
  b->setDynamic(false);
  b->setContactTestBitmask(3);
  s->setPhysicsBody(b);
  parent->addChild(s);
  return s;
}

void BM_BallsIntoBox(benchmark::State& state) {
  double perSecond = static_cast<double>(state.range(0));
  double wallPerSim = 0;
  int resting = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::createWithPhysics();
    PhysicsWorld* world = scene->getPhysicsWorld();
    world->setGravity(Vec2(0, -150));
    world->setSpeed(3);
    world->setSubstep(1.0 / perSecond);
    Node* layer = Node::create();
    scene->addChild(layer);
    // The play field's box: a floor and two walls leaning outward, wide enough for the whole payout.
    Node* box = Node::create();
    // The sides are placed relative to this node while the balls hang from the layer, so a side at
    // y 150 sits at 250 in the balls' coordinates.
    box->setPosition(0, 100);
    layer->addChild(box);
    Wall(box, Vec2(320, 0), Size(640, 64), 0);
    Wall(box, Vec2(40, 150), Size(64, 320), -4);
    Wall(box, Vec2(600, 150), Size(64, 320), 4);
    const float radius = 36.4f;
    // About 0.246. A body that follows its sprite's scale has a radius of 36.4 * 0.246, about 9,
    // so it is some 17.9 across: less than the 19 by 20 spacing below, and the balls start apart.
    const float scale = 32.0f / 130;  // a ball 5 % of a 640-wide window across
    std::vector<Sprite*> balls;
    for (int i = 0; i < kBalls; ++i) {
      Sprite* s = Sprite::create();
      s->setScale(scale);
      // Ball 30 is column 6 of row 1: x = 100 + 114 + 9 = 223, y = 320. Odd rows shift by 9, about
      // half a column, so that balls do not stand in straight stacks.
      s->setPosition(100 + 19.0f * static_cast<float>(i % 24) + (i / 24 % 2 ? 9 : 0),
                     300 + 20.0f * static_cast<float>(i / 24));
      PhysicsBody* b = PhysicsBody::createCircle(radius, PhysicsMaterial(1, 0.5f, 0.1f));
      b->setMass(1);
      b->setCategoryBitmask(3);
      s->setPhysicsBody(b);
      layer->addChild(s);
      balls.push_back(s);
    }
    d->runWithScene(scene);
    // A pass with no elapsed time gets the scene's first frame done before the clock starts.
    d->mainLoop(0);
    const float dt = 1.0f / 60;
    // The 3 repeats the world's speed set above: a frame covers 3/60 = 0.05 simulated seconds, so
    // 10 seconds take 200 frames. Rounding matters because dt is a float and the quotient may fall
    // just under 200.
    int frames = static_cast<int>(std::lround(kSimSeconds / (dt * 3)));
    state.ResumeTiming();

    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) d->mainLoop(dt);
    auto t1 = std::chrono::steady_clock::now();

    state.PauseTiming();
    // Divides by the time the world says it simulated, not by kSimSeconds. The world and the balls
    // are read here, ahead of the reset that ends the run.
    wallPerSim = std::chrono::duration<double, std::milli>(t1 - t0).count() / world->getSimulatedTime();
    resting = 0;
    // A ball counts when it is slow and still above y 0; one that slipped out and fell below the
    // box is not counted, so a result under 480 shows balls lost or still moving.
    for (Sprite* s : balls)
      if (s->getPhysicsBody()->getVelocity().length() < 5 && s->getPositionY() > 0) ++resting;
    d->reset();
    state.ResumeTiming();
  }
  state.counters["wall_ms_per_sim_s"] = wallPerSim;
  state.counters["resting_in_box"] = resting;
}

// One iteration is already a whole 200-frame run. At 0.05 simulated seconds a frame, the three
// arguments come to 9, 6 and 3 sub-steps a frame.
BENCHMARK(BM_BallsIntoBox)->Arg(180)->Arg(120)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithFigures(argc, argv, "physics"); }
