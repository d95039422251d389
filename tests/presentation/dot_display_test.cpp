// The dot display: its frame, the opening screen, the bonus dimming and blink, and the story panels
// that take turns round by round.
#include <gtest/gtest.h>

#include <string>

#include "presentation_fixture.h"

namespace {

// Covers the dot display by calling its builders on play_ and finding the resulting nodes by fixed
// tags or through the sprite pointers play_ keeps. Time is moved to just before and just after
// each expected change, so a fade that is too early or too late fails. The dimming has a required
// order: the dark rectangle must exist before the blink starts, and stopping the blink removes it.
// The story tests share a helper that plays all the rounds and returns what was visible, and the
// panels must be built before it shows a round and deleted before they are built again.
class DotDisplayTest : public PresentationFixture {
 protected:
  pv::Node* Top() const { return play_->getChildByTag(PlayProbe::kTopUiShadowTag); }
  pv::Node* Btm() const { return play_->getChildByTag(PlayProbe::kBtmUiShadowTag); }
  pv::Node* Dark() const { return play_->getChildByTag(PlayProbe::kDotDarkTag); }
};

TEST_F(DotDisplayTest, FrameSitsLowerOnSquatWindowsOnly) {
  for (int aspect : {0, 1, 2}) {
    SCOPED_TRACE(aspect);
    // The frame of the previous pass goes first, otherwise the tag lookups below could find the
    // old node instead of the new one.
    play_->removeChildByTag(52100);
    play_->removeChildByTag(52150);
    play_->FLG_4_3 = aspect;
    play_->MakeDotBorderSc();
    pv::Node* border = play_->getChildByTag(52100);
    pv::Node* frame = play_->getChildByTag(52150);
    ASSERT_NE(border, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(border->getPositionY(), 540);
    // Only aspect 1 moves the frame: 540 - 0.01 * 520 = 534.8.
    EXPECT_FLOAT_EQ(frame->getPositionY(), aspect == 1 ? 540 - 0.01f * 520 : 540);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.02f);
    EXPECT_EQ(border->getOpacity(), 100);
  }
}

TEST_F(DotDisplayTest, OpeningScreenShowsInThePlayersLanguageAndClearsItself) {
  play_->setting_lang_type = 3;
  play_->MakeOpeningDotSc();
  ASSERT_NE(play_->OPENING_DOT_TTL_SP, nullptr);
  EXPECT_EQ(Picture(play_->OPENING_DOT_TTL_SP), "SC_MJ_DOT_TITLE_03.png");
  EXPECT_EQ(Picture(play_->OPENING_DOT_WORD_SP), "SC_MJ_DOT_WORD_03_01.png");
  RunFor(1.6);
  EXPECT_EQ(play_->OPENING_DOT_BG_SP->getOpacity(), 0) << "background and title go first";
  EXPECT_EQ(play_->OPENING_DOT_WORD_SP->getOpacity(), 255);
  RunFor(1.2);
  for (int tag : {50100, 50101, 50102, 50103}) EXPECT_EQ(play_->getChildByTag(tag), nullptr) << tag;
  // The pointer must be cleared along with the node, or later code could reach a sprite that has
  // been removed.
  EXPECT_EQ(play_->OPENING_DOT_WOMAN_SP, nullptr);
}

TEST_F(DotDisplayTest, TitleCardStandsFourSecondsAndFadesInOne) {
  play_->setting_lang_type = 1;
  play_->DSP_KELVARINE(4, 1);
  ASSERT_NE(play_->OPENING_DOT_TTL_SP, nullptr);
  EXPECT_EQ(Picture(play_->OPENING_DOT_TTL_SP), "SC_MJ_DOT_TITLE_CENTER_01.png");
  RunFor(3.9);
  EXPECT_EQ(play_->OPENING_DOT_TTL_SP->getOpacity(), 255);
  // Reaches 5.1 s, just past the 4 s stand and the 1 s fade.
  RunFor(1.2);
  EXPECT_EQ(play_->getChildByTag(50103), nullptr);
}

TEST_F(DotDisplayTest, DimmingBlinkAndRestore) {
  play_->BLINK_UI_START(0.2f);
  EXPECT_EQ(Top()->getActionByTag(1), nullptr) << "no blink before the dimming rectangle";
  // LineWith gives -1 when no line matches, so this asks that the refused blink left its log line.
  EXPECT_GE(LineWith("SC_COLOFUL"), 0);

  play_->DARK_UI_STANBY(5);
  ASSERT_NE(Dark(), nullptr);
  EXPECT_EQ(Dark()->getOpacity(), 0);
  EXPECT_FLOAT_EQ(Dark()->getContentSize().height, 520);
  RunFor(5.1);
  EXPECT_EQ(Top()->getOpacity(), 240);
  EXPECT_EQ(Btm()->getOpacity(), 240);

  play_->BLINK_UI_START(0.2f);
  RunFor(0.2);
  // The shadows and the rectangle move against each other: after one 0.2 s step the shadow has
  // gone from 240 to 140 while the rectangle rose from 0 to 200, and the next step brings both
  // back. The tolerance of 3 allows for a sample that misses the exact turning point.
  EXPECT_NEAR(Top()->getOpacity(), 140, 3);
  EXPECT_NEAR(Dark()->getOpacity(), 200, 3);
  RunFor(0.2);
  EXPECT_NEAR(Top()->getOpacity(), 240, 3);
  EXPECT_NEAR(Dark()->getOpacity(), 0, 3);

  play_->BLINK_UI_STOP();
  // The rectangle is gone at once, while the shadows get 0.3 s to return to 100.
  EXPECT_EQ(Dark(), nullptr);
  RunFor(0.3);
  EXPECT_EQ(Top()->getOpacity(), 100);
  EXPECT_EQ(Btm()->getOpacity(), 100);
}

TEST_F(DotDisplayTest, MissingShadowIsLoggedAndSkipped) {
  play_->removeChildByTag(PlayProbe::kBtmUiShadowTag);
  play_->DARK_UI_STANBY(5);
  play_->BLINK_UI_STOP();
  EXPECT_EQ(Dark(), nullptr);
  // One line comes from the dimming and one from the stop, so both calls noticed the missing
  // shadow and still carried on.
  EXPECT_EQ(log_.Count("BTM_UI_SHADOW_SP"), 2);
}

class StoryPanelTest : public PresentationFixture {
 protected:
  // Shows rounds 1 to 16 and the ending; for each call, whether panel A shows and its text picture.
  std::vector<std::pair<bool, std::string>> PlayStory() {
    play_->MAKE_AB_DATA_ALL();
    std::vector<std::pair<bool, std::string>> shown;
    for (int round = 1; round <= 17; ++round) {
      play_->BONUS_ROUND_X_ANIMATION_START(round);
      const bool a = play_->AB_A_BG_SP->getOpacity() == 255;
      // Exactly one panel may be visible: B is at 0 when A is full, and B must not be at 0 when A
      // is not.
      EXPECT_EQ(a, play_->AB_B_BG_SP->getOpacity() == 0) << round;
      // The picture is noted before time runs, so it belongs to the round just started. The 0.7 s
      // that follow let the change finish before the next round.
      shown.emplace_back(a, Picture(a ? play_->AB_A_TXT_SP : play_->AB_B_TXT_SP));
      RunFor(0.7);
    }
    return shown;
  }
};

TEST_F(StoryPanelTest, PanelsTakeTurnsAndTheEndingSlidesOut) {
  play_->setting_lang_type = 2;
  play_->BONUS_DOT_WOMAN_TYPE = 1;
  const auto shown = PlayStory();
  // The list counts from zero, so shown[7] is round 8 and shown[16] is the ending. Odd rounds, the
  // ending included, use panel A.
  for (int round = 1; round <= 17; ++round) EXPECT_EQ(shown[round - 1].first, round % 2 == 1) << round;
  EXPECT_EQ(shown[0].second, "DOT_STORY2_TXT_01.png");
  EXPECT_EQ(shown[7].second, "DOT_STORY2_TXT_02.png");
  EXPECT_EQ(shown[12].second, "DOT_STORY2_TXT_03.png");
  // Round 16 has two valid pictures, and either one passes.
  EXPECT_TRUE(shown[15].second == "DOT_STORY2_TXT_04.png" || shown[15].second == "DOT_STORY2_TXT_04_1.png");
  EXPECT_EQ(shown[16].second, "DOT_STORY2_TXT_05.png");
  // Round 16 was the last on panel B, so B keeps that plate picture even though the plate is
  // hidden.
  EXPECT_EQ(Picture(play_->AB_B_PLATE_SP), "SC_MJ_DOT_ROUND_PLATE_16.png");
  EXPECT_EQ(play_->AB_A_PLATE_SP->getOpacity(), 0) << "the ending hides the plate";
  EXPECT_EQ(play_->AB_B_PLATE_SP->getOpacity(), 0);
  RunFor(3.1);
  EXPECT_FLOAT_EQ(play_->AB_A_BG_SP->getPositionX(), 640 + 320) << "slid out to the right";
  play_->DELETE_AB_DATA_ALL();
  for (int tag : {51000, 51010, 51011, 51021, 51012, 51022, 51013, 51023})
    EXPECT_EQ(play_->getChildByTag(tag), nullptr);
}

TEST_F(StoryPanelTest, SecondAndThirdWomenTellTheirOwnTexts) {
  for (int woman : {2, 3}) {
    SCOPED_TRACE(woman);
    play_->setting_lang_type = 4;
    play_->BONUS_DOT_WOMAN_TYPE = woman;
    const auto shown = PlayStory();
    EXPECT_EQ(shown[0].second, "DOT_STORY4_TXT_01.png");
    EXPECT_EQ(shown[8].second, "DOT_STORY4_TXT_02_1.png");
    EXPECT_EQ(shown[13].second, "DOT_STORY4_TXT_03_1.png");
    EXPECT_EQ(shown[15].second, "DOT_STORY4_TXT_04_2.png");
    EXPECT_EQ(shown[16].second, "DOT_STORY4_TXT_05_1.png");
    // The ending is call 17 and so lands on panel A, which is why A's woman is the one to read.
    EXPECT_EQ(Picture(play_->AB_A_WOMAN_SP), std::string(woman == 2 ? "DOT_STORY_WM2_05.png" : "DOT_STORY_WM3_05.png"));
    play_->DELETE_AB_DATA_ALL();
  }
}

TEST_F(StoryPanelTest, RoundSpotsOnlyOutsideTheSuitModes) {
  for (int mode : {0, 1, 4, 5}) {
    SCOPED_TRACE(mode);
    play_->DIN_GAME_MODE = mode;
    // Cleared in each pass so that the count covers one story only.
    log_.Clear();
    PlayStory();
    const int spots = log_.Count("BONUS_ROUND_SPOT_ANIMATION_START() woman");
    EXPECT_EQ(spots, mode == 0 || mode == 5 ? 5 : 0);
    play_->DELETE_AB_DATA_ALL();
  }
}

TEST_F(StoryPanelTest, RoundWithoutPanelsOnlyLogs) {
  // Mode 0 is one that does show spots, so their absence below comes from the missing panels and
  // not from the mode.
  play_->DIN_GAME_MODE = 0;
  play_->BONUS_ROUND_X_ANIMATION_START(3);
  EXPECT_EQ(log_.Count("BONUS_ROUND_X_ANIMATION_START ROUND_ID=[3] エラーリターン"), 1);
  EXPECT_EQ(play_->SPOT_BG_SP, nullptr) << "no spot either";
}

}  // namespace
