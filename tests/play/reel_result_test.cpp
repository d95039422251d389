#include "play/reel_result.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/random.h"
#include "standalone_logic.h"
#include "support/log_capture.h"

namespace {

struct Column3 {
  int top, mid, bot;
};

void ExpectColumn(const int (&col)[3], Column3 want, const char* what) {
  EXPECT_EQ(col[0], want.top) << what;
  EXPECT_EQ(col[1], want.mid) << what;
  EXPECT_EQ(col[2], want.bot) << what;
}

// The three cells of a line, per reel: {row of left, row of centre, row of right}.
const int kLineRows[5][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {2, 1, 0}, {0, 1, 2}};

bool LineHits(const int (&t)[3][3], int line) {
  const int* r = kLineRows[line];
  return t[0][r[0]] == t[1][r[1]] && t[1][r[1]] == t[2][r[2]];
}

bool AnyLineHits(const int (&t)[3][3]) {
  for (int l = 0; l < 5; ++l)
    if (LineHits(t, l)) return true;
  return false;
}

// Compares left and right alone, so it is true for a reach as well as a hit. With top tiles L and
// R, the columns L, L+1, L+2 and R, R-1, R-2 agree on the top row when R = L, on the middle row
// and both diagonals when R = L+2, and on the bottom row when R = L+4, counting round past 16.
bool AnyLineAgrees(const int (&t)[3][3]) {
  for (int l = 0; l < 5; ++l)
    if (t[0][kLineRows[l][0]] == t[2][kLineRows[l][2]]) return true;
  return false;
}

// Brings a tile number back into 1..16: 17 becomes 1 and 0 becomes 16. The added 16 is needed
// because % keeps the sign and gives -1 for v = 0.
int Wrap(int v) { return ((v - 1) % 16 + 16) % 16 + 1; }

// Left counts up from top to bottom, centre and right count down, all within 1..16.
void ExpectColumnRule(const int (&t)[3][3], const char* what) {
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) {
      ASSERT_GE(t[reel][row], 1) << what;
      ASSERT_LE(t[reel][row], 16) << what;
    }
  EXPECT_EQ(t[0][1], Wrap(t[0][0] + 1)) << what;
  EXPECT_EQ(t[0][2], Wrap(t[0][0] + 2)) << what;
  for (int reel = 1; reel < 3; ++reel) {
    EXPECT_EQ(t[reel][1], Wrap(t[reel][0] - 1)) << what;
    EXPECT_EQ(t[reel][2], Wrap(t[reel][0] - 2)) << what;
  }
}

std::vector<uint32_t> Draws(uint64_t seed, int n) {
  // Seeds twice: first to list the values a builder will draw, then so that the builder draws the
  // same ones. Callers must not draw in between.
  pv::SeedRandom(seed);
  std::vector<uint32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(pv::Random32());
  pv::SeedRandom(seed);
  return v;
}

TEST(ReelResult, HitLayoutsWorkedByHand) {
  struct Case {
    int line, tile;
    Column3 left, centre, right;
  };
  const Case cases[] = {
      {1, 16, {15, 16, 1}, {1, 16, 15}, {1, 16, 15}},  {2, 1, {15, 16, 1}, {3, 2, 1}, {3, 2, 1}},
      {3, 2, {16, 1, 2}, {3, 2, 1}, {2, 1, 16}},       {0, 7, {7, 8, 9}, {7, 6, 5}, {7, 6, 5}},
      {4, 15, {15, 16, 1}, {16, 15, 14}, {1, 16, 15}},
  };
  for (const Case& c : cases) {
    StandaloneResult r;
    r.REEL_NO_TBL_PTN = c.line;
    r.REEL_NO_TBL_PNO = c.tile;
    r.CALC_REEL_NO_TBL_ATARI_DEME();
    ExpectColumn(r.REEL_NO_TBL[0], c.left, "left");
    ExpectColumn(r.REEL_NO_TBL[1], c.centre, "centre");
    ExpectColumn(r.REEL_NO_TBL[2], c.right, "right");
    EXPECT_TRUE(LineHits(r.REEL_NO_TBL, c.line)) << c.line;
    EXPECT_EQ(std::memcmp(r.REEL_NO_TBL, r.REEL_NO_TBL_STOP, sizeof r.REEL_NO_TBL), 0);
  }
}

