/*
 * Turns a slump history into line segments in picture units. The constructor fixes both scales
 * once from the history's length and extremes; mapX and mapY then apply them, and segments() walks
 * the points through both. Pass segments() the history the plot was built from, since the scales
 * are not recomputed.
 */
#include "records/slump_graph_plot.h"

#include <algorithm>
#include <cstdlib>

// Short histories fill less of the picture: 49 samples use 0.4 of the span, so step_ is 627.2 *
// 0.4 / 49 = 5.12 and sample 49 lies at x = 257.28.
float SlumpGraphPlot::ZOOM_FRACTION(int n) {
  if (n <= 49) return 0.4f;
  if (n <= 69) return 0.45f;
  if (n <= 99) return 0.5f;
  if (n <= 199) return 0.55f;
  if (n <= 299) return 0.6f;
  if (n <= 399) return 0.65f;
  if (n <= 499) return 0.7f;
  return 0.8f;
}

SlumpGraphPlot::SlumpGraphPlot(const SlumpHistory& history) {
  n_ = history.LATEST_H_CNT_SZ > 0 ? history.LATEST_H_CNT_SZ : 1;
  f_ = ZOOM_FRACTION(n_);
  step_ = kSpan * f_ / static_cast<float>(n_);
  // hi_ and lo_ start at 0, so a history that never crosses zero still has zero as one of its
  // limits.
  for (const UniquePoint& p : history.VC_T) {
    hi_ = std::max(hi_, p.y);
    lo_ = std::min(lo_, p.y);
  }
  for (int v : history.VC_100) {
    hi_ = std::max(hi_, v);
    lo_ = std::min(lo_, v);
  }
  // Widened before taking the magnitude, because the lowest int has no positive counterpart in
  // int.
  const long long l = std::llabs(static_cast<long long>(lo_));
  const long long h = std::llabs(static_cast<long long>(hi_));
  m_ = l > h ? l : h;
}

float SlumpGraphPlot::mapX(int sample) const { return static_cast<float>(sample) * step_ + kLeft; }

float SlumpGraphPlot::mapY(int balls) const {
  if (m_ == 0) return kCentreY;
  // The larger extreme reaches the edge of the zoomed half span. With m_ = 500 and f_ = 0.8, -250
  // maps to -0.5 * 164.64 + 210 = 127.68.
  return static_cast<float>(balls) / static_cast<float>(m_) * (kHalfSpan * f_) + kCentreY;
}

std::vector<SlumpGraphPlot::Segment> SlumpGraphPlot::segments(const SlumpHistory& history) const {
  std::vector<Segment> out;
  const auto& t = history.VC_T;
  const auto& v = history.VC_100;
  out.reserve(t.size() + v.size());
  // Starting at 1 means an empty or single-point history adds nothing here.
  for (size_t i = 1; i < t.size(); ++i)
    out.push_back({pv::Vec2(mapX(t[i - 1].x), mapY(t[i - 1].y)), pv::Vec2(mapX(t[i].x), mapY(t[i].y))});
  // The open block starts where the thinned part ends.
  const float x0 = history.SADAMA_100_CNT > 0 && !t.empty() ? mapX(t.back().x) : kLeft;
  // When SADAMA_100_CNT is above 0 both ends share the same x, so the join is a vertical stroke.
  if (!t.empty() && !v.empty()) out.push_back({pv::Vec2(mapX(t.back().x), mapY(t.back().y)), pv::Vec2(x0, mapY(v[0]))});
  for (size_t j = 1; j < v.size(); ++j) {
    out.push_back({pv::Vec2(x0 + static_cast<float>(j - 1) * step_, mapY(v[j - 1])),
                   pv::Vec2(x0 + static_cast<float>(j) * step_, mapY(v[j]))});
  }
  return out;
}
