/*
 * Draws a subtree as loose tiles. With a grid on, visit() records the subtree into a private
 * renderer, rasterises that into a window-sized canvas, copies the pixels to one reused texture
 * and emits a textured quad per visible tile. With the grid off, or the node hidden, it falls
 * through to the plain node visit.
 */
#include "platform/node_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/software_canvas.h"
#include "platform/texture2d.h"

namespace pv {

NodeGrid* NodeGrid::create() {
  auto* n = new NodeGrid();
  return FinishCreate(n, n->init());
}

NodeGrid::~NodeGrid() {
  if (picture_) picture_->release();
}

void NodeGrid::setGrid(int cols, int rows) {
  cols_ = std::max(1, cols);
  rows_ = std::max(1, rows);
  // Resets every tile to its defaults, so references taken earlier from tile() no longer hold.
  tiles_.assign(static_cast<size_t>(cols_) * rows_, Tile());
}

void NodeGrid::stopGrid() {
  // Zero counts are what isGridActive() tests; canvas and texture stay for the next grid.
  cols_ = rows_ = 0;
  tiles_.clear();
}

void NodeGrid::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!isGridActive() || !visible_) {
    Node::visit(renderer, parentTransform);
    return;
  }
  Size win = Director::getInstance()->getWinSize();
  int w = std::max(1, static_cast<int>(std::lround(win.width))),
      h = std::max(1, static_cast<int>(std::lround(win.height)));
  if (!canvas_ || canvas_->width() != w || canvas_->height() != h) canvas_ = std::make_unique<SoftwareCanvas>(w, h);
  if (!canvas_->isValid()) return;
  inner_.clear();
  Node::visit(inner_, parentTransform);
  canvas_->beginFrame(Color4B::TRANSPARENT_BLACK);
  inner_.flush(*canvas_);
  canvas_->endFrame();
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  canvas_->copyPixels(px.data());
  if (picture_) {
    picture_->setPixels(px.data(), w, h);
  } else {
    picture_ = Texture2D::createWithPixels(px.data(), w, h);
    if (!picture_) return;
    // Held across frames; the destructor gives this reference back.
    picture_->retain();
  }
  float tw = static_cast<float>(w) / cols_, th = static_cast<float>(h) / rows_;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      const Tile& t = tile(c, r);
      if (t.alpha <= 0 || t.scaleX <= 0 || t.scaleY <= 0) continue;
      float x0 = c * tw, y0 = r * th;
      float pxp = x0 + t.pivot.x * tw, pyp = y0 + t.pivot.y * th;
      auto place = [&](float x, float y) {
        // Scales about the pivot, then offsets: a tile spanning x 200 to 300, centre pivot, scaleX
        // 0.5, covers 225 to 275.
        return Vec2(pxp + (x - pxp) * t.scaleX + t.offset.x, pyp + (y - pyp) * t.scaleY + t.offset.y);
      };
      // Rows count from the bottom while v runs down from the picture's top, hence the flip.
      float u0 = x0 / w, u1 = (x0 + tw) / w, v0 = 1 - (y0 + th) / h, v1 = 1 - y0 / h;
      Color4B col(255, 255, 255, static_cast<uint8_t>(std::clamp(t.alpha, 0.0f, 1.0f) * 255));
      Vertex q[4] = {
          {place(x0, y0), col, {u0, v1}},
          {place(x0 + tw, y0), col, {u1, v1}},
          {place(x0, y0 + th), col, {u0, v0}},
          {place(x0 + tw, y0 + th), col, {u1, v0}},
      };
      renderer.addQuad(picture_, BlendFunc::ALPHA_NON_PREMULTIPLIED, q);
    }
  }
}

}  // namespace pv
