// Runs the sound generator on small manifests and checks what it writes or refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sounds/sound_files.h"

namespace {

namespace fs = std::filesystem;
using soundtest::Pcm;

// Five columns; Run puts this line in front of the rows, so the cases below hold data rows only.
const char kHeader[] = "name\tkind\tloop\trecipe\trole\n";

// A scratch folder with a manifest, removed afterwards.
class SoundGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two build trees' runs of one test out of each other's folder.
    dir_ = fs::path(::testing::TempDir()) /
           ("sound_gen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an interrupted run may already exist; old output
    // in it could pass for new.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the manifest and runs the generator on it; returns its exit status, output in log_.
  int Run(const std::string& rows, const std::string& outName = "out") {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // manifest before the generator opens it.
    std::ofstream(dir_ / "sounds.tsv") << kHeader << rows;
    // popen captures standard output only, so error messages are redirected into it to reach log_.
    std::string cmd =
        std::string(SOUND_GEN_BIN) + " " + (dir_ / "sounds.tsv").string() + " " + (dir_ / outName).string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    log_.clear();
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) log_ += buf;
    // pclose gives the wait status rather than the plain exit code: an exit with 1 typically reads
    // as 256 on Linux. Callers should therefore only compare the result with 0. The output is read
    // to its end first, so the generator cannot block on a full pipe.
    return p ? pclose(p) : -1;
  }

  // Covers the default output folder only; a run into another folder needs its path built by hand.
  std::string Out(const std::string& name) const { return (dir_ / "out" / name).string(); }

  fs::path dir_;
  // Holds the output of the latest run only, since Run clears it each time.
  std::string log_;
};

TEST_F(SoundGenTest, WritesEachKindWithItsFormatAndLength) {
  // The first name lies in a subfolder that SetUp does not create, so the generator has to make
  // it.
  ASSERT_EQ(Run("sfx/ding.wav\teffect\t-\tnotes w=bell seq=C6,G6 d=0.3\tfolder kept\n"
                "hey.wav\tvoice\t-\tvoice syl=he-i pitch=250 contour=rise\tvoice\n"
                "loop.ogg\tmusic\tloop\ttune style=pop key=C scale=major bpm=120 bars=6 lead=square\tloop\n"
                "end.ogg\tmusic\tonce\ttune style=jingle key=G scale=major bpm=120 bars=2 lead=tri\tjingle\n"),
            0)
      << log_;
  for (const char* name : {"sfx/ding.wav", "hey.wav"}) {
    SCOPED_TRACE(name);
    Pcm p;
    ASSERT_EQ(soundtest::ReadWav(Out(name), &p), "");
    EXPECT_EQ(p.channels, 1);
    EXPECT_GT(p.seconds(), 0.2);
    EXPECT_GT(soundtest::RmsDb(p), -30.0);
  }
  Pcm loop;
  ASSERT_EQ(soundtest::ReadOgg(Out("loop.ogg"), &loop), "");
  EXPECT_EQ(loop.channels, 2);
  EXPECT_EQ(loop.rate, 44100);
  // Six bars of four beats at 120 per minute, to the frame: no ring-out appended to a loop.
  EXPECT_EQ(loop.frames(), 12u * 44100u);
  Pcm once;
  ASSERT_EQ(soundtest::ReadOgg(Out("end.ogg"), &once), "");
  EXPECT_EQ(once.channels, 2);
  // Two bars (4 s) and the last chord ringing out.
  EXPECT_GT(once.seconds(), 4.0);
  // Leaves the final chord at most 3 s beyond the 4 s of bars.
  EXPECT_LT(once.seconds(), 7.0);
}

