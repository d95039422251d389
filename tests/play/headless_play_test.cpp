// The game binary played headless in full auto: the handle is touched once and the machine plays on
// until the mode's end rule ends the game, or until the game is sent to the background. The player
// taps the reels now and then, as the freeze waits for touches.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sqlite_store.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

// The handle's centre on the default 640 x 1136 window, then a tap on the reels every second, which
// is no button and leaves full auto on.
constexpr const char* kFullAutoScript = "t=1 tap 320 252\nevery=1 tap 320 700\n";

class HeadlessRun {
 public:
  explicit HeadlessRun(const std::string& name)
      : dir_(fs::temp_directory_path() / ("plimvora_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~HeadlessRun() { fs::remove_all(dir_); }

  // Runs the binary; returns its exit status and keeps its log.
  // Each run appends to the one log; the lines are the whole log so far.
  int Run(int mode, double seconds, const std::string& script, int seed = 1,
          const std::vector<std::string>& extra = {}) {
    const fs::path scriptFile = dir_ / "input.script";
    std::ofstream(scriptFile) << script;
    const fs::path logFile = dir_ / "run.log";
    std::ostringstream cmd;
    cmd << game_process::GameBinary() << " --headless --seed " << seed << " --mode " << mode << " --seconds " << seconds
        << " --data-dir " << (dir_ / "data").string() << " --script " << scriptFile.string() << " --log "
        << logFile.string();
    for (const std::string& a : extra) cmd << " '" << a << "'";
    cmd << " >/dev/null 2>&1";
    const int raw = std::system(cmd.str().c_str());
    lines_.clear();
    std::ifstream in(logFile);
    std::string line;
    while (std::getline(in, line)) {
      stamped_.push_back(line);
      lines_.push_back(game_process::WithoutLogTime(line));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& l : lines_) n += l.find(text) != std::string::npos;
    return n;
  }
  // The first line holding the text, or empty.
  std::string First(const std::string& text) const {
    for (const std::string& l : lines_)
      if (l.find(text) != std::string::npos) return l;
    return "";
  }
  // The game time the log file stamps on the first line holding the text, or -1.
  double TimeOf(const std::string& text) const {
    for (const std::string& l : stamped_) {
      double t = 0;
      if (l.find(text) != std::string::npos) return std::sscanf(l.c_str(), "[%lf] ", &t) == 1 ? t : -1;
    }
    return -1;
  }
  // A game of the mode left unfinished with this many balls consumed, as the store holds it.
  void StoreUnfinishedGame(int mode, int consumed) const {
    fs::create_directories(dir_ / "data");
    auto store = Store();
    ASSERT_TRUE(store);
    const std::string m = std::to_string(mode);
    store->setIntegerForKey("CHUDAN_FLG_MJ_" + m, 1);
    store->setIntegerForKey("SYS_DATA_SADAMA_SYOUHI_NUM_" + m, consumed);
    store->setIntegerForKey("SYS_DATA_SADAMA_NUM_" + m, -consumed);
    ASSERT_TRUE(store->flush());
  }
  // Writes integer keys into the store before the run.
  void StoreValues(const std::vector<std::pair<std::string, int>>& values) const {
    fs::create_directories(dir_ / "data");
    auto store = Store();
    ASSERT_TRUE(store);
    for (const auto& [key, value] : values) store->setIntegerForKey(key, value);
    ASSERT_TRUE(store->flush());
  }
  std::unique_ptr<pv::SqliteStore> Store() const {
    return pv::SqliteStore::open((dir_ / "data" / pv::SqliteStore::kFileName).string());
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  fs::path dir_;
  std::vector<std::string> lines_;
  std::vector<std::string> stamped_;
};

struct ModeCase {
  int mode;
  const char* rule;
  int resumedConsumed;  // balls consumed by a resumed game; 0 starts a new one
  double seconds;       // run length, past the end with seed 1
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class HeadlessModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(HeadlessModeTest, FullAutoPlaysUntilTheModesEndRule) {
  const ModeCase c = GetParam();
  HeadlessRun run("mode" + std::to_string(c.mode));
  if (c.resumedConsumed > 0) run.StoreUnfinishedGame(c.mode, c.resumedConsumed);
  ASSERT_EQ(run.Run(c.mode, c.seconds, kFullAutoScript), 0);
  const std::string m = std::to_string(c.mode);
  if (c.resumedConsumed > 0) {
    EXPECT_EQ(run.Count("new game BORDER_LINE_BASE="), 0);
    EXPECT_NE(run.First("RESTORE_SYSTEM_DATA_MJ() mode=" + m).find("syouhi=" + std::to_string(c.resumedConsumed)),
              std::string::npos);
  }
  // The freeze turns full auto off and on again; the taps never do.
  EXPECT_EQ(run.Count("FULL_AUTO_HANDLE_START() full auto on"), run.Count("FULL_AUTO_HANDLE_STOP()") + 1);
  EXPECT_EQ(run.Count("FULL_AUTO_HANDLE_STOP()"), run.Count("DEL_FREEZE_PI_HANDLE_IN()"));
  EXPECT_EQ(run.Count("DSP_EXIT_WINDOW"), 0);
  const std::string spin = "EVENT_RAZOV_MAIN_MJ() mode " + std::to_string(c.mode) + " spin ";
  EXPECT_GE(run.Count(spin), 4);
  ASSERT_EQ(run.Count("game ends"), 1) << "no game end in " << c.seconds << " s";
  EXPECT_NE(run.First("game ends").find(c.rule), std::string::npos) << run.First("game ends");
  // Every hit is counted once and its bonus ends its spin; after the end nothing more is launched or spun.
  const int hits = run.Count("REEL_CTR_END() mode");
  EXPECT_EQ(run.Count("BONUS_ROUND_SPOT_ANIMATION_START_RON() hits="), hits);
  EXPECT_EQ(run.Count("BONUS_MAIN_END()"), hits);
  bool ended = false;
  for (const std::string& l : run.lines()) {
    ended = ended || l.find("game ends") != std::string::npos;
    if (!ended) continue;
    EXPECT_EQ(l.find(spin), std::string::npos) << l;
    EXPECT_EQ(l.find("balls charged"), std::string::npos) << l;
  }
  auto store = run.Store();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("CHUDAN_FLG_MJ_" + m, -7), 0) << "an ended game is not resumed";
  EXPECT_EQ(store->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_" + m, -7), 1);
  if (c.mode == 0) {
    EXPECT_NE(run.First("REEL_CTR_END() mode 0 spin 1: HIT").find("(forced)"), std::string::npos);
    // The log's times give the timeline: the win call follows the centre stop after its 1.5 s timer,
    // which at 45 frames a second fires on the 67th frame.
    const double stop = run.TimeOf("REEL_CTR_END() mode 0 spin 1: HIT"), call = run.TimeOf("START_RON() hits=1");
    EXPECT_GT(stop, 1.0);
    EXPECT_NEAR(call - stop, 67.0 / 45, 0.0015);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HeadlessModeTest,
    // Modes 1 to 4 resume a game 5 minutes of hall clock before closing (0.7 s a ball).
    ::testing::Values(ModeCase{0, "50 spins without a bonus", 0, 3000}, ModeCase{1, "closing time 12:00", 15000, 400},
                      ModeCase{2, "closing time 15:00", 30429, 400}, ModeCase{3, "closing time 18:00", 45858, 400},
                      ModeCase{4, "closing time 22:00", 66429, 400}, ModeCase{5, "4 spins without a bonus", 0, 1200}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return "Mode" + std::to_string(i.param.mode); });

TEST(HeadlessPlay, BackgroundNoticeSavesWhatTheLaunchesChargedAndThePayoutsPaid) {
  HeadlessRun run("background");
  ASSERT_EQ(run.Run(1, 301, std::string(kFullAutoScript) + "t=300 background\n"), 0);
  ASSERT_EQ(run.Count("VPLAY_BG_JOB()"), 1);
  // Each payout credits the difference at its start, its balls and an extra; the launches after the
  // last credit are charged on that.
  long charged = 0, chargedSinceCredit = 0, chargedInPayout = 0;
  int launches = 0, payouts = 0, startCounter = 0, startBalls = 0, credited = 0;
  bool payoutRunning = false;
  for (const std::string& l : run.lines()) {
    int n = 0, a = 0, b = 0;
    if (std::sscanf(l.c_str(), "VeskoPlay::POCHI_BTN_PushDown_MJ() %d balls charged", &n) == 1) {
      charged += n;
      chargedSinceCredit += n;
      if (payoutRunning) chargedInPayout += n;
      ++launches;
    } else if (std::sscanf(l.c_str(), "VeskoPlay::ChipMunk_TamaControll() mode=1 balls=%d interval=%*f counter=%d", &a,
                           &b) == 2) {
      startBalls = a;
      startCounter = b;
      chargedInPayout = 0;
      payoutRunning = true;
    } else if (std::sscanf(l.c_str(), "VeskoPlay::SYS_BONUS_PAYOUT_END() mode=1 extra=%d difference=%d", &a, &b) == 2) {
      ASSERT_TRUE(payoutRunning) << l;
      EXPECT_EQ(b, startCounter + 5 * startBalls + a - chargedInPayout) << l;
      EXPECT_GE(a, 0);
      EXPECT_LT(a, 100);
      credited = b;
      chargedSinceCredit = 0;
      payoutRunning = false;
      ++payouts;
    } else if (l.find("VPLAY_BG_JOB()") != std::string::npos) {
      break;
    }
  }
  ASSERT_GT(launches, 100);
  ASSERT_GE(payouts, 1) << "the run pays a bonus before the notice";
  ASSERT_FALSE(payoutRunning) << "the notice comes between bonuses";
  int border = 0, odds = 0, hold = 0;
  ASSERT_EQ(std::sscanf(run.First("new game BORDER_LINE_BASE=").c_str(),
                        "VeskoPlay::SYS_RENEW_INIT_ALL_DATA() mode=1 new game BORDER_LINE_BASE=%d ODDS=1/%d HORYU=1/%d",
                        &border, &odds, &hold),
            3);
  auto store = run.Store();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("SYS_BORDER_LINE_BASE_1", -7), border);
  EXPECT_EQ(store->getIntegerForKey("SYS_MACHINE_SPEC_ATARI_KAKURITSU_1", -7), odds);
  EXPECT_EQ(store->getIntegerForKey("SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU_1", -7), hold);
  EXPECT_EQ(store->getIntegerForKey("CHUDAN_FLG_MJ_1", -7), 1);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_SADAMA_SYOUHI_NUM_1", -7), charged);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_SADAMA_NUM_1", -7), credited - chargedSinceCredit);
  int ttl = -1, atari = -1;
  const std::string saved = run.First("SAVE_SYSTEM_DATA_MJ(1) mode=1");
  ASSERT_NE(std::sscanf(saved.c_str() + saved.find("ttl="), "ttl=%d atari=%d", &ttl, &atari), 0) << saved;
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_TTL_K_NUM_1", -7), ttl);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_ATARI_NUM_1", -7), atari);
  // Every spin started was counted, but for the one running (or the hit spin saved as counted).
  const int started = run.Count("EVENT_RAZOV_MAIN_MJ() mode 1 spin ");
  EXPECT_GE(ttl, started - 1);
  EXPECT_LE(ttl, started);
}

