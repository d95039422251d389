// Capsules and their prizes: which capsule drops, where, the opening and its lock, the animal pools
// by mode locks, the tile order and the collection messages; and the coffee can.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/enemy_sprite.h"
#include "common/message_ticker.h"
#include "platform/label.h"
#include "platform/random.h"
#include "prizes_fixture.h"

namespace {

// Plays the capsule part of a bonus on a live play layer, from the choice of a capsule through its
// fall and opening to the prize and its message, and then the coffee can. Kind 1 is an animal
// capsule and kind 2 a tile capsule; each kind has its own node tag, which also stands in the
// layer's touch list while the capsule can be tapped. The prize tests work on flags and counts
// that are kept in the store as well as on the layer. Results are read from nodes, stored keys and
// log lines, with RunFor letting the animations finish.
class CapsulesTest : public PrizesFixture {
 protected:
  // A capsule is both a child node and an entry in this list, and the two have to appear and go
  // together, so tests check the list beside getChildByTag.
  bool Listed(PlayProbe* play, int tag) {
    return std::count(play->TOUCH_TAG_LIST.begin(), play->TOUCH_TAG_LIST.end(), tag) > 0;
  }
};

TEST_F(CapsulesTest, KindByModeAndCollection) {
  struct Case {
    int mode, circlesHeld, animalsOpened, kind;
  };
  // Mode 0 gives an animal for certain in two situations: all nine circles are held, or no animal
  // has been opened yet. Modes 1 to 3 give tiles whatever the counts, and modes 4 and 5 give
  // nothing.
  const Case cases[] = {
      {0, 9, 5, 1}, {0, 3, 0, 1}, {1, 0, 5, 2}, {2, 0, 0, 2}, {3, 9, 5, 2}, {4, 0, 5, 0}, {5, 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    PlayProbe* play = Start(c.mode);
    for (int i = 0; i < 9; ++i) play->SYS_G_GACHA_PIN_OPEN_FLG[i] = i < c.circlesHeld ? 1 : 0;
    play->NAME_SYS_OPEN_GACHA_ANIMAL_NUM = c.animalsOpened;
    // Mode 0 can choose at random, so one draw proves little; twenty equal answers show that the
    // choice is fixed here.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(play->GACHA_CAPSULE_KIND_TO_DROP(), c.kind);
    play->BONUS_DEDAMA_DATA();
    play->SELECT_DROP_GACHA_CAPSULE();
    // For kind 0 the tile's tag is looked up, and it has to be missing from both the layer and the
    // touch list.
    const int tag = c.kind == 1 ? PlayProbe::kCapsuleAnimalTag : PlayProbe::kCapsuleTileTag;
    EXPECT_EQ(play->getChildByTag(tag) != nullptr, c.kind != 0);
    EXPECT_EQ(Listed(play, tag), c.kind != 0);
  }
  // Once an animal has been opened, mode 0 drops a tile two times in three.
  PlayProbe* play = Start(0);
  play->NAME_SYS_OPEN_GACHA_ANIMAL_NUM = 1;
  int animals = 0;
  for (int draw = 0; draw < 600; ++draw) animals += play->GACHA_CAPSULE_KIND_TO_DROP() == 1 ? 1 : 0;
  // One draw in three should be an animal, about 200 of 600. The standard deviation is near 11.5,
  // so the limits lie more than four deviations away and chance hardly ever crosses them.
  EXPECT_GT(animals, 150);
  EXPECT_LT(animals, 250);
}

TEST_F(CapsulesTest, EarlyCapsulesFallAtAQuarterOfTheWidth) {
  PlayProbe* play = Start(0);
  play->BONUS_DEDAMA_DATA();
  for (int opened : {0, 1}) {
    play->NAME_SYS_OPEN_GACHA_ANIMAL_NUM = opened;
    // Repeated so that a position drawn at random would show itself. At a width of 640 each
    // capsule has to start at x 160.
    for (int i = 0; i < 10; ++i) {
      play->MAKE_DROP_GACHA_CAPSULE(1);
      pv::Node* capsule = play->getChildByTag(PlayProbe::kCapsuleAnimalTag);
      ASSERT_NE(capsule, nullptr);
      EXPECT_FLOAT_EQ(capsule->getPositionX(), 0.25f * play->WIN_SIZE.width);
      EXPECT_EQ(capsule->getLocalZOrder(), 460 / 2 + PlayProbe::kPayoutBallTag);
      // The capsule must go before the next is made, because the lookup by tag could otherwise
      // return the old one. This also takes its tag off the touch list, which is checked after the
      // loops.
      play->DELETE_GACHA_CAPSULE_ENEMY(1);
    }
  }
  EXPECT_FALSE(Listed(play, PlayProbe::kCapsuleAnimalTag));
}

// The first capsule of a bonus drops just inside the box's left wall while the payout's balls pile
// up around it, with every frame drawable (the balls fully simulated). Untouched, it stays on the
// screen until the payout has ended. PLIMVORA_CAPSULE_SEEDS=N plays seeds 1 to N in each mode.
TEST_F(CapsulesTest, DroppedCapsuleStaysOnTheScreenAmongThePayoutBalls) {
  const char* env = std::getenv("PLIMVORA_CAPSULE_SEEDS");
  // An unset, non-numeric, zero or negative value falls back to 3 seeds, which makes six runs over
  // the two modes.
  const int seeds = env && std::atoi(env) > 0 ? std::atoi(env) : 3;
  int played = 0;
  for (int mode : {0, 1}) {
    const int tag = mode == 0 ? PlayProbe::kCapsuleAnimalTag : PlayProbe::kCapsuleTileTag;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
      ASSERT_TRUE(pv::Director::getInstance()->areFramesDrawn());
      PlayProbe* play = Start(mode);
      // Seeding comes after Start, so whatever the start-up draws can't shift the sequence, and a
      // seed named in a failure can be played again.
      pv::SeedRandom(static_cast<uint64_t>(seed));
      play->BONUS_DEDAMA_DATA();
      play->BONUS_NOW_FLG = 1;
      play->DIN_ROUND_NO = 1;
      // The payout needs the handle on to flow; if the balls waited, the loop would use up its
      // 1350 frames and the ball count below would fail.
      play->HANDLE_STATE = 1;
      play->BONUS_ENSHUTSU_START(0);
      const float w = play->WIN_SIZE.width, h = play->WIN_SIZE.height;
      bool dropped = false, seen = false;
      float lowest = h;
      // Until the last ball is out, and half a minute at most.
      for (int frame = 0; frame < 45 * 30 && play->BONUS_TAMA_NO < play->BONUS_TAMA_NUM; ++frame) {
        // Frames are stepped one at a time so that the position is tested after each, and a brief
        // trip off the screen isn't missed.
        pv::Director::getInstance()->mainLoop();
        pv::Node* capsule = play->getChildByTag(tag);
        if (!capsule) {
          // A missing capsule is fine before the drop, but once it has been seen on the layer
          // nothing here touches it, so a null means it was removed.
          ASSERT_FALSE(dropped) << "the capsule went away untouched at frame " << frame;
          continue;
        }
        dropped = true;
        const pv::Vec2 p = capsule->getPosition();
        // The capsule may start above the top edge. The bounds count from the first frame below
        // that edge, or the drop itself would fail them.
        seen = seen || p.y < h;
        if (!seen) continue;
        lowest = std::min(lowest, p.y);
        ASSERT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
            << "off the screen at frame " << frame << ": " << p.x << ", " << p.y;
      }
      ASSERT_TRUE(seen) << "no capsule fell";
      // Tells a finished payout from one cut off by the frame limit.
      EXPECT_EQ(play->BONUS_TAMA_NO, play->BONUS_TAMA_NUM);
      // It came down into the box.
      EXPECT_LT(lowest, 0.2f * h);
      ++played;
    }
  }
  std::printf("%d first capsules stayed on the screen\n", played);
}

TEST_F(CapsulesTest, CapsuleOpensOnceAndCleansUp) {
  PlayProbe* play = Start(0);
  play->BONUS_DEDAMA_DATA();
  play->MAKE_DROP_GACHA_CAPSULE(1);
  // Both kinds are on the layer at once, so the second can be tried while the first is opening.
  play->MAKE_DROP_GACHA_CAPSULE(2);
  play->OPEN_GACHA_CAPSULE(1);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kCapsuleAnimalTag), nullptr);
  EXPECT_FALSE(Listed(play, PlayProbe::kCapsuleAnimalTag));
  EXPECT_EQ(play->NOW_GACHA_CAPLULE_IS_OPEN_FLG, 1);
  // The very first animal shows as a black silhouette.
  pv::Node* carrier = play->getChildByTag(300003);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->getChildByTag(2)->getColor(), pv::Color3B::BLACK);
  // The open flag is still 1, so this call has to be refused: it logs the reason and leaves the
  // tile capsule in place.
  play->OPEN_GACHA_CAPSULE(2);
  EXPECT_EQ(log_.Count("NOW_GACHA_CAPLULE_IS_OPEN_FLG == 1"), 1);
  EXPECT_NE(play->getChildByTag(PlayProbe::kCapsuleTileTag), nullptr);
  RunFor(2.8);
  for (int tag : {300002, 300004, 300005}) EXPECT_EQ(play->getChildByTag(tag), nullptr) << tag;
  // The prize's carrier outlives the opening effects. At 2.8 seconds the effects are gone, and by
  // 4.8 the carrier is too and the lock is free again.
  EXPECT_NE(play->getChildByTag(300003), nullptr);
  RunFor(2.0);
  EXPECT_EQ(play->getChildByTag(300003), nullptr);
  EXPECT_EQ(play->getChildByTag(300000), nullptr);
  EXPECT_EQ(play->NOW_GACHA_CAPLULE_IS_OPEN_FLG, 0);
  // The prize's flash opens the collection.
  EXPECT_EQ(log_.Count("ZUKAN_BTN_ENABLE_START()"), 1);
  // The bonus end takes the unopened capsule away with its touch target.
  play->RAZOV_TAMA_DELETE();
  EXPECT_EQ(play->getChildByTag(PlayProbe::kCapsuleTileTag), nullptr);
  EXPECT_FALSE(Listed(play, PlayProbe::kCapsuleTileTag));
}

