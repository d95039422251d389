#pragma once
// A scene's physics world (Chipmunk2D): gravity, speed and the bodies of its running nodes.
//
// The director steps the running scene's world once a frame, after the actions and before the update
// callbacks. The frame time times the speed is added to an accumulator that is spent in fixed
// sub-steps, so a run gives the same result at any frame rate; at most a capped number of sub-steps
// run in one frame and the rest of a long frame is dropped rather than caught up.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ref.h"
#include "platform/vec2.h"

struct cpSpace;

namespace pv {

class PhysicsBody;
class Scene;

class PhysicsWorld : public Ref {
 public:
  // 1/120 s keeps a falling ball's travel per sub-step under half its radius, and a full payout pile
  // affordable at speed 3 (see bench/physics.cpp).
  static constexpr double DEFAULT_SUBSTEP = 1.0 / 120;
  static constexpr int DEFAULT_MAX_SUBSTEPS = 36;

  // Makes a world for a scene (the scene retains what it gets).
  using Factory = std::function<PhysicsWorld*(Scene&)>;
  // Installs another maker of worlds (tests); an empty one restores the standard world.
  static void setFactory(Factory factory);
  // Makes a world with the installed factory, or the standard one (autoreleased).
  static PhysicsWorld* createFor(Scene& scene);
  ~PhysicsWorld() override;

  virtual void setGravity(const Vec2& g);
  const Vec2& getGravity() const { return gravity_; }
  // Simulated time per frame time (3 runs the world three times faster); 0 freezes it.
  virtual void setSpeed(float speed);
  float getSpeed() const { return speed_; }
  // Length of one sub-step in simulated seconds.
  void setSubstep(double seconds);
  double getSubstep() const { return substep_; }
  // Most sub-steps one frame may run.
  void setMaxSubstepsPerFrame(int n);
  int getMaxSubstepsPerFrame() const { return maxSubsteps_; }

  // A body's node joined the running scene.
  virtual void addBody(PhysicsBody* body);
  // A body's node left the running scene (or the body was replaced).
  virtual void removeBody(PhysicsBody* body);
  const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

  // Advances the simulation by one frame's time (times the speed).
  virtual void step(float dt);
  // Simulated seconds run so far and the sub-steps that took.
  double getSimulatedTime() const { return simulated_; }
  uint64_t getSubstepCount() const { return substeps_; }

  // The Chipmunk space of the game's bodies (engine use).
  cpSpace* getSpace() const { return space_; }
  // Sub-step of the cosmetic bodies in simulated seconds: they are only ever seen. A payout ball
  // reaching the box travels about its radius a step, against walls and a floor seven radii thick,
  // at half the cost of a full pile.
  static constexpr double COSMETIC_SUBSTEP = 1.0 / 60;
  // In a run whose frames are drawn: the space of the cosmetic bodies, with a stand-in for every other
  // body (engine use); null in a run that draws none, where cosmetic bodies are not simulated at all.
  cpSpace* getCosmeticSpace() const { return cosmeticSpace_; }

 protected:
  explicit PhysicsWorld(Scene& scene);
  Scene& scene_;
  Vec2 gravity_{0, -98};
  float speed_ = 1;
  std::vector<PhysicsBody*> bodies_;

 private:
  friend class PhysicsBody;
  // The bodies a step visits: those in a space, in the order they joined (rebuilt when one joins,
  // leaves or changes spaces), so a pile of cosmetic balls that is not simulated costs nothing.
  std::vector<PhysicsBody*> stepped_;
  bool steppedStale_ = true;
  std::vector<PhysicsBody*> frame_;
  double cosmeticAccumulator_ = 0;
  cpSpace* space_ = nullptr;
  cpSpace* cosmeticSpace_ = nullptr;
  double substep_ = DEFAULT_SUBSTEP;
  int maxSubsteps_ = DEFAULT_MAX_SUBSTEPS;
  double accumulator_ = 0;
  double simulated_ = 0;
  uint64_t substeps_ = 0;
};

}  // namespace pv
