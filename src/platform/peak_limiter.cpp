/*
 * Scales all channels of a frame by one shared gain that drops at once on a peak and then creeps
 * back.
 */
#include "platform/peak_limiter.h"

#include <cmath>

namespace pv {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float ceiling)
    : channels_(channels < 1 ? 1 : channels), ceiling_(ceiling) {
  constexpr double kReleaseSeconds = 0.1;
  // After 0.1 s of frames the gap to 1 has shrunk to 1/e, about 37%.
  release_ = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * (sampleRate > 0 ? sampleRate : 44100))));
}

void PeakLimiter::process(float* samples, size_t frames) {
  for (size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<size_t>(channels_);
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::fmax(peak, std::fabs(frame[c]));
    if (gain_ < 1.0f) {
      gain_ += (1.0f - gain_) * release_;
      if (gain_ > 0.99999f) gain_ = 1.0f;
    }
    // A peak of 1.954 under a ceiling of 0.977 gives a gain of 0.5.
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    if (gain_ < 1.0f)
      for (int c = 0; c < channels_; ++c) frame[c] = std::fmax(-ceiling_, std::fmin(ceiling_, frame[c] * gain_));
  }
}

}  // namespace pv
