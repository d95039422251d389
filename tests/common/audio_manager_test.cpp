/*
 * Checks how the audio manager turns a sound name into a file name and what playing an effect
 * answers. The fixture points the process-wide asset root, audio engine and log sink at its own
 * scratch folder, recording backend and line list. The tests then read the outcome from the return
 * value, recorder_ and log_.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/audio_manager.h"
#include "platform/audio_engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/recording_audio_backend.h"
#include "platform/scratch_dir.h"

namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& files = pv::FileUtils::getInstance();
    // Read before the root is replaced, as TearDown puts this value back.
    savedRoot_ = files.getAssetRoot();
    files.setAssetRoot(assets_.path());
    for (const char* name : {"butotn6.wav", "butotn6.ogg", "ME036-141031-titlecall02-wav.wav", "tune.ogg"}) {
      std::ofstream(assets_.file(name)) << "x";
    }
    auto backend = std::make_unique<pv::RecordingAudioBackend>(false);
    // Taken before the move, which leaves backend null. recorder_ owns nothing and must not be
    // used once TearDown replaces the backend.
    recorder_ = backend.get();
    pv::AudioEngine::setBackend(std::move(backend));
    pv::SetLogSink([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this, so it has to go before the fixture does.
    pv::SetLogSink({});
    pv::AudioEngine::setBackend(nullptr);
    pv::FileUtils::getInstance().setAssetRoot(savedRoot_);
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log_)
      if (l == line) return true;
    return false;
  }

  ScratchDir assets_;
  std::string savedRoot_;
  pv::RecordingAudioBackend* recorder_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(AudioManagerTest, ResolvesNamesByThisPlatformsRule) {
  struct Case {
    const char* name;
    const char* file;  // what getFileName gives
    bool notFoundLine;
  } cases[] = {
      {"butotn6", "butotn6.wav", false},  // .wav even when an .ogg of the name exists
      {"ME036-141031-titlecall02-wav", "ME036-141031-titlecall02-wav.wav", false},
      {"tune.ogg", "tune.ogg", false},  // a name with a dot is used as it is
      {"other.ogg", "", false},         // ...and only when it exists, silently
      {"missing", "missing", true},     // no file: the bare name back and one log line
  };
  auto* player = AudioManager::getInstance();
  for (const auto& c : cases) {
    log_.clear();
    EXPECT_EQ(player->getFileName(kAudioTypeEffect, c.name), c.file) << c.name;
    // Compares whole lines, and in both directions: "missing" must log "file not found missing.",
    // full stop included, and the other four names must not.
    EXPECT_EQ(Logged(std::string("file not found ") + c.name + "."), c.notFoundLine) << c.name;
  }
}

TEST_F(AudioManagerTest, PlaysExistingEffectsAndReportsMissingOnesAsMinusOne) {
  auto* player = AudioManager::getInstance();
  int first = player->playSe("butotn6", false, 0.5f);
  int second = player->playSe("butotn6", false, 0.25f);
  EXPECT_GE(first, 0);
  EXPECT_NE(first, second);  // a new effect never replaces an earlier one
  EXPECT_EQ(player->playSe("missing", false, 1.0f), -1);
  EXPECT_EQ(player->playSe("other.ogg", false, 1.0f), -1);

  // Four calls to playSe but two records: a name without a file never reaches the backend. The
  // assert also guards the indexing below.
  ASSERT_EQ(recorder_->calls().size(), 2u);
  EXPECT_EQ(recorder_->calls()[0].file, "butotn6.wav");
  EXPECT_FLOAT_EQ(recorder_->calls()[0].volume, 0.5f);
  EXPECT_FALSE(recorder_->calls()[0].loop);
  EXPECT_FLOAT_EQ(recorder_->calls()[1].volume, 0.25f);
}

}  // namespace
