#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render_backend.h"
#include "platform/size.h"
#include "platform/texture2d.h"

namespace pv {
namespace {

constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
// Only large covers are worth the test; small opaque pictures hide little.
constexpr float kMinCoverArea = 2500;
// Kept clear of a cover's edge: fill rules and the software renderer's edge nudges.
constexpr float kCoverMargin = 1;
// A flat colour rectangle is cut into at most this many pieces.
constexpr size_t kMaxColourPieces = 24;

bool SameColour(const Vertex q[4]) {
  return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

// Whether four vertices (bottom-left, bottom-right, top-left, top-right) are a parallelogram whose
// u runs along the first edge and v along the second.
bool IsPlainQuad(const Vertex q[4]) {
  if (q[1].uv.y != q[0].uv.y || q[2].uv.x != q[0].uv.x || q[3].uv.x != q[1].uv.x || q[3].uv.y != q[2].uv.y)
    return false;
  float ex = q[1].pos.x + q[2].pos.x - q[0].pos.x - q[3].pos.x;
  float ey = q[1].pos.y + q[2].pos.y - q[0].pos.y - q[3].pos.y;
  float scale = 1 + std::fabs(q[0].pos.x) + std::fabs(q[0].pos.y) + std::fabs(q[3].pos.x) + std::fabs(q[3].pos.y);
  return std::fabs(ex) <= 1e-4f * scale && std::fabs(ey) <= 1e-4f * scale;
}

// A point along an edge; the ends are returned exactly so that upright quads stay upright.
Vec2 Along(const Vec2& a, const Vec2& b, float s) {
  if (s == 0) return a;
  if (s == 1) return b;
  return Vec2(a.x + s * (b.x - a.x), a.y + s * (b.y - a.y));
}

// Texture coordinates of the whole picture moved into its stored box.
Vec2 ToStored(const Vec2& uv, const PixelBox& box, float w, float h) {
  return Vec2((uv.x * w - static_cast<float>(box.x)) / static_cast<float>(box.w),
              (uv.y * h - static_cast<float>(box.y)) / static_cast<float>(box.h));
}

// Texture coordinates a hair outside 0..1 are rounding (a window's renderer refuses the whole call
// for them): onto the edge. A clamp for the pieces cut inside the box, a snap for other quads.
Vec2 InBox(const Vec2& uv) { return Vec2(std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)); }
float SnapEdge(float t) {
  constexpr float kHair = 1e-5f;
  if (t < 0 && t > -kHair) return 0;
  if (t > 1 && t < 1 + kHair) return 1;
  return t;
}
Vec2 SnapEdges(const Vec2& uv) { return Vec2(SnapEdge(uv.x), SnapEdge(uv.y)); }

// The parameter range [lo, hi] of 0..1 along which t0 + s * (t1 - t0) stays within [a, b]; false
// when empty.
bool Span(float t0, float t1, float a, float b, float& lo, float& hi) {
  float d = t1 - t0;
  if (d == 0) {
    lo = 0, hi = 1;
    return t0 >= a && t0 <= b;
  }
  float sa = (a - t0) / d, sb = (b - t0) / d;
  if (sa > sb) std::swap(sa, sb);
  lo = std::max(0.0f, sa);
  hi = std::min(1.0f, sb);
  if (lo <= 1e-6f) lo = 0;
  if (hi >= 1 - 1e-6f) hi = 1;
  return lo < hi;
}

// Cuts a quad of a trimmed picture to the picture's stored box (an upright quad to each of its drawn
// boxes) and moves the texture coordinates into the box, appending the quads to `out`. A quad that is
// not a plain textured parallelogram keeps its shape (what lies outside the box samples the box's
// clear margin, as before).
void CutToStoredBox(Texture2D* texture, const Vertex q[4], std::vector<Vertex>& out) {
  const PixelBox& box = texture->getStoredBox();
  const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
  if (box.w <= 0 || box.h <= 0) return;
  if (!IsPlainQuad(q) || !SameColour(q)) {
    for (int k = 0; k < 4; ++k) {
      out.push_back(q[k]);
      out.back().uv = SnapEdges(ToStored(q[k].uv, box, w, h));
    }
    return;
  }
  const bool upright =
      (q[0].pos.x == q[2].pos.x && q[1].pos.x == q[3].pos.x && q[0].pos.y == q[1].pos.y && q[2].pos.y == q[3].pos.y) ||
      (q[0].pos.y == q[2].pos.y && q[1].pos.y == q[3].pos.y && q[0].pos.x == q[1].pos.x && q[2].pos.x == q[3].pos.x);
  // Pieces of a turned quad would meet along slanted edges, where rounding could leave a seam.
  const PixelBox* parts = &box;
  size_t count = 1;
  if (upright) {
    const std::vector<PixelBox>& drawn = texture->getDrawnBoxes();
    parts = drawn.data();
    count = drawn.size();
  }
  for (size_t i = 0; i < count; ++i) {
    const PixelBox& p = parts[i];
    float s0, s1, t0, t1;
    if (!Span(q[0].uv.x, q[1].uv.x, p.x / w, (p.x + p.w) / w, s0, s1) ||
        !Span(q[0].uv.y, q[2].uv.y, p.y / h, (p.y + p.h) / h, t0, t1))
      continue;
    const float ss[2] = {s0, s1}, ts[2] = {t0, t1};
    for (int k = 0; k < 4; ++k) {
      float s = ss[k & 1], t = ts[k >> 1];
      Vertex v = q[0];
      Vec2 bottom = Along(q[0].pos, q[1].pos, s), top = Along(q[2].pos, q[3].pos, s);
      v.pos = Along(bottom, top, t);
      Vec2 ub = Along(q[0].uv, q[1].uv, s), ut = Along(q[2].uv, q[3].uv, s);
      v.uv = InBox(ToStored(Along(ub, ut, t), box, w, h));
      out.push_back(v);
    }
  }
}

// The parts of a flat colour rectangle (the six indices of one quad) on the screen that the covers
// do not hide; false when it is not such a rectangle or the covers take nothing from it. The parts
// meet along shared edges, so every pixel is filled by one of them or by a cover.
}  // namespace

bool Renderer::showingParts(const Vertex* v, const int* idx, const std::vector<Cover>& covers, float x0, float y0,
                            float x1, float y1, std::vector<Piece>& parts) {
  int q[4], n = 0;
  for (int k = 0; k < 6; ++k) {
    if (std::find(q, q + n, idx[k]) != q + n) continue;
    if (n == 4) return false;
    q[n++] = idx[k];
  }
  if (n != 4) return false;
  for (int k = 0; k < 4; ++k) {
    const Vertex& a = v[q[k]];
    if (!(a.color == v[q[0]].color)) return false;
  }
  // Upright: every corner on the bounds (before they were cut to the screen).
  float bx0 = v[q[0]].pos.x, bx1 = bx0, by0 = v[q[0]].pos.y, by1 = by0;
  for (int k = 1; k < 4; ++k) {
    bx0 = std::min(bx0, v[q[k]].pos.x), bx1 = std::max(bx1, v[q[k]].pos.x);
    by0 = std::min(by0, v[q[k]].pos.y), by1 = std::max(by1, v[q[k]].pos.y);
  }
  for (int k = 0; k < 4; ++k) {
    const Vec2& p = v[q[k]].pos;
    if ((p.x != bx0 && p.x != bx1) || (p.y != by0 && p.y != by1)) return false;
  }
  // The covers taking most of the rectangle go first; one that would split it into too many pieces
  // is passed over (the pieces it leaves are drawn, which is only more pixels, never fewer).
  std::vector<std::pair<float, const Cover*>> order;
  for (const Cover& c : covers) {
    if (c.disc) continue;
    const float w = std::min(x1, c.x1) - std::max(x0, c.x0), h = std::min(y1, c.y1) - std::max(y0, c.y0);
    if (w > 0 && h > 0) order.push_back({w * h, &c});
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  parts.assign(1, {x0, y0, x1, y1});
  bool cut = false;
  std::vector<Piece> next;
  for (const auto& [area, cover] : order) {
    const Cover& c = *cover;
    bool took = false;
    next.clear();
    for (const Piece& p : parts) {
      if (c.x0 >= p.x1 || c.x1 <= p.x0 || c.y0 >= p.y1 || c.y1 <= p.y0) {
        next.push_back(p);
        continue;
      }
      took = true;
      if (c.y0 > p.y0) next.push_back({p.x0, p.y0, p.x1, c.y0});
      if (c.y1 < p.y1) next.push_back({p.x0, c.y1, p.x1, p.y1});
      float my0 = std::max(p.y0, c.y0), my1 = std::min(p.y1, c.y1);
      if (c.x0 > p.x0) next.push_back({p.x0, my0, c.x0, my1});
      if (c.x1 < p.x1) next.push_back({c.x1, my0, p.x1, my1});
    }
    if (!took || next.size() > kMaxColourPieces) continue;
    cut = true;
    parts.swap(next);
    if (parts.empty()) break;
  }
  return cut;
}

bool Renderer::showingTexturedParts(const Vertex q[4], const std::vector<Cover>& covers, std::vector<Vertex>& out) {
  if (!SameColour(q) || !IsPlainQuad(q)) return false;
  const Vec2 e1(q[1].pos.x - q[0].pos.x, q[1].pos.y - q[0].pos.y), e2(q[2].pos.x - q[0].pos.x, q[2].pos.y - q[0].pos.y);
  const float l1 = std::hypot(e1.x, e1.y), l2 = std::hypot(e2.x, e2.y);
  if (l1 < 1 || l2 < 1) return false;
  const Vec2 a(e1.x / l1, e1.y / l1), c(e2.x / l2, e2.y / l2);
  // Pieces are cut in (u, v), the distances along the two edges: square only when the edges are.
  if (std::fabs(a.x * c.x + a.y * c.y) > 1e-4f) return false;
  const bool alongX = e1.y == 0 && e2.x == 0, upright = alongX || (e1.x == 0 && e2.y == 0);
  std::vector<Piece> parts(1, {0, 0, l1, l2}), next;
  bool cut = false;
  auto subtract = [&](float x0, float y0, float x1, float y1) {
    next.clear();
    for (const Piece& p : parts) {
      if (x0 >= p.x1 || x1 <= p.x0 || y0 >= p.y1 || y1 <= p.y0) {
        next.push_back(p);
        continue;
      }
      cut = true;
      if (y0 > p.y0) next.push_back({p.x0, p.y0, p.x1, y0});
      if (y1 < p.y1) next.push_back({p.x0, y1, p.x1, p.y1});
      float my0 = std::max(p.y0, y0), my1 = std::min(p.y1, y1);
      if (x0 > p.x0) next.push_back({p.x0, my0, x0, my1});
      if (x1 < p.x1) next.push_back({x1, my0, p.x1, my1});
    }
    parts.swap(next);
  };
  for (const Cover& cv : covers) {
    if (parts.empty() || parts.size() > 16) break;
    if (!cv.disc) {
      // A rectangle stays a rectangle in (u, v) only for an upright quad (its edges may be infinite).
      if (!upright) continue;
      const float sx = alongX ? (e1.x > 0 ? 1.0f : -1.0f) : (e2.x > 0 ? 1.0f : -1.0f);
      const float sy = alongX ? (e2.y > 0 ? 1.0f : -1.0f) : (e1.y > 0 ? 1.0f : -1.0f);
      float ux0 = (cv.x0 - q[0].pos.x) * sx, ux1 = (cv.x1 - q[0].pos.x) * sx;
      float uy0 = (cv.y0 - q[0].pos.y) * sy, uy1 = (cv.y1 - q[0].pos.y) * sy;
      if (ux0 > ux1) std::swap(ux0, ux1);
      if (uy0 > uy1) std::swap(uy0, uy1);
      if (alongX)
        subtract(ux0, uy0, ux1, uy1);
      else
        subtract(uy0, ux0, uy1, ux1);
    } else if (cv.r > 0) {
      // A disc stays a disc; three rectangles inside it take most of it.
      const float dx = cv.cx - q[0].pos.x, dy = cv.cy - q[0].pos.y;
      const float u = dx * a.x + dy * a.y, v = dx * c.x + dy * c.y;
      // Half sizes (cos, sin) at 45, 20 and 70 degrees, kept just inside the circle against rounding.
      constexpr float kHalf[3][2] = {
          {0.70710678f, 0.70710678f}, {0.93969262f, 0.34202014f}, {0.34202014f, 0.93969262f}};
      for (int k = 0; k < 3 && !parts.empty(); ++k) {
        const float hw = cv.r * kHalf[k][0] * 0.999f, hh = cv.r * kHalf[k][1] * 0.999f;
        subtract(u - hw, v - hh, u + hw, v + hh);
      }
    }
  }
  if (!cut || parts.size() > 16) return false;
  out.clear();
  for (const Piece& p : parts) {
    const float ss[2] = {p.x0 / l1, p.x1 / l1}, ts[2] = {p.y0 / l2, p.y1 / l2};
    for (int k = 0; k < 4; ++k) {
      const float s = ss[k & 1], t = ts[k >> 1];
      Vertex v = q[0];
      v.pos = Along(Along(q[0].pos, q[1].pos, s), Along(q[2].pos, q[3].pos, s), t);
      v.uv = InBox(Along(Along(q[0].uv, q[1].uv, s), Along(q[2].uv, q[3].uv, s), t));
      out.push_back(v);
    }
  }
  return true;
}

void Renderer::append(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                      const int* indices, size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    batches_.push_back({texture, blend, vertices_.size(), 0, indices_.size(), 0});
  }
  Batch& b = batches_.back();
  int base = static_cast<int>(vertices_.size() - b.firstVertex);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(indices[i] + base);
  b.vertexCount += vertexCount;
  b.indexCount += indexCount;
}

void Renderer::addTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                            const int* indices, size_t indexCount) {
  if (!storedBoxes_ || !texture || vertexCount == 0 || indexCount == 0 || !texture->drawsInPart()) {
    append(texture, blend, vertices, vertexCount, indices, indexCount);
    return;
  }
  // Quads (particles) are cut one by one; other triangles only move their texture coordinates.
  const PixelBox& box = texture->getStoredBox();
  const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
  scratch_.clear();
  scratchIndices_.clear();
  bool quads = indexCount % 6 == 0;
  for (size_t i = 0; quads && i < indexCount; i += 6) {
    int b = indices[i];
    if (b < 0 || static_cast<size_t>(b) + 3 >= vertexCount) quads = false;
    for (int k = 0; k < 6 && quads; ++k)
      if (indices[i + k] != b + kQuad[k]) quads = false;
  }
  if (!quads) {
    if (box.w <= 0 || box.h <= 0) return;
    scratch_.assign(vertices, vertices + vertexCount);
    for (Vertex& v : scratch_) v.uv = SnapEdges(ToStored(v.uv, box, w, h));
    append(texture, blend, scratch_.data(), scratch_.size(), indices, indexCount);
    return;
  }
  for (size_t i = 0; i < indexCount; i += 6) {
    Vertex q[4] = {vertices[indices[i]], vertices[indices[i] + 1], vertices[indices[i] + 2], vertices[indices[i] + 3]};
    CutToStoredBox(texture, q, scratch_);
  }
  for (size_t base = 0; base < scratch_.size(); base += 4)
    for (int k : kQuad) scratchIndices_.push_back(static_cast<int>(base) + k);
  append(texture, blend, scratch_.data(), scratch_.size(), scratchIndices_.data(), scratchIndices_.size());
}