TEST_F(SoundGenTest, SameSettingsWithAnotherSeedGiveAnotherTune) {
  ASSERT_EQ(Run("a.ogg\tmusic\tloop\ttune style=chip key=D scale=minor bpm=150 bars=8 lead=pulse seed=one\t-\n"
                "b.ogg\tmusic\tloop\ttune style=chip key=D scale=minor bpm=150 bars=8 lead=pulse seed=two\t-\n"
                "c.wav\teffect\t-\tnoise d=0.2 hp=500\t-\n"
                "d.wav\teffect\t-\tnoise d=0.2 hp=500 g=0.5\t-\n"),
            0)
      << log_;
  Pcm a, b;
  ASSERT_EQ(soundtest::ReadOgg(Out("a.ogg"), &a), "");
  ASSERT_EQ(soundtest::ReadOgg(Out("b.ogg"), &b), "");
  // The loop below indexes b by the size of a, so unequal lengths must stop the test first.
  ASSERT_EQ(a.frames(), b.frames());
  double diff = 0.0;
  for (size_t i = 0; i < a.samples.size(); ++i) diff += std::fabs(a.samples[i] - b.samples[i]);
  // This is the mean absolute difference per sample over both channels, so a few differing samples
  // in otherwise equal tunes would not be enough.
  EXPECT_GT(diff / a.samples.size(), 0.01) << "melody did not change with the seed";
  // Noise is seeded by the file name, so two bursts of one recipe are not the same bytes.
  EXPECT_NE(soundtest::ReadBytes(Out("c.wav")), soundtest::ReadBytes(Out("d.wav")));
}

TEST_F(SoundGenTest, RunsAreReproducible) {
  const std::string rows =
      "x.wav\teffect\t-\tmetal f=500 d=0.4 hits=2 + noise d=0.1 crackle=0.3\t-\n"
      "y.ogg\tmusic\tloop\ttune style=swing bars=4\t-\n";
  ASSERT_EQ(Run(rows), 0) << log_;
  auto x = soundtest::ReadBytes(Out("x.wav"));
  auto y = soundtest::ReadBytes(Out("y.ogg"));
  // The second run writes to its own folder, so the first files cannot be mistaken for its output.
  // Whole files are compared, which for Ogg includes the stream's serial number as well as the
  // audio.
  ASSERT_EQ(Run(rows, "again"), 0) << log_;
  EXPECT_EQ(x, soundtest::ReadBytes((dir_ / "again" / "x.wav").string()));
  EXPECT_EQ(y, soundtest::ReadBytes((dir_ / "again" / "y.ogg").string()));
}

TEST_F(SoundGenTest, RefusesBadRowsNamingThem) {
  struct Case {
    const char* rows;
    const char* message;
  };
  // Each entry breaks one rule and is otherwise acceptable, so the expected message can be tied to
  // it. The repeated name comes with a different recipe, and the repeated recipe with a different
  // name, to keep those two checks apart.
  const Case kCases[] = {
      {"a.wav\tsfx\t-\ttone\t-\n", "kind must be effect, voice or music"},
      {"a.wav\tmusic\tloop\ttune\t-\n", "music files are .ogg"},
      {"a.ogg\teffect\t-\ttone\t-\n", "effects and voices are .wav"},
      {"a.wav\teffect\tloop\ttone\t-\n", "loop must be loop or once"},
      {"a.ogg\tmusic\t-\ttune\t-\n", "loop must be loop or once"},
      {"../a.wav\teffect\t-\ttone\t-\n", "must stay under the asset root"},
      {"a.wav\teffect\t-\ttone\t-\na.wav\teffect\t-\ttone f=1\t-\n", "listed twice"},
      {"a.wav\teffect\t-\ttone\t-\nb.wav\teffect\t-\ttone\t-\n", "recipe already used"},
      {"a.wav\teffect\t-\ttone\n", "expected 5 tab-separated fields"},
      {"a.wav\teffect\t-\tbuzz f=1\t-\n", "unknown layer type buzz"},
      {"a.wav\teffect\t-\ttone freq=440\t-\n", "unknown parameter freq"},
      {"a.wav\teffect\t-\ttone f=loud\t-\n", "f=loud is not a number"},
      {"a.wav\teffect\t-\ttone d=0.1 +\t-\n", "recipe ends with '+'"},
      {"a.wav\teffect\t-\tnotes seq=C5,H5\t-\n", "bad note H5"},
      {"a.wav\tvoice\t-\tvoice syl=xa\t-\n", "unknown consonant in xa"},
      {"a.ogg\tmusic\tloop\ttune style=polka\t-\n", "unknown style polka"},
      {"a.ogg\tmusic\tloop\ttone f=440\t-\n", "music needs a tune recipe"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rows);
    // A generator that could not be started also gives a nonzero result, but its log would lack
    // the message, so the next check still fails.
    EXPECT_NE(Run(c.rows), 0);
    EXPECT_NE(log_.find(c.message), std::string::npos) << log_;
    EXPECT_NE(log_.find("line "), std::string::npos) << "the message should point at the row: " << log_;
  }
}

}  // namespace
