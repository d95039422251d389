#pragma once
// A holder of sprites that share one picture. Batching is automatic in the renderer, so this is a
// plain node that keeps the texture for its children to use.
#include <string>

#include "platform/node.h"

namespace pv {

class Texture2D;

class SpriteBatchNode : public Node {
 public:
  // A batch for a picture file (through the texture cache); null when the file is missing.
  static SpriteBatchNode* create(const std::string& file, int capacity = 29);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
  ~SpriteBatchNode() override;

  Texture2D* getTexture() const { return texture_; }

 private:
  SpriteBatchNode() = default;
  Texture2D* texture_ = nullptr;
};

}  // namespace pv