// The handle held by the player (full auto switched off in the settings).
std::vector<std::pair<std::string, int>> HeldModeGame(int mode, int difference, int consumed, int holdLamps) {
  const std::string m = std::to_string(mode);
  return {{"CHUDAN_FLG_MJ_" + m, 1},
          {"SYS_DATA_HORYU_NUM_" + m, holdLamps},
          {"SYS_DATA_SADAMA_NUM_" + m, difference},
          {"SYS_DATA_SADAMA_SYOUHI_NUM_" + m, consumed},
          {"SWITCH_ON_FULL_AUTO_FLG", 0}};
}

TEST(HeadlessPlay, BallsChargedDuringAPayoutStayInTheDifference) {
  // A resumed game hits at once; the handle is taken only once its payout runs, so the lamp feeder
  // charges four launches while the balls fall.
  HeadlessRun run("payout_charges");
  auto values = HeldModeGame(1, -1000, 1000, 1);
  values.push_back({"SYS_MACHINE_SPEC_ATARI_KAKURITSU_1", 1});
  values.push_back({"SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU_1", 100000});
  run.StoreValues(values);
  ASSERT_EQ(run.Run(1, 32, "t=13.2 touch 320 252\nt=29 release\n", 5), 0);
  long chargedInPayout = 0;
  bool payoutRunning = false;
  for (const std::string& l : run.lines()) {
    int n = 0;
    if (l.find("ChipMunk_TamaControll()") != std::string::npos) payoutRunning = true;
    if (l.find("SYS_BONUS_PAYOUT_END()") != std::string::npos) break;
    if (payoutRunning && std::sscanf(l.c_str(), "VeskoPlay::POCHI_BTN_PushDown_MJ() %d balls charged", &n) == 1)
      chargedInPayout += n;
  }
  EXPECT_EQ(chargedInPayout, 77);
  EXPECT_EQ(run.Count("VeskoPlay::SYS_BONUS_PAYOUT_END() mode=1 extra=31 difference=1254"), 1)
      << run.First("SYS_BONUS_PAYOUT_END()");
  auto store = run.Store();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_SADAMA_NUM_1", -7) +
                store->getIntegerForKey("SYS_DATA_SADAMA_SYOUHI_NUM_1", -7),
            2300 + 31);
}

