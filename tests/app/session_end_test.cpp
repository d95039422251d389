// Every way a desktop session ends saves the game first: the window's close request, SIGTERM, SIGHUP
// (the terminal closed) and the loss of the display. The real binary plays mode 1 in full auto in a
// window on a virtual X server (Xvfb); once it has spun, the session is ended and the store must hold
// the game as the run's last save line gives it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/game_process.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using game_process::GameProcess;

// A virtual X server on a display number of its own choosing.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char buf[16] = {};
    ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    if (n > 0) name_ = ":" + std::to_string(std::atoi(buf));
  }
  ~VirtualDisplay() { stop(); }
  const std::string& name() const { return name_; }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Asks every top-level window named title to close, as a window manager's close button does.
bool RequestClose(const std::string& display, const std::string& title) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned int n = 0;
  int sent = 0;
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  if (XQueryTree(d, root, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; ++i) {
      char* name = nullptr;
      if (XFetchName(d, children[i], &name) && name && title == name) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = children[i];
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(del);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, children[i], False, NoEventMask, &e);
        ++sent;
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
  }
  XSync(d, False);
  XCloseDisplay(d);
  return sent > 0;
}

int StoredInt(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  int v = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1 AND type = 0", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return v;
}

bool LogHas(const fs::path& log, const std::string& text) {
  for (const std::string& l : game_process::ReadLines(log.string()))
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(SessionEnd, EveryEndOfADesktopSessionSavesTheGameFirst) {
  struct Case {
    const char* what;
    std::function<void(pid_t, VirtualDisplay&)> end;
    int status;
  };
  const Case cases[] = {
      {"window close request", [](pid_t, VirtualDisplay& x) { ASSERT_TRUE(RequestClose(x.name(), "plimvora03")); }, 0},
      {"SIGTERM", [](pid_t pid, VirtualDisplay&) { ::kill(pid, SIGTERM); }, 0},
      {"SIGHUP, the terminal closed", [](pid_t pid, VirtualDisplay&) { ::kill(pid, SIGHUP); }, 0},
      {"the X server ends", [](pid_t, VirtualDisplay& x) { x.stop(); }, 1},
  };
  const fs::path dir = fs::temp_directory_path() / ("plimvora_session_end_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    VirtualDisplay x;
    ASSERT_FALSE(x.name().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", x.name().c_str(), 1);
    const fs::path script = dir / "full_auto.script", log = dir / "run.log", data = dir / "data";
    std::ofstream(script) << "t=1 tap 320 252\nevery=1 tap 320 700\n";
    GameProcess game({"--mode", "1", "--seed", "3", "--data-dir", data.string(), "--script", script.string(), "--log",
                      log.string()},
                     (dir / "run.err").string());
    ASSERT_TRUE(game.started());
    // Played until its second spin is under way, so that the store has a game to lose.
    ASSERT_TRUE(game.waitUntil(120, [&] { return LogHas(log, "EVENT_RAZOV_MAIN_MJ() mode 1 spin 2 "); }))
        << "the run did not reach its second spin";
    c.end(game.pid(), x);
    const game_process::Outcome out = game.killAfter(60);
    const std::string err = game_process::ReadText((dir / "run.err").string());
    EXPECT_TRUE(out.exited) << "ended by signal " << out.signal << "\n" << err.substr(0, 1500);
    EXPECT_EQ(out.status, c.status);
    const std::vector<std::string> lines = game_process::ReadLines(log.string());
    std::string lastSaved;
    for (const std::string& l : lines)
      if (l.rfind("PlayRecords: saved mode=1 ", 0) == 0) lastSaved = l;
    ASSERT_FALSE(lastSaved.empty()) << "nothing was saved";
    EXPECT_EQ(StoredInt(data / "store.sqlite", "CHUDAN_FLG_MJ_1"), 1);
    const int ttl = StoredInt(data / "store.sqlite", "SYS_DATA_TTL_K_NUM_1");
    EXPECT_GE(ttl, 1);
    EXPECT_NE(lastSaved.find(" ttl=" + std::to_string(ttl) + " "), std::string::npos) << lastSaved;
    ::unsetenv("DISPLAY");
    if (!HasFailure()) fs::remove_all(dir);
  }
}

}  // namespace
