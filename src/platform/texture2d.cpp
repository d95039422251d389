/*
 * Holds pictures as RGBA bytes, read from a file or given by the caller, and measures which parts
 * are opaque or visible. A non-empty lazyPath_ means that the pixels are still to be read: the
 * first access that needs them runs decode(), which goes through load() and trims the clear
 * margins. releasePixels() puts the path back so the same route runs again. The two measurements
 * are kept with the version they were made at, and setPixels() makes them stale by taking a new
 * version.
 */
#include "platform/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/log.h"
#include "platform/sdl_render_backend.h"

namespace pv {

namespace {

// The size in a PNG's header (signature, then the IHDR chunk); false when the file is not a PNG.
bool PngSize(const std::string& path, int& w, int& h) {
  // The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), and the width and height
  // (4 each, high byte first), hence the offsets 12, 16 and 20. Bytes 00 00 01 40 read as 320.
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  uint8_t head[24];
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (n != sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [](const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  uint32_t pw = be32(head + 16), ph = be32(head + 20);
  // A size refused here makes createWithFileLazily() read the whole file at once instead. w and h
  // are written only on success.
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// One line of the exact squared distance transform (lower envelope of parabolas): f holds 0 at
// sites and a large value elsewhere; d receives the squared distance to the nearest site.
void DistanceLine(const float* f, int n, float* d, std::vector<int>& v, std::vector<float>& z) {
  // v lists the positions whose parabolas form the envelope, left to right; v[k] is the lowest one
  // between z[k] and z[k + 1]. n must be at least 1, since the first entry is set without a check.
  v.assign(static_cast<size_t>(n), 0);
  z.assign(static_cast<size_t>(n) + 1, 0);
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    float s;
    while (true) {
      int p = v[static_cast<size_t>(k)];
      // s is where the parabola at q crosses the one at p: with f 0 at both 0 and 4, s is 16 / 8 =
      // 2, halfway.
      s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * (q - p));
      // A crossing at or before the start of the last parabola's stretch means that it is lowest
      // nowhere, so it is dropped and the one before it is tried.
      if (s <= z[static_cast<size_t>(k)] && k > 0) {
        --k;
        continue;
      }
      break;
    }
    ++k;
    v[static_cast<size_t>(k)] = q;
    z[static_cast<size_t>(k)] = s;
    z[static_cast<size_t>(k) + 1] = std::numeric_limits<float>::infinity();
  }
  // Reads the envelope off from left to right, so k only moves forward. d must not overlap f,
  // which is still read here at other positions.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[static_cast<size_t>(k) + 1] < q) ++k;
    int p = v[static_cast<size_t>(k)];
    d[q] = float(q - p) * (q - p) + f[p];
  }
}

}  // namespace

void Texture2D::trimTransparentMargins() {
  if (!lazyPath_.empty()) decode();
  const int w = box_.w, h = box_.h;
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &pixels_[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  // When no visible texel was found x1 is still -1 and keep stays empty, so all the pixels are
  // dropped.
  PixelBox keep;
  if (x1 >= 0) {
    // One clear texel of margin where there is room.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    // Visible columns 10 to 19 of a picture 100 wide become 9 to 20, so 12 columns are kept.
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    keep = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  if (keep.w == w && keep.h == h) return;
  std::vector<uint8_t> kept(static_cast<size_t>(keep.w) * keep.h * 4);
  for (int y = 0; y < keep.h; ++y)
    std::memcpy(&kept[static_cast<size_t>(y) * keep.w * 4],
                &pixels_[(static_cast<size_t>(y + keep.y) * w + keep.x) * 4], static_cast<size_t>(keep.w) * 4);
  pixels_.swap(kept);
  // keep is relative to the box stored so far, so the offsets add up and trimming twice stays
  // correct.
  box_ = {box_.x + keep.x, box_.y + keep.y, keep.w, keep.h};
}

bool Texture2D::releasePixels() {
  // Only createWithFileLazily() sets a source path, and only for a PNG whose size it could read.
  if (sourcePath_.empty()) return false;
  if (!lazyPath_.empty()) return true;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // The box and the version stay, so getStoredBox() and both measurements still answer without
  // reading the file.
  std::vector<uint8_t>().swap(pixels_);
  lazyPath_ = sourcePath_;
  return true;
}

const Texture2D::OpaqueCore& Texture2D::getOpaqueCore() const {
  if (coreVersion_ == version_) return core_;
  const PixelBox box = getStoredBox();
  const std::vector<uint8_t>& pixels = getPixels();
  // The result is reset and stamped before the early returns, so a picture with no opaque part is
  // not measured again either.
  core_ = OpaqueCore();
  coreVersion_ = version_;
  const int w = box.w, h = box.h;
  if (w <= 0 || h <= 0) return core_;
  auto opaque = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] == 255; };
  // The largest opaque rectangle: per row, the largest rectangle under the histogram of opaque runs.
  std::vector<int> heights(static_cast<size_t>(w) + 1, 0), stack;
  long best = 0;
  bool all = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool o = opaque(x, y);
      all = all && o;
      heights[static_cast<size_t>(x)] = o ? heights[static_cast<size_t>(x)] + 1 : 0;
    }
    stack.clear();
    // x runs one past the last column, where the height is always 0; that empties the stack and
    // closes every rectangle still open.
    for (int x = 0; x <= w; ++x) {
      int hx = heights[static_cast<size_t>(x)];
      // A popped bar spans from just after the lower bar left on the stack to x - 1. Heights 2, 3,
      // 1: at x = 2 the 3 gives area 3, then the 2 gives 2 * 2 = 4, which is the best.
      while (!stack.empty() && heights[static_cast<size_t>(stack.back())] >= hx) {
        int top = heights[static_cast<size_t>(stack.back())];
        stack.pop_back();
        int left = stack.empty() ? 0 : stack.back() + 1;
        long area = static_cast<long>(top) * (x - left);
        if (area > best) {
          best = area;
          core_.rect = {box.x + left, box.y + y - top + 1, x - left, top};
        }
      }
      stack.push_back(x);
    }
  }
  // A trimmed picture is never whole, since what lies outside its box is transparent.
  core_.whole = all && box.x == 0 && box.y == 0 && w == width_ && h == height_;
  if (best == 0) return core_;
  // The largest opaque disc, from the exact distance of each texel to the nearest one that is not
  // opaque (outside the stored box counts as not opaque).
  const int gw = w + 2, gh = h + 2;
  // Large but finite: the line pass subtracts such values, and two infinities would give NaN.
  const float far = 1e20f;
  std::vector<float> grid(static_cast<size_t>(gw) * gh, 0), line(static_cast<size_t>(std::max(gw, gh))),
      out(static_cast<size_t>(std::max(gw, gh)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (opaque(x, y)) grid[static_cast<size_t>(y + 1) * gw + x + 1] = far;
  std::vector<int> v;
  std::vector<float> z;
  // Squared distance is a sum of an x and a y part, so a pass down the columns and then one along
  // the rows over its result gives the exact distance in two dimensions. Columns are copied out
  // because DistanceLine() needs adjacent values.
  for (int x = 0; x < gw; ++x) {
    for (int y = 0; y < gh; ++y) line[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * gw + x];
    DistanceLine(line.data(), gh, out.data(), v, z);
    for (int y = 0; y < gh; ++y) grid[static_cast<size_t>(y) * gw + x] = out[static_cast<size_t>(y)];
  }
  float bestD = 0;
  int bx = 0, by = 0;
  for (int y = 0; y < gh; ++y) {
    DistanceLine(&grid[static_cast<size_t>(y) * gw], gw, out.data(), v, z);
    for (int x = 0; x < gw; ++x)
      if (out[static_cast<size_t>(x)] > bestD) bestD = out[static_cast<size_t>(x)], bx = x - 1, by = y - 1;
  }
  // Filtering reads texels up to one away on each axis: keep clear of the nearest one not opaque.
  float r = std::sqrt(bestD) - 1.5f;
  // In an opaque picture of 9 by 9 the middle texel is 5 from the border, so bestD is 25, the
  // radius 3.5 and the centre (4.5, 4.5). A single opaque texel gives a negative r and no disc.
  if (r > 0) {
    core_.cx = static_cast<float>(box.x + bx) + 0.5f;
    core_.cy = static_cast<float>(box.y + by) + 0.5f;
    core_.radius = r;
  }
  return core_;
}

const std::vector<PixelBox>& Texture2D::getDrawnBoxes() const {
  if (drawnVersion_ == version_) return drawn_;
  const PixelBox box = getStoredBox();
  const std::vector<uint8_t>& pixels = getPixels();
  drawn_.clear();
  drawnVersion_ = version_;
  const int w = box.w, h = box.h, n = kDrawnTile;
  if (w <= 0 || h <= 0) return drawn_;
  // Tiles holding a non-transparent texel, or one beside a tile's edge (filtering reads one texel on).
  const int tw = (w + n - 1) / n, th = (h + n - 1) / n;
  std::vector<char> need(static_cast<size_t>(tw) * th, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] == 0) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
          // With tiles of 16 a visible texel at x = 15 marks tiles 0 and 1, since its right
          // neighbour 16 lies in the second.
          need[static_cast<size_t>(yy / n) * tw + xx / n] = 1;
        }
    }
  // Runs of tiles along each row, joined with the same run of the row below.
  struct Open {
    int x0, x1;
    // An index into drawn_, not a pointer, because adding a box may move the others.
    size_t at;
  };
  std::vector<Open> open, next;
  for (int j = 0; j < th; ++j) {
    next.clear();
    for (int i = 0; i < tw;) {
      if (!need[static_cast<size_t>(j) * tw + i]) {
        ++i;
        continue;
      }
      int i0 = i;
      while (i < tw && need[static_cast<size_t>(j) * tw + i]) ++i;
      // The last tile of a row or column is cut at the stored box: at a width of 20, tiles 0 and 1
      // give x from 0 to 20, not 32.
      int x0 = i0 * n, x1 = std::min(w, i * n), y0 = j * n, y1 = std::min(h, (j + 1) * n);
      size_t at = drawn_.size();
      // Only a run of the row just above with the same two ends is made taller; otherwise at keeps
      // the size of drawn_, which stands for a new box.
      for (const Open& o : open)
        if (o.x0 == x0 && o.x1 == x1) at = o.at;
      if (at == drawn_.size())
        drawn_.push_back({box.x + x0, box.y + y0, x1 - x0, y1 - y0});
      else
        drawn_[at].h = box.y + y1 - drawn_[at].y;
      next.push_back({x0, x1, at});
    }
    open.swap(next);
  }
  return drawn_;
}

