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
// most of a bonus's time; at 1/120 s sub-steps the pile rests the same to the eye.
constexpr int kSolverIterations = 5;
// Cosmetic bodies are only ever looked at, and only in a capture: a rougher solve does.
constexpr int kCosmeticIterations = 3;
// Slack around a moving body and between touching frozen ones when looking for what it may disturb.
constexpr double kThawMargin = 2;
// A body rests on another when it lies within 60 degrees of straight above it.
constexpr double kRestingCos = 0.5;

cpBB Grow(cpBB bb, double by) { return cpBBNew(bb.l - by, bb.b - by, bb.r + by, bb.t + by); }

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
  if (!Director::getInstance()->areFramesDrawn()) {
    cosmeticSpace_ = NewSpace();
    cpSpaceSetGravity(cosmeticSpace_, cpv(gravity_.x, gravity_.y));
    // Cosmetic bodies freeze at rest instead of sleeping (see PhysicsBody::settle): a pile that is fed
    // a ball at a time never sleeps, as every new ball wakes all of it.
    cpSpaceSetIterations(cosmeticSpace_, kCosmeticIterations);
    // Left with Chipmunk's tree: with most of a pile frozen, its static tree is seldom rebuilt and beats a
    // hash grid that is cleared every step.
    Log("PhysicsWorld: frames are not drawn; cosmetic bodies step apart every %.3f s", COSMETIC_SUBSTEP);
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
  for (PhysicsBody* b : bodies_) {
    b->thaw();
    if (b->isDynamic()) cpBodyActivate(b->body_);
  }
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
  body->enterWorld(this);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
  auto it = std::find(bodies_.begin(), bodies_.end(), body);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  body->leaveWorld();
  body->release();
}

bool PhysicsWorld::twinBounds(PhysicsBody* body, bool fresh, Bounds& bounds) {
  bool any = false;
  cpBB all = cpBBNew(0, 0, 0, 0);
  for (cpShape* s : body->twinShapes_) {
    cpBB bb = fresh ? cpShapeCacheBB(s) : cpShapeGetBB(s);
    all = any ? cpBBMerge(all, bb) : bb;
    any = true;
  }
  bounds = {all.l, all.b, all.r, all.t};
  return any;
}

void PhysicsWorld::thawAround(PhysicsBody* mover, Bounds within, double span) {
  cpBB reach = cpBBNew(within.l, within.b, within.r, within.t);
  // Where the stand-in may reach this frame, with its sweep and turn.
  cpBody* twin = mover->twin_;
  double radius = std::hypot(reach.r - reach.l, reach.t - reach.b) / 2;
  double sweep = (cpvlength(cpBodyGetVelocity(twin)) + std::fabs(cpBodyGetAngularVelocity(twin)) * radius) * span;
  struct Search {
    std::vector<PhysicsBody*> found;
    const PhysicsBody* below = nullptr;  // following a chain: only what rests on this body
    cpVect up{0, 0};
  } search;
  auto collect = [](cpShape* shape, void* data) {
    auto* b = static_cast<PhysicsBody*>(cpShapeGetUserData(shape));
    auto* s = static_cast<Search*>(data);
    if (!b || !b->frozen_ || b->frozenOutOfSight_) return;
    if (s->below) {
      cpVect d = cpvsub(cpBodyGetPosition(b->body_), cpBodyGetPosition(s->below->body_));
      if (cpvdot(d, s->up) <= kRestingCos * cpvlength(d)) return;
    }
    if (std::find(s->found.begin(), s->found.end(), b) == s->found.end()) s->found.push_back(b);
  };
  cpSpaceBBQuery(cosmeticSpace_, Grow(reach, sweep + kThawMargin), CP_SHAPE_FILTER_ALL, collect, &search);
  // What rests on a thawed body may lose its footing: the frozen bodies on top of it thaw too. Those
  // beside or below it keep their place (following them as well would wake a whole pile for every
  // ball a passing lamp brushes); a ball pushed into them finds its way round.
  search.up = cpvnormalize(cpv(-gravity_.x, -gravity_.y));
  std::vector<PhysicsBody*>& found = search.found;
  for (size_t i = 0; i < found.size(); ++i) {
    PhysicsBody* b = found[i];
    b->thaw();
    search.below = b;
    for (cpShape* s : b->shapes_) cpSpaceBBQuery(cosmeticSpace_, Grow(cpShapeGetBB(s), kThawMargin), CP_SHAPE_FILTER_ALL, collect, &search);
  }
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
  // No Chipmunk callbacks are installed, so no body can come or go during the sub-steps.
  std::vector<PhysicsBody*> bodies = bodies_;
  double lead = span + accumulator_;
  for (PhysicsBody* b : bodies) b->beginFrame(span, lead);
  if (cosmeticSpace_) {
    // The stand-ins start where their bodies start and move as they will, then end where they end.
    // A body that moves this frame may disturb frozen ones where it was and where it goes.
    movers_.clear();
    Bounds bounds{};
    for (PhysicsBody* b : bodies)
      if (b->twin_ && cpBodyGetType(b->body_) == CP_BODY_TYPE_KINEMATIC && twinBounds(b, false, bounds))
        movers_.emplace_back(b, bounds);
    for (PhysicsBody* b : bodies) b->syncTwin();
    for (auto& [b, was] : movers_)
      if (twinBounds(b, true, bounds)) thawAround(b, {std::min(was.l, bounds.l), std::min(was.b, bounds.b), std::max(was.r, bounds.r), std::max(was.t, bounds.t)}, span);
    bool cosmetics = false;
    for (PhysicsBody* b : bodies) cosmetics = cosmetics || (b->cosmetic_ && b->dynamic_ && !b->frozen_);
    cosmeticAccumulator_ += span;
    auto nc = static_cast<int64_t>(std::floor(cosmeticAccumulator_ / COSMETIC_SUBSTEP + 1e-6));
    cosmeticAccumulator_ = std::max(0.0, cosmeticAccumulator_ - static_cast<double>(nc) * COSMETIC_SUBSTEP);
    if (cosmetics) {
      // Chipmunk's own measure of rest: what gravity adds in one sub-step.
      double restSpeed = std::hypot(gravity_.x, gravity_.y) * COSMETIC_SUBSTEP;
      // Below the view a body only falls further, out of sight for good.
      Director* director = Director::getInstance();
      double floor = gravity_.y < 0 && gravity_.x == 0 ? director->getVisibleOrigin().y - kThawMargin : -INFINITY;
      for (int64_t i = 0; i < nc; ++i) {
        cpSpaceStep(cosmeticSpace_, COSMETIC_SUBSTEP);
        for (PhysicsBody* b : bodies)
          if (b->cosmetic_) b->settle(restSpeed, floor);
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
  if (cosmeticSpace_)
    for (PhysicsBody* b : bodies) b->syncTwin();
  simulated_ += span;
  substeps_ += static_cast<uint64_t>(n);
}

}  // namespace pv
