// asset_gen: renders the pictures of the manifest and installs its fonts into the asset root.
//   asset_gen --manifest assets/manifest.tsv --out build/assets [--stamp FILE] [--jobs N]
//   asset_gen --manifest assets/manifest.tsv --contact-sheet sheet.png [--filter TEXT] [--cell PIXELS]
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "canvas.h"
#include "font_condense.h"
#include "looks.h"
#include "manifest.h"

namespace fs = std::filesystem;
using assetgen::Item;

namespace {

struct Options {
  std::string manifest;
  std::string out;
  std::string stamp;
  std::string sheet;
  std::string filter;  // contact sheet of only the files whose names hold this text
  int cell = 150;
  int jobs = 0;
};

// Each option takes its value through next, which advances i only when a value is there. An option
// given last without its value therefore falls past every test to the error at the bottom, just as
// an unknown name does.
bool ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](std::string* v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    std::string jobs, cell;
    if (a == "--manifest" && next(&o->manifest)) continue;
    if (a == "--out" && next(&o->out)) continue;
    if (a == "--stamp" && next(&o->stamp)) continue;
    if (a == "--contact-sheet" && next(&o->sheet)) continue;
    if (a == "--filter" && next(&o->filter)) continue;
    if (a == "--cell" && next(&cell)) {
      // Text that is not a number reads as 0 and ends up at the minimum of 40. The minimum also
      // keeps the divisions and the cell - 6 in ContactSheet above zero.
      o->cell = std::max(40, std::atoi(cell.c_str()));
      continue;
    }
    if (a == "--jobs" && next(&jobs)) {
      o->jobs = std::atoi(jobs.c_str());
      continue;
    }
    std::fprintf(stderr, "asset_gen: unknown or incomplete argument '%s'\n", a.c_str());
    return false;
  }
  // A manifest is needed in every mode, plus at least one destination. When both are given, main
  // makes the sheet and returns before it touches the output directory.
  if (o->manifest.empty() || (o->out.empty() && o->sheet.empty())) {
    std::fprintf(stderr,
                 "usage: asset_gen --manifest FILE (--out DIR [--stamp FILE] | --contact-sheet FILE) [--jobs N]\n");
    return false;
  }
  return true;
}

// Runs work(i) for i in [0, n) in order; returns false when any call failed.
template <typename Fn>
bool SequentialFor(size_t n, Fn work) {
  bool ok = true;
  // work(i) stands to the left of && so that it runs even after an earlier failure; the other way
  // round, one bad item would hide the messages of the rest.
  for (size_t i = 0; i < n; ++i) ok = work(i) && ok;
  return ok;
}

