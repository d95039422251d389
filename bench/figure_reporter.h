/*
 * Formats each run's results into a text line as the library reports them and holds the lines
 * until it finalizes the reporter, so they come out together below the console table.
 */
#pragma once
// Console output as usual, then one "figure: " line per benchmark run for `make bench`'s summary.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  explicit FigureReporter(std::string prefix) : prefix_(std::move(prefix)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      std::string line = "figure: " + prefix_ + " " + r.benchmark_name() + ": ";
      char buf[96];
      // The time is already per iteration and in time_unit: prefix "draw", run BM_Row at 1.234 us
      // and counter n = 4096 give "figure: draw BM_Row: 1.23 us per iteration, n 4096 (no
      // target)".
      std::snprintf(buf, sizeof buf, "%.3g %s per iteration", r.GetAdjustedRealTime(),
                    benchmark::GetTimeUnitString(r.time_unit));
      line += buf;
      for (const auto& [name, counter] : r.counters) {
        // Reuses buf, already copied into line; a piece over 95 characters is cut.
        std::snprintf(buf, sizeof buf, ", %s %.4g", name.c_str(), counter.value);
        line += buf;
      }
      lines_.push_back(line + " (no target)");
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const std::string& l : lines_) std::printf("%s\n", l.c_str());
    std::fflush(stdout);
  }

 private:
  std::string prefix_;
  std::vector<std::string> lines_;
};

// Runs the registered benchmarks with figure lines; replaces BENCHMARK_MAIN().
inline int RunWithFigures(int argc, char** argv, const char* prefix) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so leftovers are errors.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter(prefix);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
