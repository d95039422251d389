/*
 * A value type of two floats whose binary operators return new vectors, while the compound ones
 * change the left side and return it for chaining.
 */
#pragma once
// A 2D point or vector in layer units (origin bottom left, y up).
#include <cmath>

namespace pv {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares exactly, without tolerance: two computations that differ only by rounding give
  // unequal vectors, and a NaN component makes a vector unequal even to itself.
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  // Length of the vector.
  float length() const { return std::sqrt(x * x + y * y); }
  // Distance to another point.
  float distance(const Vec2& o) const { return (*this - o).length(); }
  // Dot product.
  constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }

  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
};

// Defined outside the struct because Vec2 is still incomplete inside its own body; inline lets
// many source files include these definitions.
inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};

// Allows the scalar on the left: 2 * v equals v * 2.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace pv
