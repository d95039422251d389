#pragma once
// A scene's physics world: gravity, speed and its bodies. This base steps nothing; the physics backend
// installs a factory that makes its own world for createWithPhysics().
#include <functional>
#include <vector>

#include "platform/ref.h"
#include "platform/vec2.h"

namespace pv {

class PhysicsBody;
class Scene;

class PhysicsWorld : public Ref {
 public:
  // Makes a world for a scene (autoreleased or not: the scene retains what it gets).
  using Factory = std::function<PhysicsWorld*(Scene&)>;
  // Installs the backend's factory; an empty one restores this base class.
  static void setFactory(Factory factory);
  // Makes a world with the installed factory.
  static PhysicsWorld* createFor(Scene& scene);
  ~PhysicsWorld() override;

  virtual void setGravity(const Vec2& g) { gravity_ = g; }
  const Vec2& getGravity() const { return gravity_; }
  // Simulation time per frame time (3 runs the world three times faster).
  virtual void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }

  // A body's node joined the running scene.
  virtual void addBody(PhysicsBody* body);
  // A body's node left the running scene (or the body was replaced).
  virtual void removeBody(PhysicsBody* body);
  const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

  // Advances the simulation by one frame's time (times the speed); nothing in this base.
  virtual void step(float dt) {}

 protected:
  explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
  Scene& scene_;
  Vec2 gravity_{0, -98};
  float speed_ = 1;
  std::vector<PhysicsBody*> bodies_;
};

}  // namespace pv
