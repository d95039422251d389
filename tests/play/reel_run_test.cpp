// The reels on a running play layer: where each reel stops (the rows show the result table, in the
// spin's suit) and when (its cells' durations add up to the run time, to within one frame).
#include <cmath>
#include <functional>

#include "platform/director.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "play/reel_strip.h"
#include "play/reel_tile.h"
#include "play_layer_fixture.h"

namespace {

// The strip sprite that sits on a cell of the reel board, found by where it is drawn; -1 when none.
int SpriteOnCell(PlayProbe* p, int reel, int row) {
  pv::Sprite* strip = p->ReelNode(reel);
  const pv::NodeRef<pv::Sprite>* tiles = p->ReelTiles(reel);
  int found = -1;
  for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
    pv::Vec2 w = strip->convertToWorldSpace(tiles[i]->getPosition());
    if (std::fabs(w.y - p->BOARD_ROW_Y[row]) < 0.5f && std::fabs(w.x - p->BOARD_COL_X[reel]) < 0.5f) {
      EXPECT_EQ(found, -1) << "two sprites on reel " << reel << " row " << row;
      found = i;
    }
  }
  return found;
}

pv::Texture2D* TileTexture(PlayProbe* p, int suit, int tile) {
  return pv::Director::getInstance()->getTextureCache()->addImage(
      reel::TilePictureName(*p->CONTENT_DATA, suit, tile, false));
}

// Checks that a reel's three cells show its column of the table, with the suit's pictures.
void ExpectColumn(PlayProbe* p, int reel, const int column[3], int suit) {
  for (int row = 0; row < 3; ++row) {
    const int i = SpriteOnCell(p, reel, row);
    ASSERT_GE(i, 0) << "reel " << reel << " row " << row << " shows no tile";
    EXPECT_EQ(reel::TileOfSprite(i), column[row]) << "reel " << reel << " row " << row;
    EXPECT_EQ(p->ReelTiles(reel)[i]->getTexture(), TileTexture(p, suit, column[row]))
        << "reel " << reel << " row " << row << " picture";
  }
}

enum class Spin { kMiss, kReach, kHit, kStopHit };

