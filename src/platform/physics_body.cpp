/*
 * Ties a Chipmunk body to a scene node and carries poses both ways around the physics steps.
 * Shapes are kept as unscaled definitions and become Chipmunk shapes on world entry, and again
 * when the node's scale changes. beginFrame brings the node's pose to the body; endFrame writes a
 * dynamic body's result back to its node, or puts a swept non-dynamic body on its target. A body
 * in the main space can have a twin in the cosmetic space, so cosmetic bodies hit it without
 * pushing it. Entering a world builds all this and leaving frees it, so a change of space is a
 * leave followed by an enter.
 */
#include "platform/physics_body.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "platform/director.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/physics_world.h"

namespace pv {
namespace {
constexpr float kPi = 3.14159265358979f;
// A non-dynamic body whose node moves farther than this in one frame is placed there, not swept there,
// so parking a box across the screen does not fling what it passes.
constexpr float kJumpDistance = 300;

// Damping and applied forces still act as usual; only the space's gravity is replaced by zero.
void NoGravityVelocity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
  cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

// The angle difference brought into (-pi, pi].
float WrapAngle(float a) {
  a = std::fmod(a + kPi, 2 * kPi);
  // fmod keeps the sign of its input, so a negative remainder gets a full turn added: -4 becomes
  // -0.858, then 5.425, and ends as 2.283.
  if (a < 0) a += 2 * kPi;
  return a - kPi;
}

// Chipmunk aborts on a non-finite pose or velocity; such values from a node are skipped.
bool Finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A shape needs some extent even on a node scaled to nothing.
constexpr double kMinExtent = 1e-3;

// The tolerance is relative, so rounding in a node's transform does not rebuild shapes: 1 and
// 1.00005 match, 1 and 1.001 do not. Two zeros match.
bool SameScale(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

PhysicsBody::PhysicsBody() : body_(cpBodyNew(1, 1)) { cpBodySetUserData(body_, this); }

// Chipmunk shapes exist only while the body is in a world, so leaving it frees them all. That must
// come before the body they point to is freed.
PhysicsBody::~PhysicsBody() {
  if (world_) leaveWorld();
  cpBodyFree(body_);
}

PhysicsBody* PhysicsBody::create() {
  auto* b = new PhysicsBody();
  b->autorelease();
  return b;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
  PhysicsBody* b = create();
  b->addShape({ShapeDef::Kind::CIRCLE, offset, Vec2::ZERO, Size::ZERO, std::fabs(radius), material});
  return b;
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
  PhysicsBody* b = create();
  b->addShape(
      {ShapeDef::Kind::BOX, offset, Vec2::ZERO, Size(std::fabs(size.width), std::fabs(size.height)), 0, material});
  return b;
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                            float border) {
  PhysicsBody* body = create();
  body->addShape({ShapeDef::Kind::SEGMENT, a, b, Size::ZERO, std::fabs(border) / 2, material});
  body->setDynamic(false);
  return body;
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
  PhysicsBody* body = create();
  float w = size.width / 2, h = size.height / 2;
  Vec2 c[4] = {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
  // The corners run round the box and the modulo closes the loop: the last segment joins corner 3
  // to corner 0.
  for (int i = 0; i < 4; ++i)
    body->addShape({ShapeDef::Kind::SEGMENT, c[i], c[(i + 1) % 4], Size::ZERO, std::fabs(border) / 2, material});
  body->setDynamic(false);
  return body;
}

// Only records the definition; buildShapes makes the Chipmunk shape from it on world entry or on a
// change of scale.
void PhysicsBody::addShape(const ShapeDef& def) { defs_.push_back(def); }

void PhysicsBody::removeFromWorld() {
  // Leaving the world and the node can drop the last references, so one is held until both calls
  // are done.
  retain();
  if (world_) world_->removeBody(this);
  if (node_) node_->setPhysicsBody(nullptr);
  release();
}

void PhysicsBody::setDynamic(bool dynamic) {
  if (dynamic == dynamic_) return;
  if (world_ && cosmetic_) {
    // A cosmetic body changes spaces (or starts or stops being simulated): it rejoins.
    PhysicsWorld* w = world_;
    leaveWorld();
    // world_ is null by now, so this inner call takes the plain path below and does not come back
    // here.
    setDynamic(dynamic);
    enterWorld(w);
    return;
  }
  dynamic_ = dynamic;
  restSettled_ = false;
  if (!dynamic && cpBodyGetType(body_) == CP_BODY_TYPE_STATIC) return;
  // Wakes whatever sleeps against the static body, which must happen while it is still static.
  if (dynamic && cpBodyGetType(body_) == CP_BODY_TYPE_STATIC) cpBodyActivateStatic(body_, nullptr);
  // A body that stops being dynamic becomes kinematic first; beginFrame turns it static once its
  // node is found at rest.
  cpBodySetType(body_, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
  if (dynamic) {
    // Chipmunk discards mass and moment when a body's type changes, so both are set again.
    // Clearing written_ then makes the next beginFrame take the node's pose.
    applyMassProperties();
    written_ = false;
  }
}

void PhysicsBody::setMass(float mass) {
  // Written as a negated test so that not-a-number is refused along with zero and negative values.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log("PhysicsBody: mass %g refused", static_cast<double>(mass));
    return;
  }
  mass_ = mass;
  massSet_ = true;
  applyMassProperties();
}

void PhysicsBody::setMoment(float moment) {
  if (!(moment > 0)) {
    Log("PhysicsBody: moment %g refused", static_cast<double>(moment));
    return;
  }
  moment_ = moment;
  momentSet_ = true;
  applyMassProperties();
}

// A mass that was set wins; otherwise it is area times density at the scale the shapes were built
// with, or at scale 1 outside a world. A 20 by 10 box of density 0.5 at scale (2, 1) weighs 0.5 *
// 40 * 10 = 200. Segments add nothing.
float PhysicsBody::getMass() const {
  if (massSet_) return mass_;
  float sx = world_ ? builtScaleX_ : 1, sy = world_ ? builtScaleY_ : 1;
  float m = 0;
  for (const ShapeDef& d : defs_) {
    float s = (sx + sy) / 2;
    switch (d.kind) {
      case ShapeDef::Kind::CIRCLE: m += d.material.density * kPi * d.radius * d.radius * s * s; break;
      case ShapeDef::Kind::BOX: m += d.material.density * d.size.width * sx * d.size.height * sy; break;
      case ShapeDef::Kind::SEGMENT: break;
    }
  }
  // A body made only of segments, or without density, still gets a positive mass.
  return m > 0 ? m : 1;
}

float PhysicsBody::getMoment() const {
  // With an infinite moment no contact or impulse can change the spin.
  if (!rotationEnabled_) return INFINITY;
  if (momentSet_) return moment_;
  float sx = world_ ? builtScaleX_ : 1, sy = world_ ? builtScaleY_ : 1, s = (sx + sy) / 2;
  // Each shape takes a share of the mass by its area.
  std::vector<float> areas;
  float total = 0;
  for (const ShapeDef& d : defs_) {
    float a = 0;
    if (d.kind == ShapeDef::Kind::CIRCLE) a = kPi * d.radius * d.radius * s * s;
    if (d.kind == ShapeDef::Kind::BOX) a = d.size.width * sx * d.size.height * sy;
    areas.push_back(a);
    total += a;
  }
  float m = getMass();
  // Without any area there is nothing to share the mass by, so the mass itself serves as a
  // positive moment.
  if (total <= 0) return m;
  double i = 0;
  for (size_t k = 0; k < defs_.size(); ++k) {
    const ShapeDef& d = defs_[k];
    // With areas 300 and 100 and a mass of 8, the shapes get 6 and 2. A mass given through setMass
    // is split the same way.
    double mk = m * areas[k] / total;
    cpVect off = cpv(d.a.x * sx, d.a.y * sy);
    if (d.kind == ShapeDef::Kind::CIRCLE) i += cpMomentForCircle(mk, 0, d.radius * s, off);
    if (d.kind == ShapeDef::Kind::BOX) {
      double hw = d.size.width * sx / 2, hh = d.size.height * sy / 2;
      i += cpMomentForBox2(mk, cpBBNew(off.x - hw, off.y - hh, off.x + hw, off.y + hh));
    }
  }
  return i > 0 ? static_cast<float>(i) : m;
}

void PhysicsBody::applyMassProperties() {
  // Chipmunk accepts a mass only on a dynamic body. Values set while the body is not dynamic are
  // kept in the fields and applied when it becomes dynamic.
  if (!dynamic_) return;
  cpBodySetMass(body_, getMass());
  cpBodySetMoment(body_, getMoment());
}

void PhysicsBody::setRotationEnable(bool enable) {
  rotationEnabled_ = enable;
  // The infinite moment only prevents changes of spin, so the spin already there has to be stopped
  // here.
  if (!enable) cpBodySetAngularVelocity(body_, 0);
  applyMassProperties();
}

void PhysicsBody::setGravityEnable(bool enable) {
  gravityEnabled_ = enable;
  // A sleeping body does not run its velocity function, so it would hang where it is until
  // something touched it.
  cpBodyActivate(body_);
  cpBodySetVelocityUpdateFunc(body_, enable ? cpBodyUpdateVelocity : NoGravityVelocity);
}

void PhysicsBody::setCategoryBitmask(int bitmask) {
  category_ = static_cast<uint32_t>(bitmask);
  applyFilter();
}

void PhysicsBody::setCollisionBitmask(int bitmask) {
  collision_ = static_cast<uint32_t>(bitmask);
  applyFilter();
}

void PhysicsBody::setCosmetic(bool cosmetic) {
  if (cosmetic == cosmetic_) return;
  // The flag can change before leaving, because leaveWorld asks Chipmunk which space each body and
  // shape is in and does not rely on homeSpace.
  cosmetic_ = cosmetic;
  if (PhysicsWorld* w = world_) {
    // Rejoin, so the body lands in the space its kind belongs to.
    leaveWorld();
    enterWorld(w);
  }
}

// Only a body that is both dynamic and cosmetic lives in the cosmetic space; a cosmetic one that
// is not dynamic stays in the main space. The result can be null inside a world too, and such a
// body is not simulated.
cpSpace* PhysicsBody::homeSpace() const {
  if (!world_) return nullptr;
  return dynamic_ && cosmetic_ ? world_->getCosmeticSpace() : world_->getSpace();
}

// Two shapes meet only if each one's category shares a bit with the other's mask: category 1 with
// mask 2 meets category 2 with mask 1, but not category 2 with mask 4. The twin's shapes carry the
// same filter.
void PhysicsBody::applyFilter() {
  cpShapeFilter f = cpShapeFilterNew(CP_NO_GROUP, category_, collision_);
  for (cpShape* s : shapes_) cpShapeSetFilter(s, f);
  for (cpShape* s : twinShapes_) cpShapeSetFilter(s, f);
}

void PhysicsBody::setVelocity(const Vec2& v) {
  // A non-dynamic body's velocity comes from its node's moves.
  if (!dynamic_ || !Finite(v)) return;
  cpBodyActivate(body_);
  cpBodySetVelocity(body_, cpv(v.x, v.y));
}

Vec2 PhysicsBody::getVelocity() const {
  cpVect v = cpBodyGetVelocity(body_);
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

void PhysicsBody::setAngularVelocity(float omega) {
  if (!dynamic_ || !rotationEnabled_ || !std::isfinite(omega)) return;
  cpBodyActivate(body_);
  cpBodySetAngularVelocity(body_, omega);
}

float PhysicsBody::getAngularVelocity() const { return static_cast<float>(cpBodyGetAngularVelocity(body_)); }

void PhysicsBody::applyImpulse(const Vec2& impulse, const Vec2& offset) {
  if (!dynamic_ || !Finite(impulse) || !Finite(offset)) return;
  cpBodyActivate(body_);
  cpVect p = cpBodyGetPosition(body_);
  // The offset is measured from the body's position along the world axes and does not turn with
  // the body.
  cpBodyApplyImpulseAtWorldPoint(body_, cpv(impulse.x, impulse.y), cpv(p.x + offset.x, p.y + offset.y));
}

Vec2 PhysicsBody::getPosition() const {
  cpVect p = cpBodyGetPosition(body_);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Chipmunk angles are counter-clockwise radians and node rotation is clockwise degrees, so pi/2
// becomes -90.
float PhysicsBody::getRotation() const { return -static_cast<float>(cpBodyGetAngle(body_)) * 180 / kPi; }

void PhysicsBody::nodePose(Vec2& pos, float& angle, float& sx, float& sy) const {
  nodePose(node_->getNodeToWorldTransform(), pos, angle, sx, sy);
}

// The body's origin sits on the node's anchor point. Angle and scale are read from where the
// transform sends the unit axes: a = 0, b = 2 means a quarter turn and an x scale of 2.
void PhysicsBody::nodePose(const Transform& w, Vec2& pos, float& angle, float& sx, float& sy) const {
  pos = w.apply(node_->getAnchorPointInPoints());
  angle = std::atan2(w.b, w.a);
  sx = std::hypot(w.a, w.b);
  sy = std::hypot(w.c, w.d);
}

// Replaces every shape, the twin's included. getMass and getMoment read the scale stored here, so
// callers apply the mass properties afterwards.
void PhysicsBody::buildShapes(float sx, float sy) {
  freeShapes();
  builtScaleX_ = sx;
  builtScaleY_ = sy;
  // A circle or a segment's thickness cannot be stretched along one axis, so it takes the mean
  // scale: radius 10 at scale (2, 1) becomes 15.
  float s = (sx + sy) / 2;
  cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, category_, collision_);
  auto make = [&](cpBody* body, const ShapeDef& d) {
    cpShape* shape = nullptr;
    switch (d.kind) {
      case ShapeDef::Kind::CIRCLE: shape = cpCircleShapeNew(body, d.radius * s, cpv(d.a.x * sx, d.a.y * sy)); break;
      case ShapeDef::Kind::BOX: {
        double hw = std::max(kMinExtent, d.size.width * sx / 2.0), hh = std::max(kMinExtent, d.size.height * sy / 2.0);
        double ox = d.a.x * sx, oy = d.a.y * sy;
        cpVect v[4] = {cpv(ox - hw, oy - hh), cpv(ox + hw, oy - hh), cpv(ox + hw, oy + hh), cpv(ox - hw, oy + hh)};
        shape = cpPolyShapeNew(body, 4, v, cpTransformIdentity, 0);
        break;
      }
      case ShapeDef::Kind::SEGMENT:
        shape = cpSegmentShapeNew(body, cpv(d.a.x * sx, d.a.y * sy), cpv(d.b.x * sx, d.b.y * sy), d.radius * s);
        break;
    }
    cpShapeSetElasticity(shape, d.material.restitution);
    cpShapeSetFriction(shape, d.material.friction);
    cpShapeSetFilter(shape, filter);
    cpShapeSetUserData(shape, this);
    return shape;
  };
  for (const ShapeDef& d : defs_) {
    cpShape* shape = make(body_, d);
    if (world_) cpSpaceAddShape(homeSpace(), shape);
    shapes_.push_back(shape);
    if (twin_) {
      cpShape* copy = make(twin_, d);
      cpSpaceAddShape(world_->getCosmeticSpace(), copy);
      twinShapes_.push_back(copy);
    }
  }
}

void PhysicsBody::syncTwin() {
  if (!twin_) return;
  cpBodyType type = cpBodyGetType(body_);
  // A game body is never pushed by cosmetic ones: its stand-in only follows it.
  if (type == CP_BODY_TYPE_DYNAMIC) type = cpBodyIsSleeping(body_) ? CP_BODY_TYPE_STATIC : CP_BODY_TYPE_KINEMATIC;
  // A stand-in turned static keeps the bounds its shapes had when last stepped: it is reindexed.
  bool retyped = cpBodyGetType(twin_) != type;
  if (retyped) {
    // The twin is only ever static or kinematic, so here it is still static, as this call
    // requires. It wakes the cosmetic bodies resting on the twin before it moves.
    if (type != CP_BODY_TYPE_STATIC) cpBodyActivateStatic(twin_, nullptr);
    cpBodySetType(twin_, type);
  }
  cpVect p = cpBodyGetPosition(body_);
  cpFloat a = cpBodyGetAngle(body_);
  bool moved = !cpveql(p, cpBodyGetPosition(twin_)) || a != cpBodyGetAngle(twin_);
  // A still twin costs nothing per frame; reindexing is kept for one that moved or has just turned
  // static.
  if (!moved && !retyped && type == CP_BODY_TYPE_STATIC) return;
  cpBodySetPosition(twin_, p);
  cpBodySetAngle(twin_, a);
  if (type == CP_BODY_TYPE_STATIC) {
    cpSpaceReindexShapesForBody(world_->getCosmeticSpace(), twin_);
  } else {
    // Contacts in the cosmetic space need the real speed, or the twin would shift without carrying
    // or pushing what it touches.
    cpBodySetVelocity(twin_, cpBodyGetVelocity(body_));
    cpBodySetAngularVelocity(twin_, cpBodyGetAngularVelocity(body_));
  }
}

void PhysicsBody::freeTwin() {
  for (cpShape* s : twinShapes_) {
    if (cpShapeGetSpace(s)) cpSpaceRemoveShape(cpShapeGetSpace(s), s);
    cpShapeFree(s);
  }
  twinShapes_.clear();
  if (twin_) {
    if (cpBodyGetSpace(twin_)) cpSpaceRemoveBody(cpBodyGetSpace(twin_), twin_);
    cpBodyFree(twin_);
    twin_ = nullptr;
  }
}

// Leaves the twin body in place, so that buildShapes can hang new shapes on it.
void PhysicsBody::freeShapes() {
  for (cpShape* s : shapes_) {
    if (cpShapeGetSpace(s)) cpSpaceRemoveShape(cpShapeGetSpace(s), s);
    cpShapeFree(s);
  }
  shapes_.clear();
  for (cpShape* s : twinShapes_) {
    if (cpShapeGetSpace(s)) cpSpaceRemoveShape(cpShapeGetSpace(s), s);
    cpShapeFree(s);
  }
  twinShapes_.clear();
}

void PhysicsBody::enterWorld(PhysicsWorld* world) {
  world_ = world;
  world->steppedStale_ = true;
  written_ = false;
  restSettled_ = false;
  // Not simulated: no space to join.
  if (!homeSpace()) return;
  Vec2 pos;
  float angle = 0, sx = 1, sy = 1;
  if (node_) nodePose(pos, angle, sx, sy);
  // Joining cannot wait for a good pose, so the body enters at the origin with scale 1; a later
  // beginFrame moves it once the node's pose is finite.
  if (!Finite(pos) || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) {
    pos = Vec2::ZERO;
    angle = 0;
    sx = sy = 1;
  }
  cpBodySetPosition(body_, cpv(pos.x, pos.y));
  cpBodySetAngle(body_, angle);
  if (!dynamic_) {
    // A speed left over from an earlier sweep would still act on whatever touches the body.
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0);
    cpBodySetType(body_, CP_BODY_TYPE_STATIC);
  }
  cpSpaceAddBody(homeSpace(), body_);
  // The twin must exist before buildShapes, which gives it a copy of each shape. The body's pose
  // is already set by then, so the shapes are indexed in the right place.
  if (world->getCosmeticSpace() && homeSpace() == world->getSpace()) {
    twin_ = cpBodyNewStatic();
    cpBodySetUserData(twin_, this);
    cpSpaceAddBody(world->getCosmeticSpace(), twin_);
  }
  buildShapes(sx, sy);
  syncTwin();
  applyMassProperties();
  targetPos_ = pos;
  targetAngle_ = angle;
}

// Shapes go before the bodies they point to. Each removal checks for a space first, so this also
// works for a body that never joined one.
void PhysicsBody::leaveWorld() {
  freeShapes();
  freeTwin();
  if (cpBodyGetSpace(body_)) cpSpaceRemoveBody(cpBodyGetSpace(body_), body_);
  if (world_) world_->steppedStale_ = true;
  world_ = nullptr;
  written_ = false;
  restSettled_ = false;
}

void PhysicsBody::beginFrame(double span, double lead) {
  if (!node_ || !world_ || !cpBodyGetSpace(body_)) return;
  // An asleep cosmetic body the game has not placed waits for a touch or a wake-up.
  if (cosmetic_ && asleepWhereWritten()) return;
  if (restSettled_ && node_->worldPoseUnchangedSince(restClock_) && cpBodyGetType(body_) == CP_BODY_TYPE_STATIC)
    return;  // the world transform is restWorld_ without computing it
  // Read before the transform is computed, so that a later change is not taken for one already
  // measured.
  const uint64_t clock = Node::poseClock();
  const Transform world = node_->getNodeToWorldTransform();
  if (restSettled_) {
    // The clock test can fail although this node ended up in the same place; then only the clock
    // is renewed.
    if (world == restWorld_ && cpBodyGetType(body_) == CP_BODY_TYPE_STATIC) {
      restClock_ = clock;
      return;
    }
    restSettled_ = false;
  }
  Vec2 pos;
  float angle, sx, sy;
  nodePose(world, pos, angle, sx, sy);
  if (!Finite(pos) || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  if (!SameScale(sx, builtScaleX_) || !SameScale(sy, builtScaleY_)) {
    buildShapes(sx, sy);
    applyMassProperties();
  }
  if (dynamic_) {
    // The game placed the node itself (or the body just joined): the body takes that pose.
    if (!written_ || node_->getPosition() != writtenPos_ || node_->getRotation() != writtenRot_) {
      cpBodySetPosition(body_, cpv(pos.x, pos.y));
      cpBodySetAngle(body_, angle);
    }
    return;
  }
  cpVect cur = cpBodyGetPosition(body_);
  float curAngle = static_cast<float>(cpBodyGetAngle(body_));
  Vec2 d(pos.x - static_cast<float>(cur.x), pos.y - static_cast<float>(cur.y));
  float da = WrapAngle(angle - curAngle);
  targetPos_ = pos;
  // Built from the body's own angle, so it turns the short way: from 3.1 to a node at -3.1 the
  // target is about 3.183, not nearly a full turn back.
  targetAngle_ = curAngle + da;
  bool moved = d.x != 0 || d.y != 0 || da != 0;
  if (d.length() > kJumpDistance) {
    // Placed, not swept; kinematic for this frame so whatever sleeps where it lands wakes up.
    holdStill(false);
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0);
    cpBodySetPosition(body_, cpv(pos.x, pos.y));
    cpBodySetAngle(body_, targetAngle_);
    return;
  }
  if (d.length() < 1e-3f && std::fabs(da) < 1e-5f) {
    // At rest: a static body lets the balls lying on it fall asleep.
    bool wasStill = cpBodyGetType(body_) == CP_BODY_TYPE_STATIC;
    if (!wasStill) {
      cpBodySetVelocity(body_, cpvzero);
      cpBodySetAngularVelocity(body_, 0);
      holdStill(true);
    }
    // A tiny leftover move or a body that has just stopped is set exactly on the pose and
    // reindexed, as stepping does not refresh static shapes. It counts as settled only on a later
    // frame that finds no difference.
    if (moved || !wasStill) {
      cpBodySetPosition(body_, cpv(pos.x, pos.y));
      cpBodySetAngle(body_, targetAngle_);
      cpSpaceReindexShapesForBody(world_->getSpace(), body_);
    } else {
      // A transform that is not equal to itself (not a number) never matches: it is measured each frame.
      restSettled_ = world == world;
      restWorld_ = world;
      restClock_ = clock;
    }
    return;
  }
  holdStill(false);
  // Sweep toward the node's pose so contacts see the motion. The node's pose is `lead` simulated
  // seconds ahead of the body (the sub-steps to run plus what stays in the accumulator); moving at
  // that rate puts the body where the node was at the end of the sub-steps, at any frame rate.
  cpVect v = cpv(d.x / lead, d.y / lead);
  double w = da / lead;
  cpBodySetVelocity(body_, v);
  cpBodySetAngularVelocity(body_, w);
  // With the node 10 units ahead, a lead of 0.02 and a span of 0.01, the speed is 500 and the
  // target lies 5 units on. The rest is covered in later frames.
  targetPos_ = Vec2(static_cast<float>(cur.x + v.x * span), static_cast<float>(cur.y + v.y * span));
  targetAngle_ = static_cast<float>(curAngle + w * span);
}

// Such a body has not moved since the last write-back, so both directions of copying can be
// skipped. Callers check node_ first.
bool PhysicsBody::asleepWhereWritten() const {
  return dynamic_ && written_ && cpBodyIsSleeping(body_) && node_->getPosition() == writtenPos_ &&
         node_->getRotation() == writtenRot_;
}

void PhysicsBody::holdStill(bool still) {
  cpBodyType want = still ? CP_BODY_TYPE_STATIC : CP_BODY_TYPE_KINEMATIC;
  if (cpBodyGetType(body_) == want) return;
  // Wake what rests on it before it starts to move.
  if (!still) cpBodyActivateStatic(body_, nullptr);
  cpBodySetType(body_, want);
}

void PhysicsBody::endFrame() {
  if (!node_ || !world_ || !cpBodyGetSpace(body_)) return;
  if (dynamic_) {
    if (cosmetic_ && asleepWhereWritten()) return;
    writeBack();
    return;
  }
  if (cpBodyGetType(body_) == CP_BODY_TYPE_STATIC) return;
  // Removes the rounding gathered over the sub-steps. A body that jumped has its landing pose as
  // target, so it stays there.
  cpBodySetPosition(body_, cpv(targetPos_.x, targetPos_.y));
  cpBodySetAngle(body_, targetAngle_);
}

void PhysicsBody::writeBack() {
  Node* parent = node_->getParent();
  Transform pw = parent ? parent->getNodeToWorldTransform() : Transform::IDENTITY;
  cpVect p = cpBodyGetPosition(body_);
  Vec2 local = pw.inverse().apply(Vec2(static_cast<float>(p.x), static_cast<float>(p.y)));
  // Such a node's position is that of its origin, while the body sits on the anchor point.
  if (node_->isIgnoreAnchorPointForPosition()) local -= node_->getAnchorPointInPoints();
  float parentAngle = std::atan2(pw.b, pw.a);
  // With the body at 90 degrees counter-clockwise and the parent at 30, the node gets -60, which
  // adds to the parent's -30 to make -90.
  float rot = -(static_cast<float>(cpBodyGetAngle(body_)) - parentAngle) * 180 / kPi;
  node_->setPosition(local);
  node_->setRotation(rot);
  // Read back from the node, so that the exact comparisons in beginFrame fail only when something
  // else has moved it.
  writtenPos_ = node_->getPosition();
  writtenRot_ = node_->getRotation();
  written_ = true;
}

}  // namespace pv