void Renderer::addQuad(Texture2D* texture, BlendFunc blend, const Vertex quad[4]) {
  noteCover(texture, blend, quad);
  if (!storedBoxes_ || !texture || !texture->drawsInPart()) {
    append(texture, blend, quad, 4, kQuad, 6);
    return;
  }
  scratch_.clear();
  scratchIndices_.clear();
  CutToStoredBox(texture, quad, scratch_);
  for (size_t base = 0; base < scratch_.size(); base += 4)
    for (int k : kQuad) scratchIndices_.push_back(static_cast<int>(base) + k);
  append(texture, blend, scratch_.data(), scratch_.size(), scratchIndices_.data(), scratchIndices_.size());
}

void Renderer::noteCover(Texture2D* texture, BlendFunc blend, const Vertex q[4]) {
  if (blend == BlendFunc::ADDITIVE) return;
  const bool upright =
      (q[0].pos.x == q[2].pos.x && q[1].pos.x == q[3].pos.x && q[0].pos.y == q[1].pos.y && q[2].pos.y == q[3].pos.y) ||
      (q[0].pos.y == q[2].pos.y && q[1].pos.y == q[3].pos.y && q[0].pos.x == q[1].pos.x && q[2].pos.x == q[3].pos.x);
  auto addRect = [&](float x0, float y0, float x1, float y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    if ((x1 - x0) * (y1 - y0) < kMinCoverArea) return;
    covers_.push_back({indices_.size(), false, x0, y0, x1, y1, 0, 0, 0});
  };
  auto quadRect = [&] {
    float x0 = std::min({q[0].pos.x, q[1].pos.x, q[2].pos.x, q[3].pos.x});
    float x1 = std::max({q[0].pos.x, q[1].pos.x, q[2].pos.x, q[3].pos.x});
    float y0 = std::min({q[0].pos.y, q[1].pos.y, q[2].pos.y, q[3].pos.y});
    float y1 = std::max({q[0].pos.y, q[1].pos.y, q[2].pos.y, q[3].pos.y});
    addRect(x0, y0, x1, y1);
  };
  // Without blending the quad replaces everything under it.
  if (blend == BlendFunc::DISABLE) {
    if (upright) quadRect();
    return;
  }
  for (int k = 0; k < 4; ++k)
    if (q[k].color.a != 255) return;
  if (!texture) {
    if (upright) quadRect();
    return;
  }
  // A textured quad covers only when it shows the whole picture.
  if (!IsPlainQuad(q)) return;
  auto unit = [](float a, float b) { return (a == 0 && b == 1) || (a == 1 && b == 0); };
  if (!unit(q[0].uv.x, q[1].uv.x) || !unit(q[0].uv.y, q[2].uv.y)) return;
  const Texture2D::OpaqueCore& core = texture->getOpaqueCore();
  if (core.whole) {
    if (upright) quadRect();
    return;
  }
  const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
  // Picture pixels (x right, y down) to world.
  const float du = q[1].uv.x - q[0].uv.x, dv = q[2].uv.y - q[0].uv.y;
  const Vec2 ax((q[1].pos.x - q[0].pos.x) / (du * w), (q[1].pos.y - q[0].pos.y) / (du * w));
  const Vec2 ay((q[2].pos.x - q[0].pos.x) / (dv * h), (q[2].pos.y - q[0].pos.y) / (dv * h));
  auto world = [&](float x, float y) {
    float s = x - q[0].uv.x * w, t = y - q[0].uv.y * h;
    return Vec2(q[0].pos.x + s * ax.x + t * ay.x, q[0].pos.y + s * ax.y + t * ay.y);
  };
  if (upright && core.rect.w > 0 && core.rect.h > 0) {
    // Filtering mixes in the texels beside the rectangle, except at the picture's own edges.
    float x0 = static_cast<float>(core.rect.x), y0 = static_cast<float>(core.rect.y);
    float x1 = x0 + static_cast<float>(core.rect.w), y1 = y0 + static_cast<float>(core.rect.h);
    if (x0 > 0) x0 += 1;
    if (y0 > 0) y0 += 1;
    if (x1 < w) x1 -= 1;
    if (y1 < h) y1 -= 1;
    if (x0 < x1 && y0 < y1) {
      Vec2 a = world(x0, y0), b = world(x1, y1);
      addRect(a.x, a.y, b.x, b.y);
    }
  }
  if (core.radius > 0) {
    // The smaller singular value of the linear part: the least a texel distance is stretched.
    float t = ax.x * ax.x + ax.y * ax.y + ay.x * ay.x + ay.y * ay.y, det = ax.x * ay.y - ax.y * ay.x;
    float smin = std::sqrt(std::max(0.0f, (t - std::sqrt(std::max(0.0f, t * t - 4 * det * det))) / 2));
    float r = core.radius * smin;
    if (3.14159f * r * r >= kMinCoverArea) {
      Vec2 c = world(core.cx, core.cy);
      covers_.push_back({indices_.size(), true, 0, 0, 0, 0, c.x, c.y, r});
    }
  }
}

