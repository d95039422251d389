/*
 * Feeds ball-difference samples into a history that thins them in blocks of 100. The newest
 * samples wait raw in VC_100; the hundredth turns the block into a few points in VC_T, empties
 * VC_100 and raises SADAMA_100_CNT, which numbers the next block. A point's x is its sample number
 * over the whole game, so it must never decrease. The tests follow this from the thinning of one
 * block through numbering across blocks, saving and restoring, damaged stored values and a very
 * long game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/stored_keys.h"
#include "platform/log.h"
#include "records/slump_history.h"

namespace {

struct Override {
  int from;  // this sample and every later one take the value
  int value;
};

struct ThinCase {
  const char* name;
  std::vector<Override> steps;
  std::vector<UniquePoint> points;
};

std::vector<int> Block(const std::vector<Override>& steps) {
  std::vector<int> v(100, 0);
  // Each step overwrites the rest of the block, so steps must be listed by rising position. {10,
  // 2000}, {11, 4000} gives 0 up to sample 9, 2000 at 10 and 4000 from 11 on.
  for (const auto& s : steps)
    for (int i = s.from; i < 100; ++i) v[i] = s.value;
  return v;
}

TEST(SlumpHistory, ThinningKeepsBlockEndsAndBothSidesOfEveryJump) {
  // A jump is a change of more than 1000 either way, and it adds the sample before it and the
  // sample it lands on. Pairs are not merged, so a jump at 1 repeats {0, 0} and two jumps in a row
  // repeat the middle point. A jump into sample 99 adds no pair, because 99 is kept as the block's
  // end anyway.
  const ThinCase cases[] = {
      {"flat", {}, {{0, 0}, {99, 0}}},
      {"bonus at 3", {{1, -14}, {2, -27}, {3, 2273}}, {{0, 0}, {2, -27}, {3, 2273}, {99, 2273}}},
      {"jump of exactly 1000", {{50, 1000}}, {{0, 0}, {99, 1000}}},
      {"jump of 1001", {{50, 1001}}, {{0, 0}, {49, 0}, {50, 1001}, {99, 1001}}},
      {"jump of -1001", {{50, -1001}}, {{0, 0}, {49, 0}, {50, -1001}, {99, -1001}}},
      {"jump into the last sample", {{99, 5000}}, {{0, 0}, {99, 5000}}},
      {"jumps into 98 and 99", {{98, 5000}, {99, 10000}}, {{0, 0}, {97, 0}, {98, 5000}, {99, 10000}}},
      {"jump after the first sample", {{1, 2000}}, {{0, 0}, {0, 0}, {1, 2000}, {99, 2000}}},
      {"two jumps in a row",
       {{10, 2000}, {11, 4000}},
       {{0, 0}, {9, 0}, {10, 2000}, {10, 2000}, {11, 4000}, {99, 4000}}},
  };
  for (const auto& c : cases) {
    // SYS_INIT_GRAPH_DATA is left out on purpose: it would put a first 0 into VC_100, and the
    // hundred samples would then spill into a second block.
    SlumpHistory h;
    for (int v : Block(c.steps)) h.SYS_ADD_GRAPH_SAMPLE(v);
    EXPECT_EQ(h.VC_T, c.points) << c.name;
    EXPECT_TRUE(h.VC_100.empty()) << c.name;
    EXPECT_EQ(h.SADAMA_100_CNT, 1) << c.name;
  }
}

TEST(SlumpHistory, NewGameLengthAndNumberingAcrossBlocks) {
  SlumpHistory h;
  h.SYS_INIT_GRAPH_DATA();
  EXPECT_EQ(h.VC_100, std::vector<int>{0});
  EXPECT_EQ(h.LATEST_H_CNT_SZ, 1);
  // Initialising already stored sample 0, so i is both the loop counter and the sample number.
  for (int i = 1; i <= 98; ++i) h.SYS_ADD_GRAPH_SAMPLE(-i);
  EXPECT_EQ(h.VC_100.size(), 99u);
  EXPECT_EQ(h.LATEST_H_CNT_SZ, 99);
  h.SYS_ADD_GRAPH_SAMPLE(-99);  // completes block 0
  EXPECT_EQ(h.VC_T, (std::vector<UniquePoint>{{0, 0}, {99, -99}}));
  EXPECT_TRUE(h.VC_100.empty());
  EXPECT_EQ(h.SADAMA_100_CNT, 1);
  // In block 0 the counter matches the raw size, 1 to 99. Completing the block leaves it at 99,
  // and from then on it is the number of the newest sample, so the next one gives 100.
  EXPECT_EQ(h.LATEST_H_CNT_SZ, 99);
  h.SYS_ADD_GRAPH_SAMPLE(-100);
  EXPECT_EQ(h.LATEST_H_CNT_SZ, 100);
  for (int i = 101; i < 150; ++i) h.SYS_ADD_GRAPH_SAMPLE(-i);
  h.SYS_ADD_GRAPH_SAMPLE(3000);  // sample 150
  for (int i = 151; i < 200; ++i) h.SYS_ADD_GRAPH_SAMPLE(3000);
  EXPECT_EQ(h.VC_T, (std::vector<UniquePoint>{{0, 0}, {99, -99}, {100, -100}, {149, -149}, {150, 3000}, {199, 3000}}));
  EXPECT_EQ(h.LATEST_H_CNT_SZ, 199);
}

TEST(SlumpHistory, SavedHistoryResumesWithNumberingContinued) {
  pv::MemoryStore store;
  SlumpHistory a;
  a.SYS_INIT_GRAPH_DATA();
  // Samples 0 to 99 become block 0, with jumps into and out of sample 60, and 100 to 129 stay raw.
  // The save therefore has to carry both thinned and raw data.
  for (int i = 1; i < 130; ++i) a.SYS_ADD_GRAPH_SAMPLE(i == 60 ? 5000 : -i);
  a.SAVE_GRAPH_DATA_MJ(store, 3);
  // One flush for the whole save means that no half-written history is committed on its own.
  EXPECT_EQ(store.flushCount(), 1);
  EXPECT_FALSE(store.has("VC_100_SIZE_0"));
  SlumpHistory b;
  b.RESTORE_GRAPH_DATA_MJ(store, 3);
  EXPECT_EQ(b.VC_T, a.VC_T);
  EXPECT_EQ(b.VC_100, a.VC_100);
  EXPECT_EQ(b.SADAMA_100_CNT, 1);
  EXPECT_EQ(b.LATEST_H_CNT_SZ, 129);
  b.SYS_ADD_GRAPH_SAMPLE(-130);
  EXPECT_EQ(b.LATEST_H_CNT_SZ, 130);
}

TEST(SlumpHistory, DamagedStoredSizesStayBoundedAndOrdered) {
  pv::SetLogQuiet(true);
  pv::MemoryStore store;
  store.setIntegerForKey("VC_T_SIZE_1", 2000000000);
  store.setIntegerForKey("VC_100_SIZE_1", 1 << 30);
  store.setIntegerForKey("SADAMA_100_CNT_1", 0);
  // Of these, 50 lies before 99, and -4 is clamped to 0 and lies before 199, so two points go. The
  // filler points below all sit at 300, and equal x values are kept, which leaves the limit minus
  // 2.
  const int xs[] = {0, 99, 50, 199, -4};
  for (int i = 0; i < 5; ++i) {
    store.setIntegerForKey("VC_T_POINT_1_" + std::to_string(i), xs[i]);
    store.setIntegerForKey("VC_T_SDATA_1_" + std::to_string(i), i);
  }
  for (int i = 5; i < StoredKeys::kMaxThinnedPoints; ++i)
    store.setIntegerForKey("VC_T_POINT_1_" + std::to_string(i), 300);
  SlumpHistory h;
  h.RESTORE_GRAPH_DATA_MJ(store, 1);
  ASSERT_EQ(h.VC_T.size(), static_cast<size_t>(StoredKeys::kMaxThinnedPoints) - 2);
  EXPECT_EQ(h.VC_T[2], (UniquePoint{199, 3}));  // 50 and the clamped -4 went back and were dropped
  for (size_t i = 1; i < h.VC_T.size(); ++i) ASSERT_GE(h.VC_T[i].x, h.VC_T[i - 1].x);
  // One short of a full block: a hundred raw samples would already have been thinned.
  EXPECT_EQ(h.VC_100.size(), 99u);
  // The last kept point has x = 300, in block 3, so the stored 0 is replaced by 4. The next
  // completed block then ends at 4 * 100 + 99 = 499.
  EXPECT_EQ(h.SADAMA_100_CNT, 4);  // raised past the last kept point
  h.SYS_ADD_GRAPH_SAMPLE(7);       // completes a block numbered after it
  EXPECT_EQ(h.VC_T.back(), (UniquePoint{499, 7}));
}

TEST(SlumpHistory, LongGameKeepsItsThinnedHistoryCapped) {
  pv::SetLogQuiet(true);
  SlumpHistory h;
  h.SYS_INIT_GRAPH_DATA();
  // Every sample jumps: each block keeps almost 200 points.
  for (int i = 1; i < 200 * 100; ++i) h.SYS_ADD_GRAPH_SAMPLE((i & 1) ? 5000 : 0);
  // Each block has its two ends plus a pair for every jump into samples 1 to 98, which is 198
  // points, so 200 blocks would hold 39600 without a cap. Thinning further must still keep the
  // first and last points and the order.
  EXPECT_LE(h.VC_T.size(), static_cast<size_t>(StoredKeys::kMaxThinnedPoints));
  EXPECT_EQ(h.VC_T.front(), (UniquePoint{0, 0}));
  EXPECT_EQ(h.VC_T.back().x, 19999);
  for (size_t i = 1; i < h.VC_T.size(); ++i) ASSERT_GE(h.VC_T[i].x, h.VC_T[i - 1].x);
  EXPECT_EQ(h.SADAMA_100_CNT, 200);
}

}  // namespace
