// sound_gen: writes every effect, voice and tune of the sound manifest into the asset folder.
//   sound_gen MANIFEST OUT_DIR [--jobs N] [--only NAME]...
//   sound_gen --stats FILE...   prints length, level and loop seam of written sounds
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "dsp.h"
#include "effects.h"
#include "manifest.h"
#include "music.h"
#include "recipe.h"
#include "writers.h"

namespace {

// Both renderers and both writers are given this one rate, so a rendered length in frames and the
// rate handed to the writer agree.
constexpr int kRate = 44100;

// Runs on several pool threads at once, so it works on its own locals and reports through the
// caller's error string. Returning false with a message is the only failure path the pool expects;
// an exception leaving a worker thread would end the program.
bool Generate(const sg::SoundRow& row, const std::string& outDir, std::string* error) {
  sg::Recipe recipe;
  if (!sg::ParseRecipe(row.recipe, &recipe, error)) return false;
  std::filesystem::path path = std::filesystem::path(outDir) / row.name;
  std::error_code ec;
  // The error_code overload keeps a filesystem error from being thrown on a worker thread.
  std::filesystem::create_directories(path.parent_path(), ec);
  // Seeding from the name gives a sound the same noise on each run, whichever thread picks it up.
  // For a tune this value goes only to the Ogg writer, cut to 32 bits; RenderTune derives its own
  // seed.
  uint64_t seed = sg::HashName(row.name);
  if (row.kind == "music") {
    if (recipe.layers.size() != 1) {
      *error = "a tune has exactly one layer";
      return false;
    }
    sg::Tune tune;
    if (!sg::RenderTune(recipe.layers[0], row.name, row.loop == "loop", kRate, &tune, error)) return false;
    return sg::WriteOgg(path.string(), tune.samples, 2, kRate, tune.quality, static_cast<uint32_t>(seed), error);
  }
  std::vector<float> samples;
  if (!sg::RenderEffect(recipe, seed, kRate, &samples, error)) return false;
  return sg::WriteWav(path.string(), samples, kRate, error);
}

// Decoded sound for --stats.
struct Pcm {
  int channels = 0, rate = 0;
  std::vector<float> samples;  // interleaved
};

// Expects the plain 44-byte header with 16-bit samples right behind it: fields are read at fixed
// offsets and the chunk list is not walked.
bool ReadWav(const std::string& path, Pcm* pcm) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
  // WAV fields are little-endian: bytes 0x44 0xAC give 0x44 | 0xAC00 = 44100.
  auto u16 = [&](size_t o) { return b[o] | (b[o + 1] << 8); };
  auto u32 = [&](size_t o) { return static_cast<uint32_t>(u16(o) | (u16(o + 2) << 16)); };
  pcm->channels = u16(22);
  pcm->rate = static_cast<int>(u32(24));
  // The size field is capped by the bytes really present, so a truncated file yields a shorter
  // sound instead of a read past the buffer.
  uint32_t bytes = std::min<uint32_t>(u32(40), static_cast<uint32_t>(b.size() - 44));
  // The int16_t cast restores the sign, so 0x8000 becomes -1.0. The i + 1 test drops an odd last
  // byte.
  for (uint32_t i = 0; i + 1 < bytes; i += 2) pcm->samples.push_back(static_cast<int16_t>(u16(44 + i)) / 32768.0f);
  return pcm->channels > 0;
}

bool ReadOgg(const std::string& path, Pcm* pcm) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return false;
  vorbis_info* vi = ov_info(&vf, -1);
  pcm->channels = vi->channels;
  pcm->rate = static_cast<int>(vi->rate);
  float** data;
  int section = 0;
  long n;
  // ov_read_float returns 0 at the end and a negative value on an error, and both stop the loop,
  // keeping what was decoded so far. It hands out one array per channel, which is interleaved
  // here.
  while ((n = ov_read_float(&vf, &data, 4096, &section)) > 0) {
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < pcm->channels; ++c) pcm->samples.push_back(data[c][i]);
    }
  }
  ov_clear(&vf);
  return true;
}

