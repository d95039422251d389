// The lottery and the result tables write the play layer's own last outcome and freeze state: what
// they draw on the layer is what the store saves and the settlement reads, with no second copy.
#include <gtest/gtest.h>

#include <memory>

#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/play_probe.h"
#include "support/stage.h"

namespace {

class SharedRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.open();
    store_ = stage_.memoryStore();
    play_ = PlayProbe::create();
    play_->retain();
    play_->USER_DEFAULT = store_.get();
    play_->SYS_RENEW_INIT_ALL_DATA(0);
  }
  void TearDown() override {
    play_->release();
    stage_.close();
  }
  Stage stage_;
  std::shared_ptr<pv::MemoryStore> store_;
  PlayProbe* play_ = nullptr;
};

TEST_F(SharedRecordsTest, TheSpinsOutcomeAndFreezeAreTheOnesTheStoreSaves) {
  PlayProbe& p = *play_;
  pv::SeedRandom(5);
  // The first entertainment game's first spin is a forced hit that turns into the freeze.
  const SpinKind kind = p.JudgeSpin(p.MakeLotteryInput(), p.Result());
  ASSERT_EQ(p.KYOUSEI_ATARI_FLG, 1);
  EXPECT_TRUE(kind == SpinKind::kHit || kind == SpinKind::kStopHit);
  EXPECT_EQ(p.FREEZE_STATE, 1);
  EXPECT_EQ(p.PIN_MAN_SOU_TYPE_BF, p.PIN_MAN_SOU_TYPE);

  p.SET_LAST_DEME();
  p.SAVE_SYSTEM_DATA_MJ(1);
  const StoreKey deme[3][3] = {
      {StoreKey::SYS_DATA_BF_DEME_LFT0, StoreKey::SYS_DATA_BF_DEME_LFT1, StoreKey::SYS_DATA_BF_DEME_LFT2},
      {StoreKey::SYS_DATA_BF_DEME_CTR0, StoreKey::SYS_DATA_BF_DEME_CTR1, StoreKey::SYS_DATA_BF_DEME_CTR2},
      {StoreKey::SYS_DATA_BF_DEME_RIG0, StoreKey::SYS_DATA_BF_DEME_RIG1, StoreKey::SYS_DATA_BF_DEME_RIG2},
  };
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(StoredKeys::readInt(*store_, deme[reel][row], 0), p.REEL_NO_TBL_STOP[reel][row]) << reel << row;
  EXPECT_EQ(StoredKeys::readInt(*store_, StoreKey::PIN_MAN_SOU_TYPE_BF, 0), p.PIN_MAN_SOU_TYPE);

  // The new-game layout of the result tables is the one a new game stores.
  p.INIT_DEME_DAISANGEN();
  p.SAVE_SYSTEM_DATA_MJ(1);
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(StoredKeys::readInt(*store_, deme[reel][row], 0), StoredKeys::info(deme[reel][row]).defaultValue)
          << reel << row;
  EXPECT_EQ(StoredKeys::readInt(*store_, StoreKey::PIN_MAN_SOU_TYPE_BF, 0), 0);
}

}  // namespace
