#pragma once
// Where the slump curve lies inside the graph picture (640 x 420 units, origin bottom left): the
// zoom by history length, the mapping of samples and ball differences, and the curve's segments.
#include <vector>

#include "platform/vec2.h"
#include "records/slump_history.h"

class SlumpGraphPlot {
 public:
  static constexpr float kWidth = 640.0f;
  static constexpr float kHeight = 420.0f;
  static constexpr float kCentreY = 210.0f;
  static constexpr float kSpan = static_cast<float>(640.0 * 0.98);                // 627.2
  static constexpr float kLeft = static_cast<float>((640.0 - 640.0 * 0.98) / 2);  // 6.4
  static constexpr float kHalfSpan = static_cast<float>(420.0 * 0.98 * 0.5);      // 205.8

  // One straight piece of the curve.
  struct Segment {
    pv::Vec2 from, to;
  };

  // Zoom fraction of both axes for a history of n samples.
  static float ZOOM_FRACTION(int n);

  // Takes the scales from a history; a length of 0 is read as 1.
  explicit SlumpGraphPlot(const SlumpHistory& history);

  int hi() const { return hi_; }     // highest value plotted, at least 0
  int lo() const { return lo_; }     // lowest value plotted, at most 0
  int length() const { return n_; }  // the history length used for the x scale
  float zoom() const { return f_; }
  float step() const { return step_; }  // x per sample

  float mapX(int sample) const;
  // A flat all-zero history has no scale: it lies on the centre line.
  float mapY(int balls) const;
  // The curve: the thinned points, the join to the open block, and the open block.
  std::vector<Segment> segments(const SlumpHistory& history) const;

 private:
  int n_ = 1;
  int hi_ = 0, lo_ = 0;
  long long m_ = 0;  // largest magnitude
  float f_ = 0.4f;
  float step_ = 0;
};
