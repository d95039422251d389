// The real binary started on a store whose every key holds a hostile value (negative, huge, the int
// limits, zero, out-of-range indices, non-finite doubles, and rows of the wrong type): the title and
// each mode play a minute headless and must end cleanly, with no sanitizer report and no picture,
// sound or font looked up that the assets do not have.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "common/stored_keys.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

// One stored row: its type column (0 int, 1 double, anything else unknown) and its value.
struct Row {
  enum Kind { Int, Real, Text, Blob, Null } kind;
  int type;
  long long i = 0;
  double d = 0;
  const char* text = "";
  const char* what;
};

// The leading rows of IntRows and DoubleRows that reach the game as numbers.
constexpr size_t kNumericIntRows = 8;
constexpr size_t kNumericDoubleRows = 8;

// What an int key may find. lo and hi are the key's held range (0, 0 for keys kept as they are);
// count is how many entries its last index has, so count itself is one past the end.
std::vector<Row> IntRows(const StoredKeyInfo& k) {
  const long long past = k.indexCount > 0 ? k.indexCount : 7;
  return {
      {Row::Int, 0, -1, 0, "", "-1"},
      {Row::Int, 0, INT_MIN, 0, "", "INT_MIN"},
      {Row::Int, 0, INT_MAX, 0, "", "INT_MAX"},
      {Row::Int, 0, 0, 0, "", "zero"},
      {Row::Int, 0, 999999999, 0, "", "huge"},
      {Row::Int, 0, past, 0, "", "one past the index range"},
      {Row::Int, 0, static_cast<long long>(k.hi) + 1, 0, "", "above the held range"},
      {Row::Int, 0, static_cast<long long>(k.lo) - 1, 0, "", "below the held range"},
      {Row::Int, 0, 1LL << 40, 0, "", "beyond an int"},
      {Row::Real, 1, 0, 2.5, "", "a double row"},
      {Row::Real, 0, 0, 3.5, "", "a real value under the int type"},
      {Row::Text, 0, 0, 0, "12abc", "text"},
      {Row::Blob, 0, 0, 0, "\x01\xff", "blob"},
      {Row::Null, 0, 0, 0, "", "null"},
      {Row::Int, 7, 3, 0, "", "an unknown type"},
  };
}

// What a double key may find.
std::vector<Row> DoubleRows(const StoredKeyInfo& k) {
  return {
      {Row::Real, 1, 0, std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
      {Row::Real, 1, 0, std::numeric_limits<double>::infinity(), "", "inf"},
      {Row::Real, 1, 0, -std::numeric_limits<double>::infinity(), "", "-inf"},
      {Row::Real, 1, 0, 1e308, "", "1e308"},
      {Row::Real, 1, 0, -1e308, "", "-1e308"},
      {Row::Real, 1, 0, -0.0, "", "-0"},
      {Row::Real, 1, 0, k.hi * 2 + 1, "", "above the held range"},
      {Row::Real, 1, 0, -1, "", "-1"},
      {Row::Int, 0, 5, 0, "", "an int row"},
      {Row::Int, 1, 5, 0, "", "an int value under the double type"},
      {Row::Text, 1, 0, 0, "nan", "text"},
      {Row::Blob, 1, 0, 0, "\x7f", "blob"},
      {Row::Null, 1, 0, 0, "", "null"},
  };
}

// Every key string the schema names, with its row in the schema.
std::vector<std::pair<std::string, const StoredKeyInfo*>> AllKeys() {
  std::vector<std::pair<std::string, const StoredKeyInfo*>> keys;
  for (const StoredKeyInfo& k : StoredKeys::all()) {
    if (k.indices == 0) {
      keys.emplace_back(StoredKeys::name(k.key), &k);
    } else if (k.indices == 1) {
      // One past the last index too: a slot no scene should read, but one a damaged store may have.
      for (int a = 0; a <= k.indexCount; ++a) keys.emplace_back(StoredKeys::name(k.key, a), &k);
    } else {
      for (int mode = 0; mode < 7; ++mode)
        for (int b = 0; b < k.indexCount; ++b) keys.emplace_back(StoredKeys::name(k.key, mode, b), &k);
    }
  }
  return keys;
}

// Writes the store file as the game keeps it, each key with its variant's hostile row. With flagsOpen
// the flags (keys any value of which is accepted) hold 1 instead, so the paths they gate, above all
// the resume of a stored game, read the hostile numbers of everything else.
void WriteHostileStore(const fs::path& file, int variant, bool flagsOpen) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                         "BEGIN",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &st, nullptr),
            SQLITE_OK);
  const auto keys = AllKeys();
  for (size_t n = 0; n < keys.size(); ++n) {
    const StoredKeyInfo& k = *keys[n].second;
    const std::vector<Row> rows = k.isDouble ? DoubleRows(k) : IntRows(k);
    // Neighbouring keys get different kinds, and each variant moves every key on to the next kind.
    // With the flags open, only the rows the store hands to the game as numbers, the wrong types
    // being read as defaults.
    const size_t kinds = flagsOpen ? (k.isDouble ? kNumericDoubleRows : kNumericIntRows) : rows.size();
    const Row open{Row::Int, 0, 1, 0, "", "1"};
    const bool flag = !k.isDouble && k.policy == OutOfRange::Keep;
    const Row& r = flagsOpen && flag ? open : rows[(n * 7 + variant) % kinds];
    sqlite3_bind_text(st, 1, keys[n].first.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, r.type);
    switch (r.kind) {
      case Row::Int: sqlite3_bind_int64(st, 3, r.i); break;
      case Row::Real: sqlite3_bind_double(st, 3, r.d); break;
      case Row::Text: sqlite3_bind_text(st, 3, r.text, -1, SQLITE_STATIC); break;
      case Row::Blob:
        sqlite3_bind_blob(st, 3, r.text, static_cast<int>(std::string(r.text).size()), SQLITE_STATIC);
        break;
      case Row::Null: sqlite3_bind_null(st, 3); break;
    }
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE) << keys[n].first;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Log lines of a look-up of a file the assets do not have.
const char* const kMissingFile[] = {
    "TextureCache: missing image", "TextureCache: unreadable image",
    "AudioEngine: no sound file",  "MusicPlayer: no music file",
    "AudioManager: no sound file", "file not found ",
    "FileUtils: refused path",     "Sprite: cannot create from",
    "Sprite: setTexture: missing", "SpriteBatchNode: cannot create from",
    "FontTable: unknown font",     "FontTable: no font file found",
};

