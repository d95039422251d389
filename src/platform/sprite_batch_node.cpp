/*
 * Makes nodes that hold one texture, found through the texture cache or handed in, and release it
 * when they are destroyed.
 */
#include "platform/sprite_batch_node.h"

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

namespace pv {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
  Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
  if (!t) {
    Log("SpriteBatchNode: cannot create from %s", file.c_str());
    return nullptr;
  }
  return createWithTexture(t, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
  if (!texture) return nullptr;
  auto* b = new SpriteBatchNode();
  // The texture is set before init, and the destructor releases whatever is held here.
  SafeAssign(b->texture_, texture);
  return FinishCreate(b, b->init());
}

SpriteBatchNode::~SpriteBatchNode() {
  if (texture_) texture_->release();
}

}  // namespace pv
