// The play scene's windows and top bar as the real binary runs them from a timed script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sqlite_store.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

class PlayWindowsBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plimvora_windows_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A fresh data folder holding these keys.
  void FreshStore(const std::vector<std::pair<std::string, int>>& keys) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    auto store = pv::SqliteStore::open((dir_ / pv::SqliteStore::kFileName).string());
    ASSERT_TRUE(store);
    for (const auto& [key, value] : keys) store->setIntegerForKey(key, value);
    ASSERT_TRUE(store->flush());
  }
  // Runs the binary with a script; its log lines.
  std::vector<std::string> Run(const std::string& script, const std::vector<std::string>& flags) {
    const std::string scriptFile = (dir_ / "input.script").string();
    std::ofstream(scriptFile) << script;
    const std::string logFile = (dir_ / "run.log").string();
    std::vector<std::string> args{"--headless", "--data-dir", dir_.string(), "--script", scriptFile, "--log", logFile};
    args.insert(args.end(), flags.begin(), flags.end());
    game_process::GameProcess game(args, (dir_ / "stderr.txt").string());
    game_process::Outcome out = game.killAfter(120);
    EXPECT_TRUE(out.exited && out.status == 0) << game_process::ReadText((dir_ / "stderr.txt").string());
    return game_process::ReadLogLines(logFile);
  }
  static int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }

  fs::path dir_;
};

// The last spin ends the game while the menu is up; settle is pressed as the menu slides out.
TEST_F(PlayWindowsBinary, SettleAfterTheGameHasEndedShowsNoNoticeOverTheResult) {
  FreshStore({{"setting_lang_type", 2}});
  const auto log = Run("t=1 tap 320 252\nevery=1 tap 320 700\nt=404.5 back\nt=405.52 tap 440 510\n",
                       {"--seed", "1", "--mode", "5", "--lang", "2", "--seconds", "408"});
  ASSERT_EQ(Count(log, "game ends: mode 5"), 1);
  EXPECT_GE(Count(log, "SEISAN_BTN_TOUCH_UP()"), 1) << "the press reached the button";
  EXPECT_EQ(Count(log, "Please Change OFF the handle!"), 0);
  EXPECT_EQ(Count(log, "GAME_END_ENTAME_MODE() mode=5"), 1);
}

// The collection button of the top bar, with an animal owned, at several moments after a launch:
// alone, and while the full-auto script taps the reels every second, its own line first or last.
// The script has one finger: a tap due in the same frame as another must still end where it began.
TEST_F(PlayWindowsBinary, CollectionButtonOpensTheCollectionWheneverItIsTapped) {
  const std::string reels = "t=1 tap 320 252\nevery=1 tap 320 700\n";
  for (int order = 0; order < 3; ++order) {
    for (const char* at : {"3.0", "3.5", "4.0"}) {
      const std::string tap = std::string("t=") + at + " tap 607 976\n";
      const std::string script = order == 0 ? tap : order == 1 ? reels + tap : tap + reels;
      SCOPED_TRACE(script);
      FreshStore({{"ZUKAN_FUNC_OPEN_FLG", 1}, {"SYS_GET_GACHA_CHARA_FLG_1", 1}});
      const auto log = Run(script, {"--seed", "1", "--mode", "0", "--seconds", "6"});
      EXPECT_EQ(Count(log, "VeskoPlay::onTouchBegan() TAG_ZUKAN_BTN"), 1);
      EXPECT_EQ(Count(log, "VeskoPlay::onTouchEnded() TAG_ZUKAN_BTN"), 1);
      EXPECT_EQ(Count(log, "RazovZukan::setPlaymodeRazov(555)"), 1);
    }
  }
}

}  // namespace