class HeldModeLedger : public ::testing::TestWithParam<int> {};

TEST_P(HeldModeLedger, AfterEveryPayoutTheDifferenceIsPaidMinusConsumed) {
  const int mode = GetParam();
  const std::string m = std::to_string(mode);
  HeadlessRun run("held_ledger" + m);
  // Every spin hits, and nothing is paid yet: the difference is minus what was consumed.
  auto values = HeldModeGame(mode, -500, 500, 1);
  values.push_back({"SYS_MACHINE_SPEC_ATARI_KAKURITSU_" + m, 1});
  values.push_back({"SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU_" + m, 1});
  run.StoreValues(values);
  // Each visit spins its stored spins with the handle let go, so the payout starts with a lamp
  // short; the player takes the handle only a minute in, while the payout waits, and taps the
  // reels for the freeze. The visit ends with its payout.
  std::string script;
  for (int k = 60; k < 180; ++k) {
    const std::string t = std::to_string(k);
    script += "t=" + t + " touch 320 252\nt=" + t + ".9 release\nt=" + t + ".95 tap 320 700\n";
  }
  for (int visit = 1; visit <= 3; ++visit)
    ASSERT_EQ(run.Run(mode, 180, script, visit, {"--end-at-log", "SYS_BONUS_PAYOUT_END"}), 0);
  long paid = 0, consumed = 500, chargedInPayouts = 0;
  int balls = 0, payouts = 0;
  bool payoutRunning = false;
  for (const std::string& l : run.lines()) {
    int a = 0, b = 0;
    char close[2] = {};
    if (std::sscanf(l.c_str(), "VeskoPlay::POCHI_BTN_PushDown_MJ() %*d balls charged: difference %*d, consumed %d",
                    &a) == 1) {
      if (payoutRunning) chargedInPayouts += a - consumed;
      consumed = a;
    } else if (std::sscanf(l.c_str(), "VeskoPlay::ChipMunk_TamaControll() mode=%*d balls=%d", &a) == 1) {
      balls = a;
      payoutRunning = true;
    } else if (std::sscanf(l.c_str(), "VeskoPlay::DEL_FREEZE_PI_HANDLE_IN(%1[)]", close) == 1) {
      paid += 5 * balls;  // the freeze pays its bonus once more
    } else if (std::sscanf(l.c_str(), "VeskoPlay::SYS_BONUS_PAYOUT_END() mode=%*d extra=%d difference=%d", &a, &b) ==
               2) {
      paid += 5 * balls + a;
      EXPECT_EQ(b, paid - consumed) << l;
      payoutRunning = false;
      ++payouts;
    }
  }
  EXPECT_EQ(payouts, 3);
  EXPECT_GT(chargedInPayouts, 0) << "the feeder charges while the balls fall";
  auto store = run.Store();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_SADAMA_SYOUHI_NUM_" + m, -7), consumed);
  EXPECT_EQ(store->getIntegerForKey("SYS_DATA_SADAMA_NUM_" + m, -7), paid - consumed);
}

INSTANTIATE_TEST_SUITE_P(Modes, HeldModeLedger, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& i) { return "Mode" + std::to_string(i.param); });

}  // namespace
