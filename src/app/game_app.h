#pragma once
// The application object: the engine's hooks, the share result from the Java side, and the services
// of the data folder opened at start.
#include <typeinfo>

#include "platform/application.h"

namespace pv {
class JNIEnv;
class Node;
}  // namespace pv

class GameApp : public pv::Application {
 public:
  // Registers the game's flags (--mode, --lang).
  GameApp();
  ~GameApp() override;

  // 8 bits per colour and alpha, 24 depth, 8 stencil, for every view made later.
  void initGLContextAttrs() override;
  // Data folder and its lock (exit status 2 when refused), store, audio and the device bridge.
  int openDataServices(const std::string& dataDir) override;
  // Makes the view if the platform has none, 45 frames a second, the title first.
  bool applicationDidFinishLaunching() override;
  // Stops the frame loop; tells the play layer when it shows.
  void applicationDidEnterBackground() override;
  // Restarts the frame loop; tells the play layer when it shows.
  void applicationWillEnterForeground() override;

  // The share result, on the main thread: to the play layer or the collection layer when showing.
  void TwitterResponceAndroid(int code);

  // The running scene's second child, or null when there is none.
  static pv::Node* ShowingLayer();
  // The showing layer when its exact dynamic type is T (a derived class does not count), else null.
  template <typename T>
  static T* ShowingLayerOf() {
    pv::Node* node = ShowingLayer();
    return node && typeid(*node) == typeid(T) ? static_cast<T*>(node) : nullptr;
  }

  // Name of the view the game makes when the platform has none.
  static constexpr const char* kViewName = "plimvora03";
  // The game runs at 45 frames a second.
  static constexpr double kFrameInterval = 1.0 / 45;
  // The flag values: 0..5 and 1..4.
  static bool IsModeFlag(const std::string& value);
  static bool IsLangFlag(const std::string& value);
};

// The one application object, set by the start-up entry and never cleared.
extern GameApp* theGameApp;

// The native start-up entry: one line to the device log, then the one GameApp.
GameApp* GameAppStartUp(pv::JNIEnv* env);

extern "C" {
// The Java side's share result, from any thread: handed to the main thread's queue.
void Java_org_plimvora_game_AppActivity_TwitterRESPONCE(pv::JNIEnv* env, void* thiz, int code);
}
