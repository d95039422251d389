/*
 * Draws lines, dots, rectangles and polygons as coloured triangles. The draw calls only append
 * shapes; build() turns them into triangles once the vertices are asked for or the node is drawn,
 * and built_ counts the shapes already done so they are not worked out again. The stored vertices
 * stay in the node's own space with their own alpha, and draw() applies transform and opacity to a
 * scratch copy on each call.
 */
#include "platform/draw_node.h"

#include <cmath>

#include "platform/create_helper.h"
#include "platform/renderer.h"

namespace pv {
namespace {
// Enough sides that a 4-unit dot reads as round.
constexpr int kArcSteps = 10;
constexpr float kPi = 3.14159265358979f;
}  // namespace

DrawNode* DrawNode::create() {
  auto* n = new DrawNode();
  return FinishCreate(n, n->init());
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) const {
  // Triangles share no vertices, so the indices simply count up: the second triangle gets 3, 4, 5.
  int base = static_cast<int>(vertices_.size());
  vertices_.push_back({a, color, {0, 0}});
  vertices_.push_back({b, color, {0, 0}});
  vertices_.push_back({c, color, {0, 0}});
  indices_.push_back(base);
  indices_.push_back(base + 1);
  indices_.push_back(base + 2);
}

void DrawNode::addBand(const Vec2& from, const Vec2& to, float half, const Color4B& color) const {
  float dx = to.x - from.x, dy = to.y - from.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // A band without length has no direction, and dividing by len would fail.
  if (len <= 0) return;
  // n is square to the line and half long. From (0,0) to (10,0) with half 2 it is (0,2), giving
  // the corners (0,2), (0,-2), (10,2) and (10,-2).
  Vec2 n(-dy / len * half, dx / len * half);
  Vec2 a(from.x + n.x, from.y + n.y), b(from.x - n.x, from.y - n.y);
  Vec2 c(to.x + n.x, to.y + n.y), d(to.x - n.x, to.y - n.y);
  addTriangle(a, b, c, color);
  addTriangle(c, b, d, color);
}

void DrawNode::addHalfDisc(const Vec2& centre, float radius, float startAngle, const Color4B& color) const {
  for (int i = 0; i < kArcSteps; ++i) {
    // Ten steps of 18 degrees make the half turn. Each a1 is computed just as the next a0, so
    // neighbouring slices meet without a gap.
    float a0 = startAngle + kPi * i / kArcSteps, a1 = startAngle + kPi * (i + 1) / kArcSteps;
    addTriangle(centre, Vec2(centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius),
                Vec2(centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius), color);
  }
}

void DrawNode::addSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& c) const {
  float dx = to.x - from.x, dy = to.y - from.y;
  float angle = std::atan2(dy, dx);
  addBand(from, to, radius, c);
  // Round caps: the half discs behind the start and beyond the end.
  addHalfDisc(from, radius, angle + kPi / 2, c);
  // For a segment pointing right the first cap spans 90 to 270 degrees and this one -90 to 90.
  // When both ends coincide the band is empty, but the two caps still form a full disc.
  addHalfDisc(to, radius, angle - kPi / 2, c);
}

void DrawNode::build() const {
  // Goes on from where the last build stopped, so a shape added after a draw only appends its own
  // triangles.
  for (; built_ < shapes_.size(); ++built_) {
    const Shape& s = shapes_[built_];
    switch (s.kind) {
      case Shape::Triangle: addTriangle(s.a, s.b, s.c, s.color); break;
      case Shape::Band: addBand(s.a, s.b, s.size, s.color); break;
      case Shape::Segment: addSegment(s.a, s.b, s.size, s.color); break;
      case Shape::Dot:
        addHalfDisc(s.a, s.size, 0, s.color);
        addHalfDisc(s.a, s.size, kPi, s.color);
        break;
    }
  }
}

const std::vector<Vertex>& DrawNode::getVertices() const {
  build();
  return vertices_;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  if (radius <= 0) return;
  shapes_.push_back({Shape::Segment, Color4B(color), from, to, {}, radius});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  // addBand() takes the distance from the centre line to the edge, hence half the width. The width
  // is fixed here; changing lineWidth_ later does not alter lines already added.
  shapes_.push_back({Shape::Band, Color4B(color), from, to, {}, lineWidth_ * 0.5f});
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
  if (radius <= 0) return;
  shapes_.push_back({Shape::Dot, Color4B(color), pos, {}, {}, radius});
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
  Color4B c(color);
  shapes_.push_back({Shape::Triangle, c, Vec2(o.x, o.y), Vec2(d.x, o.y), Vec2(o.x, d.y), 0});
  shapes_.push_back({Shape::Triangle, c, Vec2(o.x, d.y), Vec2(d.x, o.y), Vec2(d.x, d.y), 0});
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
  drawLine(Vec2(o.x, o.y), Vec2(d.x, o.y), color);
  drawLine(Vec2(d.x, o.y), Vec2(d.x, d.y), color);
  drawLine(Vec2(d.x, d.y), Vec2(o.x, d.y), color);
  drawLine(Vec2(o.x, d.y), Vec2(o.x, o.y), color);
}

void DrawNode::drawPolygon(const Vec2* v, int count, const Color4F& fill, float borderWidth, const Color4F& border) {
  if (!v || count < 3) return;
  Color4B c(fill);
  // A fan from the first point, so the outline should be convex: five points give the triangles
  // 0-1-2, 0-2-3 and 0-3-4. A fully transparent fill adds none.
  if (c.a > 0)
    for (int i = 1; i + 1 < count; ++i) shapes_.push_back({Shape::Triangle, c, v[0], v[i], v[i + 1], 0});
  if (borderWidth > 0)
    for (int i = 0; i < count; ++i) drawSegment(v[i], v[(i + 1) % count], borderWidth, border);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  shapes_.push_back({Shape::Triangle, Color4B(color), p1, p2, p3, 0});
}

void DrawNode::clear() {
  shapes_.clear();
  // Must go back to zero together with the shapes, or build() would skip that many new ones.
  built_ = 0;
  vertices_.clear();
  indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& t) {
  build();
  if (vertices_.empty()) return;
  scratch_.resize(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const Vertex& v = vertices_[i];
    Color4B c = v.color;
    // Scales the copy's alpha, so opacity does not build up over frames: alpha 200 at opacity 128
    // gives 100.
    c.a = static_cast<uint8_t>(c.a * opacity_ / 255);
    scratch_[i] = {t.apply(v.pos), c, v.uv};
  }
  renderer.addTriangles(nullptr, blend_, scratch_.data(), scratch_.size(), indices_.data(), indices_.size());
}

}  // namespace pv
