// Hit-line tiles on the play layer: the plain copies on each line's cells and their slide to the top
// row, the glittering copies over one turning light colour, the collected animal in the free row, and
// removal that leaves nothing behind and only logs for empty slots.
#include <set>
#include <string>

#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "play_layer_fixture.h"

namespace {

// Textures are compared by pointer in these tests, which relies on the cache giving the same
// texture for the same file name.
pv::Texture2D* Tex(const std::string& file) { return pv::Director::getInstance()->getTextureCache()->addImage(file); }

pv::Texture2D* TexOf(pv::Node* n) {
  // A null node or one that is not a sprite gives null, so a comparison with a real picture fails
  // instead of crashing.
  auto* s = dynamic_cast<pv::Sprite*>(n);
  return s ? s->getTexture() : nullptr;
}

class HitLineTilesTest : public PlayLayerFixture {
 protected:
  PlayProbe* Board() {
    PlayProbe* p = MakeBoard(640, 1136);
    p->CONTENT_DATA->Init_Name_Array_UKIYOE();
    return p;
  }
  void Collect(std::initializer_list<int> animals) {
    // Tests may collect after the board is made: the flags are read from the store again when an
    // animal is drawn.
    for (int a : animals)
      StoredKeys::writeInt(*pv::KeyValueStore::getInstance(), StoreKey::SYS_GET_GACHA_CHARA_FLG, 1, a);
  }
};

// Rows of each line's left, centre and right cells (0 top, 2 bottom), with the tile each case shows.
struct LineCase {
  int line, tile, suit;
  // Indices into BOARD_ROW_Y, so {2, 1, 0} climbs from the bottom left cell to the top right one.
  int rows[3];
  const char* plain;
  const char* glitter;
};
const LineCase kLines[] = {
    {0, 3, 0, {0, 0, 0}, "pz3.png", "gira_pz3.png"},
    {1, 7, 1, {1, 1, 1}, "wz7.png", "gira_wz7.png"},
    {2, 9, 2, {2, 2, 2}, "sz9.png", "gira_sz9.png"},
    {3, 10, 0, {2, 1, 0}, "kz1.png", "gira_kz1.png"},
    {4, 16, 7, {0, 1, 2}, "sg3.png", "gira_sg3.png"},
    {0, 1, 9, {0, 0, 0}, "sz1.png", "gira_sz1.png"},  // an unknown suit shows bamboos
};

TEST_F(HitLineTilesTest, PlainTilesSitOnTheCellsOfEachLine) {
  PlayProbe* p = Board();
  for (const LineCase& c : kLines) {
    p->MAKE_MJ_PI_FOR_ARATI_NARABI(c.line, c.tile, c.suit);
    for (int i = 0; i < 3; ++i) {
      pv::Sprite* s = p->ATARI_PI_Sp[i];
      ASSERT_NE(s, nullptr) << c.line << " " << i;
      // Slot i, tag 51500 + i and the equal z-order go together, so a tile can be found through
      // its slot or through the layer.
      EXPECT_EQ(p->getChildByTag(51500 + i), s) << c.line;
      EXPECT_EQ(s->getLocalZOrder(), 51500 + i);
      EXPECT_FLOAT_EQ(s->getPositionX(), p->BOARD_COL_X[i]) << c.line << " " << i;
      EXPECT_FLOAT_EQ(s->getPositionY(), p->BOARD_ROW_Y[c.rows[i]]) << c.line << " " << i;
      EXPECT_FLOAT_EQ(p->ATARI_PI_Y[i], p->BOARD_ROW_Y[c.rows[i]]);
      EXPECT_EQ(s->getTexture(), Tex(c.plain)) << c.line << " " << c.plain;
      EXPECT_FLOAT_EQ(s->getScaleX(), p->ATARI_PI_SCALE_X);
      EXPECT_FLOAT_EQ(s->getScaleY(), p->ATARI_PI_SCALE_Y);
    }
    // Each line must be removed before the next is built, and both the slot and the child have to
    // go: a slot left set would point to a tile no longer on the layer.
    p->DEL_MJ_PI_FOR_ARATI_NARABI();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(p->ATARI_PI_Sp[i], nullptr);
      EXPECT_EQ(p->getChildByTag(51500 + i), nullptr) << c.line;
    }
  }
  // Removal logs this text for an empty slot, so a count of 0 shows that each call found its three
  // tiles.
  EXPECT_EQ(log_.Count("削除失敗"), 0);
}

