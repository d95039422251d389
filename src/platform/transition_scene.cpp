/*
 * Holds a reference to both scenes from initWithDuration until destruction, and draws and steps
 * both in between. Entering switches the event dispatcher off and exiting switches it on again, so
 * the two calls must stay paired. The change ends through finish, whose scene replacement leads to
 * onExit, where the outgoing scene exits and the incoming one learns that the transition is over.
 */
#include "platform/transition_scene.h"

#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/log.h"

namespace pv {

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float t, Scene* scene) {
  if (!scene || !init()) return false;
  duration_ = t < 0 ? 0 : t;
  SafeAssign(inScene_, scene);
  Scene* running = Director::getInstance()->getRunningScene();
  // With nothing running, an empty scene stands in, so the other methods can use outScene_ without
  // a null test.
  if (!running) running = Scene::create();
  SafeAssign(outScene_, running);
  if (inScene_ == outScene_) {
    Log("TransitionScene: the incoming scene is already running");
    return false;
  }
  return true;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
  startTransition();
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::getInstance()->getEventDispatcher()->setEnabled(true);
  if (outScene_->isRunning()) outScene_->onExit();
  inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (sendCleanupToOut_) outScene_->cleanup();
}

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  inScene_->setVisible(true);
  // Undoes hideOutShowIn, so an outgoing scene that is shown again later is not left invisible.
  outScene_->setVisible(true);
  Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::hideOutShowIn() {
  inScene_->setVisible(true);
  outScene_->setVisible(false);
}

void TransitionScene::visit(Renderer& renderer, const Transform& parentTransform) {
  if (inSceneOnTop_) {
    outScene_->visit(renderer, parentTransform);
    inScene_->visit(renderer, parentTransform);
  } else {
    inScene_->visit(renderer, parentTransform);
    outScene_->visit(renderer, parentTransform);
  }
  // The transition's own children are drawn last and so cover both scenes.
  Scene::visit(renderer, parentTransform);
}

void TransitionScene::stepPhysics(float dt) {
  outScene_->stepPhysics(dt);
  inScene_->stepPhysics(dt);
}

}  // namespace pv
