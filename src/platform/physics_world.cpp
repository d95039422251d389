#include "platform/physics_world.h"

#include <algorithm>

#include "platform/physics_body.h"

namespace pv {
namespace {
PhysicsWorld::Factory& TheFactory() {
  static PhysicsWorld::Factory f;
  return f;
}

class PlainWorld : public PhysicsWorld {
 public:
  explicit PlainWorld(Scene& s) : PhysicsWorld(s) {}
};
}  // namespace

void PhysicsWorld::setFactory(Factory factory) { TheFactory() = std::move(factory); }

PhysicsWorld* PhysicsWorld::createFor(Scene& scene) {
  if (TheFactory()) return TheFactory()(scene);
  auto* w = new PlainWorld(scene);
  w->autorelease();
  return w;
}

PhysicsWorld::~PhysicsWorld() {
  for (PhysicsBody* b : bodies_) b->release();
}

void PhysicsWorld::addBody(PhysicsBody* body) {
  if (!body || std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return;
  body->retain();
  bodies_.push_back(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
  auto it = std::find(bodies_.begin(), bodies_.end(), body);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  body->release();
}

}  // namespace pv