// Runs work(i) for i in [0, n) in `jobs` worker processes, each with its own cairo and pango state;
// returns false when any call failed or a worker died.
template <typename Fn>
bool ParallelForProcesses(size_t n, int jobs, Fn work) {
  // Buffered output must go out before fork, or each child would inherit a copy and print it again
  // when it flushes.
  std::fflush(nullptr);
  std::vector<pid_t> workers;
  for (int k = 0; k < jobs; ++k) {
    pid_t pid = fork();
    if (pid == 0) {
      bool ok = true;
      // Worker k takes every jobs-th index from k on, so shares never overlap and need no
      // coordination: with n = 10 and jobs = 4, worker 1 does 1, 5 and 9. A worker whose k is at
      // or past n does nothing and exits with 0.
      for (size_t i = k; i < n; i += jobs) ok = work(i) && ok;
      std::fflush(nullptr);
      // _exit skips the exit handlers and static destructors copied from the parent, which is why
      // stdio is flushed by hand just before.
      _exit(ok ? 0 : 1);
    }
    if (pid < 0) {
      // No more processes: do the rest of this share here.
      bool ok = true;
      for (size_t i = k; i < n; i += jobs) ok = work(i) && ok;
      if (!ok) return false;
      continue;
    }
    workers.push_back(pid);
  }
  bool ok = true;
  for (pid_t pid : workers) {
    int status = 0;
    // A worker killed by a signal fails WIFEXITED. The loop goes on after a failure so that the
    // remaining children are waited for too.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  return ok;
}

std::mutex logMutex;

void Report(const std::string& message) {
  std::lock_guard<std::mutex> lock(logMutex);
  std::fprintf(stderr, "asset_gen: %s\n", message.c_str());
}

// Makes one output file and reports its own failures. It runs inside a worker, so nothing it
// changes in memory reaches the parent; only the returned flag does, through the exit code.
bool Produce(const Item& item, const fs::path& root) {
  fs::path target = root / item.file;
  std::error_code ec;
  // The error code is not tested here: if the directory is still missing, the copy or PNG write
  // below fails and reports it.
  fs::create_directories(target.parent_path(), ec);
  if (item.kind == "font") {
    std::string from = item.Param("from");
    if (item.look == "condense") {
      std::string error;
      if (!assetgen::CondenseFont(from, target.string(), std::atof(item.Param("width", "1").c_str()),
                                  std::atof(item.Param("height", "1").c_str()), &error)) {
        Report(item.file + ": " + error);
        return false;
      }
      return true;
    }
    fs::copy_file(from, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      Report(item.file + ": cannot copy " + from + ": " + ec.message());
      return false;
    }
    return true;
  }
  std::string error;
  cairo_surface_t* surface = assetgen::RenderPicture(item, &error);
  if (!surface) {
    Report(error);
    return false;
  }
  // Write beside the target and rename, so a reader never sees half a file.
  std::string tmp = target.string() + ".tmp";
  cairo_status_t status = cairo_surface_write_to_png(surface, tmp.c_str());
  // Released before the status is looked at, so success and failure both free the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Report(item.file + ": cannot write png: " + cairo_status_to_string(status));
    return false;
  }
  // Both names lie in the same directory, so the rename stays on one file system and replaces an
  // older target in one step.
  fs::rename(tmp, target, ec);
  if (ec) {
    Report(item.file + ": cannot rename: " + ec.message());
    return false;
  }
  return true;
}

// A sample of every kind of picture: the first file of each look and its distinguishing parameter.
std::vector<const Item*> SheetSamples(const std::vector<Item>& items, const std::string& filter) {
  // The pointers refer into items, so the caller must keep that vector alive and unresized while
  // using them.
  std::vector<const Item*> out;
  if (!filter.empty()) {
    for (const Item& it : items) {
      if (it.kind == "picture" && it.file.find(filter) != std::string::npos) out.push_back(&it);
    }
    return out;
  }
  std::set<std::string> seen;
  const char* keys[] = {"suit", "part", "style", "icon", "shape", "scene", "who", "on", "glitter", "lock", "place"};
  for (const Item& it : items) {
    if (it.kind != "picture") continue;
    std::string key = it.look;
    for (const char* k : keys) key += "|" + it.Param(k);
    if (it.look == "tile") key += "|" + std::to_string(it.value);
    // Values above 6 add nothing to the key, so they share one sample: values 1 to 9 with equal
    // parameters give seven pictures, one each for 1 to 6 and one for 7.
    if (it.look == "animal" && it.value <= 6) key += "|" + std::to_string(it.value);
    if (it.look == "button" || it.look == "dot_text") key += "|" + std::to_string(it.lang);
    if (seen.insert(key).second) out.push_back(&it);
  }
  return out;
}

