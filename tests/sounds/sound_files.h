// Readers for the generated sounds, written apart from the generator so the tests check its output independently.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace soundtest {

// Decoded audio: interleaved samples in [-1, 1].
struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;
  // Frames (samples per channel).
  size_t frames() const { return channels ? samples.size() / channels : 0; }
  // Length in seconds.
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
};

// Whole file as bytes; empty when missing.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

// Parses a canonical 44-byte-header PCM WAVE; the message says what is wrong, empty when valid.
inline std::string ReadWav(const std::string& path, Pcm* pcm) {
  std::vector<unsigned char> b = ReadBytes(path);
  if (b.size() < 44) return "shorter than a WAVE header";
  auto u16 = [&](size_t o) { return static_cast<uint32_t>(b[o] | (b[o + 1] << 8)); };
  auto u32 = [&](size_t o) { return u16(o) | (u16(o + 2) << 16); };
  if (std::memcmp(&b[0], "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4)) return "no RIFF/WAVE tags";
  if (u32(4) != b.size() - 8) return "RIFF size does not match the file";
  if (std::memcmp(&b[12], "fmt ", 4) || u32(16) != 16) return "no 16-byte fmt chunk";
  if (u16(20) != 1) return "not PCM";
  if (u16(34) != 16) return "not 16-bit";
  pcm->channels = static_cast<int>(u16(22));
  pcm->rate = static_cast<int>(u32(24));
  if (u32(28) != static_cast<uint32_t>(pcm->rate * pcm->channels * 2) ||
      u16(32) != static_cast<uint32_t>(pcm->channels * 2)) {
    return "byte rate or block align wrong";
  }
  if (std::memcmp(&b[36], "data", 4) || u32(40) != b.size() - 44) return "data size does not match the file";
  for (size_t o = 44; o + 1 < b.size(); o += 2) pcm->samples.push_back(static_cast<int16_t>(u16(o)) / 32768.0f);
  return "";
}

// Decodes an Ogg Vorbis file with libvorbisfile; the message says what is wrong, empty when valid.
inline std::string ReadOgg(const std::string& path, Pcm* pcm) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return "not an Ogg Vorbis stream";
  vorbis_info* vi = ov_info(&vf, -1);
  pcm->channels = vi->channels;
  pcm->rate = static_cast<int>(vi->rate);
  ogg_int64_t declared = ov_pcm_total(&vf, -1);
  float** data;
  int section = 0;
  long n;
  while ((n = ov_read_float(&vf, &data, 4096, &section)) > 0) {
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < pcm->channels; ++c) pcm->samples.push_back(data[c][i]);
    }
  }
  ov_clear(&vf);
  if (n < 0) return "decoding error";
  if (declared != static_cast<ogg_int64_t>(pcm->frames())) return "decoded length differs from the stream's own";
  return "";
}

// Largest absolute sample.
inline double Peak(const Pcm& p) {
  double m = 0.0;
  for (float v : p.samples) m = std::fmax(m, std::fabs(v));
  return m;
}

// RMS in dBFS of frames [from, to) of the first channel (the whole sound by default).
inline double RmsDb(const Pcm& p, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, p.frames());
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += p.samples[i * p.channels] * p.samples[i * p.channels];
  double rms = to > from ? std::sqrt(sum / (to - from)) : 0.0;
  return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}

// Rows of a tab-separated manifest with a header line, as field vectors.
inline std::vector<std::vector<std::string>> ReadTsv(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t')) f.push_back(field);
    rows.push_back(f);
  }
  return rows;
}

}  // namespace soundtest
