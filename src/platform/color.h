/*
 * Defines three plain colour values that compare channel by channel and default to opaque white.
 * Bytes become floats by dividing by 255, and floats become bytes through ClampColorByte, which
 * limits and rounds them.
 */
#pragma once
// Colours: 8-bit RGB (node colour), 8-bit RGBA (vertices, solid layers) and float RGBA (lines, particles).
// The three small value types share one file because they convert into each other.
#include <cstdint>

namespace pv {

// Declared ahead because Color4B names Color4F in a constructor before Color4F is defined; that
// constructor's body therefore stands at the end.
struct Color4B;
struct Color4F;

// An 8-bit RGB colour.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW;
};

// An 8-bit RGBA colour.
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
  // Not explicit, so a Color3B can be passed where a Color4B is expected and comes out opaque.
  constexpr Color4B(const Color3B& c, uint8_t aa = 255) : r(c.r), g(c.g), b(c.b), a(aa) {}
  // Explicit, since it loses precision and clamps channels outside 0 to 1.
  explicit Color4B(const Color4F& c);
  constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
  static const Color4B WHITE, BLACK, TRANSPARENT_BLACK;
};

// A float RGBA colour, each channel 0 to 1.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color4F() = default;
  constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
  constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  constexpr explicit Color4F(const Color3B& c, float aa = 1)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aa) {}
  constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  static const Color4F WHITE, BLACK;
};

// The constants are defined outside their structs because a type is incomplete inside its own
// body. inline lets several source files include them.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, where plain
// truncation would give 127.
inline uint8_t ClampColorByte(float v) { return v <= 0 ? 0 : v >= 1 ? 255 : static_cast<uint8_t>(v * 255.0f + 0.5f); }
inline Color4B::Color4B(const Color4F& c)
    : r(ClampColorByte(c.r)), g(ClampColorByte(c.g)), b(ClampColorByte(c.b)), a(ClampColorByte(c.a)) {}

}  // namespace pv
