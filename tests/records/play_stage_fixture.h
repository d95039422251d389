#pragma once
// A headless stage for play layers: built assets, a scratch data folder, a 640 x 1136 window on the
// virtual clock, and a store the play scene reaches through KeyValueStore::getInstance().
#include <memory>
#include <string>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scratch_dir.h"
#include "platform/store.h"
#include "play/play_probe.h"
#include "support/log_capture.h"

class PlayStage {
 public:
  PlayStage() {
    pv::FileUtils& f = pv::FileUtils::getInstance();
    oldRoot_ = f.getAssetRoot();
    oldWritable_ = f.getWritablePath();
    f.setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
    f.setWritablePath(scratch.path());
    director = pv::Director::getInstance();
    director->reset();
    director->setWinSize(pv::Size(640, 1136));
    director->setAnimationInterval(1.0 / 45);
    pv::SeedRandom(4321);
    useStore(std::make_shared<pv::MemoryStore>());
  }
  ~PlayStage() {
    director->reset();
    pv::KeyValueStore::setInstance(nullptr);
    pv::FileUtils& f = pv::FileUtils::getInstance();
    f.setAssetRoot(oldRoot_);
    f.setWritablePath(oldWritable_);
  }
  PlayStage(const PlayStage&) = delete;
  PlayStage& operator=(const PlayStage&) = delete;

  // The store every scene uses from now on.
  void useStore(std::shared_ptr<pv::KeyValueStore> s) {
    store = std::move(s);
    pv::KeyValueStore::setInstance(store);
  }

  // Drops whatever runs (the old layer goes with its scene), then starts a play scene in a mode as the
  // title does: push, then setPlaymode on the new layer, then one frame.
  PlayProbe* startPlay(int mode) {
    director->reset();
    pv::Scene* scene = PlayProbe::createScene();
    director->runWithScene(scene);
    const auto& children = scene->getChildren();
    PlayProbe* play = children.size() >= 2 ? dynamic_cast<PlayProbe*>(children[1]) : nullptr;
    if (play) play->setPlaymode(mode, 0);
    frames(1);
    return play;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }

  // A label's text on the layer, or "<none>".
  static std::string Text(PlayProbe* play, int tag) {
    auto* label = dynamic_cast<pv::Label*>(play->getChildByTag(tag));
    return label ? label->getString() : "<none>";
  }

  LogCapture log;
  ScratchDir scratch;
  pv::Director* director = nullptr;
  std::shared_ptr<pv::KeyValueStore> store;

 private:
  std::string oldRoot_, oldWritable_;
};
