// The freeze presentation: its chain on the virtual clock, the two touch waits, the flags that
// block the handle and the buttons, the extra bonus, and the phrases by language.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics_body.h"
#include "presentation_fixture.h"

namespace {

// Plays the freeze from its start, or from a later step, on the test clock and checks nodes,
// sounds, flags and the ball total at chosen moments. The chain runs by itself up to a first touch
// wait, where a tap makes the cut. Darkness follows, then a second wait, where a tap sends the
// tile home; that last flight pays the bonus again and clears the blocking flags. Tests share the
// state written in SetUp and reach the waits through RunToTheCut and Tap. Nodes are found by tag,
// so a test that repeats the chain must remove the old ones first.
class FreezeTest : public PresentationFixture {
 protected:
  // The fixture's own SetUp runs first so that the freeze state is written over what it leaves.
  // The two amounts matter later: 1000 balls plus the 2300 of the bonus must give 3300 after the
  // freeze.
  void SetUp() override {
    PresentationFixture::SetUp();
    play_->DIN_GAME_MODE = 0;
    play_->FREEZE_STATE = 2;  // as the payout sets them at round 15
    play_->FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
    play_->BONUS_TTL_DEDAMA = 2300;
    play_->SYS_DATA_SADAMA_NUM[0] = 1000;
    play_->MODE_1_PIN_LOCK = 1;
  }
  bool Has(int tag) const { return play_->getChildByTag(tag) != nullptr; }
  // Counts the tags that are present, so it drops to 0 once the cut has removed the phrases.
  int Phrases() const {
    int n = 0;
    for (int k = 0; k < 4; ++k) n += Has(PlayProbe::kFreezePhraseTag + k) ? 1 : 0;
    return n;
  }
  // From the start up to the wait for the cut; returns the number of phrase pictures.
  int RunToTheCut() {
    play_->FREEZE_ENSHUTSU_START(0);
    RunFor(16.2);
    const int n = Phrases();
    // Every phrase beyond two delays the wait by 2 s. The sum takes off the 0.2 s already run past
    // 16 and stops 0.1 s early: with two phrases it runs 12.7 s to 28.9 s, with three 14.7 s to
    // 30.9 s. The flag must rise within the next 0.2 s.
    RunFor(12 + 2 * (n - 2) + 1 - 0.2 - 0.1);
    EXPECT_EQ(play_->YAMI_TOUCH_STAND_BY_FLG, 0) << "not yet";
    RunFor(0.2);
    EXPECT_EQ(play_->YAMI_TOUCH_STAND_BY_FLG, 1);
    return n;
  }
  // The touch handler's part: each wait takes the next tap.
  void Tap() {
    // The flag is cleared before the step runs, so one wait takes one tap. With neither flag up a
    // tap does nothing, which the tests use to tap during the darkness.
    if (play_->YAMI_TOUCH_STAND_BY_FLG == 1) {
      play_->YAMI_TOUCH_STAND_BY_FLG = 0;
      play_->YAMI_KIRISAKU_DOOON();
    }
    if (play_->HANDLE_IN_TOUCH_STAND_BY_FLG == 1) {
      play_->HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
      play_->MOVE_FREEZE_PI_HANDLE_IN();
    }
  }
};

TEST_F(FreezeTest, OnsetFromTheErrorScreenToTheFullBlackOut) {
  play_->GRAPH_BIG_STATUS_FLG = 1;
  play_->FREEZE_ENSHUTSU_START(0);
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 1);
  EXPECT_GE(LineWith("CHANGE_SML_GRAPH"), 0) << "an enlarged graph shrinks first";
  EXPECT_TRUE(Has(52110) && Has(52111));
  EXPECT_EQ(Picture(play_->EMERGENCY_TXT_SP), "DOT_DEDAMA_ERROR_TXT2.png");
  EXPECT_EQ(MusicStarted("nc45860.ogg"), 1);

