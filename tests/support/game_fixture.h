#pragma once
// A fresh engine for tests of the scenes: the stage (empty memory store, recorded audio, the generated
// assets, a 640 x 1136 window at 45 frames a second, no Java side, the log collected) as a fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "support/stage.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.open();
    store_ = stage_.memoryStore();
    audio_ = stage_.audio;
  }
  void TearDown() override { stage_.close(); }

  // Runs frames of 1/45 s for the given game time.
  void RunFor(double seconds) { stage_.runFor(seconds); }
  pv::Scene* Running() const { return stage_.running(); }
  // The running scene's second child, cast; null when it is of another type.
  template <typename T>
  T* ShownLayer() const {
    pv::Scene* s = Running();
    if (!s || s->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<T*>(s->getChildren()[1]);
  }
  // Index of the first log line containing text at or after `from`, or -1.
  int LineWith(const std::string& text, int from = 0) const { return log_.FirstLine(text, from); }
  // Effects started so far, by file name.
  int EffectsPlayed(const std::string& file) const {
    const std::vector<std::string> files = stage_.audioFiles(pv::AudioCall::Kind::PlayEffect);
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }

  Stage stage_;
  LogCapture& log_ = stage_.log;
  std::shared_ptr<pv::MemoryStore> store_;
  pv::RecordingAudioBackend* audio_ = nullptr;
};