struct RunCase {
  const char* name;
  int mode;
  Spin spin;
  uint64_t seed;
  int spinSuit;     // the spin's suit (what the lottery would draw)
  int shownSuit;    // the suit the number tiles must show at the stop
  double sideSecs;  // run time of the left and right reels
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ReelRunTest : public PlayLayerFixture, public ::testing::WithParamInterface<RunCase> {};

// Run time of the centre reel of a long reach in mode 0, from its last step's cells.
double LongCentreSecs(int v) { return 0.6 * (4.32 + (3.14 + 0.3 * v) * 3.6); }

TEST_P(ReelRunTest, EachReelStopsOnItsColumnOfTheTableAtItsRunTime) {
  const RunCase& c = GetParam();
  PlayProbe* p = MakeBoard(640, 1136, c.mode);
  pv::SeedRandom(c.seed);
  p->PIN_MAN_SOU_TYPE = c.spinSuit;
  switch (c.spin) {
    case Spin::kMiss:
      p->LONG_REEL_FLG = 0;
      p->SET_REEL_NO_TBL_HAZURE();
      p->REEL_SETTING_NORMAL_SHORT();
      break;
    case Spin::kReach:
      p->LONG_REEL_FLG = 1;
      p->SET_REEL_NO_TBL_HAZURE_REACH();
      p->REEL_SETTING_CENTER_LONG();
      break;
    case Spin::kHit:
      p->LONG_REEL_FLG = 1;
      p->SET_REEL_NO_TBL_ATARI();
      p->REEL_SETTING_CENTER_LONG();
      break;
    case Spin::kStopHit:
      p->LONG_REEL_FLG = 1;
      p->SET_REEL_NO_TBL_STOP_ATARI();
      p->REEL_SETTING_CENTER_LONG();
      break;
  }
  double centreSecs = c.sideSecs;
  if (c.spin != Spin::kMiss) centreSecs = LongCentreSecs(static_cast<int>(p->CTR.REEL_STEP_CELL[11]));

  // The starts stand apart as the spin start's timers set them; each reel is timed from its own start.
  const std::function<void(float)> starts[3] = {[p](float dt) { p->REEL_LFT_START(dt); },
                                                [p](float dt) { p->REEL_CTR_START(dt); },
                                                [p](float dt) { p->REEL_RIG_START(dt); }};
  const int startFrame[3] = {0, 20, 10};
  double startedAt[3] = {-1, -1, -1};
  double stoppedAt[3] = {-1, -1, -1};
  bool centreOpaque = true;
  int dimmedAtRightStop = 0;
  const int maxFrames = static_cast<int>((20 + centreSecs / kFrame) + 90);
  for (int f = 0; f < maxFrames; ++f) {
    for (int r = 0; r < 3; ++r) {
      if (f == startFrame[r]) {
        startedAt[r] = Now();
        starts[r](0);
      }
    }
    Frames(1);
    for (int r = 0; r < 3; ++r) {
      // Between cells the next move starts in the same frame, so a strip without an action has stopped.
      if (startedAt[r] >= 0 && stoppedAt[r] < 0 && p->ReelNode(r)->getNumberOfRunningActions() == 0) {
        stoppedAt[r] = Now();
        // The centre reel's end makes every tile opaque again: the sides' dimming is seen in between.
        if (r == 2) {
          for (int i = 0; i < PlayProbe::kReelPiNum; ++i) {
            centreOpaque = centreOpaque && p->PI_SP_CTR[i]->getOpacity() == 255;
            dimmedAtRightStop += p->PI_SP_LFT[i]->getOpacity() == 80;
          }
        }
      }
    }
  }
  const double secs[3] = {c.sideSecs, centreSecs, c.sideSecs};
  for (int r = 0; r < 3; ++r) {
    ASSERT_GE(stoppedAt[r], 0) << "reel " << r << " never stopped";
    const double ran = stoppedAt[r] - startedAt[r];
    // It stops in the frame in which its last cell ends.
    EXPECT_GE(ran, secs[r] - 1e-4) << "reel " << r;
    EXPECT_LT(ran, secs[r] + kFrame + 1e-4) << "reel " << r;
  }
  EXPECT_EQ(p->LFT.REEL_RUN_FLG, 0);
  EXPECT_EQ(p->RIG.REEL_RUN_FLG, 0);
  for (int r = 0; r < 3; ++r) ExpectColumn(p, r, p->REEL_NO_TBL[r], c.shownSuit);

  if (c.spin == Spin::kReach || c.spin == Spin::kStopHit) {
    // The right reel's stop dims the sides: the drawn line stays bright, the centre is untouched.
    static const int kLineRows[5][2] = {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {0, 2}};
    const int* rows = kLineRows[p->ATARI_PTN_BF];
    EXPECT_EQ(p->PI_SP_LFT[SpriteOnCell(p, 0, rows[0])]->getOpacity(), 255);
    EXPECT_EQ(p->PI_SP_RIG[SpriteOnCell(p, 2, rows[1])]->getOpacity(), 255);
    EXPECT_TRUE(centreOpaque);
    EXPECT_GE(dimmedAtRightStop, 13) << "at most three tiles of a column (six sprites) make a reach";
  }
}

INSTANTIATE_TEST_SUITE_P(Spins, ReelRunTest,
                         ::testing::Values(RunCase{"Mode0PlainMiss", 0, Spin::kMiss, 11, 1, 1, 4.404},
                                           RunCase{"Mode0LongReach", 0, Spin::kReach, 12, 2, 2, 4.404},
                                           RunCase{"Mode0LongReachOtherDraw", 0, Spin::kReach, 977, 0, 0, 4.404},
                                           RunCase{"Mode0Hit", 0, Spin::kHit, 13, 1, 1, 4.404},
                                           // A stop-hit first stops on its reach; the slide comes after.
                                           RunCase{"Mode0StopHitStopsAsAReach", 0, Spin::kStopHit, 16, 2, 2, 4.404},
                                           RunCase{"Mode4PlainMiss", 4, Spin::kMiss, 14, 2, 2, 0.1296},
                                           // A one-suit mode keeps its tiles whatever suit the spin carries.
                                           RunCase{"Mode2KeepsItsSuit", 2, Spin::kMiss, 15, 0, 1, 0.468}),
                         [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

}  // namespace
