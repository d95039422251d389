// Renders effect and voice recipes into mono samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recipe.h"

namespace sg {

// Mixes every layer of the recipe at the given rate; false with a message when a layer is wrong.
bool RenderEffect(const Recipe& recipe, uint64_t seed, int rate, std::vector<float>* out, std::string* error);

}  // namespace sg
