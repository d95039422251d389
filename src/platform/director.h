#pragma once
// The director owns the scene stack, the frame loop and the shared services (scheduler, actions,
// events, textures).
//
// One frame (mainLoop), in this order:
//   1. the main-thread queue (runOnMainThread),
//   2. a pending scene change (run, push, pop, transition start or end),
//   3. queued input events (touches, keys),
//   4. actions,
//   5. the physics step of the running scene(s),
//   6. update callbacks (scheduleUpdate),
//   7. timers,
//   8. drawing (only when the frame is shown or captured),
//   9. the autorelease pool is drained.
// While the animation is stopped mainLoop does nothing at all.
#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/key_code.h"
#include "platform/size.h"
#include "platform/vec2.h"

namespace pv {

class ActionManager;
class EventDispatcher;
class GLView;
class RenderBackend;
class Scene;
class Scheduler;
class TextureCache;

class Director {
 public:
  static Director* getInstance();

  // --- scene stack ---
  // Starts the first scene.
  void runWithScene(Scene* scene);
  // Puts a scene (or a transition into it) over the running one, which is paused.
  void pushScene(Scene* scene);
  // Replaces the running scene.
  void replaceScene(Scene* scene);
  // Removes the running scene and shows the one below without a transition; ends the application
  // when none is left.
  void popScene();
  // Removes the running scene and fades into the one below over t seconds (through black).
  void popSceneWithFade(float t, const Color3B& color = Color3B::BLACK);
  // The scene being shown (a transition while one runs).
  Scene* getRunningScene() const { return running_; }
  // Scenes on the stack, bottom first.
  size_t getSceneCount() const { return stack_.size(); }
  // Asks the application to end after this frame.
  void end();
  bool isEndRequested() const { return endRequested_; }

  // --- window ---
  Size getWinSize() const { return winSize_; }
  Size getVisibleSize() const { return winSize_; }
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
  // Set by the application (or tests) before the first scene.
  void setWinSize(const Size& size) { winSize_ = size; }
  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);

  // --- frame loop ---
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return interval_; }
  // Stops frames: no callbacks, actions or drawing until startAnimation().
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // One frame with the animation interval as its time.
  void mainLoop() { mainLoop(static_cast<float>(interval_)); }
  // One frame with a given time (the window measures it).
  void mainLoop(float dt) { mainLoop(dt, true); }
  // One frame, drawn to the screen backend only when `draw` (a window catching up skips drawing).
  void mainLoop(float dt, bool draw);
  // Frames run so far.
  uint64_t getTotalFrames() const { return frames_; }
  // Sum of frame times so far (seconds, double).
  double getTotalTime() const { return totalTime_; }
  // Draw each frame to this backend (the window's); null draws nothing unless asked.
  void setScreenBackend(RenderBackend* backend) { screen_ = backend; }
  // Visits the running scene and draws it to a backend (begin, draw, end).
  void drawScene(RenderBackend& backend);
  // Whether frames of this run may be drawn on schedule (a window, timed screenshots). A headless run
  // that draws none may spend less on what is only ever seen (see PhysicsBody::setCosmetic); a screen
  // capture then still draws, only less faithfully. True until the application says otherwise.
  void setFramesDrawn(bool drawn) { framesDrawn_ = drawn; }
  bool areFramesDrawn() const { return framesDrawn_; }
  // Background colour of every frame.
  void setClearColor(const Color4B& c) { clearColor_ = c; }

  // --- input from the platform (queued, dispatched at step 3 of the next frame) ---
  void queueTouchBegan(float x, float y);
  void queueTouchMoved(float x, float y);
  void queueTouchEnded(float x, float y);
  void queueKey(KeyCode key, bool pressed);

  // --- services ---
  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actions_; }
  EventDispatcher* getEventDispatcher() const { return events_; }
  TextureCache* getTextureCache() const { return textures_; }
  // Drops cached textures that nothing uses.
  void purgeCachedData();

  // Ends every scene, clears all services and the pool, and resets the frame state (application exit
  // and tests).
  void reset();

 private:
  Director();
  void setNextScene();
  void dispatchInput();

  struct InputEvent {
    enum class Kind { BEGAN, MOVED, ENDED, KEY } kind;
    Vec2 pos;
    KeyCode key = KeyCode::NONE;
    bool pressed = false;
  };

  std::vector<Scene*> stack_;
  Scene* running_ = nullptr;
  Scene* next_ = nullptr;
  bool sendCleanupToScene_ = false;
  bool releasePictures_ = false;  // a scene was left: free the pictures nothing holds any more
  bool endRequested_ = false;
  bool animating_ = true;
  double interval_ = 1.0 / 60;
  uint64_t frames_ = 0;
  double totalTime_ = 0;
  Size winSize_{640, 1136};
  GLView* view_ = nullptr;
  RenderBackend* screen_ = nullptr;
  bool framesDrawn_ = true;
  Color4B clearColor_ = Color4B::BLACK;
  std::vector<InputEvent> input_;

  Scheduler* scheduler_;
  ActionManager* actions_;
  EventDispatcher* events_;
  TextureCache* textures_;
};

}  // namespace pv