bool Texture2D::load(const std::string& fullPath) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) {
    Log("Texture2D: cannot read %s: %s", fullPath.c_str(), IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log("Texture2D: cannot convert %s: %s", fullPath.c_str(), SDL_GetError());
    return false;
  }
  width_ = rgba->w;
  height_ = rgba->h;
  // Copied row by row because a surface's rows may be padded, while pixels_ has none.
  pixels_.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  box_ = {0, 0, width_, height_};
  boxKnown_ = true;
  fromFile_ = true;
  // lazyPath_ is empty by now, also when decode() is the caller, so the trimming works on the
  // pixels just copied.
  trimTransparentMargins();
  return true;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  auto* t = new Texture2D();
  if (!t->load(fullPath)) {
    delete t;
    return nullptr;
  }
  t->autorelease();
  return t;
}

Texture2D* Texture2D::createWithFileLazily(const std::string& fullPath) {
  int w = 0, h = 0;
  if (!PngSize(fullPath, w, h)) return createWithFile(fullPath);
  auto* t = new Texture2D();
  t->width_ = w;
  t->height_ = h;
  t->lazyPath_ = fullPath;
  t->sourcePath_ = fullPath;
  t->autorelease();
  return t;
}

void Texture2D::decode() const {
  std::string path;
  // The path is taken out first: load() trims, and trimming would call decode() again if it were
  // still set. It also means that a file that failed is not read again at each access.
  path.swap(lazyPath_);
  int w = width_, h = height_;
  auto* self = const_cast<Texture2D*>(this);
  if (!self->load(path) || self->width_ != w || self->height_ != h) {
    // The size was promised already: keep it, transparent.
    Log("Texture2D: %s gives no pixels of %dx%d; drawn transparent", path.c_str(), w, h);
    self->width_ = w;
    self->height_ = h;
    // With an empty box pixelRGBA() answers 0 everywhere and both measurements come out empty,
    // while the width and height stay as announced.
    pixels_.clear();
    box_ = {};
    boxKnown_ = true;
  }
}

