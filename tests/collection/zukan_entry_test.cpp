// Entry, the once-only movie, layout by window, the back key and the exit to the play scene.
#include "collection/zukan_fixture.h"
#include "common/share_text.h"

namespace {

// Drives a ZukanProbe scene on a headless director and compares its fields, child nodes, stored
// flags, music and log with fixed values. The store and the window size are prepared first,
// because Open builds the scene from them. Where each table row needs a fresh entry, the loop
// calls SetUp and TearDown itself and clears below_. The exit test ties the return event, recorded
// by the listener here, to the state of the scene stack.
class ZukanEntryTest : public ZukanFixture {
 protected:
  // Counts "Zukan_End_Razov" and the scenes on the stack when it came.
  void ListenForReturn() {
    // Call it after SetUp and once per case, since the test expects a count of exactly 1. The
    // scene count is taken inside the callback because a later look could not tell whether the pop
    // came before the event.
    pv::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "Zukan_End_Razov", [this](pv::EventCustom*) {
          ++returns_;
          scenesAtReturn_ = static_cast<int>(pv::Director::getInstance()->getSceneCount());
        });
  }
  int returns_ = 0;
  int scenesAtReturn_ = -1;
};

TEST_F(ZukanEntryTest, EntryReadsSettingsAnimalsAndSongsWithTheirDefaults) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> stored;
    int sound, music, lang;
    float bgmVolume, seVolume;
    std::vector<int> animals, songs;
  };
  const Case cases[] = {
      {"empty store", {}, 1, 1, 2, 0.5f, 1.0f, {}, {}},
      {"edited store",
       {{"sound_on_flg", 0},
        {"bgm_on_flg", 0},
        {"setting_lang_type", 3},
        {"BGM_VOLUME_LVL", 3},
        {"SE_VOLUME_LVL", 1},
        {"SYS_GET_GACHA_CHARA_FLG_0", 1},
        {"SYS_GET_GACHA_CHARA_FLG_23", 1},
        {"SYS_SONG_OPEN_FLG_16", 1},
        {"SYS_SONG_OPEN_FLG_4", 1}},
       0,
       0,
       3,
       0.8f,
       0.2f,
       {0, 23},
       {4, 16}},
      // Damaged levels map to full volume, other flag values count as not owned.
      {"damaged values",
       {{"BGM_VOLUME_LVL", -7}, {"SE_VOLUME_LVL", 99}, {"SYS_GET_GACHA_CHARA_FLG_5", 2}, {"SYS_SONG_OPEN_FLG_2", -1}},
       1,
       1,
       2,
       1.0f,
       1.0f,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The third row expects animal 0 as not owned although the second row stored it, so each row
    // needs a new store.
    SetUp();
    for (const auto& [key, value] : c.stored) Set(key, value);
    ZukanProbe* z = Open();
    EXPECT_EQ(z->sound_on_flg, c.sound);
    EXPECT_EQ(z->bgm_on_flg, c.music);
    EXPECT_EQ(z->setting_lang_type, c.lang);
    EXPECT_FLOAT_EQ(z->BGM_VOLUME, c.bgmVolume);
    EXPECT_FLOAT_EQ(z->SE_VOLUME, c.seVolume);
    for (int n = 0; n < 24; ++n) {
      bool owned = std::find(c.animals.begin(), c.animals.end(), n) != c.animals.end();
      EXPECT_EQ(z->IsAnimalOwned(n), owned) << "animal " << n;
    }
    for (int n = 0; n < 17; ++n) {
      bool open = std::find(c.songs.begin(), c.songs.end(), n) != c.songs.end();
      EXPECT_EQ(z->IsSongOpen(n), open) << "song " << n;
    }
    EXPECT_EQ(z->SONG_NUM, 17);
    EXPECT_EQ(z->NOW_ANIMAL_NO, 0);
    EXPECT_EQ(z->NOW_SONG_NO, 0);
    EXPECT_EQ(z->MUSIC_MODE_FLG, 0);
    EXPECT_EQ(z->AUTO_MODE_FLG, 0);
    TearDown();
    // Open builds the play scene only while below_ is null; a pointer kept from this case would
    // leave the next one without it.
    below_ = nullptr;
  }
}

