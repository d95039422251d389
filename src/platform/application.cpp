/*
 * Turns the command line into a run plan, brings up the log, files, SDL and the director in a
 * fixed order, then drives the game in updates of one frame interval. Window and headless runs
 * share the same tick: a pacer tells the window how many updates are due, while headless calls it
 * back to back. A tick advances the clock, queues scripted input, runs the director, then takes
 * screenshots and tests the end conditions. Signals and closing the window just set flags for the
 * loop to read, so these ends reach the shared save and teardown at the bottom.
 */
#include "platform/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/frame_pacer.h"
#include "platform/gl_view.h"
#include "platform/input_script.h"
#include "platform/key_code.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render_backend.h"
#include "platform/sdl_window.h"
#include "platform/software_canvas.h"
#include "platform/still_frame.h"
#include "platform/store.h"

namespace pv {
namespace {

Application* g_app = nullptr;
// A late frame is caught up by at most this many updates; the rest of the lost time is dropped.
constexpr int kMaxUpdatesPerFrame = 4;
// Written inside a signal handler, which is why it has this type and why the handler does nothing
// but store. The loop polls it; zero means no signal has come.
volatile std::sig_atomic_t g_signal = 0;

void OnSignal(int sig) { g_signal = sig; }

struct Shot {
  // In seconds of game time, not wall time.
  double time;
  std::string file;
  bool done = false;
};

// The run's end conditions and timed work, shared by both loops.
struct RunPlan {
  bool limitSeconds = false;
  double seconds = 0;
  bool limitFrames = false;
  uint64_t frames = 0;
  std::vector<Shot> shots;
  InputScript script;
  bool hasScript = false;
  std::string endAtLog;
  // Set by the log sink in the middle of an update and read at the end of it, so the update that
  // logs the line still completes.
  bool endAtLogSeen = false;
  double rssEvery = 0;
};

// A refusal before anything runs: the one line on standard error, without the held log.
void Fail(const std::string& line) {
  StartLog(false);
  std::fprintf(stderr, "plimvora: %s\n", CommandLine::printable(line).c_str());
}

// The log of a window run when no --log is given: $XDG_STATE_HOME/plimvora/plimvora.log (else
// ~/.local/state/plimvora/), the previous run's kept beside it as plimvora.log.1.
std::string StateLogFile() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path dir;
  // A relative XDG_STATE_HOME is ignored, and an unset or empty HOME falls back to /tmp.
  if (xdg && *xdg == '/')
    dir = xdg;
  else
    dir = std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "state";
  dir /= "plimvora";
  // Passing an error code keeps these calls from throwing. A first run has no log to rename, so
  // that error is expected; a folder that cannot be written shows up when run opens the file.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::path file = dir / "plimvora.log";
  std::filesystem::rename(file, dir / "plimvora.log.1", ec);
  return file.string();
}

// Resident memory of this process in kB (0 when unknown).
long ResidentKb() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  // The second number is the resident size in pages. With 4096-byte pages, 2500 pages give 2500 *
  // 4 = 10000 kB.
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
  // An application constructed later has taken over the pointer, and destroying this one must not
  // clear it.
  if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

void Application::addFlag(const std::string& name, bool takesValue, const std::string& help,
                          CommandLine::Validator validator) {
  flags_.addFlag(name, takesValue, help, std::move(validator));
}

// Returns before SDL_Init need no teardown. Those after it must quit SDL_image and SDL themselves,
// and from the launch hook on they must reset the director first.
int Application::run(int argc, char** argv) {
  // --- flags: every error is one line and exit status 2, before anything runs ---
  if (!flags_.parse(argc, argv)) {
    Fail(flags_.error());
    return 2;
  }
  if (flags_.has("help")) {
    StartLog(false);
    std::fputs(flags_.helpText("plimvora").c_str(), stdout);
    return 0;
  }
  if (flags_.has("version")) {
    StartLog(false);
    std::printf("plimvora %s\n", PLIMVORA_VERSION);
    return 0;
  }
  headless_ = flags_.has("headless");
  RunPlan plan;
  if (flags_.has("seconds")) {
    plan.limitSeconds = true;
    CommandLine::parseSeconds(flags_.value("seconds"), plan.seconds);
  }
  if (flags_.has("frames")) {
    plan.limitFrames = true;
    CommandLine::parseUnsigned(flags_.value("frames"), plan.frames);
  }
  for (const std::string& shot : flags_.values("screenshot-at")) {
    // Splits at the first colon, so a file name may contain more of them: "2.5:a:b.png" is time
    // 2.5 and file "a:b.png".
    size_t c = shot.find(':');
    Shot s;
    CommandLine::parseSeconds(shot.substr(0, c), s.time);
    s.file = shot.substr(c + 1);
    plan.shots.push_back(s);
  }
  int width = 0, height = 0;
  bool sizeGiven = flags_.has("size");
  if (sizeGiven) {
    CommandLine::parseSize(flags_.value("size"), width, height);
    if (width < 320) {
      Fail("--size " + flags_.value("size") + ": width below 320");
      return 2;
    }
    // The ratio is tested by cross-multiplying in 64 bits, which avoids rounding and overflow.
    // 600x800 compares 2400 with 2400 and passes; 600x799 compares 2397 with 2400 and is refused.
    if (static_cast<int64_t>(height) * 3 < static_cast<int64_t>(width) * 4) {
      Fail("--size " + flags_.value("size") + ": not portrait enough (height / width below 4 / 3)");
      return 2;
    }
  }
  if (flags_.has("script")) {
    plan.hasScript = true;
    // The script is checked against the frame interval as it stands now, so setFrameInterval has
    // to be called before run to count here.
    if (!plan.script.load(flags_.value("script"), frameInterval_)) {
      Fail(plan.script.error());
      return 2;
    }
  }
  if (flags_.has("end-at-log")) plan.endAtLog = flags_.value("end-at-log");
  if (flags_.has("rss-every")) CommandLine::parseSeconds(flags_.value("rss-every"), plan.rssEvery);
  // The folder name is appended without a separator, so executableDir must return a path ending in
  // a slash.
  std::string assetRoot = flags_.has("assets") ? flags_.value("assets") : FileUtils::executableDir() + "assets";
  std::error_code ec;
  if (!std::filesystem::is_directory(assetRoot, ec)) {
    Fail("--assets " + assetRoot + ": no such folder");
    return 2;
  }
  std::string dataDir = flags_.has("data-dir") ? flags_.value("data-dir") : FileUtils::defaultDataDir();
  std::filesystem::create_directories(dataDir, ec);
  // An existing folder is not an error for create_directories, so an error code here means the
  // folder could not be made.
  if (ec || !std::filesystem::is_directory(dataDir)) {
    Fail("--data-dir " + dataDir + ": cannot use it as the data folder (" +
         (ec ? ec.message() : std::string("not a folder")) + ")");
    return 2;
  }
  if (flags_.has("log") && !SetLogFile(flags_.value("log"))) {
    Fail("cannot open log file " + flags_.value("log"));
    return 2;
  }

  // --- where the log goes: all of it to standard error headless or with --verbose; in a window
  // only warnings and errors, the rest to a file ---
  bool quietTerminal = !headless_ && !flags_.has("verbose");
  SetLogTerminalLevel(quietTerminal ? LogLevel::kWarning : LogLevel::kInfo);
  // Unlike a bad --log, a state log that cannot be opened does not end the run. The failure is
  // kept until the log has started and then given as a warning.
  std::string stateLogError;
  if (quietTerminal && !flags_.has("log")) {
    std::string file = StateLogFile();
    if (!SetLogFile(file)) stateLogError = file;
  }
  StartLog(true);
  if (!stateLogError.empty()) LogWarning("plimvora: cannot write the log file %s", stateLogError.c_str());

  // --- randomness, files ---
  uint64_t seed = 0;
  // The chosen seed is logged below, so a run that drew its own can be repeated with --seed.
  if (flags_.has("seed"))
    CommandLine::parseUnsigned(flags_.value("seed"), seed);
  else
    seed = EntropySeed();
  SeedRandom(seed);
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot(assetRoot);
  files.setWritablePath(dataDir);

  initGLContextAttrs();

  // --- SDL ---
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL reads the driver hint while starting video, so it has to be set before SDL_Init.
  if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Headless asks for no subsystem at all, so it starts on a machine without a display.
  if (SDL_Init(headless_ ? 0 : (SDL_INIT_VIDEO | SDL_INIT_EVENTS)) != 0) {
    LogError("plimvora: cannot start the display (%s); run with --headless --seconds S", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!sizeGiven) {
    Size s = headless_ ? Size(640, 1136) : SdlWindow::defaultDesignSize();
    width = static_cast<int>(s.width);
    height = static_cast<int>(s.height);
  }
  Size winSize(static_cast<float>(width), static_cast<float>(height));
  Log("Application: %s %dx%d, seed %llu, data %s", headless_ ? "headless" : "window", width, height,
      static_cast<unsigned long long>(seed), files.getWritablePath().c_str());

  int status = openDataServices(files.getWritablePath());
  if (status != 0) {
    IMG_Quit();
    SDL_Quit();
    return status;
  }

  // A closed terminal (SIGHUP) ends the run as SIGTERM does: saved first.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);

  Director* director = Director::getInstance();
  // Only a headless run without timed screenshots never draws on schedule.
  director->setFramesDrawn(!headless_ || !plan.shots.empty());
  GLView::setDefaultFrameSize(winSize);
  director->setWinSize(winSize);
  if (!applicationDidFinishLaunching()) {
    Log("Application: launch failed");
    director->reset();
    IMG_Quit();
    SDL_Quit();
    return 1;
  }
  // The launch hook may have made its own view; one is made here if it did not, because the window
  // code below uses it unconditionally.
  if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("plimvora"));

  std::unique_ptr<SdlWindow> window;
  if (!headless_) {
    std::string error;
    window = SdlWindow::open("plimvora", winSize, flags_.has("fullscreen"), error);
    if (!window) {
      LogError("plimvora: %s; run with --headless --seconds S", error.c_str());
      director->reset();
      IMG_Quit();
      SDL_Quit();
      return 1;
    }
    // The window opens after the launch hook, so the first scene is set up before the view and the
    // director get this backend.
    director->getOpenGLView()->setBackend(window->backend());
    director->setScreenBackend(window->backend());
  }

  // --- the loop ---
  bool inBackground = false;
  bool quit = false;
  bool releasePending = false;
  bool fingerDown = false;
  Vec2 finger;
  // Window events and script commands both come through this pair. The flag folds repeats
  // together: two background events in a row call the hook once.
  auto toBackground = [&] {
    if (inBackground) return;
    inBackground = true;
    applicationDidEnterBackground();
  };
  auto toForeground = [&] {
    if (!inBackground) return;
    inBackground = false;
    applicationWillEnterForeground();
  };
  SdlWindow::Sink sink{[&] { quit = true; }, toBackground, toForeground};
  // Every end saves as when the app leaves the screen, then commits the store.
  auto saveBeforeTheEnd = [&] {
    // An application already in the background has had this call, so it goes straight to the
    // flush.
    if (!inBackground) applicationDidEnterBackground();
    KeyValueStore::getInstance()->flush();
  };
  if (window) {
    // This saves on the spot instead of waiting for the loop to reach its own end.
    window->onDisplayLost([&] {
      Log("Application: the display went away; saving before the end");
      saveBeforeTheEnd();
      SetLogFile("");
    });
  }

  double clock = 0;  // harness time: one frame interval per update, in both modes
  uint64_t loops = 0;
  uint64_t drawn = 0;  // frames the window drew
  // Lines logged at launch already passed; only those of the frames count.
  if (!plan.endAtLog.empty()) {
    SetLogSink([&plan](const std::string& line) {
      if (!plan.endAtLogSeen && line.find(plan.endAtLog) != std::string::npos) plan.endAtLogSeen = true;
    });
  }
  // The first periodic report comes one period in; the line at 0 s below is the baseline to
  // compare it with.
  double rssNext = plan.rssEvery;
  const double wallStart =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (plan.rssEvery > 0) Log("Application: resident %ld kB at 0 s", ResidentKb());
  uint64_t freq = SDL_GetPerformanceFrequency();
  auto wallNow = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq); };
  // One update of the game; false when the run ends after it.
  auto tick = [&](double dt, bool draw) {
    // Script commands are fetched for the span from here to the new clock, so each update takes
    // over where the last one stopped.
    double prev = clock;
    clock += dt;
    ++loops;
    LogFrame(clock);
    // A tap is lifted at the start of the update after the one that pressed it, so the director
    // runs one full update with the finger down. This comes before new commands, which may press
    // again.
    if (releasePending) {
      director->queueTouchEnded(finger.x, finger.y);
      releasePending = false;
      fingerDown = false;
    }
    // The script has one finger: one that is still down is lifted where it is before it goes down
    // elsewhere, so a tap due in the same frame as another keeps its own end.
    const auto putDown = [&](const Vec2& at) {
      if (fingerDown) director->queueTouchEnded(finger.x, finger.y);
      finger = at;
      fingerDown = true;
      director->queueTouchBegan(finger.x, finger.y);
    };
    if (plan.hasScript) {
      for (const InputScript::Due& due : plan.script.due(prev, clock)) {
        switch (due.command) {
          case InputScript::Command::TOUCH:
            putDown(due.pos);
            // A plain touch stays down until its own release, so it cancels the lift left by a tap
            // earlier in the same update.
            releasePending = false;
            break;
          case InputScript::Command::MOVE:
            // Remembered so that a later lift ends where the finger was moved to, not where it
            // went down.
            finger = due.pos;
            director->queueTouchMoved(finger.x, finger.y);
            break;
          case InputScript::Command::RELEASE:
            director->queueTouchEnded(finger.x, finger.y);
            fingerDown = releasePending = false;
            break;
          case InputScript::Command::TAP:
            putDown(due.pos);
            releasePending = true;
            break;
          case InputScript::Command::BACK:
            director->queueKey(KeyCode::BACK, true);
            director->queueKey(KeyCode::BACK, false);
            break;
          case InputScript::Command::BACKGROUND: toBackground(); break;
          case InputScript::Command::FOREGROUND: toForeground(); break;
        }
      }
    }
    director->mainLoop(static_cast<float>(dt), draw);
    for (Shot& s : plan.shots) {
      // The clock is a sum of rounded steps: sixty steps of 1/60 may land just under 1. Without
      // the small tolerance, a shot due at 1 s could come a frame late. The other time checks
      // below use it for the same reason.
      if (s.done || s.time > clock + 1e-9) continue;
      // Marked before saving, so a file that cannot be written is tried once and not again at
      // every later update.
      s.done = true;
      // Drawn afresh in software at the run's design size, so it needs no window and works
      // headless.
      SoftwareCanvas canvas(width, height);
      director->drawScene(canvas);
      if (canvas.savePNG(s.file)) Log("Application: screenshot at %.3f s written to %s", clock, s.file.c_str());
    }
    if (plan.rssEvery > 0 && clock + 1e-9 >= rssNext) {
      Log("Application: resident %ld kB at %.0f s", ResidentKb(), clock);
      if (window) {
        StillFrame* still = window->backend()->stillFrame();
        Log("Application: window drew %llu frames by %.3f s of wall time, %llu left out as the same as the one on "
            "show",
            static_cast<unsigned long long>(drawn), wallNow() - wallStart,
            static_cast<unsigned long long>(still ? still->keptFrames() : 0));
      }
      // Adds the period to the planned time, not to the clock, so the reports do not drift. A
      // period shorter than a frame gives one report per update.
      rssNext += plan.rssEvery;
    }
    // The end conditions come after the screenshots and the memory report, so the last update
    // still produces both.
    if (plan.endAtLogSeen) {
      Log("Application: ending at %.3f s after the line \"%s\"", clock, plan.endAtLog.c_str());
      return false;
    }
    if (plan.limitSeconds && clock + 1e-9 >= plan.seconds) return false;
    // Counts updates, not drawn frames: a late window may run several updates for one drawing.
    if (plan.limitFrames && loops >= plan.frames) return false;
    return true;
  };
  // The window keeps game time with wall time; headless runs one update a loop on the virtual clock.
  FramePacer pacer(director->getAnimationInterval(), kMaxUpdatesPerFrame);
  pacer.start(wallStart);
  bool running = true;
  while (running && !quit && !g_signal && !director->isEndRequested()) {
    // Read again on every pass because the game may change the interval while running; the pacer
    // is told of it below.
    double dt = director->getAnimationInterval();
    if (window) window->pollEvents(sink);
    // Polling may have closed the window, and the game should not advance another update after
    // that.
    if (quit || g_signal) break;
    if (!window) {
      // There is no waiting here, so game time passes as fast as the updates can be computed.
      running = tick(dt, true);
      continue;
    }
    pacer.setInterval(dt);
    int due = pacer.updatesDue(wallNow());
    // Just the last update of a batch is asked to draw. With 3 due, the first two catch up on time
    // without drawing and the third draws.
    for (int i = 0; i < due && running && !director->isEndRequested(); ++i) running = tick(dt, i == due - 1);
    ++drawn;
    double wait = pacer.waitBefore(wallNow());
    // Cut down to whole milliseconds, so 7.9 ms asks for a sleep of 7 and the request never
    // exceeds what the pacer returned.
    if (running && wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  if (g_signal) {
    Log("Application: ending on signal %d", static_cast<int>(g_signal));
    FlushLog();
  }
  Log("Application: ran %.3f s of game time in %llu frames", clock, static_cast<unsigned long long>(loops));
  if (window) {
    StillFrame* still = window->backend()->stillFrame();
    Log("Application: window drew %llu frames in %.3f s of wall time (%llu of them the same as the one on show, "
        "left out); %ld late updates dropped",
        static_cast<unsigned long long>(drawn), wallNow() - wallStart,
        static_cast<unsigned long long>(still ? still->keptFrames() : 0), pacer.dropped());
  }
  // The sink refers to the plan, which is local to this function, so it must be removed before
  // returning.
  if (!plan.endAtLog.empty()) SetLogSink({});

  // Saves while the director and its scene still exist, since the game's background hook may need
  // them.
  saveBeforeTheEnd();
  director->reset();
  // Reset by hand, after the director that was given its backend and before SDL quits. Its display
  // callback also refers to lambdas declared after it, which would otherwise be destroyed first.
  window.reset();
  FlushLog();
  SetLogFile("");
  IMG_Quit();
  SDL_Quit();
  return 0;
}

}  // namespace pv
