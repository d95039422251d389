/*
 * Checks the command line, the input scripts and the order of the application's hooks. The Harness
 * tests start the built binary through the shell and judge it by exit status, stderr and the files
 * it leaves. The InputScript tests call the parser directly and compare what falls due in a time
 * window with an independent list of event times. The Application test runs a recording subclass
 * inside the test process, with an in-memory store that counts flushes, so that the order of hooks
 * and saving can be read afterwards.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/director.h"
#include "platform/input_script.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int status;
  std::string err;
};

// The process id keeps test processes running side by side out of each other's folders, and
// anything left under the same name is removed first. The caller removes the folder at the end of
// its test.
fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("pv_harness_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Runs the built binary with arguments (already shell-quoted), collecting the exit status and stderr.
RunResult RunBinary(const std::string& args, const fs::path& dir) {
  // Each run in the same folder overwrites this file, so the text read back belongs to the latest
  // run alone.
  fs::path err = dir / "stderr.txt";
  std::string cmd = std::string(PLIMVORA_BIN) + " --data-dir " + (dir / "data").string() + " " + args + " 2>" +
                    err.string() + " >/dev/null";
  int raw = std::system(cmd.c_str());
  std::ifstream in(err);
  std::stringstream ss;
  ss << in.rdbuf();
  // When the shell did not exit normally there is no exit code to read; -1 then matches neither 0
  // nor 2, the statuses the tests expect.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
}

// Error lines of the binary (its own messages start with "plimvora:"; the device log's
// start-up line is not one).
int ErrorLines(const std::string& s) {
  int n = 0;
  std::istringstream in(s);
  // rfind with position 0 can match only at the start of the line, so a message that merely
  // contains the prefix further on is not counted.
  for (std::string line; std::getline(in, line);) n += line.rfind("plimvora:", 0) == 0;
  return n;
}

// True when the run got past the command line.
bool Started(const std::string& s) { return s.find("Application:") != std::string::npos; }

}  // namespace

TEST(Harness, BadFlagsAndScriptsAreOneErrorLineAndExitStatus2) {
  fs::path dir = TempDir("bad");
  std::ofstream(dir / "bad.txt") << "t=1 touch 10 20\n\nt=2 jump 3 4\n";
  std::ofstream(dir / "bad2.txt") << "t=abc back\n";
  // Periods below one frame would fire millions of times a frame.
  std::ofstream(dir / "fast.txt") << "every=0.00000001 tap 1 1\n";
  // 1e-20 is so small that adding it to a double such as 1.0 changes nothing, so stepping a clock
  // by it would never advance.
  std::ofstream(dir / "tiny.txt") << "every=0.00000000000000000001 tap 1 1\n";
  // 0.02 s is only just too short: a frame at 45 per second lasts about 0.0222 s.
  std::ofstream(dir / "subframe.txt") << "every=0.02 back\n";
  // A bad line that would clear the terminal if printed as it is.
  std::ofstream(dir / "control.txt") << "t=1 jump\x1b[2J\x01 3\n";
  // One byte over the limit, and all of it a comment, so nothing but the size can make this script
  // fail.
  std::ofstream(dir / "huge.txt") << std::string(pv::InputScript::kMaxBytes + 1, '#');
  fs::create_directories(dir / "folder.script");
  // Opening a fifo for plain reading blocks until a writer comes, and none does here. The binary
  // has to look at the file type first, or this case would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.script").c_str(), 0600), 0);
  std::ofstream(dir / "plain-file") << "not a folder\n";
  struct Case {
    std::string args;
    std::string mention;
  };
  // Each case pairs the arguments with a piece of text the error must contain, so that a run
  // failing for some other reason does not pass.
  const std::vector<Case> cases = {
      {"--bogus", "--bogus"},
      {"--headless --seconds", "--seconds"},
      {"--headless --seconds x2", "--seconds"},
      {"--headless --frames -3", "--frames"},
      {"--headless --size 640", "--size"},
      {"--headless --size 300x800", "width below 320"},
      {"--headless --size 800x600", "4 / 3"},
      {"--headless --screenshot-at 5", "--screenshot-at"},
      {"--headless --seed abc", "--seed"},
      {"--headless --fullscreen=1", "--fullscreen"},
      {"--headless stray", "stray"},
      {"--headless --script " + (dir / "bad.txt").string(), "line 3"},
      {"--headless --script " + (dir / "bad2.txt").string(), "line 1"},
      {"--headless --script " + (dir / "missing.txt").string(), "missing.txt"},
      {"--headless --script " + (dir / "fast.txt").string(), "below one frame"},
      {"--headless --script " + (dir / "tiny.txt").string(), "below one frame"},
      {"--headless --script " + (dir / "subframe.txt").string(), "below one frame"},
      {"--headless --script " + (dir / "control.txt").string(), "jump\\x1b[2J\\x01 3"},
      {"--headless --script " + (dir / "huge.txt").string(), "larger than"},
      {"--headless --script " + (dir / "folder.script").string(), "not a regular file"},
      {"--headless --script " + (dir / "fifo.script").string(), "not a regular file"},
      {"--headless --script /dev/zero", "not a regular file"},
      {"--headless --script /dev/urandom", "not a regular file"},
      {"--headless --assets /nonexistent", "--assets"},
      {"--headless --data-dir " + (dir / "plain-file").string(), "--data-dir"},
      {"--headless --log " + (dir / "no-such-folder" / "x.log").string(), "x.log"},
      // A flag value with a newline in it, given through the shell.
      {"--headless --seconds \"$(printf '1\\nx')\"", "1\\x0ax"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = RunBinary(c.args, dir);
    EXPECT_EQ(r.status, 2);
    // Exactly one line in total and one line with the prefix together mean that stderr holds the
    // error and nothing else. A raw newline echoed from an argument would break the count.
    EXPECT_EQ(ErrorLines(r.err), 1) << r.err;
    // The error alone: no log line of the start-up before it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(Started(r.err)) << r.err;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  fs::remove_all(dir);
}

TEST(Harness, HeadlessRunWritesScreenshotsAndEndsWithStatus0) {
  fs::path dir = TempDir("good");
  std::ofstream(dir / "script.txt") << "# taps and the back key\nt=0.5 touch 320 200\nt=0.6 release\nt=0.7 back\n"
                                       "every=0.25 tap 320 700\nt=0.8 background\nt=0.9 foreground\n";
  std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
  // Both screenshot times fall inside the 1.5 seconds, and the flag is given twice, so a second
  // use must add a screenshot and not replace the first.
  RunResult r = RunBinary("--headless --seconds 1.5 --seed 7 --size 360x640 --screenshot-at 0.5:" + a +
                              " --screenshot-at 1:" + b + " --script " + (dir / "script.txt").string(),
                          dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(a));
  EXPECT_TRUE(fs::exists(b));
  EXPECT_TRUE(fs::is_directory(dir / "data"));
  EXPECT_EQ(RunBinary("--help", dir).status, 0);
  fs::remove_all(dir);
}

TEST(InputScript, ParsesTimedAndRepeatingLines) {
  pv::InputScript s;
  ASSERT_TRUE(s.parse("t=5.0 touch 320 200\n  # comment\nt=5.1 release\nevery=30 tap 320 700\nt=7 back\n", "x"));
  ASSERT_EQ(s.lines().size(), 4u);
  // A window leaves out its start and includes its end: the touch at 5.0 is missing here but is
  // found in the window from 4.9 to 5.0. Windows laid end to end therefore deliver an event once.
  auto due = s.due(5.0, 5.1);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].command, pv::InputScript::Command::RELEASE);
  EXPECT_EQ(s.due(4.9, 5.0)[0].pos, pv::Vec2(320, 200));
  // A repeating line first fires after one full period, not at 0, so the tap every 30 s is not yet
  // due at 29.9.
  EXPECT_EQ(s.due(0, 29.9).size(), 3u);  // touch, release, back
  auto repeats = s.due(29.9, 90.0);      // 30, 60, 90
  EXPECT_EQ(repeats.size(), 3u);
  EXPECT_FALSE(s.parse("t=1 touch 3\n", "x"));
  EXPECT_NE(s.error().find("line 1"), std::string::npos);
  EXPECT_FALSE(s.parse("every=0 back\n", "x"));
  EXPECT_FALSE(s.parse("t=1 release now\n", "x"));
}

// A '#' after a command starts a comment, as in the README's own example.
TEST(InputScript, CommentsFollowCommands) {
  pv::InputScript s;
  ASSERT_TRUE(s.parse("t=5.0 touch 320 200     # finger down\nt=6 back# no space\nevery=30 tap 1 2 #\n", "x"))
      << s.error();
  ASSERT_EQ(s.lines().size(), 3u);
  EXPECT_EQ(s.lines()[0].pos, pv::Vec2(320, 200));
  EXPECT_EQ(s.lines()[1].command, pv::InputScript::Command::BACK);
  // With the comment cut off only the time is left, and a time without a command is an error.
  EXPECT_FALSE(s.parse("t=1 # touch 3 4\n", "x"));
}

// What falls due frame by frame, against every line's times written out in full.
TEST(InputScript, DueFrameByFrameMatchesEveryLinesTimes) {
  // Passed to parse as the shortest period allowed. The 0.0223 in the third script is just above
  // 1/45, about 0.02222, and is accepted.
  const double frame = 1.0 / 45;
  const std::vector<std::string> scripts = {
      "t=1 tap 320 252\nevery=1 tap 320 700\n",
      "every=0.5 back\nevery=0.25 tap 1 1\nt=0.5 release\nevery=0.5 move 2 2\n",  // same instants: line order
      "every=0.0223 back\nevery=7 background\nt=3.3 foreground\nt=0 touch 1 1\n",
      "every=0.05 tap 1 1\nevery=0.03 move 1 1\n",
  };
  for (const std::string& text : scripts) {
    SCOPED_TRACE(text);
    pv::InputScript s;
    ASSERT_TRUE(s.parse(text, "x", frame)) << s.error();
    struct Event {
      double time;
      int line;
      pv::InputScript::Command command;
    };
    std::vector<Event> all;
    for (const auto& l : s.lines()) {
      if (l.every <= 0) {
        all.push_back({l.time, l.lineNumber, l.command});
      } else {
        // Multiplying k by the period avoids the rounding error that repeated adding would build
        // up. The list runs to 40 s, which covers the 30 s of frames and the later jump to 39 s.
        for (int k = 1; k * l.every < 40; ++k) all.push_back({k * l.every, l.lineNumber, l.command});
      }
    }
    // Works out the answer by brute force: the events after `from` up to and including `to`, by
    // time and then by line. The 1e-9 shifts both ends alike, so that a clock summed from many
    // frames and landing a hair beside 1.0 still puts the event in one window only. An event at
    // t=0 is outside the window that starts at 0.
    auto expected = [&](double from, double to) {
      std::vector<Event> in;
      for (const Event& e : all)
        if (e.time > from + 1e-9 && e.time <= to + 1e-9) in.push_back(e);
      std::stable_sort(in.begin(), in.end(), [](const Event& a, const Event& b) {
        // Halves and quarters are exact in binary, so 2 * 0.25 equals 1 * 0.5 and such ties really
        // do reach the comparison by line.
        return a.time != b.time ? a.time < b.time : a.line < b.line;
      });
      std::vector<pv::InputScript::Command> out;
      for (const Event& e : in) out.push_back(e.command);
      return out;
    };
    auto commands = [](const std::vector<pv::InputScript::Due>& due) {
      std::vector<pv::InputScript::Command> out;
      for (const auto& d : due) out.push_back(d.command);
      return out;
    };
    double clock = 0;
    // Adds up the clock as a frame loop would, rounding included, through 1350 frames. The
    // assertion ends the test at the first frame that differs.
    for (int f = 0; f < 30 * 45; ++f, clock += frame)
      ASSERT_EQ(commands(s.due(clock, clock + frame)), expected(clock, clock + frame)) << "frame " << f;
    // Going back to an earlier time, or jumping ahead, answers the same.
    EXPECT_EQ(commands(s.due(2.0, 2.5)), expected(2.0, 2.5));
    EXPECT_EQ(commands(s.due(2.5, 3.5)), expected(2.5, 3.5));
    EXPECT_EQ(commands(s.due(35.0, 39.0)), expected(35.0, 39.0));
  }
}

namespace {

// Records the hooks the application calls, in order.
class RecordingApp : public pv::Application {
 public:
  std::string hooks;
  bool applicationDidFinishLaunching() override {
    hooks += "L";
    auto* d = pv::Director::getInstance();
    d->setAnimationInterval(1.0 / 45);
    d->runWithScene(pv::Scene::create());
    return true;
  }
  int openDataServices(const std::string& dir) override {
    hooks += "D";
    dataDir = dir;
    return 0;
  }
  void initGLContextAttrs() override { hooks += "G"; }
  void applicationDidEnterBackground() override {
    hooks += "B";
    // Taken inside the hook, so 0 here with a final count of 1 proves that the flush came after
    // the hook.
    flushesAtBackground = store->flushCount();
    pv::Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    hooks += "F";
    pv::Director::getInstance()->startAnimation();
  }
  std::shared_ptr<pv::MemoryStore> store = std::make_shared<pv::MemoryStore>();
  std::string dataDir;
  int flushesAtBackground = -1;
};

// Runs the application in this process on the given arguments. `args` is taken by value because
// argv points into its strings, which must be writable and outlive the run. The store is installed
// before the run and taken out after it, so that the next test does not find it.
int RunApp(RecordingApp& app, std::vector<std::string> args) {
  pv::KeyValueStore::setInstance(app.store);
  std::vector<char*> argv;
  static std::string name = "plimvora";
  argv.push_back(name.data());
  for (auto& a : args) argv.push_back(a.data());
  int rc = app.run(static_cast<int>(argv.size()), argv.data());
  pv::KeyValueStore::setInstance(nullptr);
  return rc;
}

}  // namespace

// The end of a headless run saves like leaving the screen: background hook first, then one flush.
TEST(Application, EndOfRunCallsTheBackgroundHookThenFlushes) {
  fs::path dir = TempDir("app");
  {
    RecordingApp app;
    EXPECT_EQ(RunApp(app, {"--headless", "--frames", "5", "--data-dir", (dir / "d").string()}), 0);
    EXPECT_EQ(app.hooks, "GDLB");
    EXPECT_EQ(app.flushesAtBackground, 0);
    EXPECT_EQ(app.store->flushCount(), 1);
    // The folder is given without a final slash and reaches the hook with one.
    EXPECT_EQ(app.dataDir, (dir / "d").string() + "/");
  }
  {
    std::ofstream(dir / "s.txt") << "t=0.1 background\nt=0.2 background\nt=0.3 foreground\n";
    RecordingApp app;
    EXPECT_EQ(RunApp(app, {"--headless", "--seconds", "0.5", "--data-dir", (dir / "d").string(), "--script",
                           (dir / "s.txt").string()}),
              0);
    // The background line at 0.2 finds the application already there and adds no B. The foreground
    // line at 0.3 gives F, and the end of the run gives the last B.
    EXPECT_EQ(app.hooks, "GDLBFB");
  }
  {
    // An application that ends itself in the background is not told twice.
    std::ofstream(dir / "t.txt") << "t=0.1 background\n";
    RecordingApp app;
    EXPECT_EQ(RunApp(app, {"--headless", "--seconds", "0.3", "--data-dir", (dir / "d").string(), "--script",
                           (dir / "t.txt").string()}),
              0);
    EXPECT_EQ(app.hooks, "GDLB");
    EXPECT_EQ(app.store->flushCount(), 1);
  }
  {
    RecordingApp app;
    // No `mode` flag has been added to this application, so the argument is refused before any
    // hook runs.
    EXPECT_EQ(RunApp(app, {"--headless", "--mode", "3"}), 2);
    EXPECT_EQ(app.hooks, "");
    RecordingApp game;
    game.addFlag("mode", true, "play mode 0-5",
                 [](const std::string& v) { return v.size() == 1 && v[0] >= '0' && v[0] <= '5'; });
    // The check passed to addFlag refuses 9 with the same status as an unknown flag. The same
    // object then runs with 4, so a refused command line must leave it usable.
    EXPECT_EQ(RunApp(game, {"--headless", "--frames", "1", "--mode", "9", "--data-dir", (dir / "d").string()}), 2);
    EXPECT_EQ(RunApp(game, {"--headless", "--frames", "1", "--mode", "4", "--data-dir", (dir / "d").string()}), 0);
    EXPECT_EQ(game.flagValue("mode"), "4");
  }
  fs::remove_all(dir);
}
