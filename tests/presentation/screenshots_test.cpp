// Pictures of a reach, a hit, a bonus and the freeze on the built board (kept in test-output/ in the
// build folder for a look); each is probed for what must be on screen at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/scratch_dir.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"
#include "support/screenshot.h"

namespace {

class PresentationScreenshots : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    stage_.useDataDir(stage_.scratch.path());
    store_->setIntegerForKey("setting_lang_type", 2);
    pv::SeedRandom(11);
    pv::Scene* scene = PlayProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    play_ = dynamic_cast<PlayProbe*>(scene->getChildren()[1]);
    play_->setPlaymode(0, 0);
    play_->unscheduleAllCallbacks();  // no spins of their own: the test drives the machine
    RunFor(3);
  }
  pv::Texture2D* Shot(const std::string& name) {
    pv::Texture2D* shot = stage_.capture(name, 2);
    EXPECT_NE(shot, nullptr) << name;
    return shot;
  }

  PlayProbe* play_ = nullptr;
};

// The six reach lamps beside the reels (x and row from the bottom), grey when off, coloured when lit.
constexpr int kLampPoints[6][2] = {{20, 821}, {20, 661}, {20, 496}, {620, 821}, {620, 661}, {620, 496}};

void ExpectLampsLit(pv::Texture2D* shot, bool lit) {
  for (const auto& p : kLampPoints) {
    const int c = shots::Colourfulness(shots::At(shot, p[0], p[1]));
    if (lit) {
      EXPECT_GT(c, 40) << p[0] << "," << p[1];
    } else {
      EXPECT_LT(c, 25) << p[0] << "," << p[1];
    }
  }
}

// Share of the reel window that shows the green reel field (sampled every 4 pixels).
double FieldGreenShare(pv::Texture2D* shot) {
  int green = 0, all = 0;
  for (int y = 440; y < 900; y += 4)
    for (int x = 90; x < 550; x += 4) {
      const shots::Rgb c = shots::At(shot, x, y);
      if (c.g > 110 && c.r < 60 && c.b < 90) ++green;
      ++all;
    }
  return static_cast<double>(green) / all;
}

// Where the probes look, and what they look for.
constexpr shots::Box kReelWindow{90, 440, 550, 900};
constexpr shots::Box kTopRow{100, 756, 540, 891};
constexpr shots::Box kHandle{230, 150, 410, 390};
constexpr shots::Box kUpperPhrase{50, 686, 590, 806};
constexpr shots::Box kWholeWindow{0, 0, 640, 1136};

bool Pink(const shots::Rgb& c) { return c.r > 150 && c.r > c.g + 40 && c.b > c.g + 10; }
bool Red(const shots::Rgb& c) { return c.r > 120 && c.g < 90 && c.b < 100; }
bool Gold(const shots::Rgb& c) { return c.r > 150 && c.g > 100 && c.r > c.b + 60; }
bool TileFace(const shots::Rgb& c) { return c.r > 200 && c.g > 190 && c.b > 150 && c.r >= c.b; }
bool Dark(const shots::Rgb& c) { return shots::Brightness(c) < 120; }
bool Greyish(const shots::Rgb& c) { return shots::Colourfulness(c) <= 40; }
bool DimGrey(const shots::Rgb& c) { return Greyish(c) && shots::Brightness(c) < 200; }
bool LightGrey(const shots::Rgb& c) { return Greyish(c) && shots::Brightness(c) > 450; }
bool Yellow(const shots::Rgb& c) { return c.r > 200 && c.g > 180 && c.b < 80; }
bool Cyan(const shots::Rgb& c) { return c.g > 180 && c.b > 160 && c.r < 120; }