void Renderer::dropHidden(float width, float height) {
  hidden_ = 0;
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Covers that reach the screen's edge reach on past it: nothing there is seen.
  std::vector<Cover> active;
  size_t next = covers_.size();
  std::vector<int> kept;
  kept.reserve(indices_.size());
  std::vector<Batch> out = batches_;
  // From the last drawn backwards, so that each cover applies to what was drawn before it.
  std::vector<char> drop(indices_.size() / 3, 0);
  std::vector<size_t> cutAt(indices_.size() / 3, 0);  // 1 + the pieces (quads) replacing a quad
  std::vector<std::vector<Vertex>> pieces;
  std::vector<Piece> parts;
  std::vector<Vertex> corners;
  for (size_t bi = batches_.size(); bi-- > 0;) {
    const Batch& b = batches_[bi];
    const size_t group = b.indexCount % 6 == 0 ? 6 : 3;
    for (size_t g = b.indexCount; g >= group; g -= group) {
      const size_t first = b.firstIndex + g - group;
      while (next > 0 && covers_[next - 1].firstIndex > first) {
        Cover c = covers_[next - 1];
        --next;
        if (!c.disc) {
          c.x0 = c.x0 <= kCoverMargin ? -inf : c.x0 + kCoverMargin;
          c.y0 = c.y0 <= kCoverMargin ? -inf : c.y0 + kCoverMargin;
          c.x1 = c.x1 >= width - kCoverMargin ? inf : c.x1 - kCoverMargin;
          c.y1 = c.y1 >= height - kCoverMargin ? inf : c.y1 - kCoverMargin;
        } else {
          c.r -= kCoverMargin;
        }
        active.push_back(c);
      }
      float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
      for (size_t k = 0; k < group; ++k) {
        const Vec2& p = vertices_[b.firstVertex + static_cast<size_t>(indices_[first + k])].pos;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      bool hidden = x1 <= 0 || y1 <= 0 || x0 >= width || y0 >= height;
      // Only the part on the screen has to be covered.
      x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, width), y1 = std::min(y1, height);
      for (size_t k = 0; k < active.size() && !hidden; ++k) {
        const Cover& c = active[k];
        if (!c.disc) {
          hidden = x0 >= c.x0 && y0 >= c.y0 && x1 <= c.x1 && y1 <= c.y1;
        } else if (c.r > 0) {
          float dx = std::max(std::fabs(x0 - c.cx), std::fabs(x1 - c.cx));
          float dy = std::max(std::fabs(y0 - c.cy), std::fabs(y1 - c.cy));
          hidden = dx * dx + dy * dy <= c.r * c.r;
        }
      }
      if (hidden) {
        for (size_t k = 0; k < group; k += 3) drop[(first + k) / 3] = 1;
      } else if (!b.texture && group == 6) {
        // A flat colour rectangle is cut down to what the covers after it leave showing.
        if (showingParts(&vertices_[b.firstVertex], &indices_[first], active, x0, y0, x1, y1, parts)) {
          const Vertex& like = vertices_[b.firstVertex + static_cast<size_t>(indices_[first])];
          corners.clear();
          for (const Piece& p : parts) {
            corners.push_back({{p.x0, p.y0}, like.color, like.uv});
            corners.push_back({{p.x1, p.y0}, like.color, like.uv});
            corners.push_back({{p.x0, p.y1}, like.color, like.uv});
            corners.push_back({{p.x1, p.y1}, like.color, like.uv});
          }
          drop[first / 3] = drop[first / 3 + 1] = 1;
          cutAt[first / 3] = pieces.size() + 1;
          pieces.push_back(corners);
        }
      } else if (storedBoxes_ && group == 6 && !active.empty()) {
        // A window's picture quad (a glow particle half over the handle) is cut to what the covers
        // leave showing. Not on software canvases: their texel steps follow the quad's size.
        const int base = indices_[first];
        bool quad = base >= 0 && static_cast<size_t>(base) + 3 < b.vertexCount;
        for (int k = 0; k < 6 && quad; ++k) quad = indices_[first + k] == base + kQuad[k];
        if (quad) {
          const Vertex* v = &vertices_[b.firstVertex + static_cast<size_t>(base)];
          const Vertex q[4] = {v[0], v[1], v[2], v[3]};
          if (showingTexturedParts(q, active, corners)) {
            drop[first / 3] = drop[first / 3 + 1] = 1;
            if (corners.empty()) {
              cutAt[first / 3] = 0;
            } else {
              cutAt[first / 3] = pieces.size() + 1;
              pieces.push_back(corners);
            }
          }
        }
      }
    }
  }
  std::vector<Vertex> verts;
  if (!pieces.empty()) verts.reserve(vertices_.size() + 16);
  for (size_t bi = 0; bi < batches_.size(); ++bi) {
    const Batch& b = batches_[bi];
    out[bi].firstIndex = kept.size();
    if (!pieces.empty()) {
      out[bi].firstVertex = verts.size();
      verts.insert(verts.end(), vertices_.begin() + static_cast<long>(b.firstVertex),
                   vertices_.begin() + static_cast<long>(b.firstVertex + b.vertexCount));
    }
    for (size_t i = 0; i < b.indexCount; i += 3) {
      size_t at = b.firstIndex + i;
      if (size_t cut = cutAt[at / 3]) {
        const std::vector<Vertex>& c = pieces[cut - 1];
        for (size_t p = 0; p < c.size(); p += 4) {
          int base = static_cast<int>(verts.size() - out[bi].firstVertex);
          verts.insert(verts.end(), c.begin() + static_cast<long>(p), c.begin() + static_cast<long>(p + 4));
          for (int k : kQuad) kept.push_back(base + k);
        }
        continue;
      }
      if (drop[at / 3]) {
        if (!cutAt[at / 3] && !(at / 3 > 0 && cutAt[at / 3 - 1])) ++hidden_;
        continue;
      }
      kept.insert(kept.end(), indices_.begin() + static_cast<long>(at), indices_.begin() + static_cast<long>(at + 3));
    }
    out[bi].indexCount = kept.size() - out[bi].firstIndex;
    if (!pieces.empty()) out[bi].vertexCount = verts.size() - out[bi].firstVertex;
  }
  indices_.swap(kept);
  batches_.swap(out);
  if (!pieces.empty()) vertices_.swap(verts);
}