  RunFor(5.1);
  for (int tag = 52122; tag <= 52125; ++tag) EXPECT_TRUE(Has(tag)) << tag;
  EXPECT_EQ(EffectsPlayed("sunaarasi_05SM.wav"), 1);
  RunFor(2.0);
  EXPECT_TRUE(Has(PlayProbe::kBlackOutTag));
  EXPECT_EQ(play_->EMERGENCY_BG_SP, nullptr) << "the error screen goes under the first black-out";
  // The count runs from the start of the test: one play for the short noise at 5.1 s and one more
  // by 7.1 s.
  EXPECT_EQ(EffectsPlayed("sunaarasi_1SM.wav"), 2);
  RunFor(1.0);
  EXPECT_EQ(EffectsPlayed("tv_off.wav"), 1);
  RunFor(0.7);
  EXPECT_FALSE(Has(52122));

  RunFor(3.4);  // 12.2 s
  EXPECT_TRUE(Has(PlayProbe::kBlackFlashTag)) << "the full black-out";
  EXPECT_TRUE(Has(PlayProbe::kLightningTag));
  // The lightning is already in place but invisible; the cut is what brings it to 255.
  EXPECT_EQ(play_->getChildByTag(PlayProbe::kLightningTag)->getOpacity(), 0);
  ASSERT_TRUE(Has(PlayProbe::kFreezeTileTag));
  pv::Node* ball = play_->getChildByTag(PlayProbe::kSteelBallTag);
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(ball->getPhysicsBody(), nullptr);
  // The ball has a body but physics must not move it yet.
  EXPECT_FALSE(ball->getPhysicsBody()->isDynamic());
  EXPECT_EQ(play_->YAMI_TOUCH_STAND_BY_FLG, 0);
  RunFor(2.2);  // 14.4 s
  EXPECT_FALSE(Has(PlayProbe::kBlackOutTag));
  RunFor(0.7);
  EXPECT_EQ(MusicStarted(play_->CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(13)), 1) << "circles locked: song 13";
  EXPECT_EQ(store_->getIntegerForKey("SYS_SONG_OPEN_FLG_13", 0), 1);
}

TEST_F(FreezeTest, TwoTapsEndTheFreezeWithTheBonusPaidOnceMore) {
  RunToTheCut();
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 1);
  Tap();
  EXPECT_EQ(Phrases(), 0);
  EXPECT_EQ(EffectsPlayed("magic-electron1.wav"), 1);
  EXPECT_EQ(play_->getChildByTag(PlayProbe::kLightningTag)->getOpacity(), 255);
  EXPECT_TRUE(Has(PlayProbe::kYamiLftTag) && Has(PlayProbe::kYamiRigTag));
  Tap();  // during the darkness: nothing to take it
  RunFor(2.5);
  // The second wait must open between 2.5 s and 2.7 s after the cut.
  EXPECT_EQ(play_->HANDLE_IN_TOUCH_STAND_BY_FLG, 0);
  RunFor(0.2);
  EXPECT_EQ(play_->HANDLE_IN_TOUCH_STAND_BY_FLG, 1);
  EXPECT_FALSE(Has(PlayProbe::kYamiLftTag) || Has(PlayProbe::kYamiRigTag));
  EXPECT_TRUE(Has(PlayProbe::kWhiteFlashTag));
  // Reaching the second wait does not release anything: both flags hold until the tile has flown
  // home.
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 1);
  EXPECT_EQ(play_->FREEZE_AUTO_HANDLE_DISABLE_FLG, 1);

  Tap();
  RunFor(0.9);
  // At 0.9 s after the tap nothing has been paid, and by 1.1 s the bonus is in and the flags are
  // down, so payment and release belong to the end of the flight.
  EXPECT_EQ(play_->SYS_DATA_SADAMA_NUM[0], 1000);
  RunFor(0.2);
  EXPECT_EQ(play_->SYS_DATA_SADAMA_NUM[0], 1000 + 2300);
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 0);
  EXPECT_EQ(play_->FREEZE_AUTO_HANDLE_DISABLE_FLG, 0);
  EXPECT_EQ(play_->FREEZE_STATE, 2) << "until the bonus ends";
  EXPECT_FALSE(Has(PlayProbe::kFreezeTileTag));
  EXPECT_GE(LineWith("BONUS_ENSHUTSU_START"), 0);
  EXPECT_EQ(play_->NOW_ON_BONUS_FLG, 1) << "a new bonus song";
  // -1 means no such line: full auto was not on before the freeze, so it must not be started after
  // it.
  EXPECT_EQ(LineWith("FULL_AUTO_HANDLE_START"), -1);
  RunFor(1.1);
  EXPECT_EQ(play_->SPOT_BG_SP, nullptr) << "the freeze spot has slid away";
}

