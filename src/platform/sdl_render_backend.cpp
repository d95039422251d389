#include "platform/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "platform/log.h"
#include "platform/texture2d.h"

namespace pv {
namespace {
std::unordered_set<SdlRenderBackend*>& LiveBackends() {
  static std::unordered_set<SdlRenderBackend*> live;
  return live;
}

SDL_BlendMode ToSdl(BlendFunc b) {
  switch (b.mode) {
    case BlendFunc::Mode::ADDITIVE: return SDL_BLENDMODE_ADD;
    case BlendFunc::Mode::NONE: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const Size& designSize)
    : renderer_(renderer), design_(designSize) {
  LiveBackends().insert(this);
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
  int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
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
  SDL_UpdateTexture(up.handle, nullptr, texture->getPixels().data(), w * 4);
  up.version = texture->getVersion();
  return up.handle;
}

void SdlRenderBackend::beginFrame(const Color4B& c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
  SDL_Texture* tex = texture ? upload(texture) : nullptr;
  if (texture && !tex) return;
  SDL_BlendMode mode = ToSdl(blend);
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  scratch_.resize(sizeof(SDL_Vertex) * static_cast<size_t>(vertexCount));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  float h = design_.height;
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    out[i].position.x = v.pos.x;
    out[i].position.y = h - v.pos.y;
    out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord.x = v.uv.x;
    out[i].tex_coord.y = v.uv.y;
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
