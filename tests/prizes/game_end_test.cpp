// The game end and its result screen: the order of the end, recording once, the three result
// buttons and their locks, the share capture and text, and the review request window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/store_links.h"
#include "platform/control_button.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/texture_cache.h"
#include "prizes_fixture.h"
#include "support/commit_log_store.h"

namespace {

using E = pv::Control::EventType;

// The result buttons sit inside holder nodes, one per slot: 0 shares, 1 opens the review window, 2
// goes home. Tests check positions on the holder and send touches to the button inside it.
class GameEndTest : public PrizesFixture {
 protected:
  pv::ControlButton* ResultButton(PlayProbe* play, int slot) {
    pv::Node* holder = play->getChildByTag(PlayProbe::kResultSlotTag + slot);
    return holder ? dynamic_cast<pv::ControlButton*>(holder->getChildByTag(2)) : nullptr;
  }
  // Matches a part of the file name, so folder and extension do not matter.
  int MusicPlayed(const std::string& file) const {
    int n = 0;
    for (const pv::AudioCall& c : audio_->calls())
      if (c.kind == pv::AudioCall::Kind::PlayMusic && c.file.find(file) != std::string::npos) ++n;
    return n;
  }
  static std::string ScreenshotPath() { return pv::FileUtils::getInstance().getWritablePath() + "screenshot.png"; }
};

TEST_F(GameEndTest, EndsInOrderAndRecordsOnce) {
  struct Case {
    int handle;
    bool released;
  };
  // Only handle state 1 is expected to play the release animation; 3 and 0 end without it. All
  // three must finish at -1.
  const Case cases[] = {{1, true}, {3, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << c.handle);
    store_->setIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_3", 0);
    log_.Clear();
    audio_->clear();
    PlayProbe* play = Start(3);
    // Written after Start, so the new scene does not begin with it and the game end has a set flag
    // to clear.
    store_->setIntegerForKey("CHUDAN_FLG_MJ_3", 1);
    play->HANDLE_STATE = c.handle;
    play->GAME_END_ENTAME_MODE();
    EXPECT_EQ(play->GAME_END_FLG_MJ, 1);
    EXPECT_EQ(play->HANDLE_STATE, -1);
    EXPECT_EQ(log_.Count("HANDLE_OFF_ANIMATION()"), c.released ? 1 : 0);
    const int end = LineWith("GAME_END_ENTAME_MODE() mode=3");
    EXPECT_GE(end, 0);
    // The search starts at the line of the game end, so the button row must be logged after it.
    EXPECT_GT(LineWith("MakeGameEndBtn() row", end), end);
    // The result screen enlarges the graph, which then shows the result sheet.
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 1);
    EXPECT_EQ(MusicPlayed("nc52654_64kbps"), 1);
    EXPECT_NE(play->getChildByTag(PlayProbe::kResultDimmerTag), nullptr);
    // The default of 1 makes a missing key fail: the end has to store a 0.
    EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_3", 1), 0);
    EXPECT_EQ(play->CHUDAN_FLG_MJ[3], 0);
    // A second caller (a settle press while the menu slides out) records nothing more.
    play->GAME_END_ENTAME_MODE();
    EXPECT_EQ(store_->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_3", 0), 1);
    EXPECT_EQ(MusicPlayed("nc52654_64kbps"), 1);
  }
}

// The end of a game in play (a clock mode at its closing time, mode 0 at its spin limit): a process
// killed after any of its commits and started again has counted the game once.
TEST_F(GameEndTest, KilledAtTheGameEndCountsTheGameOnce) {
  for (int mode : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    auto store = std::make_shared<CommitLogStore>();
    pv::KeyValueStore::setInstance(store);
    PlayProbe* play = Start(mode);
    play->SYS_DATA_SADAMA_NUM[mode] = -700;
    play->SAVE_SYSTEM_DATA_MJ(1);
    // Commits made by the start and the save are left out. With, say, 5 commits before the end and
    // 8 after it, the loop replays 5, 6 and 7. The ASSERT below keeps the loop from passing
    // without a single round.
    const size_t before = store->commits.size();
    play->GAME_END_ENTAME_MODE();
    ASSERT_GT(store->commits.size(), before);
    const std::string plays = "SYS_P_DATA_TOTAL_PLAY_NUM_" + std::to_string(mode);
    for (size_t n = before; n < store->commits.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "killed after commit " << n - before << " of the game end");
      auto restart = CommitLogStore::Reopen(store->commits[n]);
      pv::KeyValueStore::setInstance(restart);
      // Read before Start, so the decision rests on what the killed process left and not on what
      // the new scene writes.
      const bool resumes = restart->getIntegerForKey("CHUDAN_FLG_MJ_" + std::to_string(mode), 0) == 1;
      PlayProbe* again = Start(mode);
      // The resume flag and the play count have to change in the same commit. Flag 1 with count 1
      // would count the game twice, and flag 0 with count 0 would lose it. So a resumed game must
      // still stand at 0 and reach 1 by ending again, while a finished one must already stand at
      // 1.
      if (resumes) {
        EXPECT_EQ(restart->getIntegerForKey(plays, 0), 0) << "a counted game resumes";
        again->GAME_END_ENTAME_MODE();
      }
      EXPECT_EQ(restart->getIntegerForKey(plays, 0), 1);
    }
  }
  // setInstance replaces the store for the whole process, so the fixture's own one is put back.
  pv::KeyValueStore::setInstance(store_);
}

