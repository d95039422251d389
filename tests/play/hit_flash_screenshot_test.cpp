// Drawn with the software renderer: the hit flash's glittering line with its animal under the lit
// neon bar, and the bonus tiles under the chase. The pictures are kept in test-output for a look.
#include <string>

#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/random.h"
#include "platform/software_canvas.h"
#include "play_layer_fixture.h"
#include "support/screenshot.h"

namespace {

using HitFlashScreenshotTest = PlayLayerFixture;

// Pixels of a box (layer coordinates) whose colour differs between the two pictures.
int Changed(const pv::SoftwareCanvas& a, const pv::SoftwareCanvas& b, const pv::Rect& box) {
  // Minimum edges are counted and maximum edges are not, with fractions cut off: a box from 10.6
  // to 14.2 covers pixels 10 to 13.
  int n = 0;
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
    for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
      pv::Color4B p = a.pixelAt(x, y), q = b.pixelAt(x, y);
      // Alpha is left out, and a pixel counts once however many of its channels differ.
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
    }
  }
  return n;
}

void Keep(const pv::SoftwareCanvas& c, const std::string& name) { EXPECT_TRUE(shots::Keep(c, name)); }

pv::Rect Cell(PlayProbe* p, int col, int row) {
  // The box spans 0.6 of the cell, centred on it: with a cell of 100 it reaches 30 each way, which
  // keeps changes at the edges and in neighbouring cells out of the count.
  const float half = p->REEL_CELL_SIZE * 0.3f;
  return pv::Rect(p->BOARD_COL_X[col] - half, p->BOARD_ROW_Y[row] - half, 2 * half, 2 * half);
}

TEST_F(HitFlashScreenshotTest, GlitteringLineAndAnimalUnderTheLitNeonBar) {
  PlayProbe* p = MakeBoard(640, 1136);
  p->CONTENT_DATA->Init_Name_Array_UKIYOE();
  // One animal has to be collected before the build, as a hit shows none otherwise.
  StoredKeys::writeInt(*pv::KeyValueStore::getInstance(), StoreKey::SYS_GET_GACHA_CHARA_FLG, 1, 5);
  const pv::Rect bar = p->getChildByTag(PlayProbe::kNeonBarTag)->getBoundingBox();

  pv::SoftwareCanvas before(640, 1136), after(640, 1136);
  ASSERT_TRUE(before.isValid());
  pv::Director::getInstance()->drawScene(before);

  pv::SeedRandom(5);
  p->PAI_ZENTOUMEI_ALL();
  p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(0, 15, 0);
  p->RAZOV_TOP_LMP_ON(0);
  // At 45 frames a second this is 0.44 s, past the third of a second the lamps need; the tiles and
  // the animal are built at opacity 0 and need frames to appear too.
  Frames(20);
  pv::Director::getInstance()->drawScene(after);
  Keep(after, "hit_flash_neon_lit.png");

  EXPECT_GT(Changed(before, after, bar), static_cast<int>(bar.size.width * bar.size.height * 0.1f));
  for (int col = 0; col < 3; ++col) EXPECT_GT(Changed(before, after, Cell(p, col, 0)), 100) << "top row, reel " << col;
  ASSERT_NE(p->getChildByTag(PlayProbe::kHitLineGiraAnimalTag), nullptr);
  EXPECT_GT(Changed(before, after, Cell(p, 1, 2)), 100) << "the animal in the bottom row";
}

TEST_F(HitFlashScreenshotTest, BonusTilesOnTheTopRowUnderTheChase) {
  PlayProbe* p = MakeBoard(640, 1136);
  const pv::Rect bar = p->getChildByTag(PlayProbe::kNeonBarTag)->getBoundingBox();
  pv::SoftwareCanvas before(640, 1136), after(640, 1136);
  ASSERT_TRUE(before.isValid());
  // Called before the first picture here, so that its effect is in both and the bottom row can be
  // compared exactly.
  p->PAI_ZENTOUMEI_ALL();
  pv::Director::getInstance()->drawScene(before);

  p->MAKE_MJ_PI_FOR_ARATI_NARABI(3, 3, 1);
  p->ANIM_MJ_PI_FOR_ARATI_NARABI();
  p->RAZOV_TOP_LMP_RELAY_START(0, 0.2f);
  Frames(50);  // the slide is over; lamp 5 is rising
  pv::Director::getInstance()->drawScene(after);
  Keep(after, "bonus_tiles_chase.png");

  EXPECT_GT(Changed(before, after, bar), 0);
  for (int col = 0; col < 3; ++col) {
    EXPECT_GT(Changed(before, after, Cell(p, col, 0)), 100) << col;
    // The left tile started in this row, so a single differing pixel would mean that the slide
    // left something behind.
    EXPECT_EQ(Changed(before, after, Cell(p, col, 2)), 0) << col;
  }
}

}  // namespace