TEST_F(CapsulesTest, AnimalPoolsGrowWithTheOpenModes) {
  struct Case {
    int locks[4];
    int bound;
  };
  // The pool starts at 8 animals and grows by 4 with each mode unlocked: with two locks open it is
  // 8 + 4 + 4 = 16, numbers 0 to 15.
  const Case cases[] = {
      {{1, 1, 1, 1}, 8}, {{0, 1, 1, 1}, 12}, {{0, 0, 1, 1}, 16}, {{0, 0, 0, 1}, 20}, {{0, 0, 0, 0}, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pool " << c.bound);
    PlayProbe* play = Start(1);
    play->MODE_1_PIN_LOCK = c.locks[0];
    play->MODE_2_MAN_LOCK = c.locks[1];
    play->MODE_3_SOU_LOCK = c.locks[2];
    play->MODE_4_JI_HAI_LOCK = c.locks[3];
    // Starting from 2 skips the fixed opening animals, 0 and then 1, that the next test covers.
    // The 400 draws below then bring the stored count to 402.
    store_->setIntegerForKey("NAME_SYS_OPEN_GACHA_ANIMAL_NUM", 2);
    int most = -1, least = 99;
    for (int i = 0; i < 400; ++i) {
      const int animal = play->GET_GACHA_ANIMAL_NO();
      most = std::max(most, animal);
      least = std::min(least, animal);
      EXPECT_EQ(store_->getIntegerForKey(("SYS_GET_GACHA_CHARA_FLG_" + std::to_string(animal)).c_str(), 0), 1);
    }
    // The exact top number shows that the last animal of the pool can be reached and that none
    // beyond it is drawn.
    EXPECT_EQ(most, c.bound - 1);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(store_->getIntegerForKey("NAME_SYS_OPEN_GACHA_ANIMAL_NUM", 0), 402);
  }
}

TEST_F(CapsulesTest, FirstAnimalsAndTheCountCap) {
  store_->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* play = Start(0);
  EXPECT_EQ(play->GET_GACHA_ANIMAL_NO(), 0);
  EXPECT_EQ(log_.Count("DSP_TERMINAL_MESSAGE_S(2.3, 3.0, 409) Collection has opened!"), 1);
  EXPECT_EQ(play->GET_GACHA_ANIMAL_NO(), 1);
  // The count is still 1 after the second animal, so the notice belongs to the first alone.
  EXPECT_EQ(log_.Count("Collection has opened!"), 1);
  // At 9999999 the count is full: another animal is still handed out, but the stored number must
  // not move.
  store_->setIntegerForKey("NAME_SYS_OPEN_GACHA_ANIMAL_NUM", 9999999);
  play->GET_GACHA_ANIMAL_NO();
  EXPECT_EQ(store_->getIntegerForKey("NAME_SYS_OPEN_GACHA_ANIMAL_NUM", 0), 9999999);
}

// The first animal's notice is a real one-line ticker on the play layer, and it goes away by itself.
TEST_F(CapsulesTest, FirstAnimalNoticeSlidesThroughTheTicker) {
  store_->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* play = Start(0);
  ASSERT_EQ(play->getChildByTag(MessageTicker::kTag), nullptr);
  play->GET_GACHA_ANIMAL_NO();
  pv::Node* frame = play->getChildByTag(MessageTicker::kTag);
  ASSERT_NE(frame, nullptr);
  auto* line = dynamic_cast<pv::Label*>(frame->getChildByTag(1));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getString(), "Collection has opened!");
  EXPECT_EQ(frame->getChildByTag(2), nullptr) << "one line only";
  EXPECT_FLOAT_EQ(frame->getPositionY(), 0.36f * play->WIN_SIZE.height);
  RunFor(2.8);
  // The frame is read while the notice is still standing; by 6.1 seconds it has been removed, so
  // the pointer must not be used after the next wait.
  EXPECT_NEAR(frame->getPositionX(), play->WIN_SIZE.width / 2, 0.5) << "in the middle after its wait and slide";
  RunFor(3.3);
  EXPECT_EQ(play->getChildByTag(MessageTicker::kTag), nullptr);
  EXPECT_EQ(log_.Count("DEL_TERMINAL_MESSAGE_S() removed"), 1);
  // A tile's two-line progress message removes itself the same way.
  play->GET_GACHA_MAJAN_PI_NO();
  // Both kinds of message use the same tag, so the first had to be gone for this lookup to prove
  // that a new one was made.
  ASSERT_NE(play->getChildByTag(MessageTicker::kTag), nullptr);
  RunFor(6.2);
  EXPECT_EQ(play->getChildByTag(MessageTicker::kTag), nullptr);
  EXPECT_EQ(log_.Count("DEL_TERMINAL_MESSAGE_W() removed"), 1);
}

