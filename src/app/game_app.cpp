/*
 * Brings the game up on the engine and passes outside events to the layer on show.
 * openDataServices opens the data folder and the store, then installs the store, audio backend and
 * Java bridge as process-wide instances; a non-zero return means the start was refused.
 * applicationDidFinishLaunching then puts up the title and may jump straight into a play mode.
 * Later events find their target through ShowingLayer, which looks at the running scene afresh
 * each time. A share result takes a longer way: the native entry queues it for the main thread,
 * where theGameApp hands it on.
 */
#include "app/game_app.h"

#include <memory>
#include <string>

#include "collection/razov_zukan.h"
#include "platform/android_log.h"
#include "platform/audio_engine.h"
#include "platform/data_dir.h"
#include "platform/desktop_activity.h"
#include "platform/director.h"
#include "platform/gl_view.h"
#include "platform/java_vm.h"
#include "platform/log.h"
#include "platform/recording_audio_backend.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/sdl_audio_backend.h"
#include "platform/sqlite_store.h"
#include "platform/store.h"
#include "play/vesko_play.h"
#include "title/vesko_top.h"

GameApp* theGameApp = nullptr;

namespace {

// What the data folder and the device need for the whole run; kept here because the application
// object itself holds no state.
struct Services {
  std::unique_ptr<pv::DataDir> dataDir;
  std::shared_ptr<pv::DesktopActivity> activity;
};

// Built on first use and kept until the process exits, so the data folder and the activity stay
// held after openDataServices returns.
Services& TheServices() {
  static Services services;
  return services;
}

// Accepts digits only, so "-1", "+5" and " 5" fail while "005" gives 5. The three-character limit
// caps n at 999, ruling out overflow. On failure out is left untouched, which callers use to keep
// their default.
bool ParseSmallInt(const std::string& value, int lo, int hi, int& out) {
  if (value.empty() || value.size() > 3) return false;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < lo || n > hi) return false;
  out = n;
  return true;
}

}  // namespace

GameApp::GameApp() {
  setFrameInterval(kFrameInterval);
  addFlag("mode", true, "N: launch play mode N (0-5) from the title at once, bypassing the mode locks", IsModeFlag);
  addFlag("lang", true, "N: the device language (1 Japanese, 2 English, 3 traditional, 4 simplified Chinese)",
          IsLangFlag);
}

GameApp::~GameApp() {}

// Gives only a verdict; the value is parsed again where it is used. The bounds 0 and 5 are
// repeated in applicationDidFinishLaunching and in the flag's help text, so a new mode means
// changing all three.
bool GameApp::IsModeFlag(const std::string& value) {
  int n = 0;
  return ParseSmallInt(value, 0, 5, n);
}

bool GameApp::IsLangFlag(const std::string& value) {
  int n = 0;
  return ParseSmallInt(value, 1, 4, n);
}

void GameApp::initGLContextAttrs() {
  pv::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  pv::GLView::setGLContextAttrs(attrs);
}

// Each step depends on the one before: the store lives in the folder opened first, and nothing
// global is installed until the store is open. A refusal by the folder is returned as its own
// status.
int GameApp::openDataServices(const std::string& dataDir) {
  Services& s = TheServices();
  s.dataDir = std::make_unique<pv::DataDir>();
  int status = s.dataDir->open(dataDir);
  if (status != 0) return status;

  // Filled in by open through the pointer; it only chooses the message, while the null store is
  // what marks the failure.
  pv::SqliteStore::Refusal why = pv::SqliteStore::Refusal::None;
  std::shared_ptr<pv::KeyValueStore> store =
      pv::SqliteStore::open(s.dataDir->path() + pv::SqliteStore::kFileName, &why);
  if (!store) {
    // The file is left as it is: playing on without it would lose the session.
    if (why == pv::SqliteStore::Refusal::InUse)
      pv::Log("plimvora: store in use by another program: %s%s", s.dataDir->path().c_str(), pv::SqliteStore::kFileName);
    else
      pv::Log("plimvora: the store in %s cannot be used now (the line above says why); nothing was changed",
              s.dataDir->path().c_str());
    // Leaves before setInstance, so a failed open registers no store and starts neither audio nor
    // the bridge.
    return pv::DataDir::kExitStatus;
  }
  pv::KeyValueStore::setInstance(store);

  if (isHeadless())  // the log holds every call; keeping them too would grow all run long
    pv::AudioEngine::setBackend(std::make_unique<pv::RecordingAudioBackend>(true, false));
  else
    pv::AudioEngine::setBackend(std::make_unique<pv::SdlAudioBackend>());

  // The VM is registered first because the activity below is installed onto it.
  auto vm = std::make_shared<pv::JavaVM>();
  pv::JavaVM::setInstance(vm);
  pv::DesktopActivity::Options options;
  options.headless = isHeadless();
  // Stays 0, a value outside the flag's range of 1 to 4, when --lang is not given.
  int lang = 0;
  if (hasFlag("lang")) ParseSmallInt(flagValue("lang"), 1, 4, lang);
  options.languageOverride = lang;
  // Looks the scheduler up when called rather than capturing it, so the callback holds no pointer
  // to it.
  options.postToMainThread = [](std::function<void()> fn) {
    pv::Director::getInstance()->getScheduler()->runOnMainThread(std::move(fn));
  };
  // The desktop answers as the Java side does: through the native share-result entry.
  options.shareResult = [](int code) { Java_org_plimvora_game_AppActivity_TwitterRESPONCE(nullptr, nullptr, code); };
  s.activity = pv::DesktopActivity::install(*vm, options);
  return 0;
}