// An unreadable or empty file is counted and skipped, so the remaining files are still printed and
// the exit code becomes 1.
int Stats(int argc, char** argv) {
  int failures = 0;
  for (int a = 2; a < argc; ++a) {
    std::string path = argv[a];
    Pcm pcm;
    // The length test must come first: size() - 4 would wrap round on a shorter path and substr
    // would throw.
    bool ok = path.size() > 4 && path.substr(path.size() - 4) == ".ogg" ? ReadOgg(path, &pcm) : ReadWav(path, &pcm);
    if (!ok || pcm.samples.empty()) {
      std::printf("%s: unreadable\n", path.c_str());
      ++failures;
      continue;
    }
    double peak = 0.0, sum = 0.0;
    for (float v : pcm.samples) {
      peak = std::max(peak, static_cast<double>(std::fabs(v)));
      sum += v * v;
    }
    size_t frames = pcm.samples.size() / pcm.channels;
    // Loop seam: the jump from the last frame to the first, against the typical step inside the sound.
    std::vector<double> steps;
    // Steps are measured on the first channel only, as is the seam below, so the two figures can
    // be compared.
    for (size_t i = 1; i < frames; ++i)
      steps.push_back(std::fabs(pcm.samples[i * pcm.channels] - pcm.samples[(i - 1) * pcm.channels]));
    std::sort(steps.begin(), steps.end());
    // With 200 steps this picks index 198. A seam no larger than this is a jump the sound also
    // makes elsewhere.
    double p99 = steps.empty() ? 0.0 : steps[steps.size() * 99 / 100];
    double seam = std::fabs(pcm.samples[0] - pcm.samples[(frames - 1) * pcm.channels]);
    // Silence has no logarithm, so it is shown as -120 dB; an amplitude of 0.5 gives about -6.0.
    auto db = [](double v) { return v > 0 ? 20.0 * std::log10(v) : -120.0; };
    std::printf("%-44s %5.2f s  %d ch  %5d Hz  peak %6.1f dB  rms %6.1f dB  seam %.4f (p99 step %.4f)\n",
                std::filesystem::path(path).filename().c_str(), static_cast<double>(frames) / pcm.rate, pcm.channels,
                pcm.rate, db(peak), db(std::sqrt(sum / pcm.samples.size())), seam, p99);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

// Exit code 2 means a bad command line, 1 an unreadable or invalid manifest or a sound that
// failed, 0 success.
int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--stats") == 0) return Stats(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: sound_gen MANIFEST OUT_DIR [--jobs N] [--only NAME]...\n       sound_gen --stats FILE...\n");
    return 2;
  }
  auto began = std::chrono::steady_clock::now();
  std::string manifestPath = argv[1], outDir = argv[2];
  // hardware_concurrency may return 0 when the count is unknown.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> only;
  for (int a = 3; a < argc; ++a) {
    if (std::strcmp(argv[a], "--jobs") == 0 && a + 1 < argc) {
      // atoi turns text that is not a number into 0, which the lower bound makes one job.
      jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++a])));
    } else if (std::strcmp(argv[a], "--only") == 0 && a + 1 < argc) {
      only.push_back(argv[++a]);
    } else {
      std::fprintf(stderr, "sound_gen: unknown argument %s\n", argv[a]);
      return 2;
    }
  }
  std::ifstream in(manifestPath);
  if (!in) {
    std::fprintf(stderr, "sound_gen: cannot read %s\n", manifestPath.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<sg::SoundRow> rows;
  std::vector<std::string> errors;
  // A single bad row stops the run before any sound is written, even when --only would have left
  // that row out.
  if (!sg::ParseManifest(text.str(), &rows, &errors)) {
    for (const auto& e : errors) std::fprintf(stderr, "%s: %s\n", manifestPath.c_str(), e.c_str());
    return 1;
  }
  if (!only.empty()) {
    rows.erase(std::remove_if(
                   rows.begin(), rows.end(),
                   [&](const sg::SoundRow& r) { return std::find(only.begin(), only.end(), r.name) == only.end(); }),
               rows.end());
  }
  // Tunes take longest; start them first so the threads finish together.
  std::stable_sort(rows.begin(), rows.end(), [](const sg::SoundRow& a, const sg::SoundRow& b) {
    return (a.kind == "music") > (b.kind == "music");
  });
  // Shared work queue: next++ hands each index to exactly one thread, and rows stays unchanged
  // while the pool runs. Only errors needs the lock.
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min<size_t>(jobs, rows.size()); ++t) {
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < rows.size();) {
        std::string error;
        if (!Generate(rows[i], outDir, &error)) {
          std::lock_guard<std::mutex> guard(lock);
          errors.push_back("line " + std::to_string(rows[i].line) + ": " + rows[i].name + ": " + error);
        }
      }
    });
  }
  // The workers hold references to locals of main, so they must end before those go away; after
  // this, errors can be read without the lock.
  for (auto& t : pool) t.join();
  for (const auto& e : errors) std::fprintf(stderr, "%s: %s\n", manifestPath.c_str(), e.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  size_t music = std::count_if(rows.begin(), rows.end(), [](const sg::SoundRow& r) { return r.kind == "music"; });
  // The subtraction cannot wrap: errors was empty after parsing, and each row adds at most one
  // message.
  std::printf("sound_gen: %zu sounds (%zu wav, %zu ogg) in %.2f s on %u threads%s\n", rows.size() - errors.size(),
              rows.size() - music, music, seconds, jobs, errors.empty() ? "" : ", with errors");
  return errors.empty() ? 0 : 1;
}
