#pragma once
// A scene that shows the change from the running scene to a new one. While it runs it is the running
// scene: its second child is its own (a fade's colour layer), so no game layer is seen there.
// The incoming scene is entered (onEnter) when the transition starts, so its timers and actions run
// during the transition; the outgoing scene keeps running until the transition ends. Touches and keys
// are not dispatched while a transition runs (custom events are).
#include "platform/scene.h"

namespace pv {

class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;

  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer& renderer, const Transform& parentTransform) override;
  void stepPhysics(float dt) override;

  // Ends the transition: the director replaces it by the incoming scene at the next frame.
  void finish();
  // Shows the incoming scene instead of the outgoing one (at a fade's midpoint).
  void hideOutShowIn();
  // Whether the outgoing scene is cleaned up at the end (it was popped or replaced, not pushed over).
  void setCleanupOutScene(bool cleanup) { sendCleanupToOut_ = cleanup; }

 protected:
  TransitionScene() = default;
  bool initWithDuration(float t, Scene* scene);
  // Starts the transition's own animation; called from onEnter.
  virtual void startTransition() {}

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0;
  bool inSceneOnTop_ = false;
  bool sendCleanupToOut_ = false;
  bool finished_ = false;
};

}  // namespace pv
