// The bonus's frame on the virtual clock: win call and hit count at 1.5 s, fanfare at 2 s, the
// presentation at 5 or 8 s, and normal play 5 s after the ending; the woman of the bonus.
#include <gtest/gtest.h>

#include "presentation_fixture.h"

namespace {

class BonusTest : public PresentationFixture {
 protected:
  static constexpr int kMode = 1;
  void SetUp() override {
    PresentationFixture::SetUp();
    play_->DIN_GAME_MODE = kMode;
    play_->ATARI_PTN_BF = 1;
    // Not 0, so that the reset at the bonus end can be seen; the timeline test puts 12 back after
    // each seed.
    play_->SYS_DATA_K_NUM[kMode] = 12;
  }
  // The centre reel's end on a hit, as far as the presentation goes.
  void Hit() {
    play_->NOW_KAITEN_FLG = 1;
    play_->SYS_BONUS_SPIN_START();
    play_->KYUIN_PEKA();
    play_->BONUS_MAIN_START();
  }
  bool Logged(const std::string& text) const { return LineWith(text) >= 0; }
};

TEST_F(BonusTest, TimelineFromTheHitToNormalPlay) {
  // Both courses, whichever seeds give them.
  bool seen[3] = {false, false, false};
  for (uint64_t seed = 1; seed < 40 && !(seen[1] && seen[2]); ++seed) {
    SCOPED_TRACE(seed);
    // The same game runs on from seed to seed, so hits are compared with this round's start and
    // the logs are emptied.
    const int hits = play_->SYS_DATA_ATARI_NUM[kMode];
    log_.Clear();
    audio_->clear();
    pv::SeedRandom(seed);
    Hit();

    RunFor(1.4);
    EXPECT_EQ(play_->SYS_DATA_ATARI_NUM[kMode], hits) << "not counted at the reel stop";
    RunFor(0.2);
    EXPECT_EQ(play_->SYS_DATA_ATARI_NUM[kMode], hits + 1) << "the win call counts the hit";
    EXPECT_NE(play_->SPOT_WOMAN_SP, nullptr);
    // The prefix matches the fanfares of both courses: 0 here means that neither has started, and
    // 1 further down that just one has.
    EXPECT_EQ(MusicStarted("8bit-ME_Victory0"), 0);
    RunFor(0.5);
    const int course = MusicStarted("8bit-ME_Victory01.ogg") == 1 ? 1 : 2;
    EXPECT_EQ(MusicStarted("8bit-ME_Victory0"), 1) << "one fanfare at 2 s";
    seen[course] = true;
    const float x = course == 1 ? 5 : 8;

    // The clock stands at 2.1 s and BONUS_PI_MOVE_START is due at x - 1. For x = 5 this runs 1.85
    // s to 3.95; the next 0.1 goes to 4.05, just past it, and the 1.0 after that to 5.05, past the
    // presentation's start.
    RunFor(x - 1 - 2.1 - 0.05);
    EXPECT_EQ(play_->SPOT_WOMAN_SP, nullptr) << "the win call has ended";
    EXPECT_FALSE(Logged("BONUS_PI_MOVE_START"));
    RunFor(0.1);
    EXPECT_TRUE(Logged("BONUS_PI_MOVE_START"));
    EXPECT_FALSE(Logged("BONUS_ENSHUTSU_START"));
    RunFor(1.0);
    EXPECT_TRUE(Logged("BONUS_ENSHUTSU_START"));
    EXPECT_TRUE(Logged("ChipMunk_TamaControll"));
    EXPECT_EQ(play_->NOW_ON_BONUS_FLG, 1);
    // The default passed is the opposite of the value expected, here and after the ending, so a
    // key that was never written fails the check.
    EXPECT_EQ(store_->getIntegerForKey("NOW_ON_BONUS_FLG", 0), 1);
    ASSERT_NE(play_->AB_A_BG_SP, nullptr) << "the story panels are built";
    EXPECT_EQ(play_->AB_A_BG_SP->getOpacity(), 255) << "the payout shows round 1";
    EXPECT_EQ(play_->DIN_ROUND_NO, 2);

    // The payout's last ball.
    play_->BONUS_MAIN_END_ENSHUTSU();
    EXPECT_EQ(play_->NOW_ON_BONUS_FLG, 0);
    EXPECT_EQ(store_->getIntegerForKey("NOW_ON_BONUS_FLG", 1), 0);
    EXPECT_EQ(MusicStarted("ME002-090129-clear02-wav.ogg"), 1);
    EXPECT_NE(play_->getChildByTag(50103), nullptr) << "the title card";
    // The checks at 4.9 and 5.1 s lie either side of the ending's 5 s, when the spin is released
    // and its count reset.
    RunFor(4.9);
    EXPECT_EQ(play_->SYS_DATA_K_NUM[kMode], 12);
    EXPECT_EQ(play_->NOW_KAITEN_FLG, 1) << "the hit's spin runs until the bonus ends";
    EXPECT_EQ(play_->BONUS_SPIN_OPEN_FLG, 1);
    RunFor(0.2);
    EXPECT_EQ(play_->SYS_DATA_K_NUM[kMode], 0) << "spins since the bonus";
    EXPECT_EQ(play_->NOW_KAITEN_FLG, 0) << "the bonus end ends the hit's spin";
    EXPECT_EQ(play_->BONUS_SPIN_OPEN_FLG, 0);
    EXPECT_EQ(play_->SYS_DATA_ATARI_NUM[kMode], hits + 1) << "counted once";
    EXPECT_EQ(play_->AB_A_BG_SP, nullptr) << "the panels are gone";
    EXPECT_TRUE(Logged("Tap here! You can see wide graph!"));
    play_->SYS_DATA_K_NUM[kMode] = 12;
  }
  EXPECT_TRUE(seen[1] && seen[2]);
}

// Sprites of the win call taken off the layer behind its back read null, and the call's own end
// then passes them by; the bonus goes on as before.
TEST_F(BonusTest, WinCallSpritesRemovedElsewhereReadNull) {
  pv::SeedRandom(1);
  Hit();
  RunFor(1.6);
  ASSERT_NE(play_->SPOT_WOMAN_SP, nullptr);
  ASSERT_NE(play_->SPOT_EFF_SP, nullptr);
  // One sprite leaves by its own call, the other by its parent's. The fields turn null without the
  // test setting them, so the win call's end meets no pointer to a removed sprite.
  play_->SPOT_WOMAN_SP->removeFromParent();
  play_->removeChild(play_->SPOT_EFF_SP);
  EXPECT_EQ(play_->SPOT_WOMAN_SP, nullptr);
  EXPECT_EQ(play_->SPOT_EFF_SP, nullptr);
  ASSERT_NE(play_->SPOT_BG_SP, nullptr) << "only those two";
  // Runs from 1.6 to 9.6 s, past the win call's end on either course (4 or 7 s).
  RunFor(8);
  EXPECT_EQ(play_->SPOT_BG_SP, nullptr) << "the call's end removed the rest";
  EXPECT_EQ(play_->SPOT_TXT_SP, nullptr);
  EXPECT_TRUE(Logged("BONUS_PI_MOVE_START"));
}

TEST_F(BonusTest, EndingShowsTheGraphHintOnlyToPlayersWhoNeverEnlargedIt) {
  play_->ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = 1;
  play_->BONUS_MAIN_END(0);
  EXPECT_EQ(LineWith("DSP_TERMINAL_MESSAGE_W"), -1);
  play_->ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = 0;
  // The hint follows the language: type 1 logs the Japanese line, where the timeline test finds
  // the English one.
  play_->setting_lang_type = 1;
  play_->BONUS_MAIN_END(0);
  EXPECT_GE(LineWith("ココをタップすると拡大表示"), 0);
}

TEST_F(BonusTest, EndingClearsARunningFreeze) {
  play_->DIN_GAME_MODE = 0;
  // Cleared as the ending begins, without waiting for the return to normal play.
  play_->FREEZE_STATE = 2;
  play_->BONUS_MAIN_END_ENSHUTSU();
  EXPECT_EQ(play_->FREEZE_STATE, 0);
}

TEST_F(BonusTest, WomanOfTheBonus) {
  struct Case {
    int mode, hits, settled;
    uint32_t draw;  // r % 10 of the woman's draw
    // From 3 hits and 3 settled games on, draws 0 and 1 give woman 2, draw 2 gives 3, and 3 and 9
    // give 1. The first three rows use draw 0 and still expect 1: one for mode 5, then two with
    // one of the counts at only 2.
    int woman;
  } cases[] = {
      {5, 9, 9, 0, 1}, {0, 2, 9, 0, 1}, {0, 9, 2, 0, 1}, {0, 3, 3, 0, 2},
      {0, 3, 3, 1, 2}, {2, 3, 3, 2, 3}, {4, 3, 3, 3, 1}, {0, 3, 3, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.draw));
    play_->DIN_GAME_MODE = c.mode;
    play_->SYS_DATA_ATARI_NUM[c.mode] = c.hits;
    play_->SYS_P_DATA_TOTAL_PLAY_NUM[c.mode] = c.settled;
    // Set to values no case expects, so a start that writes nothing cannot pass on the last case's
    // result.
    play_->BONUS_DOT_WOMAN_TYPE = 0;
    play_->LAMP_IMG_PTN_HEIKOU = play_->LAMP_IMG_PTN_ZIGZAG = 3;
    // Seeded right before the start, because a draw in between would let another number decide.
    pv::SeedRandom(SeedWhere([&](uint32_t r) { return r % 10u == c.draw; }));
    play_->BONUS_MAIN_START();
    EXPECT_EQ(play_->BONUS_DOT_WOMAN_TYPE, c.woman);
    EXPECT_EQ(play_->LAMP_IMG_PTN_HEIKOU, 0);
    EXPECT_EQ(play_->LAMP_IMG_PTN_ZIGZAG, 0);
    play_->unscheduleAllCallbacks();
  }
}

}  // namespace
