/*
 * Checks what the process log writes to its file, to standard error and to a sink, down to the
 * exact bytes. The fixture points the log at a file in a scratch directory, and tests swap a real
 * descriptor for an in-memory file to see what reaches the terminal. Log settings belong to the
 * whole process, so the fixture resets them after each test, and output must be flushed before
 * either place is read.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android_log.h"
#include "platform/captured_output.h"
#include "platform/log.h"
#include "platform/scratch_dir.h"

namespace {

// What the process writes on a descriptor while this lives.
class CapturedFd {
 public:
  explicit CapturedFd(int fd) : fd_(fd) {
    std::fflush(nullptr);
    buffer_ = memfd_create("test-capture", MFD_CLOEXEC);
    // The copy has to be taken before dup2, which closes what fd referred to.
    saved_ = dup(fd);
    dup2(buffer_, fd);
  }
  ~CapturedFd() { restore(); }
  std::string text() {
    restore();
    std::string out;
    char chunk[4096];
    ssize_t n;
    off_t at = 0;
    // Reads at explicit offsets, since writing has left the descriptor's own offset at the end and
    // a plain read would return nothing.
    while ((n = pread(buffer_, chunk, sizeof chunk, at)) > 0) {
      out.append(chunk, static_cast<size_t>(n));
      at += n;
    }
    return out;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    // Flushed while fd_ still points at the buffer, so pending stdio text is captured rather than
    // printed.
    std::fflush(nullptr);
    dup2(saved_, fd_);
    close(saved_);
    saved_ = -1;
  }
  int fd_, buffer_ = -1, saved_ = -1;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The log as a run sets it up: a file, everything on standard error, nothing held.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::StartLog(true);
    pv::FlushLog();
    ASSERT_TRUE(pv::SetLogFile(dir_.file("run.log")));
    pv::SetLogTerminalLevel(pv::LogLevel::kInfo);
  }
  void TearDown() override {
    pv::SetLogFile("");
    pv::SetLogTerminalLevel(pv::LogLevel::kInfo);
    // A later test may expect the stamp 0.000 without setting a time; the 1234.5 left by another
    // would break it.
    pv::LogFrame(0);
  }
  ScratchDir dir_;
};

}  // namespace

TEST_F(LogTest, FileLinesStartWithTheGameTimeOfTheirFrameAndStandardErrorKeepsThemBare) {
  CapturedFd err(STDERR_FILENO);
  pv::LogFrame(19.556);
  pv::Log("reel stops %d", 3);
  pv::Log("win call\n");
  pv::LogFrame(1234.5);
  pv::AndroidLog(pv::kAndroidLogDebug, "main", "later");
  // Written out only when asked (or a second later, or at exit), not line by line.
  EXPECT_EQ(ReadFile(dir_.file("run.log")), "");
  pv::FlushLog();
  // The stamp is padded to eight characters with three decimals, so 19.556 gets two spaces and
  // 1234.5 becomes 1234.500. A message that ends in a newline gets no second one.
  EXPECT_EQ(ReadFile(dir_.file("run.log")), "[  19.556] reel stops 3\n[  19.556] win call\n[1234.500] D/main: later\n");
  EXPECT_EQ(err.text(), "reel stops 3\nwin call\nD/main: later\n");
}

TEST_F(LogTest, AQuietTerminalShowsOnlyWarningsAndErrorsWhileTheFileGetsEverything) {
  pv::SetLogTerminalLevel(pv::LogLevel::kWarning);
  CapturedFd err(STDERR_FILENO);
  struct Case {
    std::function<void()> log;
    std::string line;
    bool shown;
  };
  // Plain Log lines are hidden at this level, except the one starting with plimvora, which is
  // expected on the terminal too.
  const std::vector<Case> cases = {
      {[] { pv::Log("Application: headless"); }, "Application: headless", false},
      {[] { pv::LogWarning("Audio: odd"); }, "Audio: odd", true},
      {[] { pv::LogError("Store: broken"); }, "Store: broken", true},
      {[] { pv::Log("plimvora: data dir in use"); }, "plimvora: data dir in use", true},
      {[] { pv::AndroidLog(pv::kAndroidLogDebug, "T", "debug"); }, "D/T: debug", false},
      {[] { pv::AndroidLog(pv::kAndroidLogWarn, "T", "warn"); }, "W/T: warn", true},
      {[] { pv::AndroidLog(pv::kAndroidLogError, "T", "error"); }, "E/T: error", true},
  };
  std::string shown, filed;
  for (const Case& c : cases) {
    c.log();
    if (c.shown) shown += c.line + "\n";
    filed += "[   0.000] " + c.line + "\n";
  }
  pv::FlushLog();
  EXPECT_EQ(err.text(), shown);
  EXPECT_EQ(ReadFile(dir_.file("run.log")), filed);
}

// A browser started for a link must not inherit the log file.
TEST_F(LogTest, TheFileIsClosedOnExec) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // With an error code, an entry that can't be read gives an empty path and is skipped instead
    // of throwing.
    std::error_code ec;
    if (std::filesystem::read_symlink(entry.path(), ec).string() != dir_.file("run.log")) continue;
    int fd = std::stoi(entry.path().filename().string());
    ++found;
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(LogTest, LibraryChatterOnStandardOutputOrErrorGoesToTheLogInstead) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    SCOPED_TRACE(fd);
    std::vector<std::string> sunk;
    pv::SetLogSink([&](const std::string& l) { sunk.push_back(l); });
    CapturedFd out(STDOUT_FILENO), err(STDERR_FILENO);
    pv::RunWithOutputLogged(fd, "Lib", [fd] {
      // As a C library writes: through stdio, unflushed, and straight to the descriptor.
      std::fprintf(fd == STDOUT_FILENO ? stdout : stderr, "Initializing (Debug Enabled)\nsecond line\n");
      const char raw[] = "raw write\n";
      // The terminating null is left out, so 10 bytes are written. A failed ASSERT leaves only the
      // lambda, so the sink is still cleared below.
      ASSERT_EQ(write(fd, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
    });
    // The sink refers to sunk, which dies at the end of this pass.
    pv::SetLogSink({});
    pv::FlushLog();
    // Only the log's own lines reach the terminal (stdio's buffer may put its lines after the raw one).
    EXPECT_EQ(out.text(), "");
    std::vector<std::string> shown;
    std::istringstream lines(err.text());
    for (std::string l; std::getline(lines, l);) shown.push_back(l);
    std::sort(shown.begin(), shown.end());
    std::sort(sunk.begin(), sunk.end());
    const std::vector<std::string> expected = {"Lib: Initializing (Debug Enabled)", "Lib: raw write",
                                               "Lib: second line"};
    EXPECT_EQ(sunk, expected);
    EXPECT_EQ(shown, expected);
  }
}