TEST_F(ZukanEntryTest, OpeningMoviePlaysOnTheFirstVisitOnly) {
  ZukanProbe* z = Open();
  // Stored and flushed at the entry, long before the movie ends.
  EXPECT_EQ(Get("BRENDALOW_OPENING_MODE"), 0);
  // Get answers -12345 for an absent key, so the 0 just read was really written.
  EXPECT_GE(store_->flushCount(), 1);
  EXPECT_EQ(z->ALL_TOUCH_DISABLE_FLG, 1);
  EXPECT_NE(z->getChildByTag(500), nullptr);
  EXPECT_EQ(z->getChildByTag(RazovZukan::kTagTopLogo), nullptr) << "no logo during the movie";
  // Touches do nothing while it plays.
  RunFor(2.0);
  Press(RazovZukan::BTN_FF);
  Press(RazovZukan::BTN_EXIT);
  EXPECT_EQ(z->NOW_ANIMAL_NO, 0);
  EXPECT_EQ(pv::Director::getInstance()->getSceneCount(), 2u);

  // The movie ends 14.5 s after it started; the bar takes presses 0.6 s later.
  RunFor(14.4 - 2.0 - 2.0 / 45);
  // About 14.4 s have passed: the first 2.0 s, one frame of 1/45 s for each of the two presses,
  // and the rest. The last page still has to be there.
  EXPECT_NE(z->getChildByTag(506), nullptr);
  // This leads to 14.6 s, after the end at 14.5 s but before the bar is ready at 15.1 s.
  RunFor(0.2);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(z->getChildByTag(500 + k), nullptr) << k;
  EXPECT_EQ(z->ALL_TOUCH_DISABLE_FLG, 0);
  EXPECT_NE(z->getChildByTag(RazovZukan::kTagTopLogo), nullptr);
  EXPECT_EQ(z->ALL_BTN_DISPLAY_FLG, 0);
  RunFor(0.7);
  EXPECT_EQ(z->ALL_BTN_DISPLAY_FLG, 1);

  // Leave and come back: no movie now.
  z->POPSCENE_ZUKAN();
  RunFor(1.0);
  ASSERT_EQ(Running(), below_);
  // NoMovie is not called here: only the 0 written by the first visit may keep the movie away.
  ZukanProbe* again = Open();
  EXPECT_EQ(again->ALL_TOUCH_DISABLE_FLG, 0);
  EXPECT_EQ(again->getChildByTag(500), nullptr);
  EXPECT_NE(again->getChildByTag(RazovZukan::kTagTopLogo), nullptr);
}

