/*
 * Rewrites a TrueType font with narrower, wider or lower outlines. CondenseFont reads the whole
 * file into memory, splits it into tables and checks that the glyph tables agree in size. It then
 * sends each glyph that has an outline through ScaleSimpleGlyph, which decodes the packed points
 * and writes them back scaled. The new outlines decide the new glyph offsets, side bearings and
 * font-wide extents, so the outline pass has to finish before the metrics pass. The directory and
 * checksums are built last, once no table changes any more.
 */
#include "font_condense.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace assetgen {
namespace {

using Bytes = std::vector<uint8_t>;

// Numbers in the font are big-endian. These readers check no bounds, so the caller must first
// prove that at + 1, or at + 3 for U32, lies inside the buffer.
uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
int16_t S16(const Bytes& b, size_t at) { return static_cast<int16_t>(U16(b, at)); }
uint32_t U32(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
// Takes an int so that signed and unsigned fields share one writer; only the low 16 bits are kept,
// so -2 is stored as FF FE.
void Put16(Bytes& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>((v >> 8) & 0xFF);
  b[at + 1] = static_cast<uint8_t>(v & 0xFF);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
}
void Append16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  b.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Adds the data up as big-endian 32-bit words, wrapping on overflow. A short last word counts as
// if filled with zeros, so the sum is the same before and after the table is padded in the file.
uint32_t Checksum(const Bytes& b) {
  uint32_t sum = 0;
  for (size_t i = 0; i < b.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < b.size() ? b[i + k] : 0);
    sum += word;
  }
  return sum;
}

// One glyph after scaling: its outline record and its new horizontal extent.
struct Glyph {
  // Stays without bytes for a glyph that has no outline, which gives it two equal offsets in the
  // new loca table.
  Bytes data;
  bool empty = true;
  int xMin = 0, xMax = 0;
};

constexpr uint8_t kOnCurve = 0x01, kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08, kXSame = 0x10, kYSame = 0x20;

// Scales a simple glyph along x; false when the record is cut short.
bool ScaleSimpleGlyph(const Bytes& src, size_t at, size_t end, double factor, double yFactor, Glyph* out) {
  auto need = [&](size_t n) { return at + n <= end; };
  // The caller has already turned away negative counts, which mark composite glyphs, and records
  // shorter than the 10-byte header.
  const int contours = S16(src, at);
  size_t p = at + 10;
  if (!need(10 + 2 * static_cast<size_t>(contours) + 2)) return false;
  // Each contour stores the index of its last point, so the last entry plus one is the point
  // count: ends 3 and 7 mean 8 points.
  const int points = contours == 0 ? 0 : U16(src, p + 2 * (contours - 1)) + 1;
  const size_t endPts = p;
  p += 2 * contours;
  const int instructionLength = U16(src, p);
  p += 2 + instructionLength;
  // Flags, one per point once the repeats are spelled out.
  std::vector<uint8_t> flags;
  while (static_cast<int>(flags.size()) < points) {
    if (p >= end) return false;
    uint8_t f = src[p++];
    flags.push_back(f);
    if (f & kRepeat) {
      if (p >= end) return false;
      // The byte after a repeated flag says how many more times it applies: a flag followed by 3
      // covers four points. The second condition stops a run from going past the point count.
      for (int r = src[p++]; r > 0 && static_cast<int>(flags.size()) < points; --r) flags.push_back(f);
    }
  }
  std::vector<int> xs;
  int x = 0;
  for (uint8_t f : flags) {
    // kXSame has two meanings. With kXShort it is the sign of a one-byte step, set for plus;
    // without it, a set bit means x does not change and no byte is stored, and a clear bit means a
    // signed 16-bit step follows.
    if (f & kXShort) {
      if (p + 1 > end) return false;
      x += (f & kXSame) ? src[p] : -src[p];
      p += 1;
    } else if (!(f & kXSame)) {
      if (p + 2 > end) return false;
      x += S16(src, p);
      p += 2;
    }
    xs.push_back(x);
  }
  // The y steps start where the x steps ended, so p must have passed every x first. The flag rules
  // are the same, with the y bits.
  std::vector<int> ys;
  int y = 0;
  for (uint8_t f : flags) {
    if (f & kYShort) {
      if (p + 1 > end) return false;
      y += (f & kYSame) ? src[p] : -src[p];
      p += 1;
    } else if (!(f & kYSame)) {
      if (p + 2 > end) return false;
      y += S16(src, p);
      p += 2;
    }
    ys.push_back(y);
  }

  Bytes& d = out->data;
  d.assign(src.begin() + static_cast<long>(at), src.begin() + static_cast<long>(at) + 10);
  d.insert(d.end(), src.begin() + static_cast<long>(endPts), src.begin() + static_cast<long>(endPts) + 2 * contours);
  Append16(d, 0);  // no instructions
  // Both coordinate streams are written as 16-bit deltas.
  for (uint8_t f : flags) d.push_back(static_cast<uint8_t>(f & (kOnCurve | 0x40)));
  // The flags written above have the short and same bits cleared, which tells a reader that every
  // step is a full 16-bit value.
  int previous = 0;
  out->xMin = INT_MAX;
  out->xMax = INT_MIN;
  for (int v : xs) {
    // Rounds the absolute position and stores the difference, so rounding errors do not add up. At
    // factor 0.5, points 1, 2, 3 become 1, 1, 2 with steps 1, 0, 1; rounding each step alone would
    // end at 3.
    int scaled = static_cast<int>(std::lround(v * factor));
    Append16(d, scaled - previous);
    previous = scaled;
    out->xMin = std::min(out->xMin, scaled);
    out->xMax = std::max(out->xMax, scaled);
  }
  previous = 0;
  int yMin = INT_MAX, yMax = INT_MIN;
  for (int v : ys) {
    int scaled = static_cast<int>(std::lround(v * yFactor));
    Append16(d, scaled - previous);
    previous = scaled;
    yMin = std::min(yMin, scaled);
    yMax = std::max(yMax, scaled);
  }
  // Without points the loops leave the INT_MAX and INT_MIN start values, which must not reach the
  // bounding box.
  if (xs.empty()) out->xMin = out->xMax = yMin = yMax = 0;
  Put16(d, 2, out->xMin);
  Put16(d, 4, yMin);
  Put16(d, 6, out->xMax);
  Put16(d, 8, yMax);
  while (d.size() % 4) d.push_back(0);
  out->empty = xs.empty();
  return true;
}

}  // namespace