TEST_F(HitLineTilesTest, PlainTilesSlideToTheTopRowOrJumpThere) {
  PlayProbe* p = Board();
  // The rising diagonal: left bottom, centre middle, right top.
  p->MAKE_MJ_PI_FOR_ARATI_NARABI(3, 5, 0);
  const float bottom = p->BOARD_ROW_Y[2], top = p->BOARD_ROW_Y[0];
  p->ANIM_MJ_PI_FOR_ARATI_NARABI();
  Frames(22);  // about halfway through the second
  // 22 frames are 0.49 s of a slide of one second. The window from 30% to 70% of the way proves
  // that the tile is moving without fixing its exact speed curve.
  EXPECT_GT(p->ATARI_PI_Sp[0]->getPositionY(), bottom + 0.3f * (top - bottom));
  EXPECT_LT(p->ATARI_PI_Sp[0]->getPositionY(), top - 0.3f * (top - bottom));
  // 46 frames in all are 1.02 s, just past the end of the slide. The right tile began in the top
  // row and must still be there.
  Frames(24);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[i]->getPositionY(), top) << i;
    EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[i]->getPositionX(), p->BOARD_COL_X[i]) << i;
  }
  p->DEL_MJ_PI_FOR_ARATI_NARABI();

  p->MAKE_MJ_PI_FOR_ARATI_NARABI(2, 5, 0);
  p->NOT_ANIM_MJ_PI_FOR_ARATI_NARABI();
  // One frame is far too short for the slide, so tiles already at the top prove the jump.
  Frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[i]->getPositionY(), top) << i;
}

TEST_F(HitLineTilesTest, MovesNeedAllThreeTilesAndRemovalLogsEachEmptySlot) {
  PlayProbe* p = Board();
  p->MAKE_MJ_PI_FOR_ARATI_NARABI(2, 4, 1);
  // One tile gone: neither move touches the other two.
  pv::Sprite* centre = p->ATARI_PI_Sp[1];
  // The test's own reference keeps the tile valid once its slot is cleared and it leaves the
  // layer; release() below gives it back.
  centre->retain();
  p->ATARI_PI_Sp[1] = nullptr;
  p->ANIM_MJ_PI_FOR_ARATI_NARABI();
  p->NOT_ANIM_MJ_PI_FOR_ARATI_NARABI();
  // Longer than the one-second slide, so a move wrongly started would show in the heights below.
  Frames(50);
  // Two, although ANIM was called once: its name is also the tail of
  // NOT_ANIM_MJ_PI_FOR_ARATI_NARABI, so this text matches the message of the other call as well.
  EXPECT_EQ(log_.Count("ANIM_MJ_PI_FOR_ARATI_NARABI アニメーション事前チェック失敗"), 2);
  EXPECT_EQ(log_.Count("NOT_ANIM_MJ_PI_FOR_ARATI_NARABI アニメーション事前チェック失敗"), 1);
  EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[0]->getPositionY(), p->BOARD_ROW_Y[2]);
  EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[2]->getPositionY(), p->BOARD_ROW_Y[2]);

  log_.Clear();
  p->DEL_MJ_PI_FOR_ARATI_NARABI();
  EXPECT_EQ(log_.Count("DEL_MJ_PI_FOR_ARATI_NARABI 削除失敗 ATARI_PI_Sp[1] _/_/_/_/_/"), 1);
  // The total of one shows that slots 0 and 2 were removed without a message, so an empty slot
  // does not stop the loop.
  EXPECT_EQ(log_.Count("削除失敗"), 1);
  EXPECT_EQ(p->getChildByTag(51500), nullptr);
  EXPECT_EQ(p->getChildByTag(51502), nullptr);
  EXPECT_EQ(p->getChildByTag(51501), centre);  // left alone, as it was not held
  centre->removeFromParent();
  centre->release();

  // Taken after the stray centre tile is gone, so the count must stay the same through two
  // removals that find only empty slots.
  const size_t children = p->getChildrenCount();
  log_.Clear();
  p->DEL_MJ_PI_FOR_ARATI_NARABI();
  p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log_.Count("DEL_MJ_PI_FOR_ARATI_NARABI 削除失敗 ATARI_PI_Sp[" + std::to_string(i) + "]"), 1);
    EXPECT_EQ(log_.Count("DEL_MJ_PI_FOR_ARATI_NARABI_GIRA 削除失敗 ATARI_PI_GIRA_Sp[" + std::to_string(i) + "]"), 1);
  }
  EXPECT_EQ(p->getChildrenCount(), children);
}

