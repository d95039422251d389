#pragma once
// A fresh engine for tests of the scenes: empty memory store, recorded audio, the generated assets,
// a 640 x 1136 window, no Java side, and the log collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio_engine.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/java_vm.h"
#include "platform/recording_audio_backend.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "support/log_capture.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::Director::getInstance()->reset();
    pv::Director::getInstance()->setWinSize(pv::Size(640, 1136));
    pv::Director::getInstance()->setAnimationInterval(1.0 / 45);
    pv::FileUtils::getInstance().setAssetRoot(std::string(PLIMVORA_BINARY_DIR) + "/assets");
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    auto audio = std::make_unique<pv::RecordingAudioBackend>(false);
    audio_ = audio.get();
    pv::AudioEngine::setBackend(std::move(audio));
    pv::JavaVM::setInstance(nullptr);
  }
  void TearDown() override {
    pv::Director::getInstance()->reset();
    pv::JavaVM::setInstance(nullptr);
  }

  // Runs frames of 1/45 s for the given game time.
  void RunFor(double seconds) {
    int frames = static_cast<int>(seconds * 45 + 0.5);
    for (int i = 0; i < frames; ++i) pv::Director::getInstance()->mainLoop();
  }
  pv::Scene* Running() const { return pv::Director::getInstance()->getRunningScene(); }
  // The running scene's second child, cast; null when it is of another type.
  template <typename T>
  T* ShownLayer() const {
    pv::Scene* s = Running();
    if (!s || s->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<T*>(s->getChildren()[1]);
  }
  // Index of the first log line containing text at or after `from`, or -1.
  int LineWith(const std::string& text, int from = 0) const {
    const auto& lines = log_.lines();
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  // Effects and music started so far, by file name.
  int EffectsPlayed(const std::string& file) const {
    int n = 0;
    for (const pv::AudioCall& c : audio_->calls())
      if (c.kind == pv::AudioCall::Kind::PlayEffect && c.file == file) ++n;
    return n;
  }

  LogCapture log_;
  std::shared_ptr<pv::MemoryStore> store_;
  pv::RecordingAudioBackend* audio_ = nullptr;
};