bool CondenseFont(const std::string& from, const std::string& to, double factor, double yFactor, std::string* error) {
  auto fail = [&](const std::string& why) {
    *error = from + ": " + why;
    return false;
  };
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  if (!(factor > 0 && factor <= 4)) return fail("width factor out of range");
  if (!(yFactor > 0 && yFactor <= 1)) return fail("height factor out of range");
  std::ifstream in(from, std::ios::binary);
  Bytes src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (src.size() < 12 || (U32(src, 0) != 0x00010000 && U32(src, 0) != 0x74727565)) return fail("not a TrueType font");
  const int numTables = U16(src, 4);
  if (src.size() < 12 + 16 * static_cast<size_t>(numTables)) return fail("table directory cut short");
  std::vector<std::pair<std::string, Bytes>> tables;
  std::map<std::string, size_t> index;
  for (int i = 0; i < numTables; ++i) {
    size_t rec = 12 + 16 * static_cast<size_t>(i);
    std::string tag(src.begin() + static_cast<long>(rec), src.begin() + static_cast<long>(rec) + 4);
    uint32_t offset = U32(src, rec + 8), length = U32(src, rec + 12);
    // Added in 64 bits, because two large 32-bit values could wrap round and pass the test.
    if (static_cast<uint64_t>(offset) + length > src.size()) return fail("table " + tag + " out of the file");
    // Keeps positions instead of pointers, since the vector may move its elements while it grows.
    // The references below are taken only once it is full.
    index[tag] = tables.size();
    tables.emplace_back(tag, Bytes(src.begin() + offset, src.begin() + offset + length));
  }
  for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"})
    if (!index.count(tag)) return fail(std::string("no ") + tag + " table");
  Bytes& head = tables[index["head"]].second;
  Bytes& hhea = tables[index["hhea"]].second;
  Bytes& hmtx = tables[index["hmtx"]].second;
  const Bytes& maxp = tables[index["maxp"]].second;
  const Bytes& loca = tables[index["loca"]].second;
  const Bytes& glyf = tables[index["glyf"]].second;
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return fail("short head, hhea or maxp");
  const int glyphs = U16(maxp, 4), metrics = U16(hhea, 34);
  const bool longLoca = S16(head, 50) == 1;
  // loca needs one entry more than there are glyphs. hmtx holds a 4-byte advance and bearing pair
  // for the first glyphs and a bare 2-byte bearing for the rest. The loops below index both tables
  // relying on this check.
  if (metrics < 1 || metrics > glyphs || loca.size() < (longLoca ? 4u : 2u) * (glyphs + 1) ||
      hmtx.size() < 4u * metrics + 2u * (glyphs - metrics))
    return fail("glyph tables do not agree");

  std::vector<Glyph> scaled(glyphs);
  for (int g = 0; g < glyphs; ++g) {
    // The short form of loca stores half the offset, so an entry of 50 means byte 100.
    size_t a = longLoca ? U32(loca, 4 * g) : 2u * U16(loca, 2 * g);
    size_t b = longLoca ? U32(loca, 4 * g + 4) : 2u * U16(loca, 2 * g + 2);
    if (a > b || b > glyf.size()) return fail("glyph " + std::to_string(g) + " out of the glyf table");
    // Equal offsets mean a glyph without an outline, such as a space; its entry keeps the default,
    // empty state.
    if (a == b) continue;
    if (b - a < 10) return fail("glyph " + std::to_string(g) + " cut short");
    if (S16(glyf, a) < 0) return fail("composite glyphs are not supported");
    if (!ScaleSimpleGlyph(glyf, a, b, factor, yFactor, &scaled[g]))
      return fail("glyph " + std::to_string(g) + " cut short");
  }

  // New glyf and long loca.
  Bytes newGlyf, newLoca;
  for (int g = 0; g < glyphs; ++g) {
    newLoca.resize(newLoca.size() + 4);
    Put32(newLoca, newLoca.size() - 4, static_cast<uint32_t>(newGlyf.size()));
    newGlyf.insert(newGlyf.end(), scaled[g].data.begin(), scaled[g].data.end());
  }
  // The closing entry marks the end of the last glyph, whose length is the difference of two
  // neighbouring entries.
  newLoca.resize(newLoca.size() + 4);
  Put32(newLoca, newLoca.size() - 4, static_cast<uint32_t>(newGlyf.size()));

  // Advances scale; a side bearing is the outline's new left edge.
  int advanceMax = 0, minLsb = INT_MAX, minRsb = INT_MAX, maxExtent = INT_MIN;
  int xMin = INT_MAX, xMax = INT_MIN;
  for (int g = 0; g < glyphs; ++g) {
    int advance = U16(hmtx, 4 * std::min(g, metrics - 1));
    int newAdvance = static_cast<int>(std::lround(advance * factor));
    // With 3 pairs, glyph 1 has its bearing at 4 + 2 = 6, and glyph 4 at 12 + 2 = 14.
    size_t lsbAt = g < metrics ? 4u * g + 2 : 4u * metrics + 2u * (g - metrics);
    const Glyph& gl = scaled[g];
    // An empty glyph has no left edge to measure, so its old bearing is scaled instead.
    int lsb = gl.empty ? static_cast<int>(std::lround(S16(hmtx, lsbAt) * factor)) : gl.xMin;
    if (g < metrics) Put16(hmtx, 4u * g, newAdvance);
    Put16(hmtx, lsbAt, lsb);
    advanceMax = std::max(advanceMax, newAdvance);
    if (gl.empty) continue;
    minLsb = std::min(minLsb, lsb);
    minRsb = std::min(minRsb, newAdvance - gl.xMax);
    maxExtent = std::max(maxExtent, gl.xMax);
    xMin = std::min(xMin, gl.xMin);
    xMax = std::max(xMax, gl.xMax);
  }
  // False when no glyph has an outline; the old extents then stay, instead of the start values
  // being written.
  if (xMin <= xMax) {
    Put16(head, 36, xMin);
    Put16(head, 40, xMax);
    Put16(hhea, 12, minLsb);
    Put16(hhea, 14, minRsb);
    Put16(hhea, 16, maxExtent);
  }
  Put16(hhea, 10, advanceMax);
  // Marks loca as the long form, to match the 4-byte entries written above.
  Put16(head, 50, 1);
  if (index.count("OS/2")) {
    Bytes& os2 = tables[index["OS/2"]].second;
    if (os2.size() >= 4) Put16(os2, 2, static_cast<int>(std::lround(S16(os2, 2) * factor)));
  }
  // Replaces the contents that glyf and loca refer to, so the old outlines cannot be read from
  // here on.
  tables[index["glyf"]].second = std::move(newGlyf);
  tables[index["loca"]].second = std::move(newLoca);

  // Write the font: directory, then each table padded to four bytes; the head's adjustment last.
  Put32(head, 8, 0);
  Bytes out(12 + 16 * static_cast<size_t>(numTables), 0);
  // The number of tables has not changed, so the first 12 bytes still hold.
  std::copy(src.begin(), src.begin() + 12, out.begin());
  size_t headAt = 0;
  for (int i = 0; i < numTables; ++i) {
    const auto& [tag, data] = tables[i];
    size_t rec = 12 + 16 * static_cast<size_t>(i);
    std::copy(tag.begin(), tag.end(), out.begin() + static_cast<long>(rec));
    Put32(out, rec + 4, Checksum(data));
    // The table is appended just below, so the present size of out is its offset. The length that
    // follows leaves out the padding.
    Put32(out, rec + 8, static_cast<uint32_t>(out.size()));
    Put32(out, rec + 12, static_cast<uint32_t>(data.size()));
    if (tag == "head") headAt = out.size();
    out.insert(out.end(), data.begin(), data.end());
    while (out.size() % 4) out.push_back(0);
  }
  // Makes the whole file add up to 0xB1B0AFBA. This works only because the field was zeroed before
  // the sums were taken.
  Put32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out));

  // Writing goes to a temporary name first, so a write error returns before the target is touched.
  // The block closes the stream ahead of the rename.
  std::string tmp = to + ".tmp";
  {
    std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) return fail("cannot write " + tmp);
  }
  if (std::rename(tmp.c_str(), to.c_str()) != 0) return fail("cannot rename " + tmp);
  return true;
}

}  // namespace assetgen