TEST(ReelResult, BuildersTakeTheirDrawsInOrder) {
  LogCapture log;
  struct Case {
    const char* what;
    void (ReelResult::*build)();
    int draws;
  };
  const Case cases[] = {
      {"hit", &ReelResult::SET_REEL_NO_TBL_ATARI, 2},
      {"stop-hit", &ReelResult::SET_REEL_NO_TBL_STOP_ATARI, 3},
      {"reach", &ReelResult::SET_REEL_NO_TBL_HAZURE_REACH, 3},
      {"plain miss", &ReelResult::SET_REEL_NO_TBL_HAZURE, 4},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
      const std::vector<uint32_t> v = Draws(seed, c.draws + 1);
      StandaloneResult r;
      (r.*c.build)();
      // The builder used exactly its draws: the next value is the one after them.
      EXPECT_EQ(pv::Random32(), v[c.draws]) << c.what << " seed " << seed;
      const int line = static_cast<int>(v[0] % 5u);
      const int tile = static_cast<int>(v[1] & 15u) + 1;
      if (c.build == &ReelResult::SET_REEL_NO_TBL_HAZURE) {
        // The start layout's left column stays; centre and right move on by 1 to 15 cells.
        StandaloneResult start;
        // A miss keeps neither its line nor its tile, so the layout it started from is built again
        // from the first two draws.
        start.REEL_NO_TBL_PTN = line;
        start.REEL_NO_TBL_PNO = tile;
        start.CALC_REEL_NO_TBL_ATARI_DEME();
        EXPECT_EQ(r.REEL_NO_TBL[0][0], start.REEL_NO_TBL[0][0]) << seed;
        // A shift of 1 to 15 cells can't bring the column back to where it started, as a shift of
        // 16 would.
        EXPECT_EQ(r.REEL_NO_TBL[1][0], Wrap(start.REEL_NO_TBL[1][0] + static_cast<int>(v[2] % 15u) + 1)) << seed;
        const int right = Wrap(start.REEL_NO_TBL[2][0] + static_cast<int>(v[3] % 15u) + 1);
        // Left and right agree only when the right top is 0, 2 or 4 above the left top, so one
        // extra cell is enough to part them: with left top 7, right tops 7, 9 and 11 agree, while
        // 8, 10 and 12 do not.
        EXPECT_TRUE(r.REEL_NO_TBL[2][0] == right || r.REEL_NO_TBL[2][0] == Wrap(right + 1)) << seed;
      } else {
        EXPECT_EQ(r.ATARI_PTN_BF, line) << c.what;
        EXPECT_EQ(r.ATARI_PNO_BF, tile) << c.what;
        EXPECT_EQ(r.REEL_NO_TBL_PNO, tile) << c.what;
      }
      if (c.draws == 3) {
        // The replacement centre starts from the third draw and moves up at most three cells.
        const int drawn = static_cast<int>(v[2] & 15u) + 1;
        const int c0 = r.REEL_NO_TBL[1][0];
        // Three cells are enough. In a middle or diagonal reach with left top L, a centre top of
        // L+1, L+2 or L+3 completes a line. For left 15, 16, 1 those are 16, 1 and 2, so a drawn 2
        // has to go back to 15.
        EXPECT_TRUE(c0 == drawn || c0 == Wrap(drawn - 1) || c0 == Wrap(drawn - 2) || c0 == Wrap(drawn - 3))
            << c.what << " seed " << seed;
      }
    }
  }
}

