#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "platform/rect.h"
#include "platform/vec2.h"

namespace pv {

struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Transform() = default;
  constexpr Transform(float aa, float bb, float cc, float dd, float x, float y)
      : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

  // Applies the transform to a point.
  constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies only the linear part (for directions and sizes).
  constexpr Vec2 applyVector(const Vec2& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

  // This transform after `inner`: (this * inner)(p) == this(inner(p)).
  constexpr Transform operator*(const Transform& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
  }

  // The inverse; a singular transform (zero scale) gives the identity's translation-free inverse of zero.
  Transform inverse() const {
    float det = a * d - b * c;
    if (det == 0) return Transform(0, 0, 0, 0, 0, 0);
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }

  // Axis-aligned bounds of a transformed rectangle.
  Rect applyRect(const Rect& r) const {
    Vec2 p0 = apply(r.origin), p1 = apply({r.getMaxX(), r.getMinY()});
    Vec2 p2 = apply({r.getMinX(), r.getMaxY()}), p3 = apply({r.getMaxX(), r.getMaxY()});
    float x0 = std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x));
    float x1 = std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x));
    float y0 = std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y));
    float y1 = std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y));
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }

  constexpr bool operator==(const Transform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }

  static const Transform IDENTITY;
};

inline constexpr Transform Transform::IDENTITY{};

}  // namespace pv
