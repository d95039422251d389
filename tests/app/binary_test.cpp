// The game binary's own flags and a headless launch straight into a mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/sqlite_store.h"

namespace {

struct RunResult {
  int status;
  std::string err;
};

RunResult RunGame(const std::string& args) {
  std::string errFile = std::filesystem::temp_directory_path() / ("plimvora_err_" + std::to_string(::getpid()));
  std::string cmd = std::string(PLIMVORA_BIN) + " " + args + " >/dev/null 2>" + errFile;
  int raw = std::system(cmd.c_str());
  RunResult r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ""};
  if (FILE* f = std::fopen(errFile.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) r.err += buf;
    std::fclose(f);
  }
  std::filesystem::remove(errFile);
  return r;
}

TEST(GameBinary, MalformedModeOrLanguageIsOneLineAndStatus2) {
  const char* bad[] = {"--mode 6", "--mode -1", "--mode x", "--mode", "--lang 0", "--lang 5", "--lang en"};
  for (const char* flags : bad) {
    RunResult r = RunGame(std::string("--headless --seconds 1 ") + flags);
    EXPECT_EQ(r.status, 2) << flags;
    // One error line naming the flag, and nothing runs.
    size_t errorLine = r.err.find("plimvora: ");
    ASSERT_NE(errorLine, std::string::npos) << flags << ": " << r.err;
    EXPECT_EQ(r.err.find('\n', errorLine), r.err.size() - 1) << flags << ": " << r.err;
    EXPECT_EQ(r.err.find("Vesko_Top"), std::string::npos) << flags;
  }
}

TEST(GameBinary, HeadlessModeLaunchStoresTheTitleAndPlayKeys) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("plimvora_mode_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  RunResult r = RunGame("--headless --mode 3 --lang 3 --seconds 2 --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.err;
  auto store = pv::SqliteStore::open((dir / pv::SqliteStore::kFileName).string());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("setting_lang_type", -7), 3);
  EXPECT_EQ(store->getIntegerForKey("TMP_VER_UP_VOL_FLG", -7), 1);
  EXPECT_EQ(store->getIntegerForKey("NOW_ON_BONUS_FLG", -7), 0);
  // The play scene of mode 3 drew its machine and was saved for resume when the run ended.
  EXPECT_NE(store->getIntegerForKey("SYS_MACHINE_SPEC_ATARI_KAKURITSU_3", -7), -7);
  EXPECT_EQ(store->getIntegerForKey("CHUDAN_FLG_MJ_3", -7), 1);
  EXPECT_EQ(store->getIntegerForKey("CHUDAN_FLG_MJ_0", -7), -7);
  store.reset();
  std::filesystem::remove_all(dir);
}

// A store another program holds locked: after a bounded wait the run ends with one clear line and
// status 2, and the file is the same store.sqlite, which the next run resumes from.
TEST(GameBinary, StoreLockedByAnotherProgramEndsTheRunWithStatus2) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("plimvora_locked_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(RunGame("--headless --mode 1 --seconds 2 --data-dir " + dir.string()).status, 0);
  const std::string file = (dir / pv::SqliteStore::kFileName).string();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; UPDATE kv SET value = value WHERE key = 'CHUDAN_FLG_MJ_1';",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  RunResult r = RunGame("--headless --mode 1 --seconds 2 --data-dir " + dir.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("store in use by another program"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Vesko_Top"), std::string::npos) << "the game ran";
  sqlite3_close(other);
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << e.path();
  auto store = pv::SqliteStore::open(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("CHUDAN_FLG_MJ_1", -7), 1);
  store.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A window run on SDL's dummy display and sound drivers, with its own state folder.
struct WindowRun {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::string text;
  if (FILE* f = std::fopen(file.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

WindowRun RunWindow(const std::filesystem::path& dir, const std::string& audioDriver, const std::string& args) {
  const std::filesystem::path out = dir / "out.txt", err = dir / "err.txt";
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audioDriver +
                    " XDG_STATE_HOME=" + (dir / "state").string() + " " + PLIMVORA_BIN +
                    " --mode 0 --frames 12 --data-dir " + (dir / "data").string() + " " + args + " >" + out.string() +
                    " 2>" + err.string();
  int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// In a window the terminal shows only what the player must know; the whole log, with its times, goes to
// the state folder, keeping the last two runs, or to --log.
TEST(GameBinary, AWindowRunKeepsTheTerminalQuietAndItsLogInTheStateFolder) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("plimvora_window_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path stateLog = dir / "state" / "plimvora" / "plimvora.log";
  struct Case {
    std::string what, audio, args;
    int errLines;        // lines on standard error
    std::string errHas;  // and what they say
    bool toStateFolder;  // the full log went to the state folder
  };
  const std::vector<Case> cases = {
      {"with sound", "dummy", "--seed 1", 0, "", true},
      {"without a sound device", "no-such-driver", "--seed 2", 1, "plimvora: no sound device", true},
      {"verbose", "dummy", "--seed 3 --verbose", -1, "Application: window", false},
      {"log to a file", "dummy", "--seed 4 --log " + (dir / "own.log").string(), 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir / "state");
    const WindowRun r = RunWindow(dir, c.audio, c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The physics library's greeting is no longer printed on standard output.
    EXPECT_EQ(r.out, "");
    if (c.errLines >= 0) {
      EXPECT_EQ(Lines(r.err), c.errLines) << r.err;
    } else {
      EXPECT_GT(Lines(r.err), 20) << r.err;
    }
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    EXPECT_EQ(std::filesystem::exists(stateLog), c.toStateFolder);
    const std::string log = ReadAll(c.toStateFolder ? stateLog : dir / "own.log");
    if (c.toStateFolder || c.args.find("--log") != std::string::npos) {
      EXPECT_EQ(log.rfind("[   0.000] ", 0), 0u) << log.substr(0, 200);
      EXPECT_NE(log.find("] Application: window"), std::string::npos);
      EXPECT_NE(log.find("] VeskoPlay::"), std::string::npos) << "the play scene's lines are in the file";
    }
  }
  // Three runs leave the last two.
  std::filesystem::remove_all(dir / "state");
  for (const char* seed : {"11", "12", "13"})
    ASSERT_EQ(RunWindow(dir, "dummy", std::string("--seed ") + seed).status, 0);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(stateLog.parent_path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
  EXPECT_NE(ReadAll(stateLog).find("seed 13,"), std::string::npos);
  EXPECT_NE(ReadAll(stateLog.string() + ".1").find("seed 12,"), std::string::npos);
  std::filesystem::remove_all(dir);
}
