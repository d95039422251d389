// The collection drawn as a player sees it; the pictures land in build/test-output/ for a look,
// and a few pixels are checked so that a blank or misplaced screen fails.
#include <algorithm>

#include "collection/zukan_fixture.h"

namespace {

class ZukanLookTest : public ZukanFixture {
 protected:
  // The colour at a layer point of the running scene.
  pv::Color4B PixelAt(float x, float y) {
    pv::Size win = pv::Director::getInstance()->getWinSize();
    pv::SoftwareCanvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
    pv::Director::getInstance()->drawScene(canvas);
    return canvas.pixelAt(static_cast<int>(x), static_cast<int>(y));
  }
  static int Brightness(const pv::Color4B& c) { return c.r + c.g + c.b; }
};

// Where the probes look (layer coordinates), and what they look for.
constexpr shots::Box kSeal{190, 600, 450, 720};
constexpr shots::Box kCardEdge{5, 536, 100, 836};
constexpr shots::Box kDisc{400, 540, 520, 640};
constexpr shots::Box kExitGlow{0, 890, 135, 1020};
constexpr shots::Box kMoviePage{30, 410, 610, 730};
constexpr shots::Box kPageText{280, 500, 600, 620};
constexpr shots::Box kAbovePages{0, 800, 640, 1000};

bool Red(const shots::Rgb& c) { return c.r > 120 && c.g < 90 && c.b < 100; }
bool Paper(const shots::Rgb& c) { return c.r > 200 && c.g > 190 && c.b > 150 && c.r >= c.b; }
bool Dark(const shots::Rgb& c) { return shots::Brightness(c) < 120; }
bool Light(const shots::Rgb& c) { return shots::Brightness(c) > 550; }
bool White(const shots::Rgb& c) { return std::min({c.r, c.g, c.b}) > 220; }
bool Yellow(const shots::Rgb& c) { return c.r > 200 && c.g > 180 && c.b < 100; }
bool Green(const shots::Rgb& c) { return c.g > 180 && c.r < 150 && c.b < 150; }
bool Purple(const shots::Rgb& c) { return c.b > 60 && c.b > c.g + 30 && c.r < c.b + 60; }

TEST_F(ZukanLookTest, GalleryOwnedAndSealed) {
  Own({0});
  Unlock({0});
  OpenReady();
  RunFor(1.0);
  auto owned = Shot("collection_gallery_owned");
  // The owned animal's picture sits on the picture's centre, on its paper card.
  EXPECT_GT(Brightness(PixelAt(zukan_->UKIYOE_X, zukan_->UKIYOE_Y)), 60);
  ASSERT_NE(owned, nullptr);
  EXPECT_GT(shots::Share(*owned, kCardEdge, Paper), 0.5);
  EXPECT_EQ(zukan_->MAGIC_frame->getPositionY(), zukan_->MAGIC_TOUMEI_Y);

  Press(RazovZukan::BTN_FF);
  RunFor(1.0);
  auto sealed = Shot("collection_gallery_sealed");
  ASSERT_NE(sealed, nullptr);
  EXPECT_GT(shots::Share(*sealed, kSeal, Red), 0.4);  // the red seal, no card
  EXPECT_LT(shots::Share(*sealed, kCardEdge, Paper), 0.05);
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 1);
  EXPECT_EQ(zukan_->MAGIC_frame->getPositionY(), zukan_->MAGIC_FUTOUMEI_Y);
}

TEST_F(ZukanLookTest, MusicPlayer) {
  Unlock({0, 1});
  OpenReady();
  Press(RazovZukan::BTN_MUSIC);
  RunFor(1.0);
  auto player = Shot("collection_music_player");
  ASSERT_NE(player, nullptr);
  EXPECT_GT(shots::Share(*player, kDisc, Light), 0.6);  // the disc in its own colours
  ASSERT_NE(zukan_->cd_circle_sp, nullptr);
  EXPECT_EQ(zukan_->getChildByTag(RazovZukan::kTagSongCaption)->getOpacity(), 255);
  Press(RazovZukan::BTN_FF);
  Press(RazovZukan::BTN_FF);  // refused: the first change still runs
  RunFor(1.0);
  EXPECT_EQ(zukan_->NOW_SONG_NO, 1);
  Press(RazovZukan::BTN_FF);
  RunFor(1.0);
  auto locked = Shot("collection_music_player_locked");
  ASSERT_NE(locked, nullptr);
  EXPECT_LT(shots::Share(*locked, kDisc, Light), 0.1);  // dimmed
  EXPECT_EQ(zukan_->cd_circle_sp->getColor(), pv::Color3B(128, 128, 128));
}

TEST_F(ZukanLookTest, OpeningMovie) {
  Set("setting_lang_type", 1);
  Open();
  RunFor(0.42);
  for (int k = 0; k < 7; ++k) {
    pv::Node* page = zukan_->getChildByTag(500 + k);
    ASSERT_NE(page, nullptr) << k;
    EXPECT_TRUE(page->getPositionX() < -300 || page->getPositionX() > 960) << "page " << k << " waits off-screen";
  }
  RunFor(0.48);
  auto first = Shot("collection_movie_first_pages");
  ASSERT_NE(first, nullptr);
  EXPECT_GT(shots::Share(*first, kAbovePages, Dark), 0.95);
  EXPECT_GT(shots::Share(*first, kMoviePage, Purple), 0.5);
  EXPECT_GT(shots::Share(*first, kPageText, White), 0.05);
  // Pages 0 and 1 in the middle of the window, page 1 drawn over page 0.
  EXPECT_NEAR(zukan_->getChildByTag(500)->getPositionX(), 320, 0.5);
  EXPECT_NEAR(zukan_->getChildByTag(501)->getPositionX(), 320, 0.5);
  EXPECT_GT(zukan_->getChildByTag(501)->getLocalZOrder(), zukan_->getChildByTag(500)->getLocalZOrder());
  RunFor(10.5);
  auto last = Shot("collection_movie_last_pages");
  ASSERT_NE(last, nullptr);
  EXPECT_GT(shots::Share(*last, kAbovePages, Dark), 0.95);
  EXPECT_GT(shots::Share(*last, kPageText, Yellow), 0.08);  // the game's name on the last page
  RunFor(5.0);
  auto after = Shot("collection_after_movie");
  ASSERT_NE(after, nullptr);
  // The gallery is back: the first animal's seal, the lit buttons, the rays behind.
  EXPECT_GT(shots::Share(*after, kSeal, Red), 0.4);
  EXPECT_GT(shots::Share(*after, kExitGlow, Green), 0.08);
  EXPECT_LT(shots::Share(*after, kAbovePages, Dark), 0.9);
}

}  // namespace
