// The game in a real window on a virtual X server (Xvfb), beside a floor program that only clears and
// presents a window of the same size at 45 fps. For each scene: the game's CPU per second of game time
// against the floor's, the frames drawn a second, the load average, and the game's peak resident
// memory. Skips with one line where no Xvfb starts.
//
// Scenes: normal play (mode 1, full auto, its first 30 s), a mode-0 payout (the forced first hit, 30 s
// from its start), the title at rest, and the freeze's still screens (mode 0 without a touch on the reels).
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kW = 640, kH = 1136;

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// User + system CPU seconds of a live process.
double CpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  size_t close = s.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream in(s.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && in >> field; ++i)
    if (i == 14 || i == 15) ticks += std::atof(field.c_str());
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

double LoadAverage() {
  std::ifstream f("/proc/loadavg");
  double l = 0;
  f >> l;
  return l;
}

// The floor: clear and present at 45 fps until killed.
int Floor() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("floor", 0, 0, kW, kH, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) return 1;
  double next = Now();
  while (true) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;  // SDL turns SIGTERM into this
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    next += 1.0 / 45;
    double wait = next - Now();
    if (wait > 0)
      SDL_Delay(static_cast<Uint32>(wait * 1000));
    else
      next = Now();
  }
}

pid_t Spawn(const std::vector<std::string>& args, int stderrFd) {
  pid_t pid = fork();
  if (pid == 0) {
    if (stderrFd >= 0) dup2(stderrFd, 2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (stderrFd < 0) dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status;
  waitpid(pid, &status, 0);
}

// Starts Xvfb on a free display; 0 when none starts.
pid_t StartXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1200x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  close(fds[1]);
  pollfd p{fds[0], POLLIN, 0};
  std::string got;
  if (pid > 0 && poll(&p, 1, 10000) > 0) {
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    if (n > 0) got.assign(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  while (!got.empty() && (got.back() == '\n' || got.back() == ' ')) got.pop_back();
  if (got.empty()) {
    if (pid > 0) Stop(pid);
    return 0;
  }
  display = ":" + got;
  return pid;
}

struct Sample {
  double game = 0, wall = 0, cpu = 0, floorCpu = 0, drawnWall = 0;
  long drawn = 0, leftOut = 0;  // frames shown, and those of them left out as the same as the one on show
};

struct Phase {
  const char* name;
  double from, to;  // game seconds
  double cpuGoal;   // times the floor
  bool fpsRequired;
};

// Runs the game beside the floor; samples at every second of game time, from the game's own log.
std::vector<Sample> RunGame(const std::vector<std::string>& flags, double seconds, long& peakKb, long& floorKb,
                            std::string& error) {
  std::vector<Sample> samples;
  static char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  self[n > 0 ? n : 0] = 0;
  // Started before the game's pipe exists, so that it holds no end of it.
  pid_t floor = Spawn({self, "--floor"}, -1);
  int fds[2];
  if (pipe(fds) != 0) return samples;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  char dir[] = "/tmp/plimvora-window-XXXXXX";
  if (!mkdtemp(dir)) return samples;
  // PLIMVORA_GAME_BIN measures another build of the game (an older one, for a before-and-after).
  const char* bin = std::getenv("PLIMVORA_GAME_BIN");
  std::vector<std::string> args = {
      bin && *bin ? bin : PLIMVORA_BIN, "--seed",     "1", "--size",   "640x1136", "--rss-every", "1", "--seconds",
      std::to_string(seconds),          "--data-dir", dir, "--verbose"};  // a window puts its log on standard error
                                                                          // only when asked
  args.insert(args.end(), flags.begin(), flags.end());
  pid_t game = Spawn(args, fds[1]);
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  char line[4096];
  Sample pending;
  bool have = false;
  while (in && std::fgets(line, sizeof line, in)) {
    double t;
    long kb, frames;
    double wall;
    if (std::strstr(line, "cannot open a window") || std::strstr(line, "cannot start the display")) error = line;
    if (const char* p = std::strstr(line, "Application: resident ")) {
      if (std::sscanf(p, "Application: resident %ld kB at %lf s", &kb, &t) == 2) {
        pending = Sample();
        pending.game = t;
        pending.wall = Now();
        pending.cpu = CpuSeconds(game);
        pending.floorCpu = CpuSeconds(floor);
        long peak = PeakKb(game);
        if (peak > peakKb) peakKb = peak;
        floorKb = std::max(floorKb, PeakKb(floor));
        samples.push_back(pending);
        have = t > 0;
      }
    } else if (const char* q = std::strstr(line, "Application: window drew ")) {
      long same = 0;
      int got = std::sscanf(q, "Application: window drew %ld frames by %lf s of wall time, %ld left out", &frames,
                            &wall, &same);
      if (have && got >= 2) {
        samples.back().drawn = frames;
        samples.back().drawnWall = wall;
        samples.back().leftOut = got == 3 ? same : 0;
        have = false;
      }
    }
  }
  if (in) fclose(in);
  int status;
  waitpid(game, &status, 0);
  Stop(floor);
  std::string rm = std::string("rm -rf ") + dir;
  if (std::system(rm.c_str()) != 0) {}
  return samples;
}

void Report(const Phase& ph, const std::vector<Sample>& s, long peakKb) {
  const Sample* a = nullptr;
  const Sample* b = nullptr;
  for (const Sample& x : s) {
    if (!a && x.game >= ph.from) a = &x;
    if (x.game <= ph.to) b = &x;
  }
  if (!a || !b || b->game <= a->game) {
    std::printf("figure: window %s: no samples (target seen)\n", ph.name);
    return;
  }
  double game = b->game - a->game, wall = b->wall - a->wall;
  double cpu = (b->cpu - a->cpu) / game, floorCpu = (b->floorCpu - a->floorCpu) / wall;
  // A game that logs no frames drawn draws one a game frame.
  double fps = b->drawnWall > a->drawnWall ? static_cast<double>(b->drawn - a->drawn) / (b->drawnWall - a->drawnWall)
                                           : 45 * game / wall;
  double ratio = floorCpu > 0 ? cpu / floorCpu : 0;
  if (floorCpu <= 0)
    std::printf("  the floor program used no CPU in this scene: it did not run, the ratio below is void\n");
  // Frames identical to the one on show are shown by leaving that one up.
  double drawnFps =
      b->drawnWall > a->drawnWall
          ? static_cast<double>((b->drawn - b->leftOut) - (a->drawn - a->leftOut)) / (b->drawnWall - a->drawnWall)
          : fps;
  std::printf(
      "figure: window CPU, %s: %.0f%% of a core a game second, %.1fx the floor's %.1f%% (target <= %.0fx); "
      "%.1f fps (target 45%s), %.1f of them drawn anew; game time %.1f s in %.1f s of wall time; load average %.1f; "
      "peak resident %.0f MB\n",
      ph.name, 100 * cpu, ratio, 100 * floorCpu, ph.cpuGoal, fps, ph.fpsRequired ? ", required" : "", drawnFps, game,
      wall, LoadAverage(), static_cast<double>(peakKb) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return Floor();
  std::string display;
  pid_t xvfb = StartXvfb(display);
  if (!xvfb) {
    std::printf("window benchmark skipped: no Xvfb could start\n");
    return 0;
  }
  setenv("DISPLAY", display.c_str(), 1);
  // Full auto, and a tap on the reels each second for the touches the freeze waits for.
  char script[] = "/tmp/plimvora-window-script-XXXXXX";
  int sfd = mkstemp(script);
  const char* text = "t=1 tap 320 252\nevery=1 tap 320 700\n";
  if (sfd < 0 || write(sfd, text, std::strlen(text)) < 0) return 1;
  close(sfd);
  char handleOnly[] = "/tmp/plimvora-window-script-XXXXXX";
  sfd = mkstemp(handleOnly);
  const char* handle = "t=1 tap 320 252\n";
  if (sfd < 0 || write(sfd, handle, std::strlen(handle)) < 0) return 1;
  close(sfd);

  struct Run {
    std::vector<std::string> flags;
    double seconds;
    std::vector<Phase> phases;
  } runs[] = {
      {{"--mode", "1", "--script", script}, 31, {{"normal play", 1, 31, 6, false}}},
      {{"--mode", "0", "--script", script}, 56, {{"bonus payout", 25, 55, 10, true}}},
      {{}, 21, {{"the title at rest", 1, 21, 4, true}}},
      {{"--mode", "0", "--script", handleOnly}, 71, {{"the freeze's still screens", 50, 70, 2, false}}},
  };
  long overallPeak = 0, floorPeak = 0;
  for (const Run& r : runs) {
    long peak = 0;
    std::string error;
    std::vector<Sample> s = RunGame(r.flags, r.seconds, peak, floorPeak, error);
    if (!error.empty() && s.empty()) {
      std::printf("window benchmark skipped: %s", error.c_str());
      break;
    }
    for (const Phase& ph : r.phases) Report(ph, s, peak);
    if (peak > overallPeak) overallPeak = peak;
  }
  // The floor's own peak is what the GL stack alone holds (the software rasteriser's code and threads).
  std::printf("figure: window peak resident memory: %.0f MB, the floor's %.0f MB (target <= 150 MB)\n",
              static_cast<double>(overallPeak) / 1024, static_cast<double>(floorPeak) / 1024);
  unlink(script);
  unlink(handleOnly);
  Stop(xvfb);
  return 0;
}