TEST_F(CapsulesTest, CirclesComeInOrderAndTheNinthUnlocks) {
  store_->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* play = Start(0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(play->GET_GACHA_MAJAN_PI_NO(), i);
    EXPECT_EQ(store_->getIntegerForKey(("SYS_G_GACHA_PIN_OPEN_FLG_" + std::to_string(i)).c_str(), 0), 1);
  }
  // Held tiles show their number and missing ones a dash, so the first message has one number and
  // eight dashes.
  EXPECT_EQ(log_.Count("Circle tiles(1/9) 1 - - - - - - - - / Let's collect all the Circle tiles!"), 1);
  EXPECT_EQ(log_.Count("Circle tiles(9/9) 1 2 3 4 5 6 7 8 9 / Release the Circles mode!"), 1);
  EXPECT_EQ(log_.Count("PlayOPENMODESound()"), 1);
}

TEST_F(CapsulesTest, CollectionMessageLines) {
  struct Case {
    int mode, lang, held[9], lock;
    bool shown, unlock;
    const char* line1;
    const char* line2;
  };
  // Short lists are filled with zeros, so {1, 0, 1} means tiles 1 and 3 of nine. A full suit is
  // announced only while its mode is locked, and then reports the unlock; the full honours of mode
  // 3 show nothing.
  const Case cases[] = {
      {1,
       1,
       {1, 0, 1},
       1,
       true,
       false,
       "取得マンズ牌 (2/9) 1 - 3 - - - - - -",
       "全てのマンズが揃えばマンズモード解放！"},
      {2, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, true, true, "得到 索子牌 (9/9) 1 2 3 4 5 6 7 8 9", "索子模式 開啟！"},
      {2, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, false, false, "", ""},
      {3, 1, {0, 0, 0, 0, 1, 1, 1}, 1, true, false, "取得字牌 (3/7) - - - - 白 発 中", ""},
      {3, 2, {1, 1, 1, 1, 1, 1, 1}, 1, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " lang " << c.lang);
    PlayProbe* play = Start(c.mode);
    play->setting_lang_type = c.lang;
    int* flags = c.mode == 1   ? play->SYS_G_GACHA_MAN_OPEN_FLG
                 : c.mode == 2 ? play->SYS_G_GACHA_SOU_OPEN_FLG
                               : play->SYS_G_GACHA_JIHAI_OPEN_FLG;
    // Honours number seven, the suits nine; the last two entries of held are unused in mode 3.
    for (int i = 0; i < (c.mode == 3 ? 7 : 9); ++i) flags[i] = c.held[i];
    // Both locks get the same value, so one column of the table serves mode 1 and mode 2 alike.
    play->MODE_2_MAN_LOCK = play->MODE_3_SOU_LOCK = c.lock;
    std::string l1, l2;
    bool unlock = false;
    EXPECT_EQ(play->PI_COLLECTION_MSG_LINES(l1, l2, unlock), c.shown);
    EXPECT_EQ(unlock, c.unlock);
    if (c.shown) {
      EXPECT_EQ(l1, c.line1);
      EXPECT_EQ(l2, c.line2);
    }
  }
}

