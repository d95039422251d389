// Pictures for a look at a reach, a hit, a bonus and the freeze on the built board (written to
// test-output/ in the build folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/capture_screen.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/scratch_dir.h"
#include "play/vesko_play.h"
#include "support/game_fixture.h"

namespace {

class PresentationScreenshots : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pv::FileUtils::getInstance().setWritablePath(scratch_.path());
    store_->setIntegerForKey("setting_lang_type", 2);
    pv::SeedRandom(11);
    pv::Scene* scene = VeskoPlay::createScene();
    pv::Director::getInstance()->runWithScene(scene);
    play_ = dynamic_cast<VeskoPlay*>(scene->getChildren()[1]);
    play_->setPlaymode(0, 0);
    play_->unscheduleAllCallbacks();  // no spins of their own: the test drives the machine
    RunFor(3);
  }
  void Shot(const std::string& name) {
    bool ok = false;
    std::string path;
    pv::utils::captureScreen(
        [&](bool success, const std::string& p) {
          ok = success;
          path = p;
        },
        name);
    RunFor(2.0 / 45);
    ASSERT_TRUE(ok) << name;
    const std::string keep = std::string(PLIMVORA_BINARY_DIR) + "/test-output/" + name;
    std::filesystem::create_directories(std::filesystem::path(keep).parent_path());
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  }

  ScratchDir scratch_;
  VeskoPlay* play_ = nullptr;
};

TEST_F(PresentationScreenshots, ReachBonusAndFreeze) {
  // A reach on the middle row and both diagonals: all six lamps lit.
  int t[3][3] = {{1, 2, 3}, {4, 5, 6}, {3, 2, 1}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) play_->REEL_NO_TBL[r][c] = play_->REEL_NO_TBL_STOP[r][c] = t[r][c];
  play_->LAMP_APEAR_ANIMATION(1);
  RunFor(1.2);
  Shot("presentation_reach.png");
  play_->LAMP_DISAPEAR_ANIMATION(1);
  RunFor(1.2);

  play_->ATARI_PTN_BF = 1;
  play_->ATARI_PNO_BF = 5;
  play_->BONUS_NOW_FLG = 1;
  play_->HANDLE_STATE = 3;  // the payout flows
  play_->Black_Blink(0, 0.6f);
  play_->BONUS_MAIN_START();
  RunFor(1.8);
  Shot("presentation_win_call.png");
  for (int i = 0; i < 8 * 45 && LineWith("BONUS_ENSHUTSU_START") < 0; ++i) RunFor(1.0 / 45);
  RunFor(3.4);  // round 3's spot
  Shot("presentation_round3.png");
  RunFor(5.6);  // round 8's wave
  Shot("presentation_round8.png");
  play_->HANDLE_STATE = 0;  // the payout waits from here

  play_->FREEZE_STATE = 2;
  play_->FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
  play_->FREEZE_ENSHUTSU_START(0);
  RunFor(1.0);
  Shot("presentation_freeze_error.png");
  RunFor(4.3);
  Shot("presentation_freeze_noise.png");
  RunFor(13.2);  // the tile grows at the handle
  Shot("presentation_freeze_tile.png");
  RunFor(11.5);  // it has risen; the phrases fade in
  Shot("presentation_freeze_phrases.png");
  RunFor(4.3);
  play_->YAMI_TOUCH_STAND_BY_FLG = 0;
  play_->YAMI_KIRISAKU_DOOON();
  RunFor(0.25);
  Shot("presentation_freeze_cut.png");
  RunFor(2.6);
  Shot("presentation_freeze_open.png");
  play_->HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
  play_->MOVE_FREEZE_PI_HANDLE_IN();
  RunFor(1.5);
  Shot("presentation_freeze_end.png");
  play_->BONUS_MAIN_END_ENSHUTSU();
  RunFor(1.0);
  Shot("presentation_bonus_end.png");
}

}  // namespace