bool ContactSheet(const std::vector<Item>& items, const Options& opt, int jobs) {
  const std::string& path = opt.sheet;
  std::vector<const Item*> samples = SheetSamples(items, opt.filter);
  std::vector<cairo_surface_t*> rendered(samples.size(), nullptr);
  // In one process: text drawing in cairo is not safe across threads.
  SequentialFor(samples.size(), [&](size_t i) {
    std::string error;
    rendered[i] = assetgen::RenderPicture(*samples[i], &error);
    if (!rendered[i]) Report(error);
    return rendered[i] != nullptr;
  });
  const int cell = opt.cell, label = 28, cols = std::max(1, std::min(14, 2100 / cell));
  // Rounds up so that a part-filled last row gets space: 15 samples in 14 columns need (15 + 13) /
  // 14 = 2 rows.
  int rows = static_cast<int>((samples.size() + cols - 1) / cols);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * (cell + label));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
  cairo_paint(cr);
  for (size_t i = 0; i < samples.size(); ++i) {
    double x = (i % cols) * cell, y = (i / cols) * (cell + label);
    // A checkerboard shows which parts are transparent.
    for (int cy = 0; cy < cell; cy += 10) {
      for (int cx = (cy / 10) % 2 * 10; cx < cell; cx += 20) cairo_rectangle(cr, x + cx, y + cy, 10, 10);
    }
    cairo_set_source_rgb(cr, 0.26, 0.26, 0.3);
    cairo_fill(cr);
    if (rendered[i]) {
      double w = samples[i]->width, h = samples[i]->height;
      // The smaller ratio fits both sides and keeps the proportions. In a cell of 150, a 300 x 200
      // picture gets min(0.48, 0.72) = 0.48 and is drawn 144 x 96.
      double s = std::min((cell - 6) / w, (cell - 6) / h);
      cairo_save(cr);
      cairo_translate(cr, x + (cell - w * s) / 2, y + (cell - h * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, rendered[i], 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(rendered[i]);
    }
    assetgen::TextStyle ts;
    ts.size = 11;
    ts.bold = false;
    ts.color = {0.9, 0.9, 0.9};
    ts.wrap = true;
    assetgen::DrawText(cr, samples[i]->file, 2, x + 2, y + cell, cell - 4, label, ts);
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
  std::printf("asset_gen: contact sheet of %zu pictures written to %s\n", samples.size(), path.c_str());
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, &opt)) return 2;
  auto start = std::chrono::steady_clock::now();
  std::vector<Item> items;
  std::string error;
  if (!assetgen::LoadManifest(opt.manifest, &items, &error)) {
    std::fprintf(stderr, "asset_gen: %s\n", error.c_str());
    return 1;
  }
  // Two rows with one file name would have two workers writing the same target, so this is refused
  // before any rendering starts.
  std::set<std::string> files;
  for (const Item& it : items) {
    if (!files.insert(it.file).second) {
      std::fprintf(stderr, "asset_gen: manifest line %d: %s listed twice\n", it.line, it.file.c_str());
      return 1;
    }
    if (it.kind == "picture" && !assetgen::HasLook(it.look)) {
      std::fprintf(stderr, "asset_gen: manifest line %d: unknown look '%s'\n", it.line, it.look.c_str());
      return 1;
    }
  }
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
  int jobs = opt.jobs > 0 ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
  FcInit();  // once, before the workers make their own font maps
  if (!opt.sheet.empty()) return ContactSheet(items, opt, jobs) ? 0 : 1;

  fs::path root(opt.out);
  bool ok = ParallelForProcesses(items.size(), jobs, [&](size_t i) { return Produce(items[i], root); });
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // ParseManifest accepts just two kinds, so whatever is not a picture is counted as a font.
  size_t pictures = std::count_if(items.begin(), items.end(), [](const Item& it) { return it.kind == "picture"; });
  std::printf("asset_gen: %zu pictures and %zu fonts into %s in %.2f s (%d processes)\n", pictures,
              items.size() - pictures, root.string().c_str(), seconds, jobs);
  if (!ok) return 1;
  // Written last and only after full success, so a fresh stamp means every item was produced.
  if (!opt.stamp.empty()) std::ofstream(opt.stamp) << seconds << "\n";
  return 0;
}
