/*
 * Builds each sound file completely in memory, then hands the bytes to one shared function that
 * puts them on disk. The WAV path writes a 44-byte header followed by rounded samples. The Ogg
 * path feeds the encoder in chunks, gathers its packets into pages and appends those to the
 * buffer, so refused encoder settings leave an existing file untouched.
 */
#include "writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace sg {
namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}

// Low half first, giving the little-endian order RIFF needs on any host: 0x12345678 is stored as
// 78 56 34 12.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// Writes through a temporary file so a reader never sees half a sound.
bool WriteAtomically(const std::string& path, const void* data, size_t size, std::string* error) {
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    *error = "cannot write " + tmp;
    return false;
  }
  bool ok = std::fwrite(data, 1, size, f) == size;
  // fclose comes first in the expression so the file is closed even after a short write; its
  // result counts because buffered data may fail only then.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& mono, int rate, std::string* error) {
  uint32_t dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // Counts everything after this field: 100 samples take 200 data bytes, so 236 here in a 244-byte
  // file.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, rate);
  Put32(b, rate * 2);
  Put16(b, 2);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (float v : mono) {
    long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(b, static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return WriteAtomically(path, b.data(), b.size(), error);
}

bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int channels, int rate, double quality,
              uint32_t serial, std::string* error) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, static_cast<float>(quality)) != 0) {
    vorbis_info_clear(&vi);
    *error = "vorbis encoder refused the settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "plimvora sound_gen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, static_cast<int>(serial));

  std::vector<uint8_t> bytes;
  auto take = [&](const ogg_page& og) {
    bytes.insert(bytes.end(), og.header, og.header + og.header_len);
    bytes.insert(bytes.end(), og.body, og.body + og.body_len);
  };
  // Vorbis needs its three header packets first, and flushing them ends their page so audio starts
  // on a fresh one.
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) take(og);

  const size_t frames = interleaved.size() / channels;
  const size_t chunk = 4096;
  size_t done = 0;
  bool eos = false;
  while (!eos) {
    // 10000 frames go in as 4096, 4096 and 1808; the fourth pass gets n = 0, which tells the
    // encoder the input has ended.
    size_t n = std::min(chunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) buf[c][i] = interleaved[(done + i) * channels + c];
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    }
    // A chunk may complete several blocks or none, so everything ready is drained before more
    // input goes in.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          take(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // Pushes out what pageout still holds back as too small for a page, then ends the loop even if
    // no end-of-stream page was seen.
    if (n == 0) {
      while (ogg_stream_flush(&os, &og) != 0) {
        take(og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }
  // vi goes last because vd keeps a pointer to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return WriteAtomically(path, bytes.data(), bytes.size(), error);
}

}  // namespace sg
