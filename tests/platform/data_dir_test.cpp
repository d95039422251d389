/*
 * Checks which process may hold a data folder, what happens when it cannot be opened, and how a
 * link in place of the lock file is treated. OpenInAnotherProcess forks, opens the folder in the
 * child and brings back the exit code and log lines through a pipe, so tests can compare a refusal
 * in another process with what this one holds. The tests that need no rival call open directly.
 * Each test works in its own ScratchDir, while the log's quiet flag and sink are global.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/data_dir.h"
#include "platform/log.h"
#include "platform/scratch_dir.h"

namespace {

struct Attempt {
  // Stays -1 when the pipe cannot be made or the child dies from a signal; an exit code lies in 0
  // to 255, so the two cannot be confused.
  int status = -1;
  std::vector<std::string> lines;
};

// Opens the data dir in a separate process, as a second instance of the game would.
Attempt OpenInAnotherProcess(const std::string& dir) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string lines;
    pv::SetLogQuiet(true);
    pv::SetLogSink([&lines](const std::string& line) { lines += line + "\n"; });
    pv::DataDir d;
    int status = d.open(dir);
    if (write(fds[1], lines.data(), lines.size()) < 0) _exit(100);
    // _exit skips the exit handlers and static destructors copied from the test process, which
    // should run once, in the parent.
    _exit(status);
  }
  // The parent must drop its own write end, or the read loop would wait forever for the end of the
  // pipe.
  close(fds[1]);
  std::string text;
  char buf[512];
  // Reading comes before waitpid, since a child blocked on a full pipe could not exit.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, n);
  close(fds[0]);
  int wstatus = 0;
  waitpid(child, &wstatus, 0);
  Attempt a;
  a.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  // Text counts as a line once its newline is found: "a\nb\n" gives "a" and "b", and no output
  // gives an empty list.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    a.lines.push_back(text.substr(start, end - start));
  }
  return a;
}

}  // namespace

TEST(DataDir, MakesTheFolderWithItsParents) {
  ScratchDir scratch;
  std::string dir = scratch.file("share/plimvora");
  pv::DataDir d;
  ASSERT_EQ(d.open(dir), 0);
  EXPECT_EQ(d.path(), dir + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + pv::DataDir::kLockFileName));
}

TEST(DataDir, SecondInstanceIsRefusedUntilTheFirstLetsGo) {
  ScratchDir scratch;
  pv::DataDir first;
  ASSERT_EQ(first.open(scratch.path()), 0);

  Attempt second = OpenInAnotherProcess(scratch.path());
  EXPECT_EQ(second.status, pv::DataDir::kExitStatus);
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_NE(second.lines[0].find("in use by another running instance"), std::string::npos) << second.lines[0];

  first.close();
  Attempt third = OpenInAnotherProcess(scratch.path());
  EXPECT_EQ(third.status, 0);
  EXPECT_TRUE(third.lines.empty());
}

TEST(DataDir, FolderThatCannotBeMadeIsOneErrorLine) {
  ScratchDir scratch;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // cases run.
  std::ofstream(scratch.file("plain-file")) << "x";
  const struct {
    const char* what;
    std::string dir;
  } cases[] = {
      {"under a regular file", scratch.file("plain-file/plimvora")},
      {"a regular file itself", scratch.file("plain-file")},
      {"no folder at all", ""},
  };
  for (const auto& c : cases) {
    Attempt a = OpenInAnotherProcess(c.dir);
    EXPECT_EQ(a.status, pv::DataDir::kExitStatus) << c.what;
    EXPECT_EQ(a.lines.size(), 1u) << c.what;
  }
}

// A lock file that is a link, dangling or not, is refused and its target never made or touched.
TEST(DataDir, LockFileThatIsALinkIsRefusedAndItsTargetLeftAlone) {
  pv::SetLogQuiet(true);
  for (bool dangling : {true, false}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    ScratchDir scratch;
    const std::string target = scratch.file("elsewhere");
    if (!dangling) std::ofstream(target) << "keep";
    std::filesystem::create_directories(scratch.file("data"));
    std::filesystem::create_symlink(target, scratch.file("data/") + pv::DataDir::kLockFileName);
    pv::DataDir d;
    EXPECT_EQ(d.open(scratch.file("data")), pv::DataDir::kExitStatus);
    EXPECT_EQ(std::filesystem::exists(target), !dangling);
    if (!dangling) {
      std::ifstream in(target);
      std::string text;
      in >> text;
      EXPECT_EQ(text, "keep");
    }
  }
  pv::SetLogQuiet(false);
}
