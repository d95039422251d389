// The neon bar's wide lamp and seven lamps on the virtual clock: lighting, both blinks, the one-way
// and back-and-forth chases as tables of lit lamps per step, and the stops that bring all eight back
// to dark whatever ran before.
#include <string>

#include "platform/sprite.h"
#include "play_layer_fixture.h"

namespace {

class NeonLampsTest : public PlayLayerFixture {
 protected:
  void SetUp() override {
    PlayLayerFixture::SetUp();
    p_ = MakeBoard(640, 1136);
    ASSERT_NE(p_->NEO_WIDE_LAMP_SP, nullptr);
    for (pv::Sprite* s : p_->NEO_SIX_LAMP_SP) ASSERT_NE(s, nullptr);
  }
  int Wide() const { return p_->NEO_WIDE_LAMP_SP->getOpacity(); }
  int Lamp(int k) const { return p_->NEO_SIX_LAMP_SP[k]->getOpacity(); }
  // The seven lamps as a string: '#' fully lit, '.' dark, '~' in between.
  std::string Lit() const {
    std::string s;
    for (int k = 0; k < 7; ++k) s += Lamp(k) >= 254 ? '#' : Lamp(k) <= 1 ? '.' : '~';
    return s;
  }
  PlayProbe* p_ = nullptr;
};

// A step of 9 frames (0.2 s) keeps every step boundary on a frame.
constexpr int kStepFrames = 9;
constexpr float kStep = kStepFrames / 45.0f;

TEST_F(NeonLampsTest, LampsStartDarkAndLightUpInAThirdOfASecond) {
  EXPECT_EQ(Wide(), 0);
  EXPECT_EQ(Lit(), ".......");
  p_->RAZOV_TOP_LMP_ON(0);
  Frames(7);
  EXPECT_NEAR(Wide(), 180 * 7 / 13.5, 2);
  EXPECT_EQ(Lit(), "~~~~~~~");
  Frames(7);
  EXPECT_EQ(Wide(), 180);
  EXPECT_EQ(Lit(), "#######");
  // Lighting again starts from dark.
  p_->RAZOV_TOP_LMP_ON(1);
  EXPECT_EQ(Wide(), 0);
  EXPECT_EQ(Lit(), ".......");
  Frames(14);
  EXPECT_EQ(Lit(), "#######");
}

TEST_F(NeonLampsTest, BlinkRisesAndFallsEachPeriodAllInStep) {
  p_->RAZOV_TOP_LMP_BLINK_START(0, kStep);
  struct Sample {
    int frames;  // since the start
    int wide;
    const char* lamps;
  };
  const Sample samples[] = {{9, 180, "#######"}, {18, 0, "......."}, {27, 180, "#######"},
                            {36, 0, "......."},  {90, 0, "......."}, {99, 180, "#######"}};
  int at = 0;
  for (const Sample& s : samples) {
    Frames(s.frames - at);
    at = s.frames;
    EXPECT_NEAR(Wide(), s.wide, 1) << s.frames;
    EXPECT_EQ(Lit(), s.lamps) << s.frames;
  }
  Frames(4);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(Lamp(k), Lamp(0)) << k;
  // Starting again replaces the running blink instead of adding one.
  p_->RAZOV_TOP_LMP_BLINK_START(0, kStep);
  p_->RAZOV_TOP_LMP_BLINK_START(0, kStep);
  EXPECT_EQ(p_->NEO_WIDE_LAMP_SP->getNumberOfRunningActions(), 1u);
  for (pv::Sprite* s : p_->NEO_SIX_LAMP_SP) EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
}

TEST_F(NeonLampsTest, SecondBlinkAlternatesEvenAndOddLampsUnderASteadyWideLamp) {
  p_->RAZOV_TOP_LMP_BLINK2_START(0, kStep);
  const char* expected[] = {".#.#.#.", "#.#.#.#", ".#.#.#.", "#.#.#.#"};
  for (const char* e : expected) {
    Frames(kStepFrames);
    EXPECT_EQ(Lit(), e);
    EXPECT_NEAR(Wide(), 180, 1);
  }
  EXPECT_EQ(p_->NEO_WIDE_LAMP_SP->getNumberOfRunningActions(), 0u);
}

TEST_F(NeonLampsTest, OneWayChaseLightsOneLampPerStep) {
  p_->RAZOV_TOP_LMP_RELAY_START(0, kStep);
  EXPECT_EQ(Wide(), 180);
  // Lamps at the end of each step; the eighth step of each cycle is dark.
  const char* table[] = {"#......", ".#.....", "..#....", "...#...", "....#..", ".....#.", "......#", ".......",
                         "#......", ".#.....", "..#....", "...#...", "....#..", ".....#.", "......#", "......."};
  for (int s = 0; s < 16; ++s) {
    Frames(kStepFrames);
    EXPECT_EQ(Lit(), table[s]) << "step " << s;
    EXPECT_EQ(Wide(), 180) << "step " << s;
  }
  // Mid-step the rising lamp is part lit.
  Frames(4);
  EXPECT_EQ(Lit(), "~......");
}

TEST_F(NeonLampsTest, BackAndForthChaseRunsOutAndBackEverySixteenSteps) {
  p_->RAZOV_TOP_LMP_RELAY_START_OUFUKU(0, kStep);
  const char* table[] = {"#......", ".#.....", "..#....", "...#...", "....#..", ".....#.", "......#", ".......",
                         "......#", ".....#.", "....#..", "...#...", "..#....", ".#.....", "#......", "......."};
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int s = 0; s < 16; ++s) {
      Frames(kStepFrames);
      EXPECT_EQ(Lit(), table[s]) << "cycle " << cycle << " step " << s;
      EXPECT_EQ(Wide(), 180);
    }
  }
}

