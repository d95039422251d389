#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/money.h"

namespace {

struct MoneyCase {
  int balls;
  int lang;
  int mode;
  long long expected;
};

// Worked by hand from the single-precision rates; the product is cut, never rounded.
TEST(MoneyForBalls, SinglePrecisionProductCutTowardZero) {
  const MoneyCase cases[] = {
      {1000, 2, 0, 37},
      {-1000, 2, 0, -37},
      {100000, 2, 0, 3785},  // 3785.9998 in float
      {1000, 2, 4, 370},
      {10, 2, 0, 0},
      {1234, 1, 4, 49360},
      {100, 1, 4, 4000},
      {100, 1, 0, 400},
      {-1000, 1, 4, -40000},
      {1000, 3, 0, 252},
      {1000, 4, 0, 252},
      {1000, 9, 0, 252},
      {0, 1, 0, 0},
      {INT_MIN, 1, 0, -8589934592LL},
      {INT_MIN, 1, 4, -85899345920LL},
      {19757, 2, 0, 748},
      {10673, 3, 0, 2696},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoneyForBalls(c.balls, c.lang, c.mode), c.expected) << c.balls << " balls, lang " << c.lang;
  }
}

struct TotalCase {
  double balls;
  int lang;
  int mode;
  long long expected;
};

TEST(MoneyForBalls, DoubleTotalWidensTheRate) {
  const TotalCase cases[] = {
      // The float product of 19757 balls rounds up to 748.0; the double one stays at 747.99999.
      {19757.0, 2, 0, 747},   {10673.0, 3, 0, 2695},
      {100000.0, 2, 0, 3785}, {-1000.0, 1, 4, -40000},
      {1000.0, 3, 0, 252},    {5000000000.0, 1, 0, 20000000000LL},  // past the int range without wrapping
      {NAN, 1, 0, 0},         {INFINITY, 2, 0, 0},
      {-INFINITY, 2, 4, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyForBallsDouble(c.balls, c.lang, c.mode), c.expected) << c.balls;
  EXPECT_GT(MoneyForBallsDouble(1e300, 1, 4), 0);
  EXPECT_LT(MoneyForBallsDouble(-1e300, 1, 4), 0);
}

}  // namespace
