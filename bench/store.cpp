// Store speed: a scene start reads many keys; a save writes a batch and flushes it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "figure_reporter.h"
#include "platform/log.h"
#include "platform/sqlite_store.h"

namespace {

// A store file in a fresh folder holding 1,000 keys, half ints and half doubles.
struct BenchStore {
  BenchStore() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "plimvora-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data()) ? tmpl : "/tmp";
    pv::SetLogQuiet(true);
    store = pv::SqliteStore::open(dir + "/store.sqlite");
    // Odd numbers hold ints and even ones doubles: key 7 holds 7, key 8 holds 4.0. The read
    // benchmark picks its getter by the same parity.
    for (int i = 0; i < 1000; ++i) {
      if (i % 2) {
        store->setIntegerForKey(key(i), i);
      } else {
        store->setDoubleForKey(key(i), i * 0.5);
      }
    }
    // Writes out the seed batch now, so that the first measured flush does not pay for it.
    store->flush();
  }
  ~BenchStore() {
    // Closes the store before its file is deleted; left to the member's own destructor, that would
    // happen only after this body.
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The number at the end makes each key unique; the middle part only cycles through 0 to 5, as in
  // SYS_DATA_KEY_1_7.
  static std::string key(int i) { return "SYS_DATA_KEY_" + std::to_string(i % 6) + "_" + std::to_string(i); }

  std::string dir;
  std::unique_ptr<pv::SqliteStore> store;
};

void BM_Store1000Reads(benchmark::State& state) {
  BenchStore b;
  std::vector<std::string> keys;
  // Built ahead so that string building stays out of the timed loop.
  for (int i = 0; i < 1000; ++i) keys.push_back(BenchStore::key(i));
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
      sum += (i % 2) ? b.store->getIntegerForKey(keys[i], 0) : b.store->getDoubleForKey(keys[i], 0.0);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Store1000Reads)->Unit(benchmark::kMicrosecond);

void BM_Store100WritesAndFlush(benchmark::State& state) {
  BenchStore b;
  std::vector<std::string> keys;
  // Keys 0, 7, up to 693 all exist already, so the writes replace values and the store does not
  // grow.
  for (int i = 0; i < 100; ++i) keys.push_back(BenchStore::key(i * 7));
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Adding round changes each value every time: key 21 gets 4 in the first round and 5 in the
    // next, so no write repeats what is stored.
    for (int i = 0; i < 100; ++i) b.store->setIntegerForKey(keys[i], round + i);
    benchmark::DoNotOptimize(b.store->flush());
  }
}
BENCHMARK(BM_Store100WritesAndFlush)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithFigures(argc, argv, "store"); }