TEST(ReelResult, InvariantsOverSeededDraws) {
  LogCapture log;
  pv::SeedRandom(20240601);
  int ptnSeen[5] = {};
  int tileSeen[17] = {};
  for (int i = 0; i < 4000; ++i) {
    StandaloneResult hit;
    hit.SET_REEL_NO_TBL_ATARI();
    ASSERT_GE(hit.REEL_NO_TBL_PTN, 0);
    ASSERT_LE(hit.REEL_NO_TBL_PTN, 4);
    ASSERT_GE(hit.REEL_NO_TBL_PNO, 1);
    ASSERT_LE(hit.REEL_NO_TBL_PNO, 16);
    ++ptnSeen[hit.REEL_NO_TBL_PTN];
    ++tileSeen[hit.REEL_NO_TBL_PNO];
    ExpectColumnRule(hit.REEL_NO_TBL, "hit");
    ASSERT_TRUE(LineHits(hit.REEL_NO_TBL, hit.REEL_NO_TBL_PTN));
    EXPECT_EQ(hit.REEL_NO_TBL[0][kLineRows[hit.REEL_NO_TBL_PTN][0]], hit.REEL_NO_TBL_PNO);
    EXPECT_EQ(hit.CHECK_ATARI_DEME(), 1);
    EXPECT_EQ(std::memcmp(hit.REEL_NO_TBL, hit.REEL_NO_TBL_STOP, sizeof hit.REEL_NO_TBL), 0);

    StandaloneResult stop;
    // Not a line, so the checks below show that the builder sets it.
    stop.STOP_ATARI_PTN = -1;
    stop.SET_REEL_NO_TBL_STOP_ATARI();
    EXPECT_EQ(stop.REEL_NO_TBL_PTN, -2);
    ExpectColumnRule(stop.REEL_NO_TBL, "stop-hit");
    ExpectColumnRule(stop.REEL_NO_TBL_STOP, "stop-hit stop");
    ASSERT_FALSE(AnyLineHits(stop.REEL_NO_TBL));
    EXPECT_EQ(stop.CHECK_ATARI_DEME(), 0);
    ASSERT_TRUE(LineHits(stop.REEL_NO_TBL_STOP, stop.STOP_ATARI_PTN));
    EXPECT_EQ(stop.REEL_NO_TBL_STOP[0][kLineRows[stop.STOP_ATARI_PTN][0]], stop.STOP_ATARI_PNO);
    EXPECT_EQ(stop.REEL_NO_TBL_PNO, stop.STOP_ATARI_PNO);
    EXPECT_EQ(stop.ATARI_PTN_BF, stop.STOP_ATARI_PTN);
    // Left and right already stand as in the hit; the slide moves the centre into it.
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(stop.REEL_NO_TBL[0][row], stop.REEL_NO_TBL_STOP[0][row]);
      EXPECT_EQ(stop.REEL_NO_TBL[2][row], stop.REEL_NO_TBL_STOP[2][row]);
    }
    const int slide = stop.StopHitSlideCells();
    // A slide of 0 would mean that the centre had already landed on the hit, and 16 would be a
    // whole turn.
    ASSERT_GE(slide, 1);
    ASSERT_LE(slide, 15);
    EXPECT_EQ(Wrap(stop.REEL_NO_TBL[1][0] + slide), stop.REEL_NO_TBL_STOP[1][0]);

    StandaloneResult reach;
    reach.SET_REEL_NO_TBL_HAZURE_REACH();
    EXPECT_EQ(reach.REEL_NO_TBL_PTN, -1);
    ExpectColumnRule(reach.REEL_NO_TBL, "reach");
    ASSERT_FALSE(AnyLineHits(reach.REEL_NO_TBL));
    EXPECT_EQ(reach.CHECK_REACH_DEME(), 1);
    // Left and right show the drawn tile on the drawn line.
    const int* lr = kLineRows[reach.ATARI_PTN_BF];
    // REEL_NO_TBL_PTN is already -1 here, so the drawn line is taken from ATARI_PTN_BF.
    EXPECT_EQ(reach.REEL_NO_TBL[0][lr[0]], reach.REEL_NO_TBL_PNO);
    EXPECT_EQ(reach.REEL_NO_TBL[2][lr[2]], reach.REEL_NO_TBL_PNO);
    EXPECT_EQ(std::memcmp(reach.REEL_NO_TBL, reach.REEL_NO_TBL_STOP, sizeof reach.REEL_NO_TBL), 0);

    StandaloneResult miss;
    miss.SET_REEL_NO_TBL_HAZURE();
    EXPECT_EQ(miss.REEL_NO_TBL_PTN, -1);
    EXPECT_EQ(miss.REEL_NO_TBL_PNO, -1);
    ExpectColumnRule(miss.REEL_NO_TBL, "miss");
    ASSERT_FALSE(AnyLineAgrees(miss.REEL_NO_TBL));
    EXPECT_EQ(miss.CHECK_REACH_DEME(), 0);
    EXPECT_EQ(miss.GET_REACH_PTN(), 0);
    EXPECT_EQ(std::memcmp(miss.REEL_NO_TBL, miss.REEL_NO_TBL_STOP, sizeof miss.REEL_NO_TBL), 0);
  }
  for (int l = 0; l < 5; ++l) EXPECT_GT(ptnSeen[l], 0) << l;
  for (int t = 1; t <= 16; ++t) EXPECT_GT(tileSeen[t], 0) << t;
}

