// The title's start-up (settings, audio migration, device language, mode locks) and the launch of a
// mode into the play scene and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/director.h"
#include "platform/java_class.h"
#include "platform/java_vm.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"
#include "title/top_probe.h"

namespace {

class TitleTest : public GameFixture {
 protected:
  // The Java side answers the language question with this value.
  void DeviceLanguage(int value) {
    vm_ = std::make_shared<pv::JavaVM>();
    vm_->defineClass("org/plimvora/game/AppActivity")
        .addStaticMethod("get_Language_type_Android", "()I",
                         [value](const std::vector<pv::JavaValue>&) { return value; });
    pv::JavaVM::setInstance(vm_);
  }
  TopProbe* StartTitle() {
    pv::Scene* scene = TopProbe::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    RunFor(0.05);
    return ShownLayer<TopProbe>();
  }
  // The odd default stands for a missing key, so a test can tell a key that was not written from
  // one stored as 0.
  int Stored(const std::string& key) { return store_->getIntegerForKey(key, -12345); }
  std::shared_ptr<pv::JavaVM> vm_;
};

// Values from 1 to 4 pass through; 0, 99 and -1 become 4, and so does the answer of a missing Java
// side.
TEST_F(TitleTest, DeviceLanguageIsStoredAsOneToFour) {
  struct Case {
    bool javaSide;
    int device;
    int stored;
  };
  const Case cases[] = {{false, 0, 4}, {true, 0, 4}, {true, 99, 4}, {true, -1, 4},
                        {true, 1, 1},  {true, 2, 2}, {true, 3, 3},  {true, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device) + (c.javaSide ? "" : " without Java side"));
    pv::Director::getInstance()->reset();
    pv::JavaVM::setInstance(nullptr);
    if (c.javaSide) DeviceLanguage(c.device);
    TopProbe* top = StartTitle();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->setting_lang_type, c.stored);
    EXPECT_EQ(Stored("setting_lang_type"), c.stored);
  }
}

// The first start finds no TMP_VER_UP_VOL_FLG and overwrites the stored levels 0 and 1 with 2 and
// 4. The second start is given the same 0 and 1, but the flag is now set, so they stay.
TEST_F(TitleTest, VolumeLevelsMigrateOnceThenFollowTheStore) {
  store_->setIntegerForKey("BGM_VOLUME_LVL", 0);
  store_->setIntegerForKey("SE_VOLUME_LVL", 1);
  TopProbe* top = StartTitle();
  EXPECT_EQ(Stored("TMP_VER_UP_VOL_FLG"), 1);
  EXPECT_EQ(Stored("BGM_VOLUME_LVL"), 2);
  EXPECT_EQ(Stored("SE_VOLUME_LVL"), 4);
  EXPECT_FLOAT_EQ(top->BGM_VOLUME, 0.5f);
  EXPECT_EQ(audio_->currentMusic(), Vesko_Top::kTitleMusic);

  // Later starts keep what the settings window stored: music off stays off.
  pv::Director::getInstance()->reset();
  // Empties the record of the first start, whose music call would fail the check at the end.
  audio_->clear();
  store_->setIntegerForKey("BGM_VOLUME_LVL", 0);
  store_->setIntegerForKey("SE_VOLUME_LVL", 1);
  top = StartTitle();
  EXPECT_EQ(Stored("bgm_on_flg"), 0);
  EXPECT_EQ(Stored("sound_on_flg"), 1);
  EXPECT_FLOAT_EQ(top->SE_VOLUME, 0.2f);
  for (const pv::AudioCall& call : audio_->calls()) EXPECT_NE(call.kind, pv::AudioCall::Kind::PlayMusic);
}

// An opened lock is stored as 0, and an unmet condition writes nothing. PIN gets all nine of its
// flags and JIHAI its seven, while MAN gets indices 0 to 7 and so misses one. A single game played
// in mode 0 opens the short mode.
TEST_F(TitleTest, ModeLocksOpenWhenTheirConditionIsMet) {
  for (int i = 0; i < 9; ++i) store_->setIntegerForKey("SYS_G_GACHA_PIN_OPEN_FLG_" + std::to_string(i), 1);
  for (int i = 0; i < 8; ++i) store_->setIntegerForKey("SYS_G_GACHA_MAN_OPEN_FLG_" + std::to_string(i), 1);
  for (int i = 0; i < 7; ++i) store_->setIntegerForKey("SYS_G_GACHA_JIHAI_OPEN_FLG_" + std::to_string(i), 1);
  store_->setIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 1);
  TopProbe* top = StartTitle();
  EXPECT_EQ(Stored("MODE_1_PIN_LOCK"), 0);
  EXPECT_EQ(Stored("MODE_2_MAN_LOCK"), -12345) << "eight of nine tiles open nothing";
  EXPECT_EQ(Stored("MODE_3_SOU_LOCK"), -12345);
  EXPECT_EQ(Stored("MODE_4_JI_HAI_LOCK"), 0);
  EXPECT_EQ(Stored("MODE_5_SHORT_LOCK"), 0);
  EXPECT_EQ(top->MODE_2_MAN_LOCK, 1);
}