void Renderer::settle(RenderBackend& backend) {
  if (settled_) return;
  settled_ = true;
  Size size = backend.getDesignSize();
  hidden_ = 0;
  if (backend.leavesOutHidden()) dropHidden(size.width, size.height);
}

void Renderer::flush(RenderBackend& backend) {
  settle(backend);
  for (const Batch& b : batches_) {
    if (b.indexCount == 0) continue;
    backend.drawTriangles(b.texture, b.blend, &vertices_[b.firstVertex], static_cast<int>(b.vertexCount),
                          &indices_[b.firstIndex], static_cast<int>(b.indexCount));
  }
  clear();
}

bool Renderer::unchangedFrom(StillFrame& still, const Color4B& clear) {
  // Only what is drawn counts: what was left out as hidden may keep its vertices.
  described_.clear();
  corners_.clear();
  for (const Batch& b : batches_) {
    if (b.indexCount == 0) continue;
    described_.push_back({b.texture, b.texture ? b.texture->getVersion() : 0, b.blend, b.indexCount});
    for (size_t i = 0; i < b.indexCount; ++i)
      corners_.push_back(vertices_[b.firstVertex + static_cast<size_t>(indices_[b.firstIndex + i])]);
  }
  return still.unchanged(clear, described_, corners_);
}

void Renderer::clear() {
  batches_.clear();
  vertices_.clear();
  indices_.clear();
  covers_.clear();
  settled_ = false;
}

}  // namespace pv
