// The play layer's background job: the handle is released, the settled game goes to the store and
// the game in memory goes on as it was.
#include <gtest/gtest.h>

#include <functional>

#include "platform/director.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"

namespace {

class BackgroundJobTest : public GameFixture {
 protected:
  PlayProbe* Start(int mode) {
    pv::Scene* scene = PlayProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    auto* play = dynamic_cast<PlayProbe*>(scene->getChildren()[1]);
    play->setPlaymode(mode, 0);
    return play;
  }
};

TEST_F(BackgroundJobTest, ReleasesOnlyAHeldOrFullAutoHandle) {
  struct Case {
    int before, after;
  };
  const Case cases[] = {{1, 0}, {3, 0}, {0, 0}, {-1, -1}};
  PlayProbe* play = Start(0);
  for (const Case& c : cases) {
    play->HANDLE_STATE = c.before;
    play->VPLAY_BG_JOB();
    EXPECT_EQ(play->HANDLE_STATE, c.after) << "from " << c.before;
  }
}

TEST_F(BackgroundJobTest, RunningBonusIsSettledInTheStoreOnly) {
  PlayProbe* play = Start(0);
  play->SYS_DATA_SADAMA_NUM[0] = -300;
  play->BONUS_NOW_FLG = 1;
  play->BONUS_TTL_DEDAMA = 2300;
  play->VPLAY_BG_JOB();
  EXPECT_EQ(play->BONUS_NOW_FLG, 1) << "the payout goes on after the return";
  EXPECT_EQ(play->SYS_DATA_SADAMA_NUM[0], -300);
  EXPECT_EQ(store_->getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), 2000);
  EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_0", 0), 1);
}

TEST_F(BackgroundJobTest, EndedGameIsNotSaved) {
  PlayProbe* play = Start(5);
  play->GAME_END_FLG_MJ = 1;
  store_->setIntegerForKey("CHUDAN_FLG_MJ_5", 0);
  play->VPLAY_BG_JOB();
  EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_5", 0), 0);
}

// Saves as play goes on: at a spin's end only once a minute has passed since the last save, at
// every payout's end, and never once the game has ended or while the scene is being left.
TEST_F(BackgroundJobTest, PlayIsSavedAsItGoesOnOnlyWhenItMayBe) {
  struct Case {
    const char* what;
    std::function<void(PlayProbe*)> setUp;
    double after;  // seconds of play since the start
    bool payoutEnd;
    bool saves;
  };
  const Case cases[] = {
      {"a spin's end within the minute", [](PlayProbe*) {}, 30, false, false},
      {"a spin's end after a minute", [](PlayProbe*) {}, 61, false, true},
      {"a payout's end within the minute", [](PlayProbe*) {}, 5, true, true},
      {"the game has ended", [](PlayProbe* p) { p->GAME_END_FLG_MJ = 1; }, 61, true, false},
      {"the scene is being left", [](PlayProbe* p) { p->ALREADY_POP_FLG = 1; }, 61, true, false},
      {"the leaving sequence has run", [](PlayProbe* p) { p->POPSCENE_END_FLG = 1; }, 61, true, false},
      {"the collection is being pushed", [](PlayProbe* p) { p->PUSH_ZUKAN_GO_NOW_FLG = 1; }, 61, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayProbe* play = Start(1);
    play->unschedule("MainLogicRAZOV_MJ");
    play->unschedule("LOOP_COUNTUP_LANP_IF_ON");
    store_->setIntegerForKey("CHUDAN_FLG_MJ_1", 0);
    c.setUp(play);
    RunFor(c.after);
    log_.Clear();
    play->SAVE_AS_PLAY_GOES_ON(c.payoutEnd);
    EXPECT_EQ(log_.Count("SAVE_SYSTEM_DATA_MJ(3) mode=1"), c.saves ? 1 : 0);
    EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_1", 0), c.saves ? 1 : 0);
    if (c.saves) {
      // The minute counts again from this save.
      log_.Clear();
      play->SAVE_AS_PLAY_GOES_ON(false);
      EXPECT_EQ(log_.Count("SAVE_SYSTEM_DATA_MJ(3)"), 0);
    }
  }
}

}  // namespace
