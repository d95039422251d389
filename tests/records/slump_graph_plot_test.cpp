#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "records/slump_graph_plot.h"

namespace {

TEST(SlumpGraphPlot, ZoomGrowsWithTheHistory) {
  const struct {
    int n;
    float f;
  } cases[] = {{1, 0.4f},    {49, 0.4f},  {50, 0.45f}, {69, 0.45f},  {70, 0.5f},  {99, 0.5f},  {100, 0.55f},
               {199, 0.55f}, {200, 0.6f}, {299, 0.6f}, {300, 0.65f}, {499, 0.7f}, {500, 0.8f}, {100000, 0.8f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SlumpGraphPlot::ZOOM_FRACTION(c.n), c.f) << c.n;
}

struct Seg {
  float x0, y0, x1, y1;
};

void ExpectSegments(const SlumpHistory& h, const std::vector<Seg>& want, const char* name) {
  SlumpGraphPlot plot(h);
  auto got = plot.segments(h);
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].from.x, want[i].x0, 0.01) << name << " segment " << i;
    EXPECT_NEAR(got[i].from.y, want[i].y0, 0.01) << name << " segment " << i;
    EXPECT_NEAR(got[i].to.x, want[i].x1, 0.01) << name << " segment " << i;
    EXPECT_NEAR(got[i].to.y, want[i].y1, 0.01) << name << " segment " << i;
  }
}

// Worked by hand: x = s x 627.2 f / N + 6.4, y = v / M x 205.8 f + 210.
TEST(SlumpGraphPlot, CurvePointsFromTheHistory) {
  {
    // N = 3, f = 0.4: step 83.6267; M = 200, so 200 maps to 210 + 82.32.
    SlumpHistory h;
    h.VC_100 = {0, -100, 200};
    h.LATEST_H_CNT_SZ = 3;
    ExpectSegments(h, {{6.4f, 210, 90.0267f, 168.84f}, {90.0267f, 168.84f, 173.6533f, 292.32f}}, "open block only");
  }
  {
    // One completed block and two open samples: N = 101, f = 0.55, step 3.415446, M = 101.
    SlumpHistory h;
    h.VC_T = {{0, 0}, {99, -99}};
    h.VC_100 = {-100, -101};
    h.SADAMA_100_CNT = 1;
    h.LATEST_H_CNT_SZ = 101;
    ExpectSegments(h,
                   {{6.4f, 210, 344.529f, 99.051f},          // thinned points
                    {344.529f, 99.051f, 344.529f, 97.931f},  // join: the open block starts at the last point
                    {344.529f, 97.931f, 347.944f, 96.81f}},
                   "thinned and open");
  }
  {
    // Damaged: blocks counted but no thinned point kept; the open block starts at the left margin.
    SlumpHistory h;
    h.VC_100 = {0, 50};
    h.SADAMA_100_CNT = 3;
    h.LATEST_H_CNT_SZ = 2;
    ExpectSegments(h, {{6.4f, 210, 131.84f, 292.32f}}, "blocks without points");
  }
}

TEST(SlumpGraphPlot, FlatZeroCurveLiesOnTheCentreLine) {
  SlumpHistory h;
  h.VC_T = {{0, 0}, {99, 0}};
  h.VC_100 = {0, 0, 0};
  h.SADAMA_100_CNT = 1;
  h.LATEST_H_CNT_SZ = 102;
  SlumpGraphPlot plot(h);
  auto segs = plot.segments(h);
  ASSERT_EQ(segs.size(), 4u);
  for (const auto& s : segs) {
    EXPECT_FLOAT_EQ(s.from.y, 210);
    EXPECT_FLOAT_EQ(s.to.y, 210);
    EXPECT_TRUE(std::isfinite(s.from.x) && std::isfinite(s.to.x));
  }
}

TEST(SlumpGraphPlot, ScalesAlwaysIncludeZeroAndAnEmptyLength) {
  SlumpHistory h;
  h.VC_100 = {5, 10};
  h.LATEST_H_CNT_SZ = 0;  // as a store without the key leaves it
  SlumpGraphPlot plot(h);
  EXPECT_EQ(plot.lo(), 0);
  EXPECT_EQ(plot.hi(), 10);
  EXPECT_EQ(plot.length(), 1);
  EXPECT_FLOAT_EQ(plot.step(), 627.2f * 0.4f);

  SlumpHistory single;
  single.SYS_INIT_GRAPH_DATA();
  EXPECT_TRUE(SlumpGraphPlot(single).segments(single).empty());  // one sample draws nothing

  SlumpHistory below;
  below.VC_T = {{0, -3000}, {99, 120}};
  below.SADAMA_100_CNT = 1;
  below.LATEST_H_CNT_SZ = 99;
  SlumpGraphPlot deep(below);
  EXPECT_EQ(deep.lo(), -3000);
  EXPECT_EQ(deep.hi(), 120);
  EXPECT_NEAR(deep.mapY(-3000), 210 - 205.8f * 0.5f, 0.001);  // the larger magnitude fills the half-span
}

}  // namespace
