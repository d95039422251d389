// The collection drawn as a player sees it; the pictures land in build/test-output/ for a look,
// and a few pixels are checked so that a blank or misplaced screen fails.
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

TEST_F(ZukanLookTest, GalleryOwnedAndSealed) {
  Own({0});
  Unlock({0});
  OpenReady();
  RunFor(1.0);
  Shot("collection_gallery_owned");
  // The owned animal's picture sits on the picture's centre.
  EXPECT_GT(Brightness(PixelAt(zukan_->UKIYOE_X, zukan_->UKIYOE_Y)), 60);
  EXPECT_EQ(zukan_->MAGIC_frame->getPositionY(), zukan_->MAGIC_TOUMEI_Y);

  Press(RazovZukan::BTN_FF);
  RunFor(1.0);
  Shot("collection_gallery_sealed");
  EXPECT_EQ(zukan_->NOW_ANIMAL_NO, 1);
  EXPECT_EQ(zukan_->MAGIC_frame->getPositionY(), zukan_->MAGIC_FUTOUMEI_Y);
}

TEST_F(ZukanLookTest, MusicPlayer) {
  Unlock({0, 1});
  OpenReady();
  Press(RazovZukan::BTN_MUSIC);
  RunFor(1.0);
  Shot("collection_music_player");
  ASSERT_NE(zukan_->cd_circle_sp, nullptr);
  EXPECT_EQ(zukan_->getChildByTag(RazovZukan::kTagSongCaption)->getOpacity(), 255);
  Press(RazovZukan::BTN_FF);
  Press(RazovZukan::BTN_FF);  // refused: the first change still runs
  RunFor(1.0);
  EXPECT_EQ(zukan_->NOW_SONG_NO, 1);
  Press(RazovZukan::BTN_FF);
  RunFor(1.0);
  Shot("collection_music_player_locked");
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
  Shot("collection_movie_first_pages");
  // Pages 0 and 1 in the middle of the window, page 1 drawn over page 0.
  EXPECT_NEAR(zukan_->getChildByTag(500)->getPositionX(), 320, 0.5);
  EXPECT_NEAR(zukan_->getChildByTag(501)->getPositionX(), 320, 0.5);
  EXPECT_GT(zukan_->getChildByTag(501)->getLocalZOrder(), zukan_->getChildByTag(500)->getLocalZOrder());
  RunFor(10.5);
  Shot("collection_movie_last_pages");
  RunFor(5.0);
  Shot("collection_after_movie");
}

}  // namespace
