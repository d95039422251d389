// A headless run that draws no frame does not simulate the payout's balls; a run with a timed
// screenshot simulates them in full. The balls are only ever seen, so the same seed and input must
// leave the same store and the same game log either way, through a whole bonus payout and through a
// tap on the capsule that fell among the balls.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

// Full auto from the handle, a tap on the reels every second for touch waits, and a trip to the
// background in the middle so that a save happens while the balls fall (the handle, let go then, is
// touched again).
constexpr const char* kScript =
    "t=1 tap 320 252\nevery=1 tap 320 700\nt=50 background\nt=51 foreground\nt=52 tap 320 252\n";

struct Outcome {
  int status = -1;
  std::map<std::string, std::string> rows;  // key -> "type:value"
  std::vector<std::string> gameLog;         // the log without the harness's and physics world's own lines
  bool coarse = false;
  bool payoutEnded = false;
  bool prizeDrawn = false;  // a tapped capsule gave its animal
};

std::map<std::string, std::string> ReadRows(const fs::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM kv", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto text = [&](int c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
      };
      rows[text(0)] = text(1) + ":" + text(2);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

Outcome Play(const fs::path& dir, int mode, double seconds, bool drawn, int seed = 1,
             const std::string& script = kScript) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "input.script") << script;
  std::ostringstream cmd;
  cmd << PLIMVORA_BIN << " --headless --seed " << seed << " --mode " << mode << " --seconds " << seconds
      << " --data-dir " << (dir / "data").string() << " --script " << (dir / "input.script").string() << " --log "
      << (dir / "run.log").string();
  // A screenshot after the last frame makes every frame of the run drawable.
  if (drawn) cmd << " --screenshot-at " << seconds << ":" << (dir / "last.png").string();
  cmd << " >/dev/null 2>&1";
  Outcome o;
  const int raw = std::system(cmd.str().c_str());
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(dir / "run.log");
  for (std::string stamped; std::getline(in, stamped);) {
    const std::string line = game_process::WithoutLogTime(stamped);
    if (line.rfind("PhysicsWorld: frames are not drawn", 0) == 0) o.coarse = true;
    if (line.find("LOOPEND") != std::string::npos) o.payoutEnded = true;
    if (line.find("GET_GACHA_ANIMAL_NO() animal") != std::string::npos) o.prizeDrawn = true;
    if (line.rfind("Application:", 0) == 0 || line.rfind("PhysicsWorld:", 0) == 0) continue;
    o.gameLog.push_back(line);
  }
  o.rows = ReadRows(dir / "data" / "store.sqlite");
  return o;
}

TEST(UndrawnRun, CoarseBallsLeaveTheSameStoreAndLogAsFullPhysics) {
  struct Case {
    int mode;
    double seconds;  // past the end of the first payout with this seed
  };
  const Case cases[] = {{0, 110}, {1, 85}, {4, 45}};
  const fs::path root = fs::temp_directory_path() / ("plimvora_undrawn_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    const Outcome full = Play(root / "full", c.mode, c.seconds, true);
    const Outcome coarse = Play(root / "coarse", c.mode, c.seconds, false);
    ASSERT_EQ(full.status, 0);
    ASSERT_EQ(coarse.status, 0);
    EXPECT_FALSE(full.coarse);
    EXPECT_TRUE(coarse.coarse);
    ASSERT_TRUE(full.payoutEnded) << "no payout ran to its end; lengthen the run";
    EXPECT_TRUE(coarse.payoutEnded);
    ASSERT_GT(full.rows.size(), 10u);
    EXPECT_EQ(coarse.rows, full.rows);
    ASSERT_EQ(coarse.gameLog.size(), full.gameLog.size());
    for (size_t i = 0; i < full.gameLog.size(); ++i) ASSERT_EQ(coarse.gameLog[i], full.gameLog[i]) << "line " << i;
  }
  fs::remove_all(root);
}

// The first capsule of these mode-0 runs falls at a quarter of the width, just inside the box's
// left wall, and comes to rest on the box's floor; a tap there a few seconds later opens it. Drawn,
// the balls piling up beside it once carried it over the wall and off the screen before the tap.
TEST(UndrawnRun, TappedCapsuleGivesTheSamePrizeDrawnAndUndrawn) {
  struct Case {
    int seed;
    double tap;  // seconds: the capsule fell about five seconds before
  };
  const Case cases[] = {{1, 36.5}, {2, 41.7}};
  const fs::path root = fs::temp_directory_path() / ("plimvora_capsule_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const std::string script = "t=1 tap 320 252\nevery=1 tap 320 700\nt=" + std::to_string(c.tap) + " tap 160 75\n";
    const double seconds = c.tap + 10;
    const Outcome full = Play(root / "full", 0, seconds, true, c.seed, script);
    const Outcome coarse = Play(root / "coarse", 0, seconds, false, c.seed, script);
    ASSERT_EQ(full.status, 0);
    ASSERT_EQ(coarse.status, 0);
    EXPECT_TRUE(coarse.prizeDrawn) << "the tap missed the capsule; move it";
    EXPECT_TRUE(full.prizeDrawn) << "the drawn run lost its capsule";
    EXPECT_EQ(full.rows.count("SYS_GET_GACHA_CHARA_FLG_0") ? full.rows.at("SYS_GET_GACHA_CHARA_FLG_0") : "", "0:1");
    EXPECT_EQ(coarse.rows, full.rows);
    ASSERT_EQ(coarse.gameLog.size(), full.gameLog.size());
    for (size_t i = 0; i < full.gameLog.size(); ++i) ASSERT_EQ(coarse.gameLog[i], full.gameLog[i]) << "line " << i;
  }
  fs::remove_all(root);
}

}  // namespace
