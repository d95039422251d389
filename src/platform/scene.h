#pragma once
// The root of a screen. Its first child is its default camera, so the first layer added is its second
// child. A scene made with createWithPhysics() carries a physics world that the director steps while
// the scene runs.
#include "platform/node.h"

namespace pv {

class Camera;
class PhysicsWorld;

class Scene : public Node {
 public:
  static Scene* create();
  // A scene with a physics world (made by the installed physics factory).
  static Scene* createWithPhysics();
  ~Scene() override;

  bool init() override;
  bool initWithPhysics();

  // The default camera (always the first child).
  Camera* getDefaultCamera() const { return camera_; }
  // The physics world, or null for a plain scene.
  PhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }
  // Steps the physics world (if any) by the frame time; called by the director.
  virtual void stepPhysics(float dt);

 protected:
  Scene();
  Camera* camera_ = nullptr;
  PhysicsWorld* physicsWorld_ = nullptr;
};

}  // namespace pv
