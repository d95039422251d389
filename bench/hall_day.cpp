// Speed and memory of whole games on the real binary, headless and without drawing, in full auto from
// a fresh store: modes 1 to 4 until their hall clock ends the game, mode 0 for one simulated hour, and
// a long mode-0 run relaunched on the same data after each game's end, with its resident memory at the
// start and the end. Each figure is printed as a "figure: " line; nothing here fails on time.
//
//   bench_hall_day [--long-hours H] [--only hall|hour|long]
// H simulated hours for the long run (default 4; 0 skips it). PLIMVORA_GAME_BIN=PATH plays another
// build of the game instead of this tree's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
  bool ok = false;
  double wall = 0;       // seconds
  double cpu = 0;        // the child's user and system seconds: a loaded machine stretches the wall time
  double simulated = 0;  // seconds of game time, from the binary's closing line
  long peakKb = 0;       // the child's peak resident memory
  bool gameEnded = false;
  int savesAsPlayGoesOn = 0;                      // the periodic saves of the settled game
  std::vector<std::pair<double, long>> resident;  // (game time, kB) from the periodic lines
};

// Runs the binary with its output in a log file and reads what the log says.
Run RunGame(const fs::path& dataDir, const fs::path& script, const fs::path& log, std::vector<std::string> args) {
  // PLIMVORA_GAME_BIN runs another build of the game (an older one, for figures side by side).
  const char* bin = std::getenv("PLIMVORA_GAME_BIN");
  std::vector<std::string> argv = {bin && *bin ? bin : PLIMVORA_BIN,
                                   "--headless",
                                   "--seed",
                                   "1",
                                   "--data-dir",
                                   dataDir.string(),
                                   "--script",
                                   script.string(),
                                   "--log",
                                   log.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  fs::remove(log);
  Run r;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    FILE* devnull = std::fopen("/dev/null", "w");
    if (devnull) {
      dup2(fileno(devnull), 1);
      dup2(fileno(devnull), 2);
    }
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.peakKb = usage.ru_maxrss;
  r.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream in(log);
  for (std::string stamped; std::getline(in, stamped);) {
    // Each line starts with its game time, "[  19.556] ".
    size_t close = stamped[0] == '[' ? stamped.find("] ") : std::string::npos;
    const std::string line = close == std::string::npos ? stamped : stamped.substr(close + 2);
    double t = 0;
    long kb = 0;
    unsigned long long frames = 0;
    if (std::sscanf(line.c_str(), "Application: ran %lf s of game time in %llu frames", &t, &frames) == 2)
      r.simulated = t;
    else if (std::sscanf(line.c_str(), "Application: resident %ld kB at %lf s", &kb, &t) == 2)
      r.resident.emplace_back(t, kb);
    else if (line.find("game ends:") != std::string::npos)
      r.gameEnded = true;
    else if (line.find("SAVE_SYSTEM_DATA_MJ(3)") != std::string::npos)
      ++r.savesAsPlayGoesOn;
  }
  return r;
}

// The machine's load over the last minute, printed beside the wall-time figures.
double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : 0;
}

void Figure(const std::string& what, const std::string& value) {
  std::printf("figure: %s: %s\n", what.c_str(), value.c_str());
}

std::string Fmt(const char* fmt, double a, double b = 0, double c = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

void Report(const std::string& name, const Run& r) {
  if (!r.ok || r.wall <= 0) {
    Figure(name, "run failed");
    return;
  }
  Figure(name, Fmt("%.0fx real time, %.2f s wall, %.0f s simulated (target >= 3000x)", r.simulated / r.wall, r.wall,
                   r.simulated) +
                   Fmt("; %.0fx per CPU second (%.2f s CPU, load %.0f)", r.cpu > 0 ? r.simulated / r.cpu : 0, r.cpu,
                       LoadAverage()));
  if (r.savesAsPlayGoesOn > 0) Figure(name + " saves as play goes on", Fmt("%.0f", r.savesAsPlayGoesOn));
  Figure(name + " peak memory", Fmt("%.1f MB (target <= 150 MB)", r.peakKb / 1024.0));
}

}  // namespace

int main(int argc, char** argv) {
  double longHours = 4;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--long-hours") longHours = std::atof(argv[i + 1]);
    if (flag == "--only") only = argv[i + 1];
  }
  fs::path root = fs::temp_directory_path() / ("pv_bench_hall_day_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  // The handle's centre starts full auto; a tap on the reels every second answers any touch wait.
  fs::path script = root / "full_auto.script";
  std::ofstream(script) << "t=1 tap 320 252\nevery=1 tap 320 700\n";

  if (only.empty() || only == "hall") {
    for (int mode = 1; mode <= 4; ++mode) {
      fs::path data = root / ("mode" + std::to_string(mode));
      Run r = RunGame(data, script, root / "hall.log",
                      {"--mode", std::to_string(mode), "--seconds", "40000", "--end-at-log", "game ends:"});
      std::string name = "hall day mode " + std::to_string(mode);
      Report(name, r);
      if (r.ok && !r.gameEnded) Figure(name + " note", "the hall clock did not end the game within 40000 s");
    }
  }
  if (only.empty() || only == "hour") {
    Run r = RunGame(root / "hour", script, root / "hour.log", {"--mode", "0", "--seconds", "3600"});
    Report("mode 0 one hour", r);
  }
  if ((only.empty() || only == "long") && longHours > 0) {
    // Relaunched on the same data after each game's end, until the simulated hours are spent.
    fs::path data = root / "long";
    double left = longHours * 3600, wall = 0;
    long first = 0, last = 0, peak = 0;
    int launches = 0;
    bool ok = true;
    while (left > 1 && launches < 1000) {
      Run r =
          RunGame(data, script, root / "long.log",
                  {"--mode", "0", "--seconds", Fmt("%.0f", left), "--end-at-log", "game ends:", "--rss-every", "300"});
      ++launches;
      if (!r.ok || r.simulated <= 0) {
        ok = false;
        break;
      }
      left -= r.simulated;
      wall += r.wall;
      peak = std::max(peak, r.peakKb);
      // The first reading after the game is under way stands for the start.
      for (const auto& [t, kb] : r.resident)
        if (first == 0 && t >= 300) first = kb;
      if (!r.resident.empty()) last = r.resident.back().second;
    }
    if (!ok || first == 0) {
      Figure("long run resident memory", "run failed");
    } else {
      Figure("long run resident memory", Fmt("%.1f MB at the start, %.1f MB at the end, %+.1f MB (target no growth)",
                                             first / 1024.0, last / 1024.0, (last - first) / 1024.0));
      Figure("long run", Fmt("%.1f simulated hours in %.0f launches, %.1f s wall", longHours, launches, wall) +
                             Fmt(", peak %.1f MB", peak / 1024.0));
    }
  }
  fs::remove_all(root);
  return 0;
}
