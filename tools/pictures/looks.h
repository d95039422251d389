// The renderers: one per look of the manifest.
#pragma once

#include <cairo.h>

#include <string>

#include "manifest.h"

namespace assetgen {

// True when a renderer exists for the look.
bool HasLook(const std::string& look);

// Renders a picture item into a new ARGB surface of its size; nullptr and an error when the look is unknown.
cairo_surface_t* RenderPicture(const Item& item, std::string* error);

}  // namespace assetgen