TEST_F(GameEndTest, OpenExitMenuClosesAndTheResultScreenBuilds) {
  PlayProbe* play = Start(0);
  play->DSP_EXIT_WINDOW();
  // The menu has slid in but its buttons are not unlocked yet, so the game end has to close it
  // regardless of that lock.
  RunFor(0.3);
  ASSERT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1);
  play->GAME_END_ENTAME_MODE();
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  RunFor(2.6);
  EXPECT_EQ(play->getChildByTag(290001), nullptr);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kResultDimmerTag)->getOpacity(), 180);
  // The three buttons have flown into one row below the graph; the fourth slot stays empty.
  const float y = play->getChildByTag(PlayProbe::kResultSlotTag)->getPositionY();
  float lastX = 0;
  for (int slot = 0; slot < 3; ++slot) {
    pv::Node* holder = play->getChildByTag(PlayProbe::kResultSlotTag + slot);
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->getPositionY(), y);
    EXPECT_GT(holder->getPositionX(), lastX);
    lastX = holder->getPositionX();
    EXPECT_NE(ResultButton(play, slot), nullptr);
  }
  EXPECT_EQ(play->getChildByTag(PlayProbe::kResultSlotTag + 3), nullptr);
  // Height grows upwards, so a smaller value means the row lies lower.
  EXPECT_LT(y, play->BOARD_ROW_Y[1]);
}

TEST_F(GameEndTest, HomeTakesTheButtonsForGood) {
  PlayProbe* play = Start(0);
  play->GAME_END_ENTAME_MODE();
  pv::ControlButton* home = ResultButton(play, 2);
  pv::ControlButton* share = ResultButton(play, 0);
  home->sendActionsForControlEvents(E::TOUCH_DOWN);
  EXPECT_EQ(home->getOpacity(), 100);
  home->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(home->getOpacity(), 255);
  EXPECT_EQ(play->GEND_ALREADY_PUSH_FLG, 1);
  EXPECT_EQ(log_.Count("POPSCENE_MJ() leaving"), 1);
  share->sendActionsForControlEvents(E::TOUCH_DOWN);
  share->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(share->getOpacity(), 255);
  // This is the real proof that the share press was ignored, since starting a share sets the flag.
  // The opacity could also be 255 after an ordinary press and release.
  EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
  home->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(log_.Count("POPSCENE_MJ() leaving"), 1);
}

TEST_F(GameEndTest, ShareAndReviewWindowExcludeEachOtherAndHoldHomeBack) {
  PlayProbe* play = Start(0);
  play->GAME_END_ENTAME_MODE();
  ResultButton(play, 1)->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  ASSERT_NE(play->getChildByTag(PlayProbe::kHeartPanelTag), nullptr);
  ResultButton(play, 0)->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(log_.Count("CAMERA_BTN_TOUCH_UP() a window or share is open"), 1);
  pv::ControlButton* home = ResultButton(play, 2);
  home->sendActionsForControlEvents(E::TOUCH_DOWN);
  // Home would dim to 100 on an accepted press; staying at 255 shows that it is refused from the
  // touch down on.
  EXPECT_EQ(home->getOpacity(), 255);
  home->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(play->GEND_ALREADY_PUSH_FLG, 0);
  // Yes opens the store page and takes the window away at once.
  pv::Node* panel = play->getChildByTag(PlayProbe::kHeartPanelTag);
  auto* yes = dynamic_cast<pv::ControlButton*>(panel->getChildByTag(31));
  ASSERT_NE(yes, nullptr);
  yes->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  // The two counts together say that one page was opened and that it was the app's own.
  EXPECT_EQ(log_.Count("NetLauncher::launchUrl()"), 1);
  EXPECT_EQ(log_.Count("NetLauncher::launchUrl() [" + std::string(StoreLinks::kAppPage) + "]"), 1);
  // The clock has not run since the press, so Yes removes the nodes directly, while No lets them
  // slide away first.
  EXPECT_EQ(play->getChildByTag(PlayProbe::kHeartPanelTag), nullptr);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kHeartDimmerTag), nullptr);
  EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
  // A share in progress refuses the review window.
  ResultButton(play, 0)->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  // The share and the review window hold the same flag, which is what makes them exclude each
  // other.
  ASSERT_EQ(play->WINDOW_OPEN_FLG, 1);
  ResultButton(play, 1)->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kHeartPanelTag), nullptr);
}