// One round trip: START, the entry in the panel, the fade into the play scene and the way back.
// The checks on both sides of a wait pin down when a change happens, so the RunFor times belong to
// the test.
TEST_F(TitleTest, StartLaunchesThePlaySceneAndTheLeavingSequenceComesBack) {
  TopProbe* top = StartTitle();
  // Touch waits for the opening to bring START in.
  const pv::Vec2 start = top->START_BTN_POS;
  // Both halves of the tap are queued at once and take effect when RunFor next runs frames.
  auto tap = [](const pv::Vec2& p) {
    pv::Director::getInstance()->queueTouchBegan(p.x, p.y);
    pv::Director::getInstance()->queueTouchEnded(p.x, p.y);
  };
  tap(start);
  RunFor(0.1);
  EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
  RunFor(5.0);
  // By now 0.05 + 0.1 + 5.0 = 5.15 s have run, and the tap that was ignored before opens the
  // panel.
  tap(start);
  RunFor(0.5);
  ASSERT_EQ(top->START_WIN_OPEN_FLG, 1);
  // The entertainment entry, in the panel's design space.
  pv::Node* entame = top->getChildByTag(Vesko_Top::kPanelTag)->getChildByTag(2);
  ASSERT_NE(entame, nullptr);
  tap(entame->getParent()->convertToWorldSpace(entame->getPosition()));
  RunFor(0.1);
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 1);
  EXPECT_EQ(ShownLayer<VeskoPlay>(), nullptr) << "the fade runs";
  EXPECT_EQ(audio_->currentMusic(), "") << "the launch stops the title music";
  RunFor(0.6);
  VeskoPlay* play = ShownLayer<VeskoPlay>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(PlayProbe::Of(play, &PlayProbe::DIN_GAME_MODE), 0);
  EXPECT_NE(LineWith("VeskoPlay::setPlaymode(0, 0)"), -1);

  PlayProbe::Call(play, &PlayProbe::POPSCENE_MJ);
  // A repeated call must leave the running sequence alone and just log a line.
  PlayProbe::Call(play, &PlayProbe::POPSCENE_MJ);
  EXPECT_EQ(log_.Count("VeskoPlay::POPSCENE_MJ() already leaving"), 1);
  ASSERT_NE(play->getChildByTag(PlayProbe::kLeaveFadeTag), nullptr);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kLeaveFadeTag)->getLocalZOrder(), PlayProbe::kLeaveFadeTag);
  EXPECT_EQ(PlayProbe::Of(play, &PlayProbe::ALREADY_POP_FLG), 1);
  EXPECT_EQ(Stored("CHUDAN_FLG_MJ_0"), 1) << "an unfinished game is saved for resume";
  RunFor(1.0);
  EXPECT_EQ(ShownLayer<TopProbe>(), nullptr) << "still fading and waiting";
  RunFor(0.3);
  // The same layer comes back and is not built anew, so its launch flag has to be cleared and its
  // music started again.
  ASSERT_EQ(ShownLayer<TopProbe>(), top);
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0);
  EXPECT_EQ(audio_->currentMusic(), Vesko_Top::kTitleMusic);
}

// Mode 3 is locked here, yet the harness entry must start it and say so in the log. The wait
// matches the 0.1 + 0.6 s of the launch by tap above.
TEST_F(TitleTest, HarnessLaunchBypassesTheLocks) {
  TopProbe* top = StartTitle();
  ASSERT_EQ(top->MODE_3_SOU_LOCK, 1);
  top->TEST_START_GAME_MODE(3);
  RunFor(0.7);
  VeskoPlay* play = ShownLayer<VeskoPlay>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(PlayProbe::Of(play, &PlayProbe::DIN_GAME_MODE), 3);
  EXPECT_NE(LineWith("test entry: mode locks bypassed"), -1);
}

}  // namespace
