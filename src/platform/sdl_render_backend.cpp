#include "platform/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/log.h"
#include "platform/texture2d.h"

namespace pv {
namespace {
std::unordered_set<SdlRenderBackend*>& LiveBackends() {
  static std::unordered_set<SdlRenderBackend*> live;
  return live;
}

// The two distinct values among four, or false.
bool TwoValues(const float (&v)[4], float& lo, float& hi) {
  lo = std::min({v[0], v[1], v[2], v[3]});
  hi = std::max({v[0], v[1], v[2], v[3]});
  if (lo == hi) return false;
  for (float x : v)
    if (x != lo && x != hi) return false;
  return true;
}

// SDL's software renderer draws an upright textured quad as a rectangle copy and truncates its edges
// and its texture rectangle to whole pixels: neighbouring quads leave a pixel gap, an enlarged picture
// loses its last row, and a slice may start one texel early. Nudging each edge off the grid line it
// belongs to makes every truncation land where the pixel centres say.
float SnapLow(float v, float scale) { return (std::round(v * scale) + 0.25f) / scale; }
float SnapHigh(float v, float scale) { return (std::round(v * scale) + 0.375f) / scale; }

// One texture axis, in texels: the low end rounds down and the high end up, or the other way
// round when the quad shows the picture mirrored along that axis.
float SnapTexel(float t, bool isLow, bool mirrored, int size) {
  float n = std::round(t * size);
  if (n <= 0) return 0;
  if (n >= size) return 1;
  float nudge = isLow ? (mirrored ? -0.25f : 0.25f) : (mirrored ? 0.25f : 0.375f);
  return (n + nudge) / size;
}

void SnapUprightQuads(SDL_Vertex* v, int vertexCount, const int* indices, int indexCount, float sx, float sy, int tw,
                      int th) {
  for (int i = 0; i + 6 <= indexCount; i += 6) {
    // Two triangles on four distinct vertices.
    int q[4], n = 0;
    bool quad = true;
    for (int k = 0; k < 6 && quad; ++k) {
      int id = indices[i + k];
      if (id < 0 || id >= vertexCount)
        quad = false;
      else if (std::find(q, q + n, id) != q + n)
        continue;
      else if (n == 4)
        quad = false;
      else
        q[n++] = id;
    }
    if (!quad || n != 4) continue;
    float xs[4], ys[4], us[4], vs[4];
    for (int k = 0; k < 4; ++k) {
      xs[k] = v[q[k]].position.x;
      ys[k] = v[q[k]].position.y;
      us[k] = v[q[k]].tex_coord.x;
      vs[k] = v[q[k]].tex_coord.y;
    }
    float x0, x1, y0, y1;
    if (!TwoValues(xs, x0, x1) || !TwoValues(ys, y0, y1)) continue;
    // Texture coordinates snap only when u follows x and v follows y.
    float u0, u1, v0, v1;
    bool uvUpright = tw > 0 && th > 0 && TwoValues(us, u0, u1) && TwoValues(vs, v0, v1);
    for (int a = 0; a < 4 && uvUpright; ++a)
      for (int b = 0; b < 4; ++b)
        if ((xs[a] == xs[b]) != (us[a] == us[b]) || (ys[a] == ys[b]) != (vs[a] == vs[b])) uvUpright = false;
    bool mirrorU = false, mirrorV = false;
    for (int k = 0; k < 4 && uvUpright; ++k) {
      if (xs[k] == x0 && us[k] == u1) mirrorU = true;
      if (ys[k] == y0 && vs[k] == v1) mirrorV = true;
    }
    for (int k = 0; k < 4; ++k) {
      SDL_Vertex& out = v[q[k]];
      out.position.x = xs[k] == x0 ? SnapLow(x0, sx) : SnapHigh(x1, sx);
      out.position.y = ys[k] == y0 ? SnapLow(y0, sy) : SnapHigh(y1, sy);
      if (!uvUpright) continue;
      out.tex_coord.x = SnapTexel(us[k], us[k] == u0, mirrorU, tw);
      out.tex_coord.y = SnapTexel(vs[k], vs[k] == v0, mirrorV, th);
    }
  }
}

SDL_BlendMode ToSdl(BlendFunc b) {
  switch (b.mode) {
    case BlendFunc::Mode::ADDITIVE: return SDL_BLENDMODE_ADD;
    case BlendFunc::Mode::NONE: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}
// SDL's software triangle filler miscomputes texel positions on very large slanted triangles (it reads
// before the texture), as a big picture turned across the screen makes. Those are cut into four through
// their edge midpoints, which the affine texture mapping leaves looking the same. Upright quads are
// drawn as rectangles by SDL and stay whole.
constexpr float kMaxSoftwareTriangle = 512;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position.x = (a.position.x + b.position.x) / 2;
  m.position.y = (a.position.y + b.position.y) / 2;
  m.tex_coord.x = (a.tex_coord.x + b.tex_coord.x) / 2;
  m.tex_coord.y = (a.tex_coord.y + b.tex_coord.y) / 2;
  m.color.r = static_cast<Uint8>((a.color.r + b.color.r + 1) / 2);
  m.color.g = static_cast<Uint8>((a.color.g + b.color.g + 1) / 2);
  m.color.b = static_cast<Uint8>((a.color.b + b.color.b + 1) / 2);
  m.color.a = static_cast<Uint8>((a.color.a + b.color.a + 1) / 2);
  return m;
}

void CutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
                 std::vector<SDL_Vertex>& out) {
  float w = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
  float h = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
  if (depth == 0 || (w <= kMaxSoftwareTriangle && h <= kMaxSoftwareTriangle)) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
  CutTriangle(a, ab, ca, depth - 1, out);
  CutTriangle(ab, b, bc, depth - 1, out);
  CutTriangle(ca, bc, c, depth - 1, out);
  CutTriangle(ab, bc, ca, depth - 1, out);
}

// True when the triangle from index i has no side along an axis pair (not half of an upright quad).
bool Slanted(const SDL_Vertex* v, const int* indices, int i) {
  const SDL_Vertex* p[3];
  for (int k = 0; k < 3; ++k) p[k] = &v[indices ? indices[i + k] : i + k];
  bool sameX = false, sameY = false;
  for (int k = 0; k < 3; ++k) {
    const SDL_Vertex& a = *p[k];
    const SDL_Vertex& b = *p[(k + 1) % 3];
    sameX = sameX || a.position.x == b.position.x;
    sameY = sameY || a.position.y == b.position.y;
  }
  return !(sameX && sameY);
}

// True when some slanted triangle is larger than the software filler handles.
bool HasLargeTriangle(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount) {
  int n = indices ? indexCount : vertexCount;
  for (int i = 0; i + 2 < n; i += 3) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int k = 0; k < 3; ++k) {
      int j = indices ? indices[i + k] : i + k;
      if (j < 0 || j >= vertexCount) return false;
      float x = v[j].position.x, y = v[j].position.y;
      if (k == 0 || x < x0) x0 = x;
      if (k == 0 || x > x1) x1 = x;
      if (k == 0 || y < y0) y0 = y;
      if (k == 0 || y > y1) y1 = y;
    }
    if ((x1 - x0 > kMaxSoftwareTriangle || y1 - y0 > kMaxSoftwareTriangle) && Slanted(v, indices, i)) return true;
  }
  return false;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const Size& designSize)
    : renderer_(renderer), design_(designSize) {
  LiveBackends().insert(this);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() {
  LiveBackends().erase(this);
  for (auto& [tex, up] : uploads_)
    if (up.handle) SDL_DestroyTexture(up.handle);
}

void SdlRenderBackend::forgetTexture(const Texture2D* texture) {
  for (SdlRenderBackend* b : LiveBackends()) {
    auto it = b->uploads_.find(texture);
    if (it == b->uploads_.end()) continue;
    if (it->second.handle) SDL_DestroyTexture(it->second.handle);
    b->uploads_.erase(it);
  }
}

SDL_Texture* SdlRenderBackend::upload(Texture2D* texture) {
  Upload& up = uploads_[texture];
  if (up.handle && up.version == texture->getVersion()) return up.handle;
  const PixelBox box = texture->getStoredBox();
  // A software renderer gets the whole picture (see drawsStoredBoxes).
  const bool whole = software_ && texture->isTrimmed();
  int w = whole ? texture->getPixelsWide() : box.w, h = whole ? texture->getPixelsHigh() : box.h;
  if (w <= 0 || h <= 0) return nullptr;
  if (up.handle) {
    int ow = 0, oh = 0;
    SDL_QueryTexture(up.handle, nullptr, nullptr, &ow, &oh);
    if (ow != w || oh != h) {
      SDL_DestroyTexture(up.handle);
      up.handle = nullptr;
    }
  }
  if (!up.handle) {
    up.handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!up.handle) {
      Log("SdlRenderBackend: cannot make a %dx%d texture: %s", w, h, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(up.handle, SDL_ScaleModeLinear);
  }
  if (whole) {
    scratch_.assign(static_cast<size_t>(w) * h * 4, 0);
    const std::vector<uint8_t>& px = texture->getPixels();
    for (int y = 0; y < box.h; ++y)
      std::memcpy(&scratch_[(static_cast<size_t>(y + box.y) * w + box.x) * 4], &px[static_cast<size_t>(y) * box.w * 4],
                  static_cast<size_t>(box.w) * 4);
    SDL_UpdateTexture(up.handle, nullptr, scratch_.data(), w * 4);
  } else {
    SDL_UpdateTexture(up.handle, nullptr, texture->getPixels().data(), w * 4);
  }
  up.version = texture->getVersion();
  // The window's renderer keeps its own copy; a picture from a file is read again if ever needed.
  if (releaseUploaded_) texture->releasePixels();
  return up.handle;
}

int SdlRenderBackend::sdlBlendMode(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount) {
  SDL_BlendMode mode = ToSdl(blend);
  if (mode != SDL_BLENDMODE_BLEND) return mode;
  // Blending an opaque source changes nothing but the cost.
  for (int i = 0; i < vertexCount; ++i)
    if (vertices[i].color.a != 255) return mode;
  if (texture && !texture->getOpaqueCore().whole) return mode;
  return SDL_BLENDMODE_NONE;
}

void SdlRenderBackend::beginFrame(const Color4B& c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::toSdlVertices(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                     int indexCount, SDL_Vertex* out, bool storedBoxes) const {
  float h = design_.height;
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    out[i].position.x = v.pos.x;
    out[i].position.y = h - v.pos.y;
    out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    // SDL refuses a whole call when one texture coordinate lies outside 0..1, and cutting quads to
    // stored boxes can leave one a rounding step outside.
    out[i].tex_coord.x = std::clamp(v.uv.x, 0.0f, 1.0f);
    out[i].tex_coord.y = std::clamp(v.uv.y, 0.0f, 1.0f);
  }
  if (software_) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx <= 0 || sy <= 0) sx = sy = 1;
    int tw = 0, th = 0;
    if (texture) {
      tw = storedBoxes ? texture->getStoredBox().w : texture->getPixelsWide();
      th = storedBoxes ? texture->getStoredBox().h : texture->getPixelsHigh();
    }
    SnapUprightQuads(out, vertexCount, indices, indexCount, sx, sy, tw, th);
  }
}

