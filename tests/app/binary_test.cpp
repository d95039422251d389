// The game binary's own flags and a headless launch straight into a mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <string>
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
    // Besides the start-up entry's device-log line, one error line naming the flag, and nothing runs.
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
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("plimvora_locked_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(RunGame("--headless --mode 1 --seconds 2 --data-dir " + dir.string()).status, 0);
  const std::string file = (dir / pv::SqliteStore::kFileName).string();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; UPDATE kv SET value = value WHERE key = 'CHUDAN_FLG_MJ_1';",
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
