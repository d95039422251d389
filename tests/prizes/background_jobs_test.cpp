// The play layer's background job: the handle is released, the settled game goes to the store and
// the game in memory goes on as it was.
#include <gtest/gtest.h>

#include "platform/director.h"
#include "play/vesko_play.h"
#include "support/game_fixture.h"

namespace {

class BackgroundJobTest : public GameFixture {
 protected:
  VeskoPlay* Start(int mode) {
    pv::Scene* scene = VeskoPlay::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    auto* play = dynamic_cast<VeskoPlay*>(scene->getChildren()[1]);
    play->setPlaymode(mode, 0);
    return play;
  }
};

TEST_F(BackgroundJobTest, ReleasesOnlyAHeldOrFullAutoHandle) {
  struct Case {
    int before, after;
  };
  const Case cases[] = {{1, 0}, {3, 0}, {0, 0}, {-1, -1}};
  VeskoPlay* play = Start(0);
  for (const Case& c : cases) {
    play->HANDLE_STATE = c.before;
    play->VPLAY_BG_JOB();
    EXPECT_EQ(play->HANDLE_STATE, c.after) << "from " << c.before;
  }
}

TEST_F(BackgroundJobTest, RunningBonusIsSettledInTheStoreOnly) {
  VeskoPlay* play = Start(0);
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
  VeskoPlay* play = Start(5);
  play->GAME_END_FLG_MJ = 1;
  store_->setIntegerForKey("CHUDAN_FLG_MJ_5", 0);
  play->VPLAY_BG_JOB();
  EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_5", 0), 0);
}

}  // namespace
