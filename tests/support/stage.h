#pragma once
// The one headless stage the engine and scene tests stand on: a clean director stepped on the virtual
// clock (no window, nothing drawn unless asked), the generated assets, a fresh store in memory,
// recorded audio, no Java side, the log collected, a scratch folder (the writable data folder when
// asked), and pictures of the running scene. What it changes it puts back when it closes.
//
// Fixtures hold one as a member, open it in SetUp and close it in TearDown (a test may do both again
// for a fresh start); a test may also make one of its own, open while it lives. Each fixture family
// adds only what its scene needs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/files.h"
#include "platform/java_vm.h"
#include "platform/random.h"
#include "platform/recording_audio_backend.h"
#include "platform/scene.h"
#include "platform/scratch_dir.h"
#include "platform/store.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

struct StageSetup {
  pv::Size window = pv::Size(640, 1136);
  int fps = 45;                  // one frame is 1 / fps of game time
  bool assets = true;            // the generated assets as the asset root
  bool scratchData = false;      // the scratch folder as the writable data folder
  std::optional<uint64_t> seed;  // the game's random numbers start from here
};

class Stage {
 public:
  // Closed until opened.
  Stage() = default;
  explicit Stage(const StageSetup& setup) { open(setup); }
  ~Stage() { close(); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // A fresh start: what ran is dropped, a new store and audio recorder, the setup's window, clock,
  // folders and seed. The log and the scratch folder stay.
  void open(const StageSetup& setup = {}) {
    close();
    closed_ = false;
    fps_ = setup.fps;
    pv::FileUtils& f = pv::FileUtils::getInstance();
    oldRoot_ = f.getAssetRoot();
    oldWritable_ = f.getWritablePath();
    director->reset();
    director->setWinSize(setup.window);
    director->setAnimationInterval(1.0 / setup.fps);
    if (setup.assets) f.setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
    if (setup.scratchData) useDataDir(scratch.path());
    if (setup.seed) pv::SeedRandom(*setup.seed);
    useStore(std::make_shared<pv::MemoryStore>());
    auto backend = std::make_unique<pv::RecordingAudioBackend>(false);
    audio = backend.get();
    pv::AudioEngine::setBackend(std::move(backend));
    pv::JavaVM::setInstance(nullptr);
  }

  // Drops whatever runs, then puts back the engine's singletons and folders; does nothing when closed.
  void close() {
    if (closed_) return;
    closed_ = true;
    director->reset();
    pv::JavaVM::setInstance(nullptr);
    pv::AudioEngine::setBackend(nullptr);
    audio = nullptr;
    pv::KeyValueStore::setInstance(nullptr);
    pv::FileUtils& f = pv::FileUtils::getInstance();
    f.setAssetRoot(oldRoot_);
    f.setWritablePath(oldWritable_);
  }

  // The store every scene reaches through KeyValueStore::getInstance() from now on.
  void useStore(std::shared_ptr<pv::KeyValueStore> s) {
    store = std::move(s);
    pv::KeyValueStore::setInstance(store);
  }
  // The store as the memory store the stage began with; null once another kind is in use.
  std::shared_ptr<pv::MemoryStore> memoryStore() const { return std::dynamic_pointer_cast<pv::MemoryStore>(store); }
  // The writable data folder from now on.
  void useDataDir(const std::string& dir) { pv::FileUtils::getInstance().setWritablePath(dir); }

  // The virtual clock: n frames of one interval, or of dt each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }
  void frames(int n, float dt) {
    for (int i = 0; i < n; ++i) director->mainLoop(dt);
  }
  // Frames covering game seconds, to the nearest frame.
  void runFor(double seconds) { frames(static_cast<int>(seconds * fps_ + 0.5)); }

  pv::Scene* running() const { return director->getRunningScene(); }

  // Input as the window hands it over: queued, taken at the start of the next frame.
  void touchDown(float x, float y) { director->queueTouchBegan(x, y); }
  void touchMove(float x, float y) { director->queueTouchMoved(x, y); }
  void touchUp(float x, float y) { director->queueTouchEnded(x, y); }
  // The back key pressed and released, and the frame that takes it.
  void pressBack() {
    director->queueKey(pv::KeyCode::BACK, true);
    director->queueKey(pv::KeyCode::BACK, false);
    frames(1);
  }
  // Touch one straight to the event dispatcher, at once.
  void dispatchTouchBegan(float x, float y) { director->getEventDispatcher()->dispatchTouchBegan(0, x, y); }
  void dispatchTouchMoved(float x, float y) { director->getEventDispatcher()->dispatchTouchMoved(0, x, y); }
  void dispatchTouchEnded(float x, float y) { director->getEventDispatcher()->dispatchTouchEnded(0, x, y); }
  void dispatchTouchCancelled() { director->getEventDispatcher()->dispatchTouchCancelled(0); }

  // The files of the audio calls of a kind so far, oldest first.
  std::vector<std::string> audioFiles(pv::AudioCall::Kind kind) const {
    std::vector<std::string> files;
    for (const pv::AudioCall& c : audio->calls())
      if (c.kind == kind) files.push_back(c.file);
    return files;
  }

  // The running scene drawn now, kept as test-output/<keepAs> when named.
  std::unique_ptr<pv::SoftwareCanvas> draw(const std::string& keepAs = "") const { return shots::DrawAndKeep(keepAs); }
  // The engine's own capture of the next frame, over `n` frames; kept as test-output/<keepAs>.
  pv::Texture2D* capture(const std::string& keepAs, int n) {
    return shots::CaptureAndKeep(keepAs, [this, n] { frames(n); });
  }

  LogCapture log;
  ScratchDir scratch;
  pv::Director* const director = pv::Director::getInstance();
  std::shared_ptr<pv::KeyValueStore> store;
  pv::RecordingAudioBackend* audio = nullptr;

 private:
  int fps_ = 45;
  bool closed_ = true;
  std::string oldRoot_, oldWritable_;
};