TEST_F(HitLineTilesTest, ALineOutsideTheFiveBuildsNothing) {
  PlayProbe* p = Board();
  // With an animal collected, the unchanged child count also proves that a bad line shows no
  // animal.
  Collect({2});
  const size_t children = p->getChildrenCount();
  // The values just outside 0 to 4 on either side, and one far beyond.
  for (int line : {-1, 5, 99}) {
    p->MAKE_MJ_PI_FOR_ARATI_NARABI(line, 3, 0);
    p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(line, 3, 0);
  }
  EXPECT_EQ(p->getChildrenCount(), children);
  // The text is fixed and says -1 for 5 and 99 too, hence one message per value. The two spaces
  // after the name keep the glittering build's messages out of this count.
  EXPECT_EQ(log_.Count("MAKE_MJ_PI_FOR_ARATI_NARABI  -1:ハズレ など状態異常 _/_/_/_/_/"), 3);
  EXPECT_EQ(log_.Count("MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA  -1:ハズレ など状態異常 _/_/_/_/_/"), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p->ATARI_PI_Sp[i], nullptr);
    EXPECT_EQ(p->ATARI_PI_GIRA_Sp[i], nullptr);
  }
}

TEST_F(HitLineTilesTest, GlitteringTilesShowHalfLitOverOneTurningLight) {
  PlayProbe* p = Board();
  const std::set<std::string> lights = {"SENKOU_LIGHT_1.png",      "SENKOU_LIGHT_WATER.png", "SENKOU_LIGHT_RED.png",
                                        "SENKOU_LIGHT_PURPLE.png", "SENKOU_LIGHT_PINK.png",  "SENKOU_LIGHT_ORANGE.png",
                                        "SENKOU_LIGHT_GREEN.png",  "SENKOU_LIGHT_BLUE.png"};
  std::set<pv::Texture2D*> lightTextures;
  for (const std::string& l : lights) lightTextures.insert(Tex(l));
  std::set<pv::Texture2D*> seen;
  // A fixed seed repeats the same colours in each run, so the count of colours seen at the end
  // cannot fail now and then.
  pv::SeedRandom(7);
  for (int round = 0; round < 4; ++round) {
    for (const LineCase& c : kLines) {
      p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(c.line, c.tile, c.suit);
      pv::Texture2D* light0 = nullptr;
      for (int i = 0; i < 3; ++i) {
        pv::Node* h = p->ATARI_PI_GIRA_Sp[i];
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(p->getChildByTag(353000 + i), h);
        EXPECT_EQ(h->getLocalZOrder(), 353000 + i);
        EXPECT_EQ(TexOf(h), Tex(c.glitter)) << c.glitter;
        EXPECT_FLOAT_EQ(h->getPositionX(), p->BOARD_COL_X[i]);
        EXPECT_FLOAT_EQ(h->getPositionY(), p->BOARD_ROW_Y[c.rows[i]]);
        EXPECT_FLOAT_EQ(h->getScaleX(), p->ATARI_PI_SCALE_X);
        EXPECT_FLOAT_EQ(h->getScaleY(), p->ATARI_PI_SCALE_Y);
        // No frame has run since the build, so this is the starting value: the holder begins
        // unseen while its two children already have their own opacities.
        EXPECT_EQ(h->getOpacity(), 0);
        // Child tag 1 is the light and 2 the tile copy, with equal z-orders, so the copy is drawn
        // over the light.
        pv::Node* light = h->getChildByTag(1);
        pv::Node* tile = h->getChildByTag(2);
        ASSERT_TRUE(light && tile);
        EXPECT_EQ(light->getLocalZOrder(), 1);
        EXPECT_EQ(tile->getLocalZOrder(), 2);
        EXPECT_TRUE(lightTextures.count(TexOf(light)));
        // The left cell sets the colour that the other two must share.
        if (i == 0) light0 = TexOf(light);
        EXPECT_EQ(TexOf(light), light0) << "one colour per line";
        EXPECT_EQ(light->getPosition(), pv::Vec2(24, 36));
        EXPECT_FLOAT_EQ(light->getScale(), 0.4f);
        EXPECT_EQ(light->getOpacity(), 220);
        // An action tag, unrelated to child tag 2: it marks the running action on the light.
        EXPECT_NE(light->getActionByTag(2), nullptr);
        EXPECT_EQ(TexOf(tile), Tex(c.glitter));
        EXPECT_EQ(tile->getPosition(), pv::Vec2(24, 36));
        EXPECT_FLOAT_EQ(tile->getScale(), 1.0f);
        EXPECT_EQ(tile->getOpacity(), 160);
      }
      seen.insert(light0);
      p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
    }
  }
  // 24 builds draw from eight colours; one colour kept for good would leave a single entry here.
  EXPECT_GT(seen.size(), 2u) << "the colour is drawn anew for each flash";

  // The light turns a full circle every 2.2 s.
  p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(1, 2, 0);
  Frames(33);  // 0.733 s
  // 0.733 s of 2.2 s is a third of a turn, so 120 degrees.
  EXPECT_NEAR(p->ATARI_PI_GIRA_Sp[0]->getChildByTag(1)->getRotation(), 120, 1);
  // Only the light turns; the tile copy over it stays upright.
  EXPECT_EQ(p->ATARI_PI_GIRA_Sp[2]->getChildByTag(2)->getRotation(), 0);
  p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->getChildByTag(353000 + i), nullptr);
}

