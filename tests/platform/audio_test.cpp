/*
 * Checks sound effects and music from the public calls down to the mixed samples. Most tests
 * install a backend in the process-wide audio engine, either a recorder that notes the calls or
 * the SDL one running on a driver without a sound card, then play and stop sounds and compare ids,
 * calls or log lines. The fixture supplies a temporary asset root with small wave files, collects
 * log output, and puts the shared state back at the end. The SDL driver is picked through an
 * environment variable, which has to be set before the backend is constructed. The peak limiter is
 * also tested on its own with generated samples.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio_engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/music_player.h"
#include "platform/peak_limiter.h"
#include "platform/recording_audio_backend.h"
#include "platform/scratch_dir.h"
#include "platform/sdl_audio_backend.h"

namespace {

using Kind = pv::AudioCall::Kind;

// A short mono 16-bit PCM wave file.
void WriteWav(const std::string& path, int samples) {
  // Both helpers copy the number's bytes as they lie in memory, which matches the wave format's
  // low-byte-first order on little-endian machines.
  auto u32 = [](std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream f(path, std::ios::binary);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus 2 per sample, so 2000
  // samples give 4036.
  u32(f, 36 + samples * 2);
  f.write("WAVEfmt ", 8);
  // Format block of 16 bytes: PCM, one channel, 22050 samples a second, 44100 bytes a second
  // (22050 x 2), 2 bytes per sample frame, 16 bits per sample.
  u32(f, 16);
  u16(f, 1);
  u16(f, 1);
  u32(f, 22050);
  u32(f, 44100);
  u16(f, 2);
  u16(f, 16);
  f.write("data", 4);
  u32(f, samples * 2);
  // A rising ramp of 50 samples, about 441 Hz, from 0 to 49 x 600 = 29400. That is 0.9 of the
  // 16-bit limit, so one file alone stays below full scale while two together can exceed it.
  for (int i = 0; i < samples; ++i) u16(f, static_cast<uint16_t>((i % 50) * 600));
}

// An asset root with a few sound files, the previous asset root put back afterwards.
class AudioTest : public ::testing::Test {
 protected:
  // The old root is read before the new one is set, so that TearDown can restore it. The second
  // sound folder stays empty; tests that need music there write their own file.
  void SetUp() override {
    std::filesystem::create_directories(scratch.file("se"));
    std::filesystem::create_directories(scratch.file("bgm"));
    WriteWav(scratch.file("se/butotn6.wav"), 2000);
    WriteWav(scratch.file("se/enter8.wav"), 2000);
    std::ofstream(scratch.file("se/broken.wav")) << "not a wave file";
    oldRoot = pv::FileUtils::getInstance().getAssetRoot();
    pv::FileUtils::getInstance().setAssetRoot(scratch.path());
    pv::SetLogQuiet(true);
    pv::SetLogSink([this](const std::string& l) { log.push_back(l); });
  }
  // The sink refers to this fixture, so it has to be taken out before the fixture goes. Dropping
  // the backend keeps one test's recorder or device out of the next test.
  void TearDown() override {
    pv::SetLogSink({});
    pv::SetLogQuiet(false);
    pv::AudioEngine::setBackend(nullptr);
    pv::FileUtils::getInstance().setAssetRoot(oldRoot);
  }
  // The engine takes ownership, so the address is noted before the move. The returned reference
  // holds until another backend, or none, is installed. logCalls writes a line per call, keepCalls
  // stores the calls for calls().
  pv::RecordingAudioBackend& installRecorder(bool logCalls, bool keepCalls = true) {
    auto rec = std::make_unique<pv::RecordingAudioBackend>(logCalls, keepCalls);
    auto* raw = rec.get();
    pv::AudioEngine::setBackend(std::move(rec));
    return *raw;
  }

  ScratchDir scratch;
  std::string oldRoot;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(AudioTest, RecorderKeepsEveryCallInOrder) {
  // Three letters are enough here: the recorder decodes nothing, so the file merely has to exist.
  std::ofstream(scratch.file("bgm/title.ogg")) << "ogg";
  auto& rec = installRecorder(false);
  auto& music = pv::MusicPlayer::getInstance();
  music.setBackgroundMusicVolume(1.7f);  // clamped
  EXPECT_FLOAT_EQ(music.getBackgroundMusicVolume(), 1.0f);
  music.setBackgroundMusicVolume(0.5f);
  music.playBackgroundMusic("bgm/title.ogg", true);
  int a = pv::AudioEngine::play2d("se/butotn6.wav", false, 0.8f * 0.7f);
  int b = pv::AudioEngine::play2d("se/enter8.wav", true, -0.2f);
  pv::AudioEngine::stop(b);
  music.stopBackgroundMusic();
  pv::AudioEngine::stopAll();

  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  // Fields that a kind of call does not use hold an empty name, false, 0 or -1. Starting music
  // reports the volume in force, 0.5, and the effect volume -0.2 arrives as 0.
  const std::vector<pv::AudioCall> expected = {
      {Kind::MusicVolume, "", false, 1.0f, -1},
      {Kind::MusicVolume, "", false, 0.5f, -1},
      {Kind::PlayMusic, "bgm/title.ogg", true, 0.5f, -1},
      {Kind::PlayEffect, "se/butotn6.wav", false, 0.56f, a},
      {Kind::PlayEffect, "se/enter8.wav", true, 0.0f, b},
      {Kind::StopEffect, "", false, 0.0f, b},
      {Kind::StopMusic, "", false, 0.0f, -1},
      {Kind::StopAllEffects, "", false, 0.0f, -1},
  };
  // A different length ends the test here, before the loop could index past the recorded calls.
  ASSERT_EQ(rec.calls().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& got = rec.calls()[i];
    EXPECT_EQ(got.kind, expected[i].kind) << i;
    EXPECT_EQ(got.file, expected[i].file) << i;
    EXPECT_EQ(got.loop, expected[i].loop) << i;
    // Compared with a tolerance because 0.8f * 0.7f need not be exactly 0.56f.
    EXPECT_NEAR(got.volume, expected[i].volume, 1e-6) << i;
    EXPECT_EQ(got.id, expected[i].id) << i;
  }
  EXPECT_TRUE(log.empty()) << "a recorder for tests does not log";
}

TEST_F(AudioTest, MissingFilesStartNothing) {
  auto& rec = installRecorder(false);
  EXPECT_EQ(pv::AudioEngine::play2d("se/butotn6", false, 1.0f), -1);  // the caller adds the extension
  EXPECT_EQ(pv::AudioEngine::play2d("se/nothing.wav", false, 1.0f), -1);
  EXPECT_EQ(pv::AudioEngine::play2d("../se/butotn6.wav", false, 1.0f), -1);
  // A caller may hand back the -1 of a failed play; it must not reach the backend, as the empty
  // list below shows.
  pv::AudioEngine::stop(-1);
  EXPECT_TRUE(rec.calls().empty());
  // A missing track still has an effect: the backend gets a stop and no play.
  pv::MusicPlayer::getInstance().playBackgroundMusic("bgm/none.ogg", true);
  ASSERT_EQ(rec.calls().size(), 1u);
  EXPECT_EQ(rec.calls()[0].kind, Kind::StopMusic);  // the old music does not play on
}

TEST_F(AudioTest, HeadlessRecorderWritesOneLogLinePerCall) {
  // A headless game logs the calls without keeping them (an hours-long run would hold every one).
  pv::RecordingAudioBackend& rec = installRecorder(true, false);
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(0.25f);
  int id = pv::AudioEngine::play2d("se/butotn6.wav", false, 0.5f);
  pv::AudioEngine::stop(id);
  const std::vector<std::string> expected = {
      "Audio: music volume 0.25",
      "Audio: effect " + std::to_string(id) + " started se/butotn6.wav loop 0 volume 0.50",
      "Audio: effect " + std::to_string(id) + " stopped",
  };
  // Compares the whole log, so an extra line fails as well. Volumes are written with two decimals
  // and the loop flag as 0 or 1.
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(rec.calls().empty());
}

TEST_F(AudioTest, MixerPlaysThroughTheDummyDevice) {
  // SDL's dummy driver accepts sound and discards it, so the real mixer code runs on machines
  // without audio hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto sdl = std::make_unique<pv::SdlAudioBackend>();
  ASSERT_TRUE(sdl->isOpen()) << (log.empty() ? "" : log.back());
  pv::AudioEngine::setBackend(std::move(sdl));
  int a = pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f);
  int b = pv::AudioEngine::play2d("se/butotn6.wav", true, 0.3f);  // two at once, a second from the cache
  // Zero is a valid id with this backend; failure is -1.
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_NE(a, b);
  // The file is found but cannot be decoded, which must give the same -1 as a missing one.
  EXPECT_EQ(pv::AudioEngine::play2d("se/broken.wav", false, 1.0f), -1);
  pv::AudioEngine::stop(b);
  // Stopping an id that was never handed out must do no harm.
  pv::AudioEngine::stop(12345);
  // Music replaces music and stops cleanly, also twice.
  pv::MusicPlayer::getInstance().playBackgroundMusic("se/enter8.wav", true);
  pv::MusicPlayer::getInstance().playBackgroundMusic("se/butotn6.wav", false);
  pv::MusicPlayer::getInstance().setBackgroundMusicVolume(0.4f);
  pv::MusicPlayer::getInstance().stopBackgroundMusic();
  pv::MusicPlayer::getInstance().stopBackgroundMusic();
  pv::AudioEngine::stopAll();
  pv::AudioEngine::setBackend(nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto sdl = std::make_unique<pv::SdlAudioBackend>();
  // The driver has been chosen by now, so the variable can go at once and cannot affect later
  // tests.
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(sdl->isOpen());
  EXPECT_EQ(log.size(), 1u);
  // A backend that failed to open can still be installed. Each call on it must then do nothing and
  // log nothing, so the count stays at the one line from the constructor.
  pv::AudioEngine::setBackend(std::move(sdl));
  EXPECT_EQ(pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f), -1);
  pv::MusicPlayer::getInstance().playBackgroundMusic("se/butotn6.wav", true);
  pv::AudioEngine::stopAll();
  EXPECT_EQ(log.size(), 1u);
}

// Each effect name is looked up on disk once, and again only for another asset root.
TEST_F(AudioTest, EffectFilesAreLookedUpOncePerAssetRoot) {
  auto& rec = installRecorder(false);
  ASSERT_GT(pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f), 0);
  // With the file gone, the next play can succeed only from the remembered lookup; the recorder
  // never opens the file itself.
  std::filesystem::remove(scratch.file("se/butotn6.wav"));
  ASSERT_GT(pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f), 0);  // not looked for again
  ScratchDir other;
  std::filesystem::create_directories(other.file("se"));
  WriteWav(other.file("se/butotn6.wav"), 100);
  // Another root makes the remembered lookups invalid, and the same name is now found here.
  pv::FileUtils::getInstance().setAssetRoot(other.path());
  ASSERT_GT(pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f), 0);
  // Coming back must search again rather than reuse the first answer, and the file was deleted in
  // the meantime.
  pv::FileUtils::getInstance().setAssetRoot(scratch.path());
  EXPECT_EQ(pv::AudioEngine::play2d("se/butotn6.wav", false, 1.0f), -1);  // gone from this root now
  // Of the four plays the last one failed, so three reached the backend, each under its relative
  // name.
  ASSERT_EQ(rec.calls().size(), 3u);
  EXPECT_EQ(rec.calls()[0].file, "se/butotn6.wav");
  EXPECT_EQ(rec.calls()[2].file, "se/butotn6.wav");
}

namespace {
// Interleaved stereo: a sine of the amplitude on both channels.
std::vector<float> Sine(float amplitude, size_t frames, double hz = 440, int rate = 44100) {
  std::vector<float> v(frames * 2);
  for (size_t i = 0; i < frames; ++i)
    v[2 * i] = v[2 * i + 1] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / rate));
  return v;
}
// The start is counted in samples, not frames, so callers pass twice the frame number. An empty
// range gives 0.
float Peak(const std::vector<float>& v, size_t from = 0) {
  float p = 0;
  for (size_t i = from; i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}
}  // namespace

TEST(PeakLimiter, LoudMixesStayBelowFullScaleAndQuietOnesPassUntouched) {
  // limited is false for mixes that must come out bit for bit as they went in.
  struct Case {
    const char* what;
    std::vector<float> in;
    bool limited;
  };
  std::vector<float> burst = Sine(0.5f, 44100);
  for (size_t i = 2 * 4410; i < 2 * 8820; ++i) burst[i] *= 4;  // 0.1 s at twice full scale, then quiet again
  const std::vector<Case> cases = {
      {"fanfare and effects together", Sine(2.4f, 22050), true},
      {"a single full-scale sample",
       [] {
         // Sample 501 is the right channel of frame 250. One negative peak on a single channel
         // must be caught too.
         auto v = Sine(0.3f, 1000);
         v[501] = -1.0f;
         return v;
       }(),
       true},
      {"a loud burst in a quiet mix", burst, true},
      {"a mix below the ceiling", Sine(0.97f, 22050), false},
      {"silence", std::vector<float>(2000, 0.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new limiter for each case, because its gain carries over from one chunk to the next.
    // Offsets count samples, 2048 for 1024 stereo frames, and the last chunk is shorter: 22050
    // frames are 21 full chunks and 546 more.
    pv::PeakLimiter limiter(44100, 2);
    std::vector<float> out = c.in;
    // In the mixer's chunks of 1024 frames.
    for (size_t at = 0; at < out.size(); at += 2048)
      limiter.process(out.data() + at, std::min<size_t>(1024, (out.size() - at) / 2));
    EXPECT_LE(Peak(out), pv::PeakLimiter::kCeiling);
    if (!c.limited) {
      EXPECT_EQ(out, c.in);
    }
  }
  // After the burst the gain comes back: half a second later the mix plays at its own volume.
  pv::PeakLimiter limiter(44100, 2);
  std::vector<float> out = burst;
  limiter.process(out.data(), out.size() / 2);
  // The burst ends at frame 8820 and the check starts at 30000, 0.48 s later. By then the peak
  // must be back at 0.5, neither still lowered nor raised.
  EXPECT_NEAR(Peak(out, 2 * 30000), 0.5f, 0.002f);
  // Guards against turning the burst down too far: it must still be loud while it is held under
  // the ceiling.
  EXPECT_GT(Peak(std::vector<float>(out.begin() + 2 * 4410, out.begin() + 2 * 8820)), 0.9f);
}

// The mixed output itself, as SDL's disk driver writes it: loud effects at once never reach full scale.
TEST_F(AudioTest, TheFinalMixOfLoudEffectsTogetherNeverReachesFullScale) {
  for (const char* name : {"se/a.wav", "se/b.wav", "se/c.wav"}) WriteWav(scratch.file(name), 22050);
  const std::string raw = scratch.file("mix.raw");
  // This driver writes the mixed samples to a file instead of a device, and a delay of 0 lets it
  // run faster than real time.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    auto sdl = std::make_unique<pv::SdlAudioBackend>();
    ASSERT_TRUE(sdl->isOpen()) << (log.empty() ? "" : log.back());
    pv::AudioEngine::setBackend(std::move(sdl));
    for (const char* name : {"se/a.wav", "se/b.wav", "se/c.wav"})
      ASSERT_GE(pv::AudioEngine::play2d(name, true, 1.0f), 0);
    // The device thread writes as fast as it mixes; wait for a second of sound, on a loaded machine
    // for up to a minute.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // One second is 44100 frames of 2 channels with 4 bytes each. Existence is tested first
    // because file_size throws for a missing file.
    while ((!std::filesystem::exists(raw) || std::filesystem::file_size(raw) < 44100 * 8) &&
           std::chrono::steady_clock::now() < giveUp) {
      usleep(1000);
    }
    // Takes the backend down before the file is read, so the mixer is no longer writing to it.
    pv::AudioEngine::setBackend(nullptr);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  std::ifstream in(raw, std::ios::binary);
  std::vector<float> mix;
  // Reads raw 32-bit floats; an incomplete value at the end fails the read and ends the loop.
  for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);) mix.push_back(f);
  // Without this, the checks for too loud samples would pass on an empty file.
  ASSERT_GE(mix.size(), 44100u * 2);
  size_t fullScale = 0;
  for (float f : mix) fullScale += std::fabs(f) >= 1.0f;
  EXPECT_EQ(fullScale, 0u);
  EXPECT_LE(Peak(mix), pv::PeakLimiter::kCeiling);
  // Unlimited, the three ramps would add up to about 2.7. The lower bound shows that the sound
  // really was there and was not simply turned down.
  EXPECT_GT(Peak(mix), 0.9f) << "three effects at 0.9 of full scale played together";
}
