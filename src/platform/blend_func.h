#pragma once
// How a drawn triangle mixes with what is below it. Only the modes every backend supports are offered.
namespace pv {

struct BlendFunc {
  enum class Mode { ALPHA, ADDITIVE, NONE };
  Mode mode = Mode::ALPHA;

  constexpr bool operator==(const BlendFunc& o) const { return mode == o.mode; }
  constexpr bool operator!=(const BlendFunc& o) const { return mode != o.mode; }

  // Straight (non-premultiplied) alpha: src * a + dst * (1 - a). The default.
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  // Additive glow: dst + src * a.
  static const BlendFunc ADDITIVE;
  // No blending: src replaces dst.
  static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::Mode::ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::Mode::ADDITIVE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::Mode::NONE};

}  // namespace pv
