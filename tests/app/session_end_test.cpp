// Every way a desktop session ends saves the game first: the window's close request, SIGTERM, SIGHUP
// (the terminal closed) and the loss of the display. The real binary plays mode 1 in full auto in a
// window on a virtual X server (Xvfb); once it has spun, the session is ended and the store must hold
// the game as the run's last save line gives it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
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

// Whether an X server answers on display n's abstract socket. Those names are shared beyond this
// machine's /tmp (other sandboxes see them), so the lock files alone cannot tell a number is free.
bool DisplayTaken(int n) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return true;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
  std::memcpy(addr.sun_path + 1, name.data(), name.size());
  const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const bool taken = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
  ::close(fd);
  return taken;
}

// A virtual X server of this test alone, on a free display number far from the usual ones.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int tries = 0; tries < 50 && name_.empty(); ++tries) {
      const int n = 300 + static_cast<int>((::getpid() * 7 + tries * 131) % 20000);
      if (DisplayTaken(n)) continue;
      start(n);
    }
  }
  ~VirtualDisplay() { stop(); }
  const std::string& name() const { return name_; }
  bool alive() const { return pid_ > 0 && ::kill(pid_, 0) == 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    // A helper still running would hold the clients' connections open.
    ::kill(-pid_, SIGKILL);
    pid_ = -1;
  }

 private:
  void start(int n) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);  // its helpers (xkbcomp) go with it when it is stopped
      ::close(fds[0]);
      int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      const std::string display = ":" + std::to_string(n), fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "800x1200x24", "-nolisten",
               "tcp", "-nolock", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char buf[16] = {};
    ssize_t got = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    if (got > 0 && std::atoi(buf) == n) {
      name_ = ":" + std::to_string(n);
    } else {
      stop();  // it could not take the number
    }
  }

  pid_t pid_ = -1;
  std::string name_;
};

// Finds the top-level windows named title and, with close, asks them to close as a window manager's
// close button does; seen lists the names found.
bool FindWindow(const std::string& display, const std::string& title, bool close, std::string& seen) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) {
    seen = "no connection";
    return false;
  }
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned int n = 0;
  int sent = 0;
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  if (XQueryTree(d, root, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; ++i) {
      char* name = nullptr;
      const bool named = XFetchName(d, children[i], &name) && name;
      seen += std::string(" [") + (named ? name : "?") + "]";
      if (named && title == name && !close) {
        ++sent;
      } else if (named && title == name) {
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
  for (const std::string& l : game_process::ReadLogLines(log.string()))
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
      {"window close request",
       [](pid_t, VirtualDisplay& x) {
         std::string seen;
         ASSERT_TRUE(FindWindow(x.name(), "plimvora", true, seen));
       },
       0},
      {"SIGTERM", [](pid_t pid, VirtualDisplay&) { ::kill(pid, SIGTERM); }, 0},
      {"SIGHUP, the terminal closed", [](pid_t pid, VirtualDisplay&) { ::kill(pid, SIGHUP); }, 0},
      {"the X server ends", [](pid_t, VirtualDisplay& x) { x.stop(); }, 1},
  };
  const fs::path dir = fs::temp_directory_path() / ("plimvora_session_end_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Display numbers are shared with whatever else runs on this machine: a run whose window is not
    // on this test's server is started again on another one.
    for (int attempt = 0; attempt < 3; ++attempt) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      VirtualDisplay x;
      ASSERT_FALSE(x.name().empty()) << "Xvfb did not start";
      ::setenv("DISPLAY", x.name().c_str(), 1);
      const fs::path script = dir / "full_auto.script", log = dir / "run.log", data = dir / "data";
      std::ofstream(script) << "t=1 tap 160 126\nevery=1 tap 160 350\n";  // the handle and the reels at 320 x 568
      // A small window drawn by SDL's own software renderer keeps the cost down beside other tests.
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
      GameProcess game({"--mode", "1", "--seed", "3", "--size", "320x568", "--data-dir", data.string(), "--script",
                        script.string(), "--log", log.string()},
                       (dir / "run.err").string());
      ASSERT_TRUE(game.started());
      // Played until its first spin is under way, so that the store has a game to lose.
      ASSERT_TRUE(game.waitUntil(300, [&] { return LogHas(log, "EVENT_RAZOV_MAIN_MJ() mode 1 spin 1 "); }))
          << "the run did not reach its first spin";
      // The game's window is on this test's display, not on another one of the same number.
      bool shown = false;
      std::string seen;
      for (int tries = 0; tries < 40 && !shown; ++tries) {
        seen.clear();
        shown = FindWindow(x.name(), "plimvora", false, seen);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
      if (!shown) {
        std::printf("%s: no window named plimvora on %s (%s, server %s); starting again on another display\n", c.what,
                    x.name().c_str(), seen.c_str(), x.alive() ? "running" : "gone");
        ASSERT_LT(attempt, 2) << "no window named plimvora on " << x.name() << ", only" << seen;
        continue;
      }
      c.end(game.pid(), x);
      const game_process::Outcome out = game.killAfter(120);
      const std::string err = game_process::ReadText((dir / "run.err").string());
      EXPECT_TRUE(out.exited) << "ended by signal " << out.signal << "\n" << err.substr(0, 1500);
      EXPECT_EQ(out.status, c.status);
      const std::vector<std::string> lines = game_process::ReadLogLines(log.string());
      std::string lastSaved;
      for (const std::string& l : lines)
        if (l.rfind("PlayRecords: saved mode=1 ", 0) == 0) lastSaved = l;
      ASSERT_FALSE(lastSaved.empty()) << "nothing was saved";
      EXPECT_EQ(StoredInt(data / "store.sqlite", "CHUDAN_FLG_MJ_1"), 1);
      const int ttl = StoredInt(data / "store.sqlite", "SYS_DATA_TTL_K_NUM_1");
      EXPECT_GE(ttl, 0);
      EXPECT_NE(lastSaved.find(" ttl=" + std::to_string(ttl) + " "), std::string::npos) << lastSaved;
      ::unsetenv("DISPLAY");
      ::unsetenv("SDL_RENDER_DRIVER");
      if (!HasFailure()) fs::remove_all(dir);
      break;
    }
  }
}

}  // namespace