// One node to take away, either at a time or at a touch wait. A case uses one of the two: with at
// above 0 its wait is 0, and with at 0 its wait is 1 or 2.
struct GoneNode {
  const char* what;
  double at;  // seconds from the start when it goes, or 0 to go at a touch wait
  int tag;
  int wait;  // 1: at the wait for the cut, 2: at the wait for the tile into the handle
};

// GoogleTest finds this function by the argument's type and prints the description; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const GoneNode& c, std::ostream* os) { *os << c.what; }

class FreezeGoneNodeTest : public FreezeTest, public ::testing::WithParamInterface<GoneNode> {};

TEST_P(FreezeGoneNodeTest, TheFreezeStillEnds) {
  const GoneNode c = GetParam();
  play_->FREEZE_ENSHUTSU_START(0);
  if (c.at > 0) {
    RunFor(c.at);
    // The node must really be there, or the case would pass without having removed anything.
    ASSERT_TRUE(Has(c.tag));
    play_->removeChildByTag(c.tag);
  }
  // A tap every second, as a player waiting for the freeze would.
  for (int s = 0; s < 80 && play_->FREEZE_NOW_FLG == 1; ++s) {
    // The wait is worked out before Tap, which clears the flags. The node is then removed ahead of
    // the tap, so the step that the tap starts has to run without its tile. The loop gives up
    // after 80 s, which turns a stuck chain into a failure and not a hang.
    const int wait = play_->YAMI_TOUCH_STAND_BY_FLG == 1 ? 1 : play_->HANDLE_IN_TOUCH_STAND_BY_FLG == 1 ? 2 : 0;
    if (wait != 0 && wait == c.wait && Has(c.tag)) play_->removeChildByTag(c.tag);
    Tap();
    RunFor(1.0);
  }
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 0) << "the freeze never ended";
  EXPECT_EQ(play_->SYS_DATA_SADAMA_NUM[0], 1000 + 2300);
  EXPECT_EQ(play_->FREEZE_AUTO_HANDLE_DISABLE_FLG, 0);
  EXPECT_GE(LineWith("BONUS_ENSHUTSU_START"), 0);
}

// Tests are named by index because the descriptions contain spaces, which GoogleTest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Nodes, FreezeGoneNodeTest,
                         ::testing::Values(GoneNode{"short noise base layer", 5.2, PlayProbe::kNoiseMiniTag, 0},
                                           GoneNode{"short noise layer 1", 6.8, PlayProbe::kNoiseMiniTag + 3, 0},
                                           GoneNode{"long noise layer 2", 10.2, PlayProbe::kNoiseFullTag + 2, 0},
                                           GoneNode{"rising tile at the cut", 0, PlayProbe::kFreezeTileTag, 1},
                                           GoneNode{"rising tile at the flight home", 0, PlayProbe::kFreezeTileTag, 2}),
                         [](const ::testing::TestParamInfo<GoneNode>& i) { return std::to_string(i.index); });

TEST_F(FreezeTest, ExtraBonusOutOfRangeIsRefusedAndFullAutoReturns) {
  // 998000 + 2300 = 1000300, which must be refused: the total stays as it was and the error number
  // is stored, yet the freeze still ends.
  play_->SYS_DATA_SADAMA_NUM[0] = 998000;
  play_->FULL_AUTO_HANDLE_ON[0] = 1;
  RunToTheCut();
  Tap();
  RunFor(2.7);
  Tap();
  RunFor(1.1);
  EXPECT_EQ(play_->SYS_DATA_SADAMA_NUM[0], 998000);
  EXPECT_EQ(store_->getIntegerForKey("SYSTEM_ERROR_NO", 0), 4);
  EXPECT_EQ(play_->FREEZE_NOW_FLG, 0);
  EXPECT_GE(LineWith("FULL_AUTO_HANDLE_START"), 0);
}

