#pragma once
// Lines, dots and filled shapes drawn in the node's own space. The shapes are recorded as they
// come and turned into triangles only when drawn or asked for after a change, so a run that
// never draws (or a graph redrawn many times between frames) pays no trigonometry; the
// triangles are then kept until the next change.
#include <cstdint>
#include <vector>

#include "platform/blend_func.h"
#include "platform/node.h"
#include "platform/vertex.h"

namespace pv {

class DrawNode : public Node {
 public:
  static DrawNode* create();

  // A thick segment with round ends: `radius` is half its width.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A straight line of the current line width (square ends).
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  // A filled circle.
  void drawDot(const Vec2& pos, float radius, const Color4F& color);
  // A filled axis-aligned rectangle between two corners.
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A rectangle outline of the current line width.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A filled convex polygon with an optional border (border width 0: none).
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
    drawPolygon(vertices, count, color, 0, color);
  }
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  // Removes everything drawn.
  void clear();

  void setLineWidth(float width) { lineWidth_ = width; }
  float getLineWidth() const { return lineWidth_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

  // The triangles in node space (three vertices each).
  const std::vector<Vertex>& getVertices() const;

  void draw(Renderer& renderer, const Transform& transform) override;

 protected:
  DrawNode() = default;

  // One recorded shape, turned into triangles by build().
  struct Shape {
    enum Kind : uint8_t { Triangle, Band, Segment, Dot } kind;
    Color4B color;
    Vec2 a, b, c;
    float size;  // band half width, segment or dot radius
  };
  // Turns the shapes recorded since the last build into triangles.
  void build() const;
  void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) const;
  // A filled rectangle along a segment, `half` to each side.
  void addBand(const Vec2& from, const Vec2& to, float half, const Color4B& color) const;
  void addHalfDisc(const Vec2& centre, float radius, float startAngle, const Color4B& color) const;
  void addSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color) const;

  std::vector<Shape> shapes_;
  mutable size_t built_ = 0;  // shapes_[0, built_) are already in vertices_
  mutable std::vector<Vertex> vertices_;
  mutable std::vector<int> indices_;
  std::vector<Vertex> scratch_;
  float lineWidth_ = 1;
  BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace pv
