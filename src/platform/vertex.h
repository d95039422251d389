#pragma once
// One vertex handed to the renderer: world position (layer units, y up), colour and texture coordinates
// (0..1, v = 0 at the picture's top row).
#include "platform/color.h"
#include "platform/vec2.h"

namespace pv {

struct Vertex {
  Vec2 pos;
  Color4B color;
  Vec2 uv;
};

}  // namespace pv
