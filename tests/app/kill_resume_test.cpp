// The real binary killed with SIGKILL at random instants while it plays in full auto and saves on
// background notices, then started again on the same data: the store must always open intact and
// hold one of the saves the log names, a resumed game must carry exactly the stored counters, and
// play must go on. PLIMVORA_SOAK=1 kills many more times; PLIMVORA_KILL_SEED=N replays a failure.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/stored_keys.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;
using game_process::GameProcess;
using game_process::Outcome;

// Modes with different ends: 0 and 5 end after spins without a bonus (often), 1 at the hall's closing.
constexpr int kModes[] = {0, 1, 5};
const std::string kNoGame = "no game";

// The store read back with plain SQLite, before the game opens it again.
struct StoreReading {
  std::string integrity;                  // the answer of PRAGMA integrity_check, or why it could not run
  std::map<std::string, long long> ints;  // rows stored as ints
};

StoreReading ReadStore(const fs::path& file) {
  StoreReading r;
  if (!fs::exists(file)) {
    r.integrity = "ok";  // a kill before the first write leaves no file
    return r;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    r.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return r;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (!r.integrity.empty()) r.integrity += "; ";
      r.integrity += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
  } else {
    r.integrity = std::string("cannot check: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv WHERE type = 0", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW)
      r.ints[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
  } else if (r.integrity == "ok") {
    r.integrity = std::string("no key table: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return r;
}

// The stored game of a mode in the form the save and resume lines give it, or kNoGame.
std::string StoredGame(const StoreReading& r, int mode) {
  auto get = [&](StoreKey key) {
    auto it = r.ints.find(StoredKeys::name(key, mode));
    return it == r.ints.end() ? static_cast<long long>(StoredKeys::info(key).defaultValue) : it->second;
  };
  if (get(StoreKey::CHUDAN_FLG_MJ) != 1) return kNoGame;
  std::ostringstream s;
  s << "mode=" << mode << " atari=" << get(StoreKey::SYS_DATA_ATARI_NUM) << " k=" << get(StoreKey::SYS_DATA_K_NUM)
    << " ttl=" << get(StoreKey::SYS_DATA_TTL_K_NUM) << " sadama=" << get(StoreKey::SYS_DATA_SADAMA_NUM)
    << " syouhi=" << get(StoreKey::SYS_DATA_SADAMA_SYOUHI_NUM) << " horyu=" << get(StoreKey::SYS_DATA_HORYU_NUM)
    << " suit=" << get(StoreKey::PIN_MAN_SOU_TYPE_BF) << " ren=" << get(StoreKey::SYS_DATA_HORYU_REN_NUM)
    << " renmax=" << get(StoreKey::SYS_DATA_HORYU_REN_NUM_MAX) << " yami=" << get(StoreKey::SYS_DATA_YAMI_CUT_NUM)
    << " deme=";
  const StoreKey deme[] = {
      StoreKey::SYS_DATA_BF_DEME_LFT0, StoreKey::SYS_DATA_BF_DEME_LFT1, StoreKey::SYS_DATA_BF_DEME_LFT2,
      StoreKey::SYS_DATA_BF_DEME_CTR0, StoreKey::SYS_DATA_BF_DEME_CTR1, StoreKey::SYS_DATA_BF_DEME_CTR2,
      StoreKey::SYS_DATA_BF_DEME_RIG0, StoreKey::SYS_DATA_BF_DEME_RIG1, StoreKey::SYS_DATA_BF_DEME_RIG2};
  for (size_t i = 0; i < std::size(deme); ++i) s << (i ? "," : "") << get(deme[i]);
  return s.str();
}

// The text after a prefix when the line starts with it.
bool After(const std::string& line, const std::string& prefix, std::string& rest) {
  if (line.compare(0, prefix.size(), prefix) != 0) return false;
  rest = line.substr(prefix.size());
  return true;
}

// What the store of a mode may hold after a run that started on `before`, as the run's log says:
// the last completed save, or one begun and not seen completed, or a game end not seen flushed.
std::set<std::string> PossibleGames(const std::string& before, const std::vector<std::string>& log, int mode,
                                    std::string& problem) {
  const std::string of = "mode=" + std::to_string(mode) + " ";
  std::string stored = before, begun, rest;
  bool endBegun = false;
  for (const std::string& l : log) {
    if (After(l, "PlayRecords: saving ", rest) && rest.compare(0, of.size(), of) == 0) {
      begun = rest;
    } else if (After(l, "PlayRecords: saved ", rest) && rest.compare(0, of.size(), of) == 0) {
      if (rest != begun) problem = "saved without its saving line: " + l;
      stored = rest;
      begun.clear();
      endBegun = false;
    } else if (l.find("PlayRecords: save not stored") != std::string::npos) {
      problem = l;
    } else if (l == "VeskoPlay::GAME_END_ENTAME_MODE() mode=" + std::to_string(mode)) {
      endBegun = true;
    }
  }
  std::set<std::string> possible{stored};
  if (!begun.empty()) possible.insert(begun);
  if (endBegun) possible.insert(kNoGame);
  return possible;
}

// Counts the lines holding a text in a growing log file, reading only what was added since the
// last call.
class LogWatch {
 public:
  LogWatch(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {}
  int count() {
    std::ifstream in(file_);
    if (!in) return seen_;
    in.seekg(offset_);
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line still being written is read again next time
      offset_ += static_cast<std::streamoff>(line.size() + 1);
      seen_ += line.find(text_) != std::string::npos;
    }
    return seen_;
  }

 private:
  std::string file_, text_;
  std::streamoff offset_ = 0;
  int seen_ = 0;
};

// The save a run's log shows begun and not completed, or empty.
std::string BegunSave(const std::vector<std::string>& log, int mode) {
  const std::string of = "mode=" + std::to_string(mode) + " ";
  std::string begun, rest;
  for (const std::string& l : log) {
    if (After(l, "PlayRecords: saving ", rest) && rest.compare(0, of.size(), of) == 0) begun = rest;
    if (After(l, "PlayRecords: saved ", rest) && rest.compare(0, of.size(), of) == 0) begun.clear();
  }
  return begun;
}

// A stored game the launch must resume, rather than start a new one over it.
bool Resumable(const std::string& game, int mode) {
  if (game == kNoGame) return false;
  int k = 0;
  std::sscanf(game.c_str() + game.find(" k="), " k=%d", &k);
  if (mode == 0) return k < 50;
  if (mode == 5) return k < 4;
  return true;
}

// The first thing a launch of the mode says about its game: "resumed <counters>", "new game", or
// empty when the run was killed before it got there.
std::string LaunchOf(const std::vector<std::string>& log, int mode, size_t& at) {
  const std::string resumed = "PlayRecords: resumed mode=" + std::to_string(mode) + " ";
  const std::string fresh = "VeskoPlay::SYS_RENEW_INIT_ALL_DATA() mode=" + std::to_string(mode) + " new game ";
  for (at = 0; at < log.size(); ++at) {
    std::string rest;
    if (After(log[at], "PlayRecords: resumed ", rest) && log[at].compare(0, resumed.size(), resumed) == 0)
      return "resumed " + rest;
    if (log[at].compare(0, fresh.size(), fresh) == 0) return "new game";
  }
  return "";
}

// Full auto with taps on the reels, and background/foreground pairs at random game times; after each
// return the handle is touched again, as the notice releases it.
std::string RandomScript(std::mt19937& rng) {
  std::ostringstream s;
  s << "t=1 tap 320 252\nevery=1 tap 320 700\n";
  std::uniform_real_distribution<double> u(0, 1);
  double t = 2;
  while (t < 20000) {
    // Mostly a few spins apart, sometimes at once after the return, sometimes after a long stretch.
    const double pick = u(rng);
    t += pick < 0.2 ? 0.05 + u(rng) : pick < 0.8 ? 2 + 13 * u(rng) : 20 + 100 * u(rng);
    const double back = t + 0.05 + 1.5 * u(rng);
    s << "t=" << t << " background\nt=" << back << " foreground\nt=" << back + 0.3 << " tap 320 252\n";
    t = back + 0.3;
  }
  return s.str();
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

class KillAndResume : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plimvora_kill_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  fs::path dir_;
};

TEST_F(KillAndResume, StoreAlwaysHoldsALastSaveAndTheResumeCarriesIt) {
  const bool soak = std::getenv("PLIMVORA_SOAK") && std::string(std::getenv("PLIMVORA_SOAK")) == "1";
  const int kills = EnvInt("PLIMVORA_KILLS", soak ? 300 : 30);
  const unsigned seed =
      static_cast<unsigned>(EnvInt("PLIMVORA_KILL_SEED", static_cast<int>(std::random_device()() >> 1)));
  std::printf("kill and resume: %d kills, PLIMVORA_KILL_SEED=%u, data in %s\n", kills, seed, dir_.c_str());
  SCOPED_TRACE("replay with PLIMVORA_KILL_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);
  const fs::path data = dir_ / "data";
  const fs::path storeFile = data / "store.sqlite";

  std::map<int, std::string> stored;  // what the store held for each mode after the last run
  for (int m : kModes) stored[m] = kNoGame;
  int resumes = 0, playedOn = 0, unconfirmed = 0, heldBegun = 0, gameEnds = 0;

  for (int run = 0; run <= kills; ++run) {
    const bool last = run == kills;  // the last run is not killed: it plays on and ends by itself
    const int mode = kModes[rng() % std::size(kModes)];
    const unsigned gameSeed = rng();
    // Early instants catch the start-up writes; later ones land among saves. One run in three is
    // killed instead at once when its log shows the start of a save, so that kills do land inside
    // the commit.
    std::uniform_real_distribution<double> killAt(0.02, 2.5);
    const double wall = killAt(rng);
    const int atSave = rng() % 3 == 0 ? 1 + static_cast<int>(rng() % 8) : 0;
    const fs::path script = dir_ / "input.script";
    std::ofstream(script) << RandomScript(rng);
    const fs::path logFile = dir_ / ("run" + std::to_string(run) + ".log");
    const fs::path errFile = dir_ / ("run" + std::to_string(run) + ".err");
    std::ostringstream what;
    what << "run " << run << ": mode " << mode << ", --seed " << gameSeed << ", killed at " << wall << " s";
    if (atSave) what << " or at save " << atSave;
    SCOPED_TRACE(what.str());

    GameProcess game(
        {"--headless", "--seed", std::to_string(gameSeed), "--mode", std::to_string(mode), "--seconds",
         last ? "200" : "1000000", "--data-dir", data.string(), "--script", script.string(), "--log", logFile.string()},
        errFile.string());
    ASSERT_TRUE(game.started());
    LogWatch saves(logFile.string(), "PlayRecords: saving ");
    const Outcome out = last     ? game.wait()
                        : atSave ? game.killWhen(wall, [&] { return saves.count() >= atSave; })
                                 : game.killAfter(wall);
    const std::vector<std::string> log = game_process::ReadLogLines(logFile.string());
    const std::string err = game_process::ReadText(errFile.string());
    ASSERT_EQ(game_process::SanitizerReport(err), "");
    if (out.exited) {
      ASSERT_EQ(out.status, 0) << err;
    } else {
      ASSERT_EQ(out.signal, SIGKILL) << err;
    }

    // The store left by the kill opens without a complaint, so it is used, not moved aside.
    for (const std::string& l : log) EXPECT_EQ(l.rfind("SqliteStore:", 0), std::string::npos) << l;

    // The launch resumes exactly what the store held, or starts anew when nothing there is resumable.
    size_t launchLine = 0;
    const std::string launch = LaunchOf(log, mode, launchLine);
    if (!launch.empty()) {
      if (Resumable(stored[mode], mode)) {
        EXPECT_EQ(launch, "resumed " + stored[mode]);
        ++resumes;
        bool spun = false;
        for (size_t i = launchLine; i < log.size() && !spun; ++i)
          spun = log[i].find("EVENT_RAZOV_MAIN_MJ() mode " + std::to_string(mode) + " spin ") != std::string::npos;
        playedOn += spun;
        if (last) {
          EXPECT_TRUE(spun) << "the resumed game plays on";
        }
      } else {
        EXPECT_EQ(launch, "new game") << "store held " << stored[mode];
      }
    } else {
      ASSERT_FALSE(last) << "the uninterrupted run reached its game";
    }

    // The store opens intact and holds, for every mode, one of the games the log allows.
    const StoreReading reading = ReadStore(storeFile);
    ASSERT_EQ(reading.integrity, "ok");
    for (int m : kModes) {
      std::string problem;
      const std::set<std::string> possible =
          m == mode ? PossibleGames(stored[m], log, m, problem) : std::set<std::string>{stored[m]};
      EXPECT_EQ(problem, "");
      const std::string now = StoredGame(reading, m);
      std::string listed;
      for (const std::string& p : possible) listed += "\n  " + p;
      ASSERT_EQ(possible.count(now), 1u) << "mode " << m << " store holds\n  " << now << "\nbut the log allows"
                                         << listed;
      if (m == mode && possible.size() > 1) ++unconfirmed;
      if (m == mode && !BegunSave(log, m).empty()) heldBegun += BegunSave(log, m) == now;
      stored[m] = now;
    }
    for (const std::string& l : log) gameEnds += l.find("GAME_END_ENTAME_MODE() mode=") != std::string::npos;
    if (!HasFailure()) {
      fs::remove(logFile);
      fs::remove(errFile);
    }
  }
  std::printf(
      "kill and resume: %d resumes (%d played on), %d kills before a save or game end was confirmed (%d of them "
      "left the save whose end was not logged), %d game ends\n",
      resumes, playedOn, unconfirmed, heldBegun, gameEnds);
  EXPECT_GT(resumes, 0) << "no run resumed a game";
  EXPECT_GT(playedOn, 0) << "no resumed game spun";
}

// Full auto left alone, killed after N spins: the restart resumes a game that lacks at most the spins
// of the last minute of game time. The run logs its game time every 5 s ("resident ... at T s"), which
// tells which spins began more than a minute before the kill.
TEST_F(KillAndResume, FullAutoKilledLosesAtMostAMinuteOfSpins) {
  const struct {
    int mode;
    int killAtSpin;
  } cases[] = {{0, 30}, {1, 90}, {4, 400}};
  const fs::path data = dir_ / "data";
  const fs::path script = dir_ / "full_auto.script";
  std::ofstream(script) << "t=1 tap 320 252\nevery=1 tap 320 700\n";
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    fs::remove_all(data);
    const fs::path logFile = dir_ / "played.log";
    fs::remove(logFile);
    const std::string spinOf = "EVENT_RAZOV_MAIN_MJ() mode " + std::to_string(c.mode) + " spin ";
    {
      GameProcess game(
          {"--headless", "--seed", "7", "--mode", std::to_string(c.mode), "--seconds", "1000000", "--rss-every", "5",
           "--data-dir", data.string(), "--script", script.string(), "--log", logFile.string()},
          (dir_ / "played.err").string());
      ASSERT_TRUE(game.started());
      LogWatch spins(logFile.string(), spinOf);
      const Outcome out = game.killWhen(600, [&] { return spins.count() >= c.killAtSpin; });
      ASSERT_EQ(out.signal, SIGKILL) << "the run ended by itself";
    }
    // The spin numbers begun before each logged game time.
    const std::vector<std::string> log = game_process::ReadLogLines(logFile.string());
    std::vector<std::pair<double, int>> marks;  // (game time, spins begun by then)
    int spun = 0;
    bool ended = false;
    for (const std::string& l : log) {
      size_t at = l.find(spinOf);
      if (at != std::string::npos) spun = std::max(spun, std::atoi(l.c_str() + at + spinOf.size()));
      double t = 0;
      long kb = 0;
      if (std::sscanf(l.c_str(), "Application: resident %ld kB at %lf s", &kb, &t) == 2) marks.emplace_back(t, spun);
      ended = ended || l.find("GAME_END_ENTAME_MODE() mode=") != std::string::npos;
    }
    ASSERT_FALSE(ended) << "the game ended before the kill";
    ASSERT_GE(spun, c.killAtSpin);
    ASSERT_FALSE(marks.empty());
    // The kill came after the last mark; a spin begun 65 s before it has ended a minute before the kill.
    const double last = marks.back().first;
    int mustKeep = 0;
    for (const auto& [t, n] : marks)
      if (t <= last - 65) mustKeep = n;
    ASSERT_GT(last, 65) << "the run was killed within its first minute";

    const fs::path again = dir_ / "resumed.log";
    fs::remove(again);
    GameProcess resumed({"--headless", "--seed", "8", "--mode", std::to_string(c.mode), "--seconds", "3", "--data-dir",
                         data.string(), "--log", again.string()},
                        (dir_ / "resumed.err").string());
    ASSERT_TRUE(resumed.started());
    const Outcome out = resumed.wait();
    ASSERT_TRUE(out.exited && out.status == 0);
    size_t line = 0;
    const std::string launch = LaunchOf(game_process::ReadLogLines(again.string()), c.mode, line);
    ASSERT_EQ(launch.rfind("resumed ", 0), 0u) << launch;
    int ttl = -1;
    std::sscanf(launch.c_str() + launch.find(" ttl="), " ttl=%d", &ttl);
    std::printf("mode %d: killed at spin %d, %.0f s of game time; resumed with %d spins (at least %d)\n", c.mode, spun,
                last, ttl, mustKeep);
    EXPECT_GE(ttl, mustKeep) << "killed at spin " << spun;
    EXPECT_LE(ttl, spun);
  }
}

// A clock mode killed right after its last spin, as the game end is being recorded: the restart
// starts a new game, or resumes the one not yet recorded and ends it; either way the day is counted
// once.
TEST_F(KillAndResume, ClockModeKilledAtItsEndCountsTheDayOnce) {
  const fs::path script = dir_ / "full_auto.script";
  std::ofstream(script) << "t=1 tap 320 252\nevery=1 tap 320 700\n";
  int fresh = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path data = dir_ / ("data" + std::to_string(seed));
    const fs::path logFile = dir_ / "day.log";
    fs::remove(logFile);
    {
      GameProcess game({"--headless", "--seed", std::to_string(seed), "--mode", "1", "--seconds", "1000000",
                        "--data-dir", data.string(), "--script", script.string(), "--log", logFile.string()},
                       (dir_ / "day.err").string());
      ASSERT_TRUE(game.started());
      LogWatch end(logFile.string(), "VeskoPlay::GAME_END_ENTAME_MODE() mode=1");
      const Outcome out = game.killWhen(600, [&] { return end.count() >= 1; });
      ASSERT_EQ(out.signal, SIGKILL) << "the run ended by itself";
    }
    const fs::path again = dir_ / "again.log";
    auto relaunch = [&](std::vector<std::string> extra) {
      std::vector<std::string> args{"--headless",  "--seed",      "9",        "--mode",        "1",
                                    "--data-dir",  data.string(), "--script", script.string(), "--log",
                                    again.string()};
      args.insert(args.end(), extra.begin(), extra.end());
      fs::remove(again);
      GameProcess run(args, (dir_ / "again.err").string());
      return run.wait();
    };
    Outcome out = relaunch({"--seconds", "2"});
    ASSERT_TRUE(out.exited && out.status == 0);
    size_t line = 0;
    const std::string launch = LaunchOf(game_process::ReadLogLines(again.string()), 1, line);
    ASSERT_FALSE(launch.empty());
    if (launch == "new game") {
      ++fresh;
    } else {
      // Killed before the end was committed: the resumed day is over and ends at its next spin.
      EXPECT_EQ(ReadStore(data / "store.sqlite").ints["SYS_P_DATA_TOTAL_PLAY_NUM_1"], 0);
      out = relaunch({"--seconds", "1000000", "--end-at-log", "SAVE_GAME_END_MEMORY_DATA() mode=1"});
      ASSERT_TRUE(out.exited && out.status == 0);
    }
    EXPECT_EQ(ReadStore(data / "store.sqlite").ints["SYS_P_DATA_TOTAL_PLAY_NUM_1"], 1) << launch;
  }
  std::printf("clock mode killed at its end: %d of 3 restarts started a new game\n", fresh);
}

}  // namespace
