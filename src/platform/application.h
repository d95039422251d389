#pragma once
// The application frame: parses the harness flags, sets up files and randomness, opens the window (or
// runs headless on a virtual clock), calls the game's hooks and runs frames until the end.
//
// Hooks, in the order the platform calls them: initGLContextAttrs (before any surface exists),
// openDataServices (the data folder exists), applicationDidFinishLaunching (the first scene),
// then applicationDidEnterBackground / applicationWillEnterForeground as the window is minimised
// and restored (or a script says so). Every way of ending (window closed, SIGINT, SIGTERM, end of a
// headless run, Director::end) calls applicationDidEnterBackground once and then flushes the store.
#include <string>

#include "platform/command_line.h"

namespace pv {

class Application {
 public:
  Application();
  virtual ~Application();
  // The one application object.
  static Application* getInstance();

  // Surface attributes, before any surface exists.
  virtual void initGLContextAttrs() {}
  // Opens the store and anything else that lives in the data folder; a non-zero result ends the run
  // with that exit status before the first scene.
  virtual int openDataServices(const std::string& dataDir) { return 0; }
  // The game starts: set the frame interval, run the first scene. False ends the run with status 1.
  virtual bool applicationDidFinishLaunching() = 0;
  // The application leaves the screen (minimised, hidden, or about to end).
  virtual void applicationDidEnterBackground() {}
  // The application returns to the screen.
  virtual void applicationWillEnterForeground() {}

  // Registers a game flag before run() (e.g. "mode", true, "play mode 0-5", validator).
  void addFlag(const std::string& name, bool takesValue, const std::string& help,
               CommandLine::Validator validator = {});
  // A flag's value after parsing (empty when absent).
  std::string flagValue(const std::string& name) const { return flags_.value(name); }
  bool hasFlag(const std::string& name) const { return flags_.has(name); }

  // Runs the application; returns the process exit status (0 normal end, 2 bad flags or script).
  int run(int argc, char** argv);

  // True when running without a window.
  bool isHeadless() const { return headless_; }

  // The frame interval the game runs at: the shortest repeat a script may ask for.
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }

 private:
  CommandLine flags_;
  bool headless_ = false;
  double frameInterval_ = 1.0 / 60;
};

}  // namespace pv