TEST(ReelResult, PlainMissFromTheWrappingMiddleLayout) {
  LogCapture log;
  // Seeds whose first two draws give the middle row with tile 16.
  int found = 0;
  for (uint64_t seed = 1; seed < 20000 && found < 20; ++seed) {
    const std::vector<uint32_t> v = Draws(seed, 2);
    if (v[0] % 5u != 1u || (v[1] & 15u) != 15u) continue;
    ++found;
    StandaloneResult miss;
    miss.SET_REEL_NO_TBL_HAZURE();
    ExpectColumn(miss.REEL_NO_TBL[0], {15, 16, 1}, "left");
    EXPECT_FALSE(AnyLineAgrees(miss.REEL_NO_TBL));
  }
  EXPECT_EQ(found, 20);
}

TEST(ReelResult, ReachPatternForTheLamps) {
  struct Case {
    int line;
    int pattern;
  };
  // Middle and both diagonals share one layout shape: left and right agree on three lines.
  const Case cases[] = {{0, 1}, {2, 2}, {1, 3}, {3, 3}, {4, 3}};
  for (const Case& c : cases) {
    for (int tile = 1; tile <= 16; ++tile) {
      StandaloneResult r;
      r.REEL_NO_TBL_PTN = c.line;
      r.REEL_NO_TBL_PNO = tile;
      r.CALC_REEL_NO_TBL_ATARI_DEME();
      // Moves the centre five cells off the hit, which leaves left and right agreeing without a
      // completed line.
      r.SET_CTR_12(Wrap(r.REEL_NO_TBL[1][0] + 5));
      EXPECT_EQ(r.GET_REACH_PTN(), c.pattern) << c.line << " " << tile;
    }
  }
  StandaloneResult none;
  const int t[3][3] = {{1, 2, 3}, {9, 8, 7}, {2, 1, 16}};
  std::memcpy(none.REEL_NO_TBL, t, sizeof t);
  EXPECT_EQ(none.GET_REACH_PTN(), 0);
}

TEST(ReelResult, LastOutcomeOfNewAndFinishedGames) {
  LogCapture log;
  StandaloneResult r;
  r.PIN_MAN_SOU_TYPE_BF = 2;
  r.INIT_DEME_DAISANGEN();
  ExpectColumn(r.LAST_DEME[0], {13, 14, 15}, "left");
  ExpectColumn(r.LAST_DEME[1], {16, 15, 14}, "centre");
  // The opening layout is not wrapped: its right top is 17, outside the 1..16 that the builders
  // keep to.
  ExpectColumn(r.LAST_DEME[2], {17, 16, 15}, "right");
  EXPECT_EQ(std::memcmp(r.LAST_DEME, r.REEL_NO_TBL_STOP, sizeof r.LAST_DEME), 0);
  EXPECT_EQ(r.PIN_MAN_SOU_TYPE_BF, 0);

  // After a stop-hit the last outcome is the completed hit, not the reach the reels landed on.
  pv::SeedRandom(77);
  r.SET_REEL_NO_TBL_STOP_ATARI();
  r.SET_LAST_DEME();
  EXPECT_TRUE(LineHits(r.LAST_DEME, r.STOP_ATARI_PTN));
  EXPECT_NE(std::memcmp(r.LAST_DEME, r.REEL_NO_TBL, sizeof r.LAST_DEME), 0);
}

TEST(ReelResult, HitTopTilesPerReel) {
  struct Case {
    int line, tile, left, centre, right;
  };
  const Case cases[] = {
      {0, 5, 5, 5, 5}, {1, 16, 15, 1, 1}, {2, 1, 15, 3, 3}, {3, 2, 16, 3, 2}, {4, 15, 15, 16, 1},
  };
  for (const Case& c : cases) {
    StandaloneResult r;
    r.REEL_NO_TBL_PTN = c.line;
    r.REEL_NO_TBL_PNO = c.tile;
    EXPECT_EQ(r.GET_LFT_TOP(), c.left) << c.line;
    EXPECT_EQ(r.GET_CTR_TOP(), c.centre) << c.line;
    EXPECT_EQ(r.GET_RIG_TOP(), c.right) << c.line;
    EXPECT_EQ(r.LandingTopTile(2), c.right) << c.line;
  }
  // A miss or stop-hit lands on the table's own top row.
  StandaloneResult m;
  const int t[3][3] = {{4, 5, 6}, {12, 11, 10}, {9, 8, 7}};
  std::memcpy(m.REEL_NO_TBL, t, sizeof t);
  for (int ptn : {-1, -2}) {
    m.REEL_NO_TBL_PTN = ptn;
    EXPECT_EQ(m.LandingTopTile(0), 4);
    EXPECT_EQ(m.LandingTopTile(1), 12);
    EXPECT_EQ(m.LandingTopTile(2), 9);
  }
}

