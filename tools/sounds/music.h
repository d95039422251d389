// Composes and renders a tune from its recipe: melody, chords, bass line and beat.
#pragma once

#include <string>
#include <vector>

#include "recipe.h"

namespace sg {

// A rendered tune: interleaved stereo samples.
struct Tune {
  // Interleaved left/right samples.
  std::vector<float> samples;
  // Length of the musical loop in seconds (a jingle adds its ring-out to the samples).
  double seconds = 0.0;
  // Vorbis quality to encode it with.
  double quality = 0.3;
};

// Renders one `tune` layer; a loop wraps every tail into its start so it repeats without a seam.
// The melody comes from the seed parameter, or from the name when absent.
bool RenderTune(const Layer& layer, const std::string& name, bool loop, int rate, Tune* out, std::string* error);

}  // namespace sg
