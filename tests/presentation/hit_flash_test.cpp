// The hit flash: black or white by mode and draw, its impact sound by hit line, vibration, and the
// clean-up of both flashes.
#include <gtest/gtest.h>

#include "presentation_fixture.h"

namespace {

// Checks which flash a hit produces by seeding the random generator with a seed picked for its
// draw, calling the flash and looking for the black or white node by tag. Sounds are read from the
// recorded audio calls, and vibration and clean-up from the log. A flash removes itself after its
// time, so the tests let 1.3 s pass before starting another one, which keeps one case from being
// seen in the next.
class HitFlashTest : public PresentationFixture {
 protected:
  bool BlackShown() const { return play_->getChildByTag(PlayProbe::kBlackFlashTag) != nullptr; }
  bool WhiteShown() const { return play_->getChildByTag(PlayProbe::kWhiteFlashTag) != nullptr; }
};

TEST_F(HitFlashTest, ModeAndDrawChooseTheFlash) {
  // Draws that tell the three rules apart.
  auto sevenOnly = [](uint32_t r) { return r % 7u == 0 && (r & 3u) != 0 && r % 20u != 0; };
  auto fourOnly = [](uint32_t r) { return (r & 3u) == 0 && r % 7u != 0 && r % 20u != 0; };
  // A multiple of 20 is also a multiple of 4, so these draws meet two rules at once. For 20
  // itself, modes 1 to 3 turn white by r & 3, mode 4 by r % 20, and modes 0 and 5 stay black
  // because 20 % 7 is 6.
  auto twenty = [](uint32_t r) { return r % 20u == 0 && r % 7u != 0; };
  auto none = [](uint32_t r) { return r % 7u != 0 && (r & 3u) != 0; };
  struct Case {
    const char* draw;
    uint64_t seed;
    bool white[6];  // by mode 0..5
  } cases[] = {
      {"r % 7 = 0", SeedWhere(sevenOnly), {true, false, false, false, false, true}},
      {"r & 3 = 0", SeedWhere(fourOnly), {false, true, true, true, false, false}},
      {"r % 20 = 0", SeedWhere(twenty), {false, true, true, true, true, false}},
      {"other", SeedWhere(none), {false, false, false, false, false, false}},
  };
  for (const Case& c : cases)
    for (int mode = 0; mode < 6; ++mode) {
      SCOPED_TRACE(std::string(c.draw) + " mode " + std::to_string(mode));
      play_->DIN_GAME_MODE = mode;
      play_->ATARI_PTN_BF = 1;
      // Seeded right before the call, so that no other draw comes between the seed and the flash.
      pv::SeedRandom(c.seed);
      play_->KYUIN_PEKA();
      EXPECT_EQ(WhiteShown(), c.white[mode]);
      EXPECT_EQ(BlackShown(), !c.white[mode]);
      RunFor(1.3);
      EXPECT_FALSE(WhiteShown() || BlackShown()) << "each flash removes itself";
    }
}

TEST_F(HitFlashTest, SoundFollowsTheFlashAndTheHitLine) {
  const uint64_t black = SeedWhere([](uint32_t r) { return r % 7u != 0; });
  const uint64_t white = SeedWhere([](uint32_t r) { return r % 7u == 0; });
  struct Case {
    uint64_t seed;
    int line;
    const char* sound;
  } cases[] = {
      {black, 0, "se_title_metal_03"},  {black, 1, "se_title_impact_10"}, {black, 2, "se_title_metal_05"},
      {black, 3, "se_title_impact_10"}, {black, 4, "se_title_impact_10"}, {white, 0, "nc107741"},
      {white, 2, "nc107741"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sound) + " line " + std::to_string(c.line));
    // Drops the calls of the previous case, since the check below wants exactly one sound in
    // total.
    audio_->clear();
    play_->ATARI_PTN_BF = c.line;
    pv::SeedRandom(c.seed);
    play_->KYUIN_PEKA();
    EXPECT_EQ(EffectsPlayed(std::string(c.sound) + ".wav"), 1);
    EXPECT_EQ(audio_->calls().size(), 1u);
    RunFor(1.3);
  }
}

TEST_F(HitFlashTest, BlackFlashStandsThenFadesAndWhiteFlickers) {
  play_->Black_Blink(0, 0.6f);
  pv::Node* black = play_->getChildByTag(PlayProbe::kBlackFlashTag);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->getOpacity(), 240);
  EXPECT_EQ(black->getContentSize().width, 640);
  RunFor(0.55);
  EXPECT_EQ(black->getOpacity(), 240) << "stands for the first 0.6 s";
  RunFor(0.7);
  EXPECT_FALSE(BlackShown());
  // The flash's own clean-up must run while the flash is still there; a second run would have left
  // this line.
  EXPECT_EQ(log_.Count("CF_Black_Blink() no black flash"), 0);

  play_->White_Blink(0, 0.09f);
  pv::Node* white = play_->getChildByTag(PlayProbe::kWhiteFlashTag);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->getOpacity(), 140);
  RunFor(0.6);
  EXPECT_FALSE(WhiteShown());
}

TEST_F(HitFlashTest, VibratesOnlyWithTheSettingOn) {
  for (int vib : {1, 0}) {
    SCOPED_TRACE(vib);
    log_.Clear();
    play_->vib_on_flg = vib;
    play_->KYUIN_Black();
    play_->KYUIN_White();
    // Two flashes were started, so the setting gives one vibration for each or none at all.
    EXPECT_EQ(log_.Count("NetLauncher::VibrateGO()"), vib == 1 ? 2 : 0);
    RunFor(1.3);
  }
}

TEST_F(HitFlashTest, StraySecondClearOnlyLogs) {
  play_->Black_Blink(0, 0.6f);
  RunFor(1.3);
  // The flash that just ended has done its own clean-up, so the log is emptied to count only what
  // the two stray calls write.
  log_.Clear();
  play_->CF_Black_Blink();
  play_->CF_White_Blink();
  EXPECT_EQ(log_.Count("CF_Black_Blink() no black flash"), 1);
  EXPECT_EQ(log_.Count("CF_White_Blink() no white flash"), 1);
  EXPECT_EQ(log_.Count("DEL_MJ_PI_FOR_ARATI_NARABI_GIRA"), 0) << "only a real flash clears the glitter";
}

}  // namespace
