// Checks the sounds the build wrote for every row of assets/sounds.tsv.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "sounds/sound_files.h"

namespace {

using soundtest::Pcm;

// Ends in a slash because manifest names are appended directly.
const std::string kAssets = PLIMVORA_BINARY_DIR "/assets/";

struct Row {
  std::string name, kind, loop, recipe;
};

std::vector<Row> Manifest() {
  std::vector<Row> rows;
  for (const auto& f : soundtest::ReadTsv(PLIMVORA_SOURCE_DIR "/assets/sounds.tsv")) {
    // Rows with fewer than four fields are left out, and columns after the fourth are not read.
    if (f.size() >= 4) rows.push_back({f[0], f[1], f[2], f[3]});
  }
  return rows;
}

TEST(SoundAssets, ManifestListsEveryKindOnce) {
  std::vector<Row> rows = Manifest();
  // The other tests loop over the manifest and would pass without checking a single sound if it
  // were empty, so that case has to fail here.
  ASSERT_FALSE(rows.empty());
  std::map<std::string, int> kinds;
  std::set<std::string> names;
  for (const Row& r : rows) {
    kinds[r.kind]++;
    EXPECT_TRUE(names.insert(r.name).second) << r.name << " listed twice";
    bool music = r.kind == "music";
    std::string ext = r.name.size() > 4 ? r.name.substr(r.name.size() - 4) : "";
    // The effect player adds .wav on this platform; music is played by its full name.
    EXPECT_EQ(ext, music ? ".ogg" : ".wav") << r.name;
    EXPECT_TRUE(music ? (r.loop == "loop" || r.loop == "once") : r.loop == "-") << r.name;
  }
  EXPECT_GT(kinds["effect"], 0);
  EXPECT_GT(kinds["voice"], 0);
  EXPECT_GT(kinds["music"], 0);
  // A row with a misspelt kind counts towards the total but not towards these three sums, so the
  // equality also rules out unknown kinds.
  EXPECT_EQ(kinds["effect"] + kinds["voice"] + kinds["music"], static_cast<int>(rows.size()));
}

TEST(SoundAssets, EveryRowHasItsFile) {
  // Names are collected first, so one failure lists all missing files at once.
  std::string missing;
  for (const Row& r : Manifest()) {
    if (!std::filesystem::is_regular_file(kAssets + r.name)) missing += " " + r.name;
  }
  EXPECT_EQ(missing, "") << "no generated file for:" << missing;
}

TEST(SoundAssets, EffectsAreShortAudibleUnclippedPcm) {
  for (const Row& r : Manifest()) {
    if (r.kind == "music") continue;
    SCOPED_TRACE(r.name);
    Pcm p;
    // An unreadable file ends the test here, since the measurements below would have no samples to
    // work on.
    ASSERT_EQ(soundtest::ReadWav(kAssets + r.name, &p), "");
    EXPECT_EQ(p.channels, 1);
    EXPECT_TRUE(p.rate == 44100 || p.rate == 22050) << p.rate;
    EXPECT_GT(p.seconds(), 0.02);
    EXPECT_LT(p.seconds(), 3.0);
    EXPECT_LT(soundtest::Peak(p), 0.99);
    EXPECT_GT(soundtest::Peak(p), 0.25);
    EXPECT_GT(soundtest::RmsDb(p), -40.0);
  }
}

TEST(SoundAssets, TunesDecodeAsStereoOfTheirKind) {
  for (const Row& r : Manifest()) {
    if (r.kind != "music") continue;
    SCOPED_TRACE(r.name);
    Pcm p;
    ASSERT_EQ(soundtest::ReadOgg(kAssets + r.name, &p), "");
    EXPECT_EQ(p.channels, 2);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_LT(soundtest::Peak(p), 1.0);
    EXPECT_GT(soundtest::RmsDb(p), -30.0);
    // A twentieth of a second, 2205 frames at 44100, is measured at each end of a loop.
    size_t edge = p.rate / 20;
    size_t n = p.frames();
    if (r.loop == "loop") {
      EXPECT_GE(p.seconds(), 10.0);
      EXPECT_LE(p.seconds(), 40.0);
      // A loop may not fade out or open on silence: a gap would be heard every time round.
      EXPECT_GT(soundtest::RmsDb(p, 0, edge), -45.0);
      EXPECT_GT(soundtest::RmsDb(p, n - edge, n), -45.0);
      double maxStep = 0.0;
      // Stereo samples are interleaved, so 2 * i and 2 * i - 2 are neighbours in the first
      // channel. The step from the last frame back to the first may be no larger than the largest
      // step found inside the tune.
      for (size_t i = 1; i < n; ++i) maxStep = std::fmax(maxStep, std::fabs(p.samples[2 * i] - p.samples[2 * i - 2]));
      EXPECT_LE(std::fabs(p.samples[0] - p.samples[2 * (n - 1)]), maxStep)
          << "the seam jumps more than the tune ever does";
    } else {
      EXPECT_LT(p.seconds(), 10.0);
      // The last hundredth of a second, 441 frames at 44100, must be almost silent so that the end
      // does not click.
      EXPECT_LT(soundtest::RmsDb(p, n - p.rate / 100, n), -50.0) << "a jingle rings out to silence";
    }
  }
}

TEST(SoundAssets, NoTwoFilesSoundTheSame) {
  std::map<std::string, std::string> seen;  // decoded-audio fingerprint -> name
  for (const Row& r : Manifest()) {
    Pcm p;
    std::string err =
        r.kind == "music" ? soundtest::ReadOgg(kAssets + r.name, &p) : soundtest::ReadWav(kAssets + r.name, &p);
    ASSERT_EQ(err, "") << r.name;
    // Coarse envelope: level of each 20 ms, so near-identical audio collides too.
    std::string print = std::to_string(p.frames() / (p.rate / 50)) + ":";
    // Only whole windows within the first two seconds count, at most 100, each cut to a whole
    // decibel. Half a second at 44100 has 22050 / 882 = 25 windows, so its print is "25:" followed
    // by 25 levels.
    for (size_t w = 0; (w + 1) * (p.rate / 50) <= std::min<size_t>(p.frames(), p.rate * 2); ++w) {
      print += std::to_string(static_cast<int>(soundtest::RmsDb(p, w * (p.rate / 50), (w + 1) * (p.rate / 50)))) + ",";
    }
    // On a clash emplace keeps the earlier entry, so the message can name both files.
    auto [it, fresh] = seen.emplace(print, r.name);
    EXPECT_TRUE(fresh) << r.name << " sounds like " << it->second;
  }
}

}  // namespace
