#include "platform/physics_world.h"

#include <chipmunk/chipmunk.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/captured_output.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/physics_body.h"

namespace pv {
namespace {
PhysicsWorld::Factory& TheFactory() {
  static PhysicsWorld::Factory f;
  return f;
}
// Simulated seconds a body must stay (nearly) still before it sleeps.
constexpr double kSleepAfter = 0.5;
// Half Chipmunk's default: a payout pile stays awake while balls keep landing on it, and the solver is
// most of a drawn bonus's time; the pile rests the same to the eye.
constexpr int kSolverIterations = 5;
// How far below the view a cosmetic body must be before it is left to sleep there.
constexpr double kOutOfSightMargin = 2;

// A debug build of the library greets every new space on standard output; that goes to the log.
cpSpace* NewSpace() {
  cpSpace* space = nullptr;
  RunWithOutputLogged(STDOUT_FILENO, "Chipmunk", [&space] { space = cpSpaceNew(); });
  return space;
}
}  // namespace

void PhysicsWorld::setFactory(Factory factory) { TheFactory() = std::move(factory); }

PhysicsWorld* PhysicsWorld::createFor(Scene& scene) {
  if (TheFactory()) return TheFactory()(scene);
  auto* w = new PhysicsWorld(scene);
  w->autorelease();
  return w;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), space_(NewSpace()) {
  cpSpaceSetGravity(space_, cpv(gravity_.x, gravity_.y));
  // Balls at rest in a pile sleep until something touches them.
  cpSpaceSetSleepTimeThreshold(space_, kSleepAfter);
  cpSpaceSetIterations(space_, kSolverIterations);
  if (Director::getInstance()->areFramesDrawn()) {
    // Cosmetic bodies meet the game's bodies through stand-ins that push them but that they cannot
    // push: what is only seen never moves what the game counts on, so a drawn run plays as an
    // undrawn one.
    cosmeticSpace_ = NewSpace();
    cpSpaceSetGravity(cosmeticSpace_, cpv(gravity_.x, gravity_.y));
    cpSpaceSetSleepTimeThreshold(cosmeticSpace_, kSleepAfter);
    cpSpaceSetIterations(cosmeticSpace_, kSolverIterations);
  } else {
    Log("PhysicsWorld: frames are not drawn; cosmetic bodies are not simulated");
  }
}

PhysicsWorld::~PhysicsWorld() {
  std::vector<PhysicsBody*> bodies;
  bodies.swap(bodies_);
  for (PhysicsBody* b : bodies) {
    b->leaveWorld();
    b->release();
  }
  cpSpaceFree(space_);
  if (cosmeticSpace_) cpSpaceFree(cosmeticSpace_);
}

void PhysicsWorld::setGravity(const Vec2& g) {
  gravity_ = g;
  cpSpaceSetGravity(space_, cpv(g.x, g.y));
  if (cosmeticSpace_) cpSpaceSetGravity(cosmeticSpace_, cpv(g.x, g.y));
  for (PhysicsBody* b : bodies_)
    if (b->isDynamic()) cpBodyActivate(b->body_);
}

void PhysicsWorld::setSpeed(float speed) { speed_ = std::max(0.0f, speed); }

void PhysicsWorld::setSubstep(double seconds) {
  if (seconds > 0) substep_ = seconds;
}

void PhysicsWorld::setMaxSubstepsPerFrame(int n) { maxSubsteps_ = std::max(1, n); }

void PhysicsWorld::addBody(PhysicsBody* body) {
  if (!body || std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return;
  if (body->world_) body->world_->removeBody(body);
  body->retain();
  bodies_.push_back(body);
  steppedStale_ = true;
  body->enterWorld(this);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
  auto it = std::find(bodies_.begin(), bodies_.end(), body);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  steppedStale_ = true;
  body->leaveWorld();
  body->release();
}

void PhysicsWorld::step(float dt) {
  if (!(dt > 0) || speed_ <= 0) return;
  accumulator_ += static_cast<double>(dt) * speed_;
  // The epsilon keeps 0.05 / (1/180) from rounding down to 8 sub-steps.
  auto n = static_cast<int64_t>(std::floor(accumulator_ / substep_ + 1e-6));
  if (n > maxSubsteps_) {
    n = maxSubsteps_;
    accumulator_ = 0;
  } else {
    accumulator_ = std::max(0.0, accumulator_ - static_cast<double>(n) * substep_);
  }
  if (n == 0) return;
  double span = static_cast<double>(n) * substep_;
  if (steppedStale_) {
    stepped_.clear();
    for (PhysicsBody* b : bodies_)
      if (b->homeSpace()) stepped_.push_back(b);
    steppedStale_ = false;
  }
  // No Chipmunk callbacks are installed, so no body can come or go during the sub-steps.
  frame_.assign(stepped_.begin(), stepped_.end());
  const std::vector<PhysicsBody*>& bodies = frame_;
  double lead = span + accumulator_;
  for (PhysicsBody* b : bodies) b->beginFrame(span, lead);
  // The stand-ins matter only to cosmetic bodies: without any they are left where they are, and the
  // first sync after one comes brings them all up to date.
  bool cosmetics = false;
  if (cosmeticSpace_)
    for (PhysicsBody* b : bodies) cosmetics = cosmetics || (b->cosmetic_ && b->dynamic_);
  if (cosmeticSpace_) {
    // The stand-ins start where their bodies start and move as they will, then end where they end.
    if (cosmetics)
      for (PhysicsBody* b : bodies) b->syncTwin();
    cosmeticAccumulator_ += span;
    auto nc = static_cast<int64_t>(std::floor(cosmeticAccumulator_ / COSMETIC_SUBSTEP + 1e-6));
    cosmeticAccumulator_ = std::max(0.0, cosmeticAccumulator_ - static_cast<double>(nc) * COSMETIC_SUBSTEP);
    if (cosmetics) {
      for (int64_t i = 0; i < nc; ++i) cpSpaceStep(cosmeticSpace_, COSMETIC_SUBSTEP);
      // A cosmetic body that has fallen wholly below the view only falls further, out of sight for
      // good: it sleeps there (a payout sends a third of its balls past the box), until the game
      // places it or the gravity changes.
      if (gravity_.x == 0 && gravity_.y < 0) {
        const double floor = Director::getInstance()->getVisibleOrigin().y - kOutOfSightMargin;
        for (PhysicsBody* b : bodies) {
          if (!b->cosmetic_ || !b->dynamic_ || b->shapes_.empty() || cpBodyIsSleeping(b->body_)) continue;
          bool below = cpBodyGetVelocity(b->body_).y <= 0;
          for (cpShape* s : b->shapes_) below = below && cpShapeGetBB(s).t < floor;
          // Alone: Chipmunk sleeps what touches a body with it.
          int touching = 0;
          if (below)
            cpBodyEachArbiter(
                b->body_, [](cpBody*, cpArbiter*, void* n) { ++*static_cast<int*>(n); }, &touching);
          if (below && touching == 0) cpBodySleep(b->body_);
        }
      }
    }
  }
  // Without a dynamic body the sub-steps would only move the kinematic bodies, which end the frame
  // placed at their targets anyway.
  bool dynamics = false;
  for (PhysicsBody* b : bodies) dynamics = dynamics || (b->dynamic_ && b->homeSpace() == space_);
  if (dynamics)
    for (int64_t i = 0; i < n; ++i) cpSpaceStep(space_, substep_);
  for (PhysicsBody* b : bodies) b->endFrame();
  if (cosmetics)
    for (PhysicsBody* b : bodies) b->syncTwin();
  simulated_ += span;
  substeps_ += static_cast<uint64_t>(n);
}

}  // namespace pv