TEST_F(CapsulesTest, CoffeeCanOpensThenLeaves) {
  PlayProbe* play = Start(0);
  ASSERT_NE(play->getChildByTag(PlayProbe::kCoffeeCanTag), nullptr);
  EXPECT_EQ(std::count(play->TOUCH_TAG_LIST.begin(), play->TOUCH_TAG_LIST.end(), PlayProbe::TAG_TEACUP_BTN), 1);
  // The can's node exists while it is away, so this push finds it but may only log.
  play->PUSH_COFFEEBtn();
  EXPECT_EQ(log_.Count("PUSH_COFFEEBtn() the can is away"), 1);
  play->DSPCoffreeBtn();
  RunFor(0.4);
  pv::Node* can = play->getChildByTag(PlayProbe::kCoffeeCanTag);
  EXPECT_FLOAT_EQ(can->getPositionX(), play->COFFEE_POS_X);
  play->PUSH_COFFEEBtn();
  EXPECT_EQ(play->COFFEE_OPEN_FLG, 1);
  EXPECT_EQ(EffectsPlayed("canopen2.wav"), 1);
  // Shown again while shown: it stays open.
  play->DSPCoffreeBtn();
  EXPECT_EQ(play->COFFEE_OPEN_FLG, 1);
  // The push does two jobs in turn: the first opens the can, and this one, with the can open,
  // sends it off.
  play->PUSH_COFFEEBtn();
  EXPECT_EQ(play->COFFEE_DSP_FLG, 0);
  RunFor(0.7);
  EXPECT_LT(can->getPositionX(), 0);
  EXPECT_EQ(EffectsPlayed("life_13_akikan.wav"), 1);
  // A payout's doll box sends a shown can away, opened or not.
  play->DSPCoffreeBtn();
  play->DSP_DOLL_BAKO_ANIMATION();
  // No time has run since the call, so the flag has to drop at once, not when the slide ends.
  EXPECT_EQ(play->COFFEE_DSP_FLG, 0);
}

}  // namespace
