/*
 * Node drawing is collected in a pending Renderer between begin and end, then replayed on a
 * software canvas whose pixels are copied into the texture the sprite child shows. Plain fills
 * bypass the canvas and write the texture directly. Both paths must keep the blank flag right,
 * because repeated transparent fills and the drawing of an empty target are skipped on its word.
 */
#include "platform/render_texture.h"

#include <algorithm>
#include <vector>

#include "platform/create_helper.h"
#include "platform/log.h"
#include "platform/software_canvas.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"

namespace pv {

RenderTexture::RenderTexture() { anchor_ = Vec2::ANCHOR_MIDDLE; }

RenderTexture::~RenderTexture() {
  if (sprite_) sprite_->release();
  if (texture_) texture_->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
  auto* rt = new RenderTexture();
  return FinishCreate(rt, rt->init() && rt->initWithSize(width, height));
}

bool RenderTexture::initWithSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  std::vector<uint8_t> clear(static_cast<size_t>(width_) * height_ * 4, 0);
  texture_ = Texture2D::createWithPixels(clear.data(), width_, height_);
  if (!texture_) {
    Log("RenderTexture: cannot make a %dx%d texture", width_, height_);
    return false;
  }
  // The factories return autoreleased objects, so the texture and the sprite are retained here to
  // outlive the frame; the destructor drops both references.
  texture_->retain();
  sprite_ = Sprite::createWithTexture(texture_);
  if (!sprite_) return false;
  sprite_->retain();
  setContentSize(Size(static_cast<float>(width_), static_cast<float>(height_)));
  sprite_->setPosition(width_ / 2.0f, height_ / 2.0f);
  addChild(sprite_);
  return true;
}

void RenderTexture::begin() {
  drawing_ = true;
  clearPending_ = false;
  pending_.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  // Set after begin(), which resets the flag.
  clearPending_ = true;
  clearColor_ = Color4B(Color4F(r, g, b, a));
}

void RenderTexture::render(Node* node) {
  if (!node) return;
  if (!drawing_) {
    Log("RenderTexture: render outside begin/end");
    return;
  }
  node->visit(pending_, Transform::IDENTITY);
}

void RenderTexture::fill(const Color4B& c) {
  // Already that colour everywhere: leave the pixels (and their upload) alone.
  if (c.a == 0 && blank_) return;
  std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = c.a;
  }
  texture_->setPixels(px.data(), width_, height_);
  ++writes_;
  blank_ = c.a == 0;
}

void RenderTexture::clear(float r, float g, float b, float a) { fill(Color4B(Color4F(r, g, b, a))); }

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  if (pending_.batchCount() == 0) {
    if (clearPending_) fill(clearColor_);
    return;
  }
  // Made at the first real drawing and then kept, so a target that is only filled never needs one.
  if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(width_, height_);
  if (!canvas_->isValid()) {
    pending_.clear();
    return;
  }
  if (clearPending_) {
    canvas_->beginFrame(clearColor_);
  } else {
    // Start from the current picture, copied as it is.
    canvas_->beginFrame(Color4B::TRANSPARENT_BLACK);
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    Color4B white = Color4B::WHITE;
    // World y runs up and picture rows run down, so the bottom corners at y 0 take v 1 and the top
    // corners at y h take v 0.
    Vertex q[4] = {{{0, 0}, white, {0, 1}}, {{w, 0}, white, {1, 1}}, {{0, h}, white, {0, 0}}, {{w, h}, white, {1, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    canvas_->drawTriangles(texture_, BlendFunc::DISABLE, q, 4, idx, 6);
  }
  pending_.flush(*canvas_);
  canvas_->endFrame();
  std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
  canvas_->copyPixels(px.data());
  texture_->setPixels(px.data(), width_, height_);
  ++writes_;
  // Not blank even if the nodes drew only clear pixels: that costs a needless draw but never hides
  // a picture.
  blank_ = false;
}

void RenderTexture::visit(Renderer& renderer, const Transform& parentTransform) {
  // Only the sprite is left out of a blank target; other children are still visited. A sprite
  // already hidden takes the plain path, so the restore below cannot make it visible.
  if (!blank_ || !sprite_->isVisible()) {
    Node::visit(renderer, parentTransform);
    return;
  }
  sprite_->setVisible(false);
  Node::visit(renderer, parentTransform);
  sprite_->setVisible(true);
}

}  // namespace pv
