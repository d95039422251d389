// The play scene's start: settings, the fixed build order, new and resumed games, the timers and
// the return from the collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/scheduler.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"

namespace {

// Start() runs the whole build, and the build reads the settings, so a test must Set() stored
// settings before calling it. A value that the build itself resets, such as NOW_ON_BONUS_FLG, has
// to be set afterwards to have an effect.
class SceneStartTest : public GameFixture {
 protected:
  // Runs the play scene and starts a visit of the mode.
  PlayProbe* Start(int mode) {
    pv::Scene* scene = PlayProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    // The play layer must stay the scene's second child; at another index the cast would not yield
    // it.
    auto* play = dynamic_cast<PlayProbe*>(scene->getChildren()[1]);
    play->setPlaymode(mode, 0);
    return play;
  }
  void Set(const std::string& key, int value) { store_->setIntegerForKey(key, value); }
};

TEST_F(SceneStartTest, ScreenIsBuiltInItsFixedOrder) {
  Start(0);
  // These are the steps of a new game. A resumed one takes another branch and skips
  // MakeOpeningDotSc. Entries ending in an open bracket match whatever arguments are logged.
  const std::vector<std::string> order = {
      "VeskoPlay::setPlaymode(0, 0)",
      "VeskoPlay::MAKE_READ_USERDEFAULT_DATA_RAZOV_MJ(",
      "VeskoPlay::READ_AUDIO_REAL_DATA(",
      "VeskoPlay::SYS_RENEW_INIT_ALL_DATA(",
      "VeskoPlay::makeInitGuiRazov() start",
      "VeskoPlay::READ_ALL_SONG_OPEN_FLG(",
      "VeskoPlay::INIT_MJ_PARAMETER(",
      "VeskoPlay::MakeBannerBG(",
      "VeskoPlay::MakeTopBtnAll_RAZOV(",
      "VeskoPlay::MakeBaseDigitMJ(",
      "VeskoPlay::MakeTopArea_BASE_BG(",
      "VeskoPlay::Make_Reach_LAMP(",
      "VeskoPlay::SYS_INIT_DISP_ALL(",
      "VeskoPlay::MakeDotBorderSc(",
      "VeskoPlay::MakeCoffreeBtn(",
      "VeskoPlay::makeInitGuiRazov() new game",
      "VeskoPlay::SET_DEME(",
      "VeskoPlay::MakeOpeningDotSc(",
      "VeskoPlay::MAKE_SLUMP_GRAPH(",
      "VeskoPlay::DRAW_SLUMP_GRAPH(",
      "VeskoPlay::makeInitGuiRazov() timers",
      "VeskoPlay::initTouchSetting(",
      "VeskoPlay::setPlaymode() end",
  };
  int at = 0;
  for (const std::string& step : order) {
    int found = LineWith(step, at);
    ASSERT_GE(found, 0) << step << " missing or out of order";
    at = found + 1;
  }
}

TEST_F(SceneStartTest, NewGameCallsTheTitleAndResumedGamePlaysNothing) {
  PlayProbe* play = Start(1);
  EXPECT_EQ(EffectsPlayed("ME036-141031-titlecall02-wav.wav"), 1);
  EXPECT_EQ(play->CHUDAN_FLG_MJ[1], 0);
  // The first start left the flag at 0. This save stores 1 under mode 1's key, which is what sends
  // the second Start(1) down the resumed path.
  play->SAVE_SYSTEM_DATA_MJ(1);
  ASSERT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_1", 0), 1);

  pv::Director::getInstance()->reset();
  // Without clearing both records, the first start's title call and opening lines would be counted
  // against the resumed game.
  audio_->clear();
  log_.Clear();
  play = Start(1);
  EXPECT_NE(LineWith("VeskoPlay::makeInitGuiRazov() resumed game"), -1);
  EXPECT_EQ(LineWith("VeskoPlay::MakeOpeningDotSc("), -1);
  EXPECT_EQ(EffectsPlayed("ME036-141031-titlecall02-wav.wav"), 0);
  EXPECT_EQ(play->CHUDAN_FLG_MJ[1], 0) << "in memory the resume flag is spent by the build";
  EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_1", 0), 1) << "the stored one waits for a save or the end";
}

TEST_F(SceneStartTest, FirstStartReadsTheDefaults) {
  PlayProbe* play = Start(0);
  EXPECT_EQ(play->sound_on_flg, 1);
  EXPECT_EQ(play->bgm_on_flg, 1);
  EXPECT_EQ(play->vib_on_flg, 1);
  // An absent language reads as 2, whereas a stored one out of range becomes 4, as the next test
  // shows.
  EXPECT_EQ(play->setting_lang_type, 2);
  EXPECT_EQ(play->SWITCH_ON_FULL_AUTO_FLG, 1);
  EXPECT_EQ(play->FULL_AUTO_HANDLE_ON[0], 1);
  EXPECT_FLOAT_EQ(play->BGM_VOLUME, 0.5f);
  EXPECT_FLOAT_EQ(play->SE_VOLUME, 1.0f);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
  EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
  EXPECT_EQ(play->ALREADY_POP_FLG, 0);
  EXPECT_NE(play->OFF_SCREEN_RT, nullptr);
}

TEST_F(SceneStartTest, StoredSettingsAndHostileValues) {
  struct Case {
    int lang, lvlBgm, lvlSe, fullAuto;
    int wantLang;
    float wantBgm, wantSe;
  };
  // Levels 0 to 4 stand for volumes 0, 0.2, 0.5, 0.8 and 1. A level outside that range gives full
  // volume, even a negative one: -3 yields 1.0, not silence.
  const Case cases[] = {
      {1, 0, 1, 0, 1, 0.0f, 0.2f},  {3, 3, 2, 1, 3, 0.8f, 0.5f},  {4, 4, 4, 1, 4, 1.0f, 1.0f},
      {0, 9, -3, 1, 4, 1.0f, 1.0f}, {99, 2, 4, 1, 4, 0.5f, 1.0f}, {-5, 1, 3, 0, 4, 0.2f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("lang " + std::to_string(c.lang));
    pv::Director::getInstance()->reset();
    Set("setting_lang_type", c.lang);
    Set("BGM_VOLUME_LVL", c.lvlBgm);
    Set("SE_VOLUME_LVL", c.lvlSe);
    Set("SWITCH_ON_FULL_AUTO_FLG", c.fullAuto);
    PlayProbe* play = Start(2);
    EXPECT_EQ(play->setting_lang_type, c.wantLang);
    EXPECT_FLOAT_EQ(play->BGM_VOLUME, c.wantBgm);
    EXPECT_FLOAT_EQ(play->SE_VOLUME, c.wantSe);
    EXPECT_EQ(play->FULL_AUTO_HANDLE_ON[2], c.fullAuto);
  }
}

TEST_F(SceneStartTest, StoredBonusMusicFlagIsClearedAtEveryStart) {
  Set("NOW_ON_BONUS_FLG", 1);
  PlayProbe* play = Start(0);
  EXPECT_EQ(play->NOW_ON_BONUS_FLG, 0);
  // The fallback of -1 tells a stored 0 from a missing key. The store must be cleared as well as
  // the field, because the return from the collection reads the flag from there.
  EXPECT_EQ(store_->getIntegerForKey("NOW_ON_BONUS_FLG", -1), 0);
}

TEST_F(SceneStartTest, TimersRunAtTheModesIntervals) {
  struct Case {
    int mode;
    float spin, lamp;
  };
  // Both intervals shrink from mode 0 to mode 4; modes 5 and 9 get those of mode 0.
  const Case cases[] = {{0, 0.1f, 0.5f},   {1, 0.08f, 0.3f}, {2, 0.07f, 0.2f}, {3, 0.06f, 0.1f},
                        {4, 0.05f, 0.05f}, {5, 0.1f, 0.5f},  {9, 0.1f, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PlayProbe::SpinStarterInterval(c.mode), c.spin) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(PlayProbe::LampFeederInterval(c.mode), c.lamp) << "mode " << c.mode;
  }
  PlayProbe* play = Start(4);
  EXPECT_TRUE(play->isScheduled("MainLogicRAZOV_MJ"));
  EXPECT_TRUE(play->isScheduled("LOOP_COUNTUP_LANP_IF_ON"));
  EXPECT_NE(LineWith("timers: spin starter 0.05 s, lamp feeder 0.05 s"), -1);
}

TEST_F(SceneStartTest, AspectClassOfTheWindow) {
  struct Case {
    float w, h;
    int aspect;
  };
  // The class follows height divided by width: 1.33 gives 1, 1.35 to 1.52 give 2, and 1.775 gives
  // 0. An empty window has no ratio and must still return 1.
  const Case cases[] = {{640, 960, 2}, {640, 1136, 0}, {768, 1024, 1}, {1000, 1350, 2}, {500, 760, 2}, {0, 0, 1}};
  PlayProbe* play = PlayProbe::create();
  for (const Case& c : cases) {
    play->WIN_SIZE = pv::Size(c.w, c.h);
    EXPECT_EQ(play->GET_ASPECT_4_3(), c.aspect) << c.w << " x " << c.h;
  }
}

TEST_F(SceneStartTest, ReturnFromTheCollectionRestartsOnlyAPlayingBonusSong) {
  PlayProbe* play = Start(0);
  play->PUSH_ZUKAN_GO_NOW_FLG = 1;
  audio_->clear();
  pv::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(PlayProbe::kZukanEndEvent);
  EXPECT_EQ(play->PUSH_ZUKAN_GO_NOW_FLG, 0);
  EXPECT_EQ(audio_->currentMusic(), "");

  // Set only now, since the start has cleared the stored flag; that is why the first event played
  // nothing. The handler picks up both values from the store and copies the flag back into the
  // layer.
  Set("NOW_ON_BONUS_FLG", 1);
  Set("PLAYING_BGM_NO", 5);
  pv::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(PlayProbe::kZukanEndEvent);
  EXPECT_EQ(play->NOW_ON_BONUS_FLG, 1);
  EXPECT_EQ(audio_->currentMusic(), play->CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(5));
}

TEST_F(SceneStartTest, ReleasedLayerTakesItsListenerAndCatalogueWithIt) {
  auto* events = pv::Director::getInstance()->getEventDispatcher();
  size_t before = events->listenerCount();
  for (int visit = 0; visit < 10; ++visit) {
    PlayProbe* play = PlayProbe::create();
    play->retain();
    play->makeInitGuiRazov();
    // From the second visit on this also proves that the previous layer's listener is gone, as a
    // leftover would make the count before + 2.
    EXPECT_EQ(events->listenerCount(), before + 1);
    play->release();
    pv::Director::getInstance()->mainLoop();
  }
  EXPECT_EQ(events->listenerCount(), before);
  events->dispatchCustomEvent(PlayProbe::kZukanEndEvent);  // reaches no released layer
}

}  // namespace
