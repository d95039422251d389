// The engine's random source must give the standard Mersenne Twister's values in order, also across
// skipped stretches, so seeded runs keep their particles and shakes whichever way values are drawn.
#include <gtest/gtest.h>

#include <random>

#include "platform/random.h"

namespace {

// The same values a std::mt19937 seeded as the platform seeds its engine source gives.
std::mt19937 StandardEngine(uint64_t seed) {
  std::seed_seq q{static_cast<uint32_t>(seed) ^ 0x9e3779b9u, static_cast<uint32_t>(seed >> 32) ^ 0x7f4a7c15u, 1u};
  return std::mt19937(q);
}

float As01(uint32_t v) { return static_cast<float>(v >> 8) * (1.0f / 16777216.0f); }

TEST(EngineRandomTest, DrawsAndSkipsFollowTheStandardTwister) {
  struct Case {
    const char* name;
    uint64_t seed;
    int skips[4];  // values skipped before each run of draws
  };
  const Case cases[] = {
      {"draws only", 1, {0, 0, 0, 0}},
      {"small skips", 42, {1, 3, 20, 2}},
      {"skips across a refill", 0x123456789abcull, {623, 1, 624, 625}},
      {"long skips", 7, {5000, 1249, 0, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::SeedRandom(c.seed);
    std::mt19937 ref = StandardEngine(c.seed);
    for (int skip : c.skips) {
      pv::EngineRandomSkip(skip);
      ref.discard(static_cast<unsigned long long>(skip));
      int firstWrong = -1;
      for (int i = 0; i < 700; ++i) {
        float want = As01(static_cast<uint32_t>(ref()));
        if (pv::EngineRandom01() != want && firstWrong < 0) firstWrong = i;
      }
      EXPECT_EQ(firstWrong, -1) << "after skipping " << skip;
    }
  }
}

}  // namespace
