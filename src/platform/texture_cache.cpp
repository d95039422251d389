/*
 * Keeps a map from key to texture in which each entry owns one reference, taken when it is stored
 * and given back when it is removed. A reference count of one therefore means that only the cache
 * holds the texture, and both clean-up passes test for exactly that. Returned pointers carry no
 * extra reference, so a caller that keeps one must retain it or its entry may go.
 */
#include "platform/texture_cache.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl_render_backend.h"
#include "platform/texture2d.h"

namespace pv {

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) return it->second;
  std::string path = FileUtils::getInstance().fullPathForFilename(file);
  if (path.empty()) {
    if (reported_.insert(file).second) Log("TextureCache: missing image %s", file.c_str());
    return nullptr;
  }
  // Pictures of the asset root never change during a run; those of the writable folder may.
  const std::string& root = FileUtils::getInstance().getAssetRoot();
  // The path must begin with the root. An empty root would match every path, so it is ruled out
  // first.
  bool asset = !root.empty() && path.compare(0, root.size(), root) == 0;
  Texture2D* t = asset ? Texture2D::createWithFileLazily(path) : Texture2D::createWithFile(path);
  if (!t) {
    if (reported_.insert(file).second) Log("TextureCache: unreadable image %s", file.c_str());
    return nullptr;
  }
  t->retain();
  t->setKey(file);
  textures_[file] = t;
  return t;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (!texture) return;
  // Retained before the old entry goes: if this same texture is already stored under the key, the
  // removal could otherwise drop its last reference.
  texture->retain();
  removeTextureForKey(key);
  texture->setKey(key);
  textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  Texture2D* t = it->second;
  textures_.erase(it);
  t->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
  // Searches by pointer and stops at the first match, so a texture stored under two keys keeps its
  // other entry.
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      textures_.erase(it);
      texture->release();
      return;
    }
  }
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->getReferenceCount() == 1) {
      Texture2D* t = it->second;
      it = textures_.erase(it);
      t->release();
    } else {
      ++it;
    }
  }
}

size_t TextureCache::releaseUnusedPixels() {
  size_t n = 0;
  for (auto& [key, t] : textures_) {
    if (t->getReferenceCount() != 1) continue;
    // Read before the release, which changes the answer. A texture without loaded pixels can still
    // be released and forgotten by the backend, but is not counted.
    bool had = t->hasPixelsLoaded();
    if (!t->releasePixels()) continue;
    SdlRenderBackend::forgetTexture(t);
    if (had) ++n;
  }
  return n;
}

void TextureCache::removeAllTextures() {
  // The map is emptied before the first release, so it never holds a pointer to a destroyed
  // texture.
  auto copy = textures_;
  textures_.clear();
  for (auto& [k, t] : copy) t->release();
}

}  // namespace pv