TEST_F(GameEndTest, ReviewWindowOpensWithVoiceOrSoundAndNoSlidesItAway) {
  struct Case {
    int lang;
    int voice, buttonSounds;
  };
  // One sound per opening: Japanese gets the voice in place of the button sound, English the
  // button sound alone.
  const Case cases[] = {{1, 1, 0}, {2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << c.lang);
    store_->setIntegerForKey("setting_lang_type", c.lang);
    log_.Clear();
    audio_->clear();
    PlayProbe* play = Start(0);
    play->DSP_HEART_WINDOW();
    EXPECT_EQ(log_.Count("PlayOnegaiSound()"), c.voice);
    EXPECT_EQ(EffectsPlayed("butotn6.wav"), c.buttonSounds);
    EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
    RunFor(0.3);
    pv::Node* panel = play->getChildByTag(PlayProbe::kHeartPanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionY(), play->WIN_SIZE.height / 2);
    auto* no = dynamic_cast<pv::ControlButton*>(panel->getChildByTag(30));
    ASSERT_NE(no, nullptr);
    no->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
    // The flag is released at the press itself, before the slide has run; the nodes are checked
    // 0.4 s later.
    EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
    RunFor(0.4);
    EXPECT_EQ(play->getChildByTag(PlayProbe::kHeartPanelTag), nullptr);
    EXPECT_EQ(play->getChildByTag(PlayProbe::kHeartDimmerTag), nullptr);
    EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
  }
}

TEST_F(GameEndTest, ShareCapturesAFreshPictureEachTime) {
  PlayProbe* play = Start(0);
  const std::string path = ScreenshotPath();
  { std::ofstream(path) << "old"; }
  pv::TextureCache* cache = pv::Director::getInstance()->getTextureCache();
  for (int share = 0; share < 2; ++share) {
    SCOPED_TRACE(testing::Message() << "share " << share);
    // Loads the first share's picture into the cache. If the share did not drop that entry, a
    // later load of the same path would return the old picture.
    if (share == 1) {
      ASSERT_NE(cache->addImage(path), nullptr);
    }
    // Set by hand because the direct call bypasses the share button, which normally takes the
    // flag.
    play->WINDOW_OPEN_FLG = 1;
    play->Push_TWITTER_RAZOV();
    EXPECT_EQ(cache->getTextureForKey(path), nullptr);
    RunFor(0.1);
    EXPECT_EQ(log_.Count("NetLauncher::tweetUrlPic()[" + path + "]"), share + 1);
    // The file began as the three bytes "old", so more than 100 bytes means it was overwritten.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // Only the share result releases the buttons.
    EXPECT_EQ(play->WINDOW_OPEN_FLG, 1);
  }
}

TEST_F(GameEndTest, FailedCaptureOpensNoDialogAndReleasesTheButtons) {
  PlayProbe* play = Start(0);
  // Points to a folder that does not exist, so the picture cannot be written.
  pv::FileUtils::getInstance().setWritablePath(scratch_.path() + "/gone");
  play->WINDOW_OPEN_FLG = 1;
  play->Push_TWITTER_RAZOV();
  RunFor(0.1);
  EXPECT_EQ(log_.Count("NetLauncher::tweetUrlPic()"), 0);
  // Without a dialog no share result will follow, so the failed capture has to release the flag
  // itself. Otherwise share, review and home would all stay refused.
  EXPECT_EQ(play->WINDOW_OPEN_FLG, 0);
}

TEST_F(GameEndTest, ShareTextByLanguage) {
  const std::string android = StoreLinks::kAppPage;
  const std::string iphone = StoreLinks::kIphonePage;
  struct Case {
    int lang;
    std::string text;
  };
  // The texts are compared exactly, including line breaks: the Japanese one alone starts with a
  // space and ends with a newline, and language 4 keeps its hashtags on the title line.
  const Case cases[] = {
      {1, " \n『パチンコ ケルヴァリン』 \n＃パチンコ ＃ケルヴァリン\n【Android版 " + android + "】\n【iPhone版 " +
              iphone + "】\n"},
      {2, "\nKelvarine \n#SLOT #Pachinko\nAndroid " + android + "\niPhone " + iphone},
      {3, "\n凱爾瓦林 〜免費 簡單的柏青哥老虎機賭博遊戲〜 \n#柏青哥 #老虎機\n【Android版 " + android +
              "】\n【iPhone版 " + iphone + "】"},
      {4, "\n凯尔瓦林 〜免费 简单的柏青哥老虎机赌博游戏〜 #柏青哥 #老虎机\n【Android版 " + android + "】\n【iPhone版 " +
              iphone + "】"},
  };
  PlayProbe* play = Start(0);
  for (const Case& c : cases) {
    // The text follows this field at the time of the call, so one scene serves all four languages.
    play->setting_lang_type = c.lang;
    EXPECT_EQ(play->GetTwitterTxt(), c.text) << "lang " << c.lang;
  }
}

}  // namespace
