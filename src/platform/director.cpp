/*
 * Runs the frames over a stack of reference-counted scenes. The scene calls only change the stack
 * and note the wanted scene in next_; setNextScene() makes the switch, with its exit and enter
 * callbacks, early in the next running frame. The stack, running_ and next_ each hold a reference
 * of their own, so a scene can ask to be replaced from inside its own callback. Input is queued in
 * the same way and handed out after the switch, so it reaches the new scene's listeners.
 */
#include "platform/director.h"

#include "platform/action_manager.h"
#include "platform/autorelease_pool.h"
#include "platform/event_dispatcher.h"
#include "platform/gl_view.h"
#include "platform/log.h"
#include "platform/render_backend.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/texture_cache.h"
#include "platform/transition_fade.h"
#include "platform/transition_scene.h"

namespace pv {

Director* Director::getInstance() {
  // Never destroyed: nodes may still be released during process exit.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actions_(new ActionManager()),
      events_(new EventDispatcher()),
      textures_(new TextureCache()) {}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    Log("Director: runWithScene with a null scene");
    return;
  }
  if (running_ || !stack_.empty()) {
    Log("Director: runWithScene while a scene runs; pushing instead");
  }
  pushScene(scene);
  // mainLoop() returns at once while the animation is stopped, so without this the scene would not
  // be entered after a stopAnimation().
  startAnimation();
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    Log("Director: pushScene with a null scene");
    return;
  }
  // The covered scene stays on the stack to be shown again, so it is exited without cleanup().
  sendCleanupToScene_ = false;
  scene->retain();
  stack_.push_back(scene);
  SafeAssign(next_, scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    Log("Director: replaceScene with a null scene");
    return;
  }
  if (stack_.empty()) {
    runWithScene(scene);
    return;
  }
  if (scene == next_) return;
  sendCleanupToScene_ = true;
  // Retained before the old top is released, because both can be the same object.
  scene->retain();
  stack_.back()->release();
  stack_.back() = scene;
  SafeAssign(next_, scene);
}

void Director::popScene() {
  if (stack_.empty()) return;
  // If this scene is the one on show, running_ still holds it until the switch in the next frame.
  stack_.back()->release();
  stack_.pop_back();
  if (stack_.empty()) {
    end();
    return;
  }
  sendCleanupToScene_ = true;
  SafeAssign(next_, stack_.back());
}

void Director::popSceneWithFade(float t, const Color3B& color) {
  if (stack_.size() < 2) {
    popScene();
    return;
  }
  Scene* below = stack_[stack_.size() - 2];
  TransitionFade* fade = TransitionFade::create(t, below, color);
  if (!fade) {
    popScene();
    return;
  }
  // setNextScene() neither exits nor cleans up the old scene when a transition comes in, so the
  // fade is told to do the cleanup.
  fade->setCleanupOutScene(true);
  // With a stack of A, B the fade is built on A, B is dropped and the fade takes A's slot, leaving
  // just the fade.
  stack_.back()->release();
  stack_.pop_back();
  // The transition stands in for the scene below until it has finished.
  sendCleanupToScene_ = true;
  fade->retain();
  stack_.back()->release();
  stack_.back() = fade;
  SafeAssign(next_, static_cast<Scene*>(fade));
}

void Director::end() { endRequested_ = true; }

void Director::setOpenGLView(GLView* view) {
  SafeAssign(view_, view);
  // Clearing the view keeps the last known window size.
  if (view_) winSize_ = view_->getFrameSize();
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) interval_ = seconds;
}

void Director::setNextScene() {
  Scene* next = next_;
  next_ = nullptr;  // the reference moves to running_ below
  // For a change from A through transition T to B: when T comes in, A gets no exit calls here but
  // T is entered; when B follows, T is exited but B gets no enter calls here. What is left out for
  // A and B is the transition's part. Both types are read before running_ is released, while the
  // old object is still alive.
  bool runningIsTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
  bool newIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
  if (!newIsTransition && running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    if (sendCleanupToScene_) running_->cleanup();
  }
  if (running_) {
    running_->release();
    releasePictures_ = true;
  }
  running_ = next;
  sendCleanupToScene_ = false;
  if (!runningIsTransition && running_) {
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
  }
}