void SdlRenderBackend::drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
  // Before the upload, which may let the picture's pixels go.
  SDL_BlendMode mode = static_cast<SDL_BlendMode>(sdlBlendMode(texture, blend, vertices, vertexCount));
  SDL_Texture* tex = texture ? upload(texture) : nullptr;
  if (texture && !tex) return;
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  scratch_.resize(sizeof(SDL_Vertex) * static_cast<size_t>(vertexCount));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  toSdlVertices(texture, vertices, vertexCount, indices, indexCount, out);
  if (software_ && HasLargeTriangle(out, vertexCount, indices, indexCount)) {
    std::vector<SDL_Vertex> cut;
    int n = indices ? indexCount : vertexCount;
    for (int i = 0; i + 2 < n; i += 3) {
      int a = indices ? indices[i] : i, b = indices ? indices[i + 1] : i + 1, c = indices ? indices[i + 2] : i + 2;
      if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
      int tri[3] = {a, b, c};
      CutTriangle(out[a], out[b], out[c], Slanted(out, tri, 0) ? 4 : 0, cut);
    }
    if (SDL_RenderGeometry(renderer_, tex, cut.data(), static_cast<int>(cut.size()), nullptr, 0) != 0) {
      static int complaints = 0;
      if (complaints++ < 5) Log("SdlRenderBackend: SDL_RenderGeometry failed: %s", SDL_GetError());
    }
    return;
  }
  if (SDL_RenderGeometry(renderer_, tex, out, vertexCount, indices, indexCount) != 0) {
    static int complaints = 0;
    if (complaints++ < 5) Log("SdlRenderBackend: SDL_RenderGeometry failed: %s", SDL_GetError());
  }
}

void SdlRenderBackend::endFrame() {
  if (present_) SDL_RenderPresent(renderer_);
}

}  // namespace pv
