#pragma once
// Keeps the final mix below full scale: when effects and music add up past the ceiling, the whole
// mix is turned down at once for that sample and eased back over a tenth of a second. A mix that
// stays under the ceiling passes through untouched, so the volumes the game sets are what plays.
#include <cstddef>

namespace pv {

class PeakLimiter {
 public:
  PeakLimiter(int sampleRate, int channels, float ceiling = kCeiling);

  // Limits interleaved float samples in place.
  void process(float* samples, size_t frames);
  // The gain applied to the last frame (1 when nothing was limited).
  float gain() const { return gain_; }

  // About -0.2 dBFS: conversion to 16 bits cannot reach the rails.
  static constexpr float kCeiling = 0.977f;

 private:
  int channels_;
  float ceiling_;
  float release_;  // the share of the way back to 1 the gain recovers each frame
  float gain_ = 1.0f;
};

}  // namespace pv
