// Pictures of the payout field during a bonus and of the result screen, kept in the build folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/texture2d.h"
#include "prizes_fixture.h"
#include "support/screenshot.h"

namespace {

class ScreensTest : public PrizesFixture {
 protected:
  // Captures the next frame and keeps a copy under test-output; null when the capture failed.
  pv::Texture2D* Capture(const std::string& keepAs) { return stage_.capture(keepAs, 2); }
  // Share of pixels in a band of rows (from the bottom) that are light grey, as the silver balls are.
  static double SilverShare(pv::Texture2D* t, int y0, int y1) {
    int silver = 0, all = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = 0; x < t->getPixelsWide(); x += 2) {
        const uint32_t p = t->pixelRGBA(x, t->getPixelsHigh() - 1 - y);
        const int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
        if (r > 150 && std::abs(r - g) < 20 && std::abs(g - b) < 20) ++silver;
        ++all;
      }
    return static_cast<double>(silver) / all;
  }
};

TEST_F(ScreensTest, PayoutFieldDuringABonus) {
  PlayProbe* play = Start(1);
  play->DSP_DOLL_BAKO_ANIMATION();
  StartPayout(play);
  RunFor(6.0);
  pv::Texture2D* shot = Capture("payout_field.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->getPixelsWide(), 640);
  // The balls pile up in the box at the bottom of the screen.
  const int boxTop = static_cast<int>(play->DOLL_BOX_IN_Y + 115);
  EXPECT_GT(SilverShare(shot, 0, boxTop), 0.05);
}

TEST_F(ScreensTest, ResultScreen) {
  store_->setIntegerForKey("setting_lang_type", 2);
  PlayProbe* play = Start(0);
  play->GAME_END_ENTAME_MODE();
  RunFor(3.0);
  pv::Texture2D* shot = Capture("result_screen.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->getPixelsHigh(), 1136);
  // The sheet's white lines of figures, nothing white under it.
  auto white = [](const shots::Rgb& c) { return std::min({c.r, c.g, c.b}) > 230; };
  EXPECT_GT(shots::Share(shot, {30, 476, 600, 856}, white), 0.03);
  EXPECT_EQ(shots::Share(shot, {30, 100, 600, 250}, white), 0.0);
  // Share, review and home below it, each in its own glow: blue, magenta, green.
  auto blue = [](const shots::Rgb& c) { return c.b > 200 && c.r < 130 && c.g < 130; };
  auto magenta = [](const shots::Rgb& c) { return c.r > 200 && c.b > 200 && c.g < 130; };
  auto green = [](const shots::Rgb& c) { return c.g > 200 && c.r < 150 && c.b < 200; };
  const shots::Box buttons[3] = {{0, 271, 160, 431}, {160, 271, 320, 431}, {320, 271, 480, 431}};
  EXPECT_GT(shots::Share(shot, buttons[0], blue, 2), 0.1);
  EXPECT_GT(shots::Share(shot, buttons[1], magenta, 2), 0.1);
  EXPECT_GT(shots::Share(shot, buttons[2], green, 2), 0.1);
}

}  // namespace