Texture2D* Texture2D::createWithPixels(const uint8_t* rgba, int width, int height) {
  auto* t = new Texture2D();
  t->setPixels(rgba, width, height);
  t->autorelease();
  return t;
}

Texture2D::~Texture2D() { SdlRenderBackend::forgetTexture(this); }

void Texture2D::setPixels(const uint8_t* rgba, int width, int height) {
  // With both paths gone the old file can no longer replace the new pixels, and releasePixels()
  // refuses to drop bytes that exist only here.
  lazyPath_.clear();
  sourcePath_.clear();
  fromFile_ = false;
  if (width < 0 || height < 0) width = height = 0;
  width_ = width;
  height_ = height;
  box_ = {0, 0, width, height};
  boxKnown_ = true;
  // rgba must hold this many bytes; null gives a fully transparent picture. Nothing is trimmed
  // here, so the box covers the whole size.
  size_t n = static_cast<size_t>(width) * height * 4;
  if (rgba)
    pixels_.assign(rgba, rgba + n);
  else
    pixels_.assign(n, 0);
  version_ = NextVersion();
}

uint32_t Texture2D::NextVersion() {
  static std::atomic<uint32_t> last{0};
  // 0 stays "never measured" for the caches above.
  uint32_t v = ++last;
  // When the counter wraps round to 0 the next number is taken.
  return v != 0 ? v : ++last;
}

uint32_t Texture2D::pixelRGBA(int x, int y) const {
  if (!lazyPath_.empty()) decode();
  // From picture to box coordinates; what falls outside was trimmed as transparent. Opaque red is
  // returned as 0xFF0000FF.
  x -= box_.x;
  y -= box_.y;
  if (x < 0 || y < 0 || x >= box_.w || y >= box_.h) return 0;
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * box_.w + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace pv