// The title's buttons on the default 640 x 1136 window, opened and closed in turn.
constexpr const char* kTitleScript =
    "t=7 tap 580 251\n"  // records window
    "t=8.5 tap 495 261\nt=10 tap 495 261\nt=11.5 tap 495 261\nt=13 tap 495 261\nt=14.5 tap 495 261\n"
    "t=16 tap 495 261\nt=17.5 tap 145 261\nt=19 tap 145 261\n"                      // its pages, forward and back
    "t=21 tap 320 231\n"                                                            // close
    "t=23 tap 163 251\nt=25 tap 320 568\nt=27 back\n"                               // settings
    "t=29 tap 475 251\nt=31 tap 320 568\nt=33 back\n"                               // help
    "t=35 tap 60 251\nt=37 back\n"                                                  // maker
    "t=39 tap 268 251\nt=41 back\n"                                                 // review
    "t=43 tap 480 418\nt=45 tap 320 684\nt=47 tap 320 568\nt=49 back\nt=51 back\n"  // start, its modes
    "t=53 tap 480 418\nt=55 tap 320 837\n";                                         // start, the first mode
// Full auto, with a tap on the reels every second for any touch wait.
constexpr const char* kFullAutoScript = "t=1 tap 320 252\nevery=1 tap 320 700\n";

struct Scene {
  const char* name;
  int mode;  // -1 for the title
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class DamagedStore : public ::testing::TestWithParam<Scene> {};

TEST_P(DamagedStore, EveryScenePlaysAMinuteWithoutACrashOrAMissingFile) {
  const Scene scene = GetParam();
  const fs::path dir =
      fs::temp_directory_path() / ("plimvora_damaged_" + std::string(scene.name) + "_" + std::to_string(::getpid()));
  // Two stores a scene, the first with its flags open; each of the fourteen runs gives every other key
  // another kind of damage.
  for (int round = 0; round < 2; ++round) {
    const int variant = 2 * (scene.mode + 1) + round;
    SCOPED_TRACE("store variant " + std::to_string(variant) + (round == 0 ? ", flags open" : ""));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteHostileStore(dir / "data" / "store.sqlite", variant, round == 0);
    if (HasFatalFailure()) return;
    const fs::path script = dir / "input.script";
    std::ofstream(script) << (scene.mode < 0 ? kTitleScript : kFullAutoScript);
    std::vector<std::string> args{"--headless",
                                  "--seed",
                                  std::to_string(variant + 1),
                                  "--seconds",
                                  "60",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--script",
                                  script.string(),
                                  "--log",
                                  (dir / "run.log").string()};
    if (scene.mode >= 0) {
      args.push_back("--mode");
      args.push_back(std::to_string(scene.mode));
    }
    game_process::GameProcess game(args, (dir / "run.err").string());
    ASSERT_TRUE(game.started());
    const game_process::Outcome out = game.wait();
    const std::string err = game_process::ReadText((dir / "run.err").string());
    EXPECT_EQ(game_process::SanitizerReport(err), "");
    EXPECT_TRUE(out.exited) << "ended by signal " << out.signal << "\n" << err.substr(0, 2000);
    EXPECT_EQ(out.status, 0) << err.substr(0, 2000);
    const std::vector<std::string> log = game_process::ReadLogLines((dir / "run.log").string());
    ASSERT_FALSE(log.empty());
    bool opened = false, reachedTheScene = false;
    for (const std::string& l : log) {
      for (const char* missing : kMissingFile) EXPECT_EQ(l.find(missing), std::string::npos) << l;
      // The damaged values sit in a sound file: it is read as it is, not moved aside for a fresh one.
      EXPECT_EQ(l.rfind("SqliteStore:", 0), std::string::npos) << l;
      opened = opened || l.find("StoredKeys::read") != std::string::npos;
      reachedTheScene = reachedTheScene || (scene.mode < 0 ? l.find("Vesko_Top::init() end") != std::string::npos
                                                           : l.find("makeInitGuiRazov()") != std::string::npos);
    }
    EXPECT_TRUE(opened) << "no held value was logged: the hostile rows were not read";
    EXPECT_TRUE(reachedTheScene);
    if (!HasFailure()) fs::remove_all(dir);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DamagedStore,
                         ::testing::Values(Scene{"Title", -1}, Scene{"Mode0", 0}, Scene{"Mode1", 1}, Scene{"Mode2", 2},
                                           Scene{"Mode3", 3}, Scene{"Mode4", 4}, Scene{"Mode5", 5}),
                         [](const ::testing::TestParamInfo<Scene>& i) { return std::string(i.param.name); });

}  // namespace