TEST_F(PresentationScreenshots, ReachBonusAndFreeze) {
  // A reach on the middle row and both diagonals: all six lamps lit.
  int t[3][3] = {{1, 2, 3}, {4, 5, 6}, {3, 2, 1}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) play_->REEL_NO_TBL[r][c] = play_->REEL_NO_TBL_STOP[r][c] = t[r][c];
  play_->LAMP_APEAR_ANIMATION(1);
  RunFor(1.2);
  pv::Texture2D* reach = Shot("presentation_reach.png");
  ASSERT_NE(reach, nullptr);
  ExpectLampsLit(reach, true);
  EXPECT_GT(FieldGreenShare(reach), 0.3);  // the tiles stand on the field
  play_->LAMP_DISAPEAR_ANIMATION(1);
  RunFor(1.2);

  play_->ATARI_PTN_BF = 1;
  play_->ATARI_PNO_BF = 5;
  play_->BONUS_NOW_FLG = 1;
  play_->HANDLE_STATE = 3;  // the payout flows
  play_->Black_Blink(0, 0.6f);
  play_->BONUS_MAIN_START();
  RunFor(1.8);
  pv::Texture2D* call = Shot("presentation_win_call.png");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(FieldGreenShare(call), 0.0);  // the dot display's pink call covers the reels
  EXPECT_GT(shots::Share(call, kReelWindow, Pink), 0.25);
  for (int i = 0; i < 8 * 45 && LineWith("BONUS_ENSHUTSU_START") < 0; ++i) RunFor(1.0 / 45);
  RunFor(3.4);  // round 3's spot
  pv::Texture2D* round3 = Shot("presentation_round3.png");
  ASSERT_NE(round3, nullptr);
  EXPECT_GT(shots::Share(round3, kReelWindow, Gold), 0.3);  // the golden spot
  EXPECT_GT(shots::Share(round3, kHandle, TileFace), 0.2);  // the bonus tile stands on the handle
  RunFor(5.6);                                              // round 8's wave
  pv::Texture2D* round8 = Shot("presentation_round8.png");
  ASSERT_NE(round8, nullptr);
  EXPECT_GT(shots::Share(round8, kTopRow, TileFace), 0.2);   // the wave's tiles on the top row
  EXPECT_GT(shots::Share(round8, kReelWindow, Dark), 0.15);  // over the darkened display
  EXPECT_GT(shots::Share(round8, kHandle, TileFace), 0.2);
  play_->HANDLE_STATE = 0;  // the payout waits from here

  play_->FREEZE_STATE = 2;
  play_->FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
  play_->FREEZE_ENSHUTSU_START(0);
  RunFor(1.0);
  pv::Texture2D* error = Shot("presentation_freeze_error.png");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(FieldGreenShare(error), 0.0);  // the dot display covers the reels
  RunFor(4.3);
  pv::Texture2D* noise = Shot("presentation_freeze_noise.png");
  ASSERT_NE(noise, nullptr);
  // Grey snow over the reels: no colour, dim and light specks both.
  EXPECT_GT(shots::Share(noise, kReelWindow, Greyish), 0.95);
  EXPECT_GT(shots::Share(noise, kReelWindow, DimGrey), 0.08);
  EXPECT_GT(shots::Share(noise, kReelWindow, LightGrey), 0.08);
  RunFor(13.2);  // the tile grows at the handle
  pv::Texture2D* tile = Shot("presentation_freeze_tile.png");
  ASSERT_NE(tile, nullptr);
  EXPECT_GT(shots::Share(tile, kReelWindow, Dark), 0.8);  // the darkness
  EXPECT_GT(shots::Share(tile, kHandle, TileFace), 0.3);
  RunFor(11.5);  // it has risen; the phrases fade in
  pv::Texture2D* phrases = Shot("presentation_freeze_phrases.png");
  ASSERT_NE(phrases, nullptr);
  EXPECT_GT(shots::Share(phrases, kWholeWindow, Dark), 0.7);
  EXPECT_GT(shots::Share(phrases, kUpperPhrase, TileFace), 0.2);  // the first phrase's light letters
  RunFor(4.3);
  play_->YAMI_TOUCH_STAND_BY_FLG = 0;
  play_->YAMI_KIRISAKU_DOOON();
  RunFor(0.25);
  pv::Texture2D* cut = Shot("presentation_freeze_cut.png");
  ASSERT_NE(cut, nullptr);
  EXPECT_GT(shots::Share(cut, kReelWindow, Dark), 0.6);      // the display still dark
  EXPECT_GT(shots::Share(cut, kWholeWindow, Yellow), 0.02);  // the cut's bolt across it
  RunFor(2.6);
  pv::Texture2D* open = Shot("presentation_freeze_open.png");
  ASSERT_NE(open, nullptr);
  EXPECT_GT(shots::Share(open, kReelWindow, Red), 0.4);
  play_->HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
  play_->MOVE_FREEZE_PI_HANDLE_IN();
  RunFor(1.5);
  pv::Texture2D* freezeEnd = Shot("presentation_freeze_end.png");
  ASSERT_NE(freezeEnd, nullptr);
  EXPECT_GT(shots::Share(freezeEnd, kTopRow, Red), 0.3);
  EXPECT_GT(shots::Share(freezeEnd, kHandle, TileFace), 0.2);  // the tile back in the handle
  EXPECT_GT(shots::Share(freezeEnd, kHandle, Cyan), 0.01);     // inside its ring
  play_->BONUS_MAIN_END_ENSHUTSU();
  RunFor(1.0);
  pv::Texture2D* end = Shot("presentation_bonus_end.png");
  ASSERT_NE(end, nullptr);
  ExpectLampsLit(end, false);
}

}  // namespace