TEST_F(HitLineTilesTest, CollectedAnimalTakesTheFreeRowOfATopOrBottomHit) {
  PlayProbe* p = Board();
  // Without collected animals no hit shows one.
  for (const LineCase& c : kLines) {
    p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(c.line, c.tile, c.suit);
    EXPECT_EQ(p->getChildByTag(352500), nullptr) << c.line;
    p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
  }
  EXPECT_GT(log_.Count("VeskoPlay::GET_OPEN_ANIMAL_NO OPEN_ANIMAL_NUM=[0] RAND_ANIMAL_NO=[-1]  >>>"), 0);

  Collect({3, 17});
  struct Case {
    int line;
    int row;  // -1: no animal
  };
  // A top hit leaves the bottom row for the animal and a bottom hit the top row. A diagonal has a
  // cell in each row, and the middle line shows no animal although two rows are free.
  const Case cases[] = {{0, 2}, {2, 0}, {1, -1}, {3, -1}, {4, -1}};
  // Picture numbers start at 1 and animal numbers at 0, so animal 3 is picture 04 and 17 is 18.
  const pv::Texture2D* pictures[2] = {Tex("C_ANIMAL_P_04.png"), Tex("C_ANIMAL_P_18.png")};
  std::set<const pv::Texture2D*> shown;
  pv::SeedRandom(11);
  // Two of the five lines show an animal, so eight rounds give 16 draws, enough to see both under
  // the fixed seed.
  for (int round = 0; round < 8; ++round) {
    for (const Case& c : cases) {
      p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(c.line, 5, 1);
      // The build itself copies the stored flags into this array; animal 4 was not collected and
      // stays 0.
      EXPECT_EQ(p->SYS_GET_GACHA_CHARA_FLG[3], 1);
      EXPECT_EQ(p->SYS_GET_GACHA_CHARA_FLG[17], 1);
      EXPECT_EQ(p->SYS_GET_GACHA_CHARA_FLG[4], 0);
      pv::Node* a = p->getChildByTag(352500);
      if (c.row < 0) {
        EXPECT_EQ(a, nullptr) << c.line;
      } else {
        ASSERT_NE(a, nullptr) << c.line;
        EXPECT_EQ(a->getLocalZOrder(), 352500);
        EXPECT_FLOAT_EQ(a->getPositionX(), 320);
        EXPECT_FLOAT_EQ(a->getPositionY(), p->BOARD_ROW_Y[c.row]) << c.line;
        EXPECT_FLOAT_EQ(a->getScale(), 0.9f);
        EXPECT_EQ(a->getOpacity(), 0);
        const pv::Texture2D* pic = TexOf(a);
        EXPECT_TRUE(pic == pictures[0] || pic == pictures[1]);
        shown.insert(pic);
        pv::Node* light = a->getChildByTag(1);
        pv::Node* copy = a->getChildByTag(2);
        ASSERT_TRUE(light && copy);
        EXPECT_EQ(light->getPosition(), pv::Vec2(320, 320));
        EXPECT_FLOAT_EQ(light->getScale(), 1.8f);
        EXPECT_EQ(light->getOpacity(), 220);
        EXPECT_NE(light->getActionByTag(2), nullptr);
        EXPECT_EQ(TexOf(copy), pic);
        EXPECT_EQ(copy->getPosition(), pv::Vec2(320, 320));
        EXPECT_EQ(copy->getOpacity(), 160);
      }
      // Removing the tiles leaves the animal; the presentation removes it by its tag.
      p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
      // For a line without an animal both sides are null, so this also holds there.
      EXPECT_EQ(p->getChildByTag(352500), a);
      // Taken off here so that the next line, which may have to show none, starts without one.
      p->removeChildByTag(352500);
    }
  }
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HitLineTilesTest, BuildingAgainReplacesWhatIsStillShownInsteadOfStrandingIt) {
  PlayProbe* p = Board();
  Collect({6});
  // getChildByTag() returns one child at most and would hide duplicates, so the children are
  // counted by tag.
  auto count = [p](int tag) {
    int n = 0;
    for (pv::Node* c : p->getChildren()) n += c->getTag() == tag;
    return n;
  };
  for (int again = 0; again < 3; ++again) {
    p->MAKE_MJ_PI_FOR_ARATI_NARABI(again, 4, 0);
    p->MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(0, 4, 0);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(count(51500 + i), 1) << i;
    EXPECT_EQ(count(353000 + i), 1) << i;
  }
  EXPECT_EQ(count(352500), 1);
  EXPECT_FLOAT_EQ(p->ATARI_PI_Sp[0]->getPositionY(), p->BOARD_ROW_Y[2]);  // the last build's line
  // One removal now clears the screen.
  p->DEL_MJ_PI_FOR_ARATI_NARABI();
  p->DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
  p->removeChildByTag(352500);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(count(51500 + i), 0) << i;
    EXPECT_EQ(count(353000 + i), 0) << i;
  }
  EXPECT_EQ(count(352500), 0);
  // Each slot still held its tile, so the rebuilds left no slot empty.
  EXPECT_EQ(log_.Count("削除失敗"), 0);
}

TEST_F(HitLineTilesTest, OpenAnimalIsDrawnFromTheCollectedOnes) {
  PlayProbe* p = Board();
  // No animal is collected yet. The answer is -1 because 0 is itself a valid animal.
  EXPECT_EQ(p->GET_OPEN_ANIMAL_NO(), -1);
  Collect({0, 23});
  std::set<int> drawn;
  pv::SeedRandom(3);
  for (int i = 0; i < 40; ++i) drawn.insert(p->GET_OPEN_ANIMAL_NO());
  // Equality checks both ways: each collected animal came up within 40 draws, and no other number
  // or -1 did.
  EXPECT_EQ(drawn, (std::set<int>{0, 23}));
  EXPECT_GT(log_.Count("OPEN_ANIMAL_NUM=[2] OPEN_ANIMAL_TBL.size()=[2]"), 0);
  EXPECT_GT(log_.Count("VeskoPlay::GET_OPEN_ANIMAL_NO SYS_GET_GACHA_CHARA_FLG[23]=[1]  >>>"), 0);
}

}  // namespace