TEST(ReelResult, StopHitSlide) {
  LogCapture log;
  EXPECT_EQ(ReelResult::GET_ZURASI_NUM(2, 5), 3);
  // Counts upward and wraps after 16: 15, 16, 1, 2, 3 makes five cells.
  EXPECT_EQ(ReelResult::GET_ZURASI_NUM(14, 3), 5);
  EXPECT_EQ(ReelResult::GET_ZURASI_NUM(7, 7), 0);

  StandaloneResult r;
  r.STOP_ATARI_PTN = 1;
  r.REEL_NO_TBL_PNO = 5;
  r.SET_CTR_12(3);  // centre shows 2 in the middle
  EXPECT_EQ(r.StopHitSlideCells(), 3);

  // A line that no builder makes is a logic error: no slide, and the reel still ends.
  for (int bad : {-1, 5, 99}) {
    r.STOP_ATARI_PTN = bad;
    EXPECT_EQ(r.StopHitSlideCells(), 0);
  }
  EXPECT_EQ(log.Count("VeskoPlay::STOP_KARA_ATARI_REEL_MOVE ロジックエラー"), 3);
}

TEST(ReelResult, DimmingOnReach) {
  struct Case {
    const char* what;
    int table[3][3];
    std::vector<int> bright;  // sprites that keep their opacity
  };
  const Case cases[] = {
      {"top row tile 7", {{7, 8, 9}, {12, 11, 10}, {7, 6, 5}}, {6}},
      // Middle row 16 with both diagonals: 15, 16 and both sprites of tile 1.
      {"middle row tile 16", {{15, 16, 1}, {5, 4, 3}, {1, 16, 15}}, {0, 14, 15, 16}},
      {"no agreement", {{1, 2, 3}, {9, 8, 7}, {2, 1, 16}}, {}},
  };
  for (const Case& c : cases) {
    StandaloneResult r;
    std::memcpy(r.REEL_NO_TBL, c.table, sizeof c.table);
    // Bit i stands for strip sprite i, and a set bit means dimmed. Tile t is sprite t - 1, and
    // sprites 16 and 18 show tiles 1 and 3 again, so one bright tile can clear two bits.
    uint32_t want = (1u << 19) - 1;
    for (int i : c.bright) want &= ~(1u << i);
    EXPECT_EQ(r.DimMaskReach(), want) << c.what;
  }
}

TEST(ReelResult, DimmingOnHit) {
  LogCapture log;
  StandaloneResult r;
  r.REEL_NO_TBL_PTN = 1;
  r.REEL_NO_TBL_PNO = 16;
  r.CALC_REEL_NO_TBL_ATARI_DEME();
  const uint32_t all = (1u << 19) - 1;
  EXPECT_EQ(r.DimMaskSideAtari(), all & ~(1u << 15));
  EXPECT_EQ(r.DimMaskCtrAtari(), all & ~(1u << 15));

  // A left tile in the centre cell of an agreeing line stays bright too (both sprites of tile 3).
  const int t[3][3] = {{3, 4, 5}, {3, 2, 1}, {3, 2, 1}};
  std::memcpy(r.REEL_NO_TBL, t, sizeof t);
  // Tile 9 is nowhere in this table, so its bit 8 can only come from REEL_NO_TBL_PNO, and bits 2
  // and 18 only from the top row of 3s.
  r.REEL_NO_TBL_PNO = 9;
  log.Clear();
  EXPECT_EQ(r.DimMaskCtrAtari(), all & ~((1u << 8) | (1u << 2) | (1u << 18)));
  EXPECT_EQ(log.Count("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<上段当たり 出目 >> pno=[3]"), 2);
  // Unlike the centre mask, the side mask keeps just the drawn tile bright here, so both sprites
  // of tile 3 are dimmed.
  EXPECT_EQ(r.DimMaskSideAtari(), all & ~(1u << 8));
}

}  // namespace