void Director::queueTouchBegan(float x, float y) { input_.push_back({InputEvent::Kind::BEGAN, Vec2(x, y)}); }
void Director::queueTouchMoved(float x, float y) { input_.push_back({InputEvent::Kind::MOVED, Vec2(x, y)}); }
void Director::queueTouchEnded(float x, float y) { input_.push_back({InputEvent::Kind::ENDED, Vec2(x, y)}); }
void Director::queueKey(KeyCode key, bool pressed) {
  input_.push_back({InputEvent::Kind::KEY, Vec2::ZERO, key, pressed});
}

void Director::dispatchInput() {
  // Events queued by a handler land in the emptied input_ and wait for the next frame, so the
  // batch being walked does not change. Every touch is sent as id 0.
  std::vector<InputEvent> batch;
  batch.swap(input_);
  for (const InputEvent& e : batch) {
    switch (e.kind) {
      case InputEvent::Kind::BEGAN: events_->dispatchTouchBegan(0, e.pos.x, e.pos.y); break;
      case InputEvent::Kind::MOVED: events_->dispatchTouchMoved(0, e.pos.x, e.pos.y); break;
      case InputEvent::Kind::ENDED: events_->dispatchTouchEnded(0, e.pos.x, e.pos.y); break;
      case InputEvent::Kind::KEY: events_->dispatchKey(e.key, e.pressed); break;
    }
  }
}

void Director::mainLoop(float dt, bool draw) {
  if (!animating_) return;
  scheduler_->runMainThreadQueue();
  // Placed after the main-thread queue, so a scene change asked for by a posted function happens
  // in the same frame; one asked for by input, an action or a timer waits for the next.
  if (next_) setNextScene();
  dispatchInput();
  actions_->update(dt);
  if (running_) {
    running_->retain();
    running_->stepPhysics(dt);
    running_->release();
  }
  scheduler_->update(dt);
  if (screen_ && draw) drawScene(*screen_);
  // Drained after drawing, so objects autoreleased during the frame stay valid until its end.
  AutoreleasePool::getInstance().drain();
  if (releasePictures_) {
    // Once the scene left is gone, its pictures are no longer held by its nodes.
    releasePictures_ = false;
    textures_->releaseUnusedPixels();
  }
  ++frames_;
  totalTime_ += dt;
}

void Director::drawScene(RenderBackend& backend) {
  static Renderer renderer;
  renderer.clear();
  renderer.setStoredBoxes(backend.drawsStoredBoxes());
  if (running_) running_->visit(renderer, Transform::IDENTITY);
  // Drawn from the same as the frame on show, it would look the same: the window keeps showing that.
  if (StillFrame* still = backend.stillFrame()) {
    renderer.settle(backend);
    if (renderer.unchangedFrom(*still, clearColor_)) {
      renderer.clear();
      return;
    }
  }
  backend.beginFrame(clearColor_);
  renderer.flush(backend);
  backend.endFrame();
}

void Director::purgeCachedData() { textures_->removeUnusedTextures(); }

void Director::reset() {
  if (running_) {
    Scene* r = running_;
    // Cleared before the callbacks, so code they run finds no running scene; r carries the
    // reference until the release below.
    running_ = nullptr;
    if (r->isRunning()) {
      r->onExitTransitionDidStart();
      r->onExit();
    }
    r->cleanup();
    r->release();
  }
  if (next_) {
    next_->release();
    next_ = nullptr;
  }
  std::vector<Scene*> stack;
  // Walks a local copy, so a cleanup() that touches the stack cannot disturb the loop. The scene
  // handled above can be on the stack too, so cleanup() has to bear a second call.
  stack.swap(stack_);
  for (Scene* s : stack) {
    s->cleanup();
    s->release();
  }
  scheduler_->unscheduleAll();
  actions_->removeAllActions();
  events_->removeAllEventListeners();
  events_->setEnabled(true);
  input_.clear();
  // Released objects can autorelease others while being freed; drain until quiet.
  for (int i = 0; i < 8 && AutoreleasePool::getInstance().size() > 0; ++i) AutoreleasePool::getInstance().drain();
  // Comes after the drain, so that nodes waiting in the pool can let go of their textures first.
  textures_->removeAllTextures();
  scheduler_->clearMainThreadQueue();
  scheduler_->setTimeScale(1);
  SafeAssign(view_, static_cast<GLView*>(nullptr));
  screen_ = nullptr;
  endRequested_ = false;
  animating_ = true;
  frames_ = 0;
  totalTime_ = 0;
  sendCleanupToScene_ = false;
  releasePictures_ = false;
  // The interval, window size and clear colour are not reset and carry over into the next run.
  framesDrawn_ = true;
}

}  // namespace pv
