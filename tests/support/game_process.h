#pragma once
// The real game binary as a child process: started with its own arguments, waited for or killed, with
// its log and standard error kept in files. PLIMVORA_GAME_BIN names another build of the binary (the
// sanitized one) to run instead of the one built beside the tests.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace game_process {

// The binary the game-level tests run.
inline std::string GameBinary() {
  const char* other = std::getenv("PLIMVORA_GAME_BIN");
  return other && *other ? other : PLIMVORA_BIN;
}

// How a run ended.
struct Outcome {
  bool exited = false;  // ended by itself
  int status = -1;      // its exit status when it did
  int signal = 0;       // the signal that ended it otherwise
};

// One run of the binary; stdout is dropped, stderr goes to errFile.
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& args, const std::string& errFile) {
    std::vector<std::string> all{GameBinary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      int out = ::open("/dev/null", O_WRONLY);
      int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) ::dup2(out, 1);
      if (err >= 0) ::dup2(err, 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~GameProcess() {
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Lets the run go on for up to wallSeconds, then kills it with SIGKILL if it still runs.
  Outcome killAfter(double wallSeconds) {
    return killWhen(wallSeconds, [] { return false; });
  }

  // Kills the run with SIGKILL as soon as the check answers true (it is asked about every
  // millisecond), or after wallSeconds.
  template <typename Check>
  Outcome killWhen(double wallSeconds, Check check) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (poll()) return outcome_;
      if (check()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (poll()) return outcome_;
    ::kill(pid_, SIGKILL);
    return wait();
  }

  // Waits up to wallSeconds for the check to answer true while the run goes on; false when the run
  // ended or the time ran out first.
  template <typename Check>
  bool waitUntil(double wallSeconds, Check check) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (poll()) return false;
      if (check()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Waits for the run to end by itself.
  Outcome wait() {
    if (done_) return outcome_;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0) {}
    record(raw);
    return outcome_;
  }

 private:
  bool poll() {
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) != pid_) return false;
    record(raw);
    return true;
  }
  void record(int raw) {
    done_ = true;
    outcome_.exited = WIFEXITED(raw);
    outcome_.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome_.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  }

  pid_t pid_ = -1;
  bool done_ = false;
  Outcome outcome_;
};

inline std::vector<std::string> ReadLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A line of a --log file without the game time it starts with ("[  19.556] ").
inline std::string WithoutLogTime(const std::string& line) {
  if (line.size() < 3 || line[0] != '[') return line;
  size_t close = line.find("] ");
  return close == std::string::npos ? line : line.substr(close + 2);
}

// The lines of a --log file, without their times.
inline std::vector<std::string> ReadLogLines(const std::string& file) {
  std::vector<std::string> lines = ReadLines(file);
  for (std::string& l : lines) l = WithoutLogTime(l);
  return lines;
}

inline std::string ReadText(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first report of AddressSanitizer or UndefinedBehaviorSanitizer in a run's stderr, or empty.
inline std::string SanitizerReport(const std::string& err) {
  for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "SUMMARY: "}) {
    size_t at = err.find(mark);
    if (at != std::string::npos) {
      size_t begin = err.rfind('\n', at);
      begin = begin == std::string::npos ? 0 : begin + 1;
      return err.substr(begin, 600);
    }
  }
  return "";
}

}  // namespace game_process