TEST_F(NeonLampsTest, StopsDarkenAllEightWhateverRan) {
  struct Case {
    const char* name;
    void (*start)(PlayProbe*);
    void (*stop)(PlayProbe*);
    int frames;  // run before the stop
  };
  const Case cases[] = {
      {"blink", [](PlayProbe* p) { p->RAZOV_TOP_LMP_BLINK_START(0, kStep); },
       [](PlayProbe* p) { p->RAZOV_TOP_LMP_BLINK_STOP(); }, 13},
      {"blink2", [](PlayProbe* p) { p->RAZOV_TOP_LMP_BLINK2_START(1, kStep); },
       [](PlayProbe* p) { p->RAZOV_TOP_LMP_BLINK_STOP(); }, 22},
      {"chase", [](PlayProbe* p) { p->RAZOV_TOP_LMP_RELAY_START(0, kStep); },
       [](PlayProbe* p) { p->RAZOV_TOP_LMP_RELAY_STOP(); }, 31},
      {"back and forth", [](PlayProbe* p) { p->RAZOV_TOP_LMP_RELAY_START_OUFUKU(0, kStep); },
       [](PlayProbe* p) { p->RAZOV_TOP_LMP_RELAY_STOP(); }, 60},
      {"lit", [](PlayProbe* p) { p->RAZOV_TOP_LMP_ON(0); }, [](PlayProbe* p) { p->RAZOV_TOP_LMP_RELAY_STOP(); }, 20},
  };
  for (const Case& c : cases) {
    c.start(p_);
    Frames(c.frames);
    c.stop(p_);
    Frames(14);  // 0.31 s
    EXPECT_EQ(Wide(), 0) << c.name;
    EXPECT_EQ(Lit(), ".......") << c.name;
    Frames(60);
    EXPECT_EQ(Wide(), 0) << c.name;
    EXPECT_EQ(Lit(), ".......") << c.name;
    EXPECT_EQ(p_->NEO_WIDE_LAMP_SP->getNumberOfRunningActions(), 0u) << c.name;
    for (pv::Sprite* s : p_->NEO_SIX_LAMP_SP) EXPECT_EQ(s->getNumberOfRunningActions(), 0u) << c.name;
  }
}

TEST_F(NeonLampsTest, ChaseStartedDuringABlinkTakesOverBothTags) {
  p_->RAZOV_TOP_LMP_BLINK_START(0, kStep);
  Frames(13);
  p_->RAZOV_TOP_LMP_RELAY_START(0, kStep);
  // The blink's fades are gone: the wide lamp holds at full and only the chase drives the seven.
  EXPECT_EQ(p_->NEO_WIDE_LAMP_SP->getNumberOfRunningActions(), 0u);
  for (pv::Sprite* s : p_->NEO_SIX_LAMP_SP) EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
  Frames(kStepFrames);
  EXPECT_EQ(Lit(), "#......");
  Frames(kStepFrames * 3);
  EXPECT_EQ(Lit(), "...#...");
  EXPECT_EQ(Wide(), 180);
  // And a blink started over the chase replaces it in turn.
  p_->RAZOV_TOP_LMP_BLINK_START(0, kStep);
  Frames(kStepFrames);
  EXPECT_EQ(Lit(), "#######");
  Frames(kStepFrames);
  EXPECT_EQ(Lit(), ".......");
  EXPECT_EQ(Wide(), 0);
}

}  // namespace