bool GameApp::applicationDidFinishLaunching() {
  pv::Director* director = pv::Director::getInstance();
  // A view the platform has already set is kept.
  if (!director->getOpenGLView()) director->setOpenGLView(pv::GLView::create(kViewName));
  director->setAnimationInterval(kFrameInterval);
  pv::Scene* title = Vesko_Top::createScene();
  director->runWithScene(title);
  int mode = 0;
  if (hasFlag("mode") && ParseSmallInt(flagValue("mode"), 0, 5, mode)) {
    // Searches the title scene made above, not the running one, so it does not matter whether the
    // director has switched to it yet. The layer is expected as the second child; if it is missing
    // or of another type, --mode has no effect and the title simply stays.
    const auto& children = title->getChildren();
    Vesko_Top* top = children.size() >= 2 ? dynamic_cast<Vesko_Top*>(children[1]) : nullptr;
    if (top) top->TEST_START_GAME_MODE(mode);
  }
  return true;
}

// Depends on scenes keeping their main layer at index 1; adding a child ahead of it would cut that
// layer off from every event sent through here.
pv::Node* GameApp::ShowingLayer() {
  pv::Scene* scene = pv::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  const auto& children = scene->getChildren();
  return children.size() >= 2 ? children[1] : nullptr;
}

// The frame loop is halted before the play layer does its job. With any other layer on show,
// halting is all that happens.
void GameApp::applicationDidEnterBackground() {
  pv::Director::getInstance()->stopAnimation();
  if (VeskoPlay* play = ShowingLayerOf<VeskoPlay>()) play->VPLAY_BG_JOB();
}

void GameApp::applicationWillEnterForeground() {
  pv::Director::getInstance()->startAnimation();
  if (VeskoPlay* play = ShowingLayerOf<VeskoPlay>()) play->VPLAY_FG_JOB();
}

// At most one layer is told. When neither type is showing, for example after a return to the
// title, the result is dropped and only the first log line remains.
void GameApp::TwitterResponceAndroid(int code) {
  pv::Log("GameApp::TwitterResponceAndroid() code=%d", code);
  if (VeskoPlay* play = ShowingLayerOf<VeskoPlay>()) {
    play->RCV_TwitterResponceAndroid(code);
    pv::Log("GameApp::TwitterResponceAndroid() told the play layer");
  } else if (RazovZukan* zukan = ShowingLayerOf<RazovZukan>()) {
    zukan->RCV_TwitterResponceAndroid(code);
    pv::Log("GameApp::TwitterResponceAndroid() told the collection");
  }
}

// Later calls return the object made by the first, so its flags are registered once.
GameApp* GameAppStartUp(pv::JNIEnv* env) {
  pv::AndroidLog(pv::kAndroidLogDebug, "main", "GameApp start-up");
  if (!theGameApp) theGameApp = new GameApp();
  return theGameApp;
}

// code is captured by value because the task runs after this call has returned. theGameApp is
// tested when the task runs, not when it is queued; a result that finds no application then is
// dropped.
extern "C" void Java_org_plimvora_game_AppActivity_TwitterRESPONCE(pv::JNIEnv* env, void* thiz, int code) {
  pv::Log("AppActivity.TwitterRESPONCE(%d)", code);
  // The Java side may call from any thread: nothing here touches a scene.
  pv::Director::getInstance()->getScheduler()->runOnMainThread([code] {
    if (theGameApp) theGameApp->TwitterResponceAndroid(code);
  });
}
