/*
 * Builds a scene as large as the window, with its camera and, on request, a physics world that is
 * stepped only while the scene runs.
 */
#include "platform/scene.h"

#include "platform/camera.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/physics_world.h"

namespace pv {

Scene::Scene() {
  anchor_ = Vec2::ANCHOR_MIDDLE;
  ignoreAnchor_ = true;
}

Scene::~Scene() {
  if (physicsWorld_) physicsWorld_->release();
}

Scene* Scene::create() {
  auto* s = new Scene();
  return FinishCreate(s, s->init());
}

Scene* Scene::createWithPhysics() {
  auto* s = new Scene();
  return FinishCreate(s, s->initWithPhysics());
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  camera_ = Camera::create();
  addChild(camera_);
  return true;
}

bool Scene::initWithPhysics() {
  if (!init()) return false;
  // Comes after init, so the world is created for a scene that already has its size and camera.
  PhysicsWorld* w = PhysicsWorld::createFor(*this);
  if (!w) return false;
  SafeAssign(physicsWorld_, w);
  return true;
}

void Scene::stepPhysics(float dt) {
  if (physicsWorld_ && running_) physicsWorld_->step(dt);
}

}  // namespace pv