TEST_F(ZukanEntryTest, LayoutFollowsTheWindow) {
  struct Case {
    float w, h;
    int aspect;
    // The band is 104 high at a width of 640, or 50 in type 1, and grows with the width: 768 / 640
    // * 50 = 60 and 1000 / 640 * 104 = 162.5.
    float band, pictureScale;
  };
  // Height over width picks the type: 1.775 gives 0 and 1.333 gives 1.
  const Case cases[] = {
      {640, 1136, 0, 104, 1.14f},
      {768, 1024, 1, 60, 768 / 640.0f * 0.9f},
      {640, 832, 1, 50, 0.9f},
      {1000, 1350, 2, 162.5f, 1000 / 640.0f},  // 1.35 in single precision lies above the double 1.35
      {625, 950, 2, 101.5625f, 625 / 640.0f},  // 1.52 in single precision lies below the double 1.52
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    SetUp();
    // Has to come before Open, which sizes the scene below and lays out the collection from it.
    pv::Director::getInstance()->setWinSize(pv::Size(c.w, c.h));
    NoMovie();
    ZukanProbe* z = Open();
    EXPECT_EQ(z->ASPECT_TYPE, c.aspect);
    EXPECT_FLOAT_EQ(z->BNR_TOP_H, c.band);
    EXPECT_FLOAT_EQ(z->BNR_BTM_CY, c.band / 2);
    EXPECT_FLOAT_EQ(z->BNR_TOP_CY, c.h - c.band / 2);
    EXPECT_FLOAT_EQ(z->BNR_TOP_BTM_Y, c.h - c.band);
    EXPECT_FLOAT_EQ(z->UKIYOE_SCALE, c.pictureScale);
    EXPECT_FLOAT_EQ(z->FONT_SIZE, c.w / 34);
    TearDown();
    below_ = nullptr;
  }
  SetUp();
  NoMovie();
  ZukanProbe* z = Open();
  const float rowX[] = {67.328f, 193.664f, 320.0f, 446.336f, 572.672f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(z->BTN_DSP_X[i], rowX[i], 1e-3) << "button " << i;
  EXPECT_FLOAT_EQ(z->BTN_DSP_X[5], z->BTN_DSP_X[0]);
  EXPECT_FLOAT_EQ(z->BTN_DSP_X[6], z->BTN_DSP_X[4]);
  EXPECT_FLOAT_EQ(z->BTN_DSP_Y[5], 1032 - 0.8f * 96.256f);
  // Top logo: 0.94 of the band high.
  RunFor(0.1);
  pv::Node* logo = z->getChildByTag(RazovZukan::kTagTopLogo);
  ASSERT_NE(logo, nullptr);
  // 0.94 * 104 = 97.76, which makes the scale 97.76 / 256 = 0.381875; the same scale on 300 gives
  // 114.5625.
  EXPECT_NEAR(logo->getScale() * 256, 97.76, 1e-3);
  EXPECT_NEAR(logo->getScale() * 300, 114.5625, 1e-3);
}

TEST_F(ZukanEntryTest, LeavingPopsWithTheFadeAndSendsTheReturnOnce) {
  enum class How { kBackKey, kExitButton, kBackKeyDuringMovie, kExitThenBackKey };
  struct Case {
    const char* what;
    How how;
  };
  const Case cases[] = {{"back key", How::kBackKey},
                        {"exit button", How::kExitButton},
                        {"back key during the movie", How::kBackKeyDuringMovie},
                        {"exit button and back key in one frame", How::kExitThenBackKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    returns_ = 0;
    ListenForReturn();
    Unlock({0});
    ZukanProbe* z = nullptr;
    if (c.how == How::kBackKeyDuringMovie) {
      // The store is new, so a plain Open starts the movie, and 3.0 s is well inside its 14.5 s.
      z = Open();
      RunFor(3.0);
    } else {
      z = OpenReady();
    }
    // Without music before the exit, the empty name expected afterwards would prove nothing;
    // Unlock({0}) provides the song.
    ASSERT_NE(audio_->currentMusic(), "");
    int buttonSounds = EffectsPlayed(AudioManager::getInstance()->getFileName(kAudioTypeEffect, "butotn6"));
    if (c.how == How::kExitThenBackKey) {
      // Both in one frame, before the fade takes over the input.
      pv::Director* d = pv::Director::getInstance();
      // Queued by hand, because Press runs a frame of its own and the back key would then come one
      // frame later.
      d->queueTouchBegan(z->BTN_DSP_X[RazovZukan::BTN_EXIT], z->BTN_DSP_Y[RazovZukan::BTN_EXIT]);
      d->queueTouchEnded(z->BTN_DSP_X[RazovZukan::BTN_EXIT], z->BTN_DSP_Y[RazovZukan::BTN_EXIT]);
      d->queueKey(pv::KeyCode::BACK, true);
      d->queueKey(pv::KeyCode::BACK, false);
      d->mainLoop();
    } else if (c.how == How::kExitButton) {
      Press(RazovZukan::BTN_EXIT);
    } else {
      Back();
    }
    EXPECT_EQ(returns_, 1);
    EXPECT_EQ(scenesAtReturn_, 1) << "the pop has been asked for when the event comes";
    EXPECT_EQ(audio_->currentMusic(), "");
    EXPECT_GT(EffectsPlayed(AudioManager::getInstance()->getFileName(kAudioTypeEffect, "butotn6")), buttonSounds);
    // One more frame makes the fade the running scene; it must last beyond the next 0.7 s and be
    // over 0.2 s later.
    pv::Director::getInstance()->mainLoop();
    EXPECT_NE(dynamic_cast<pv::TransitionFade*>(Running()), nullptr) << "fading into the play scene";
    RunFor(0.7);
    EXPECT_NE(Running(), below_);
    RunFor(0.2);
    EXPECT_EQ(Running(), below_);
    EXPECT_EQ(pv::Director::getInstance()->getSceneCount(), 1u);
    // Looked at again after the fade, so a second, late event would be caught.
    EXPECT_EQ(returns_, 1);
    TearDown();
    below_ = nullptr;
  }
}

TEST_F(ZukanEntryTest, ShareResultIsOnlyLogged) {
  struct Case {
    int code;
    const char* line;
  };
  const Case cases[] = {{1, "RazovZukan::RCV_TwitterResponceAndroid() posted (code 1)"},
                        {-1, "RazovZukan::RCV_TwitterResponceAndroid() no share client (code -1)"},
                        {0, "RazovZukan::RCV_TwitterResponceAndroid() cancelled (code 0)"},
                        {42, "RazovZukan::RCV_TwitterResponceAndroid() cancelled (code 42)"}};
  ZukanProbe* z = OpenReady();
  size_t children = z->getChildrenCount();
  for (const Case& c : cases) {
    // Dropping the earlier lines lets the size check prove that one call writes exactly one line.
    log_.Clear();
    z->RCV_TwitterResponceAndroid(c.code);
    EXPECT_EQ(log_.Count(c.line), 1) << c.code;
    EXPECT_EQ(log_.lines().size(), 1u) << c.code;
    EXPECT_EQ(z->getChildrenCount(), children) << "nothing is shown";
  }
}

}  // namespace