// The darkness's end is the one place that brings back what the sandstorm hid: counters and lamps.
TEST_F(FreezeTest, DarknessEndShowsTheHiddenCountersAndArmsTheLastWait) {
  pv::Sprite* hits = pv::Sprite::create();
  play_->addChild(hits, 54520, 54520);  // the hits display's live number
  play_->LAMP_NUM = 4;
  for (int i = 0; i < 4; ++i) play_->addChild(pv::Sprite::create(), 160040 + i, 160040 + i);
  // Two lamps are lit, so index 1 is the last lit one and index 2 the first unlit one; the checks
  // below read both sides of that border.
  play_->DIN_LAMP_PIKA_NUM_MJ = 2;
  play_->FREEZE_ALL_TOUMEI();
  // Proves that the counter was hidden first. A new sprite is opaque, so without this the later
  // 255 would show nothing.
  ASSERT_EQ(hits->getOpacity(), 0);
  // One half already gone: the other still goes, and the rest runs.
  play_->addChild(pv::Sprite::create(), PlayProbe::kYamiRigTag, PlayProbe::kYamiRigTag);

  play_->DEL_YAMI_LFT_RIG();
  EXPECT_FALSE(Has(PlayProbe::kYamiLftTag) || Has(PlayProbe::kYamiRigTag));
  EXPECT_GE(LineWith("DEL_YAMI_LFT_RIG() darkness half"), 0);
  EXPECT_EQ(hits->getOpacity(), 255);
  auto* lit = dynamic_cast<pv::Sprite*>(play_->getChildByTag(160040 + 1));
  auto* unlit = dynamic_cast<pv::Sprite*>(play_->getChildByTag(160040 + 2));
  EXPECT_EQ(Picture(lit), "LAMP_IMG_RIDER_ON.png");
  EXPECT_EQ(Picture(unlit), "LAMP_IMG_RIDER_OFF.png");
  EXPECT_EQ(play_->HANDLE_IN_TOUCH_STAND_BY_FLG, 1);
  EXPECT_TRUE(Has(PlayProbe::kWhiteFlashTag));
}

TEST_F(FreezeTest, PhrasesNeverMixLanguages) {
  struct Case {
    int lang;
    const char* prefix;
  } cases[] = {{2, "FREEZE_ENG_"}, {3, "FREEZE_CNS_"}, {4, "FREEZE_CNK_"}};
  for (const Case& c : cases)
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::to_string(c.lang) + " seed " + std::to_string(seed));
      play_->setting_lang_type = c.lang;
      pv::SeedRandom(seed);
      play_->GO_FREEZE_PI_DROP();
      RunFor(4.1);
      const int n = Phrases();
      EXPECT_TRUE(n == 2 || n == 3);
      // rfind with position 0 only matches at the beginning, so this is a test for the prefix.
      for (int k = 0; k < n; ++k) EXPECT_EQ(Picture(play_->FREEZE_EVA_MOJI_Sp[k]).rfind(c.prefix, 0), 0u) << k;
      play_->YAMI_KIRISAKU_DOOON();
      // The flight home is not played here, so the tile and the ball are removed by hand before
      // the next seed makes new ones under the same tags. The 3 s let the darkness, which takes
      // under 2.7 s, run out as well.
      play_->removeChildByTag(PlayProbe::kFreezeTileTag);
      play_->DEL_FREEZE_TEKKYU();
      RunFor(3);
    }
  play_->setting_lang_type = 1;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    pv::SeedRandom(seed);
    play_->GO_FREEZE_PI_DROP();
    RunFor(4.1);
    const std::string first = Picture(play_->FREEZE_EVA_MOJI_Sp[0]);
    EXPECT_EQ(first.find("_ENG_"), std::string::npos);
    // Language 1 is checked by exclusion, and "_CN" covers both the CNS and the CNK names.
    EXPECT_EQ(first.find("_CN"), std::string::npos);
    EXPECT_GE(Phrases(), 2);
    play_->YAMI_KIRISAKU_DOOON();
    play_->removeChildByTag(PlayProbe::kFreezeTileTag);
    play_->DEL_FREEZE_TEKKYU();
    RunFor(3);
  }
}

}  // namespace
