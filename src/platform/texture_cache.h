#pragma once
// Pictures loaded once and shared, keyed by the file name they were asked for.
#include <map>
#include <set>
#include <string>

namespace pv {

class Texture2D;

class TextureCache {
 public:
  ~TextureCache();

  // The texture of a picture file (relative to the asset root, or in the writable folder); loaded on
  // first use. A missing or unreadable file gives null; its name is logged the first time only, as
  // a presentation may ask for the same picture every frame. A miss is not kept: a file of the
  // writable folder may be there when asked for again.
  Texture2D* addImage(const std::string& file);
  // Stores a texture under a key (render targets, generated pictures); replaces an older one.
  void addTexture(const std::string& key, Texture2D* texture);
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeTexture(Texture2D* texture);
  // Drops textures nothing else holds.
  void removeUnusedTextures();
  // Frees the pixels and uploads of pictures nothing else holds but that can be read again from their
  // files; the textures stay (and come back when next drawn), so a pointer kept to one stays good.
  // Returns how many were freed.
  size_t releaseUnusedPixels();
  void removeAllTextures();
  size_t count() const { return textures_.size(); }

 private:
  std::map<std::string, Texture2D*> textures_;
  std::set<std::string> reported_;  // files whose miss has been logged
};

}  // namespace pv
