// The road from START to every mode: the start and high-speed windows, lock refusals, the fade and
// the play layer's entry; and the back key's decisions on the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/transition_fade.h"
#include "play/play_probe.h"
#include "title/title_fixture.h"

namespace {

// Plays the player's part on the title: taps and back keys go in, the stepped clock runs, and the
// title's flags, child nodes, sounds and log show what came of it. A launch leads from the start
// window, or from the high-speed window opened over it, through a fade to the play layer, and from
// there back to the same title object. Table rows reset the director and build a new title, so no
// scene outlives its row. Windows refuse taps while they come in, so the two helpers wait that out
// before they return.
class LaunchTest : public TitleFixture {
 protected:
  // Opens the start window with START and waits for its entries to answer.
  void OpenStartWindow(TopProbe* top) {
    // The 0.45 s wait comes to 20 whole frames, about 0.444 s, just past the 0.4 s for which the
    // window's lock refuses taps. A failed ASSERT leaves only this helper, so a test has to ask
    // HasFatalFailure() before it goes on.
    TapAt(top->START_BTN_POS.x, top->START_BTN_POS.y);
    RunFor(0.45);
    ASSERT_EQ(top->START_WIN_OPEN_FLG, 1);
  }
  void OpenHiSimWindow(TopProbe* top) {
    OpenStartWindow(top);
    Tap(OnPanel(top, 3));
    // This window has a lock of its own, 0.3 s long, which 16 frames (about 0.356 s) outlast.
    RunFor(0.35);
    ASSERT_EQ(top->HI_SIM_WIN_OPEN_FLG, 1);
  }
};

TEST_F(LaunchTest, EveryModeLaunchesThroughItsWindowUnlessLocked) {
  struct Case {
    int mode;
    bool unlocked;  // the mode's lock key stored as 0
    bool launches;
  };
  // Modes 0 and 4 launch with nothing stored. Modes 1, 2, 3 and 5 come twice, because a missing
  // lock key must refuse the launch just as a stored 0 must allow it.
  const Case cases[] = {
      {0, false, true},  {5, false, false}, {5, true, true},   {1, false, false}, {1, true, true},
      {2, false, false}, {2, true, true},   {3, false, false}, {3, true, true},   {4, false, true},
  };
  // Indexed by mode and read only for unlocked rows, which modes 0 and 4 do not have.
  const char* lockKey[6] = {"", "MODE_1_PIN_LOCK", "MODE_2_MAN_LOCK", "MODE_3_SOU_LOCK", "", "MODE_5_SHORT_LOCK"};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.unlocked ? " unlocked" : ""));
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    // EffectsPlayed() counts from the recorder's beginning, so without this the second refused row
    // would find two lock sounds instead of one. The vibration count starts again for the same
    // reason.
    audio_->clear();
    log_.Clear();
    JavaSide(2);
    vibrations_ = 0;
    if (c.unlocked) Store(lockKey[c.mode], 0);
    TopProbe* top = ReadyTitle();
    ASSERT_NE(top, nullptr);
    const bool fast = c.mode >= 1 && c.mode <= 4;
    if (fast)
      OpenHiSimWindow(top);
    else
      OpenStartWindow(top);
    if (HasFatalFailure()) return;
    // The tag alone does not name a mode: tag 5 is mode 5 on the start panel but mode 4 on the
    // high-speed panel (4 + 1), so the tap below has to name the panel as well.
    const int entryTag = c.mode == 0 ? 2 : c.mode == 5 ? 5 : c.mode + 1;
    Tap(OnPanel(top, entryTag, fast ? Vesko_Top::kHiSimPanelTag : Vesko_Top::kPanelTag));
    if (!c.launches) {
      EXPECT_EQ(EffectsPlayed("enter8.wav"), 1) << "the lock sound";
      EXPECT_EQ(vibrations_, 1);
      EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0);
      EXPECT_NE(top->getChildByTag(fast ? Vesko_Top::kHiSimPanelTag : Vesko_Top::kPanelTag), nullptr)
          << "the window stays";
      continue;
    }
    EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 1);
    EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
    EXPECT_EQ(top->HI_SIM_WIN_OPEN_FLG, 0);
    for (int tag : {Vesko_Top::kDimmerTag, Vesko_Top::kPanelTag, Vesko_Top::kHiSimPanelTag})
      EXPECT_EQ(top->getChildByTag(tag), nullptr) << "window node " << tag << " removed at once";
    // Exactly one frame, so the fade is caught while it is still the running scene; the 0.6 s
    // further down lets it finish and hand over to the play scene.
    RunFor(1.0 / 45);
    EXPECT_NE(dynamic_cast<pv::TransitionFade*>(Running()), nullptr) << "the play scene fades in";
    EXPECT_EQ(audio_->currentMusic(), "");
    RunFor(0.6);
    VeskoPlay* play = ShownLayer<VeskoPlay>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(PlayProbe::Of(play, &PlayProbe::DIN_GAME_MODE), c.mode);
    EXPECT_NE(LineWith("VeskoPlay::setPlaymode(" + std::to_string(c.mode) + ", 0)"), -1);

    // Back on the title, no window flag is left and the back key reaches the app-exit dialog.
    PlayProbe::Call(play, &PlayProbe::POPSCENE_MJ);
    RunFor(1.3);
    ASSERT_EQ(ShownLayer<TopProbe>(), top);
    EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0);
    // A window flag left over from the launch would make the key close or ignore something instead
    // of opening the dialog, so this one press checks the whole clean-up.
    Back();
    EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 1);
  }
}

TEST_F(LaunchTest, WindowButtonsWaitForTheirEntrance) {
  // With mode 1 open, a refused tap on its entry can only come from the window's entrance lock,
  // not from the mode lock.
  Store("MODE_1_PIN_LOCK", 0);
  TopProbe* top = ReadyTitle();
  TapAt(top->START_BTN_POS.x, top->START_BTN_POS.y);
  RunFor(0.1);
  Tap(OnPanel(top, 2));
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0) << "the start window's lock holds for 0.4 s";
  RunFor(0.35);
  Tap(OnPanel(top, 3));
  ASSERT_EQ(top->HI_SIM_WIN_OPEN_FLG, 1);
  EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag)->getOpacity(), 0) << "the start window hides under it";
  Tap(OnPanel(top, 2, Vesko_Top::kHiSimPanelTag));
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 0) << "the high-speed window's lock holds for 0.3 s";
  RunFor(0.35);
  // Tag 6 backs out of the high-speed window, which removes its panel and shows the start panel
  // again.
  Tap(OnPanel(top, 6, Vesko_Top::kHiSimPanelTag));
  RunFor(0.35);
  EXPECT_EQ(top->HI_SIM_WIN_OPEN_FLG, 0);
  EXPECT_EQ(top->getChildByTag(Vesko_Top::kHiSimPanelTag), nullptr);
  EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag)->getOpacity(), 255);
  EXPECT_EQ(top->START_MENU_LOCK, 0) << "the start window answers again at once";
  Tap(OnPanel(top, 2));
  EXPECT_EQ(top->NOW_ALLREADDY_GAME_START_FLG, 1);
}

TEST_F(LaunchTest, BackKeyDecisionOrder) {
  struct Case {
    const char* name;
    std::function<void(TopProbe*)> setup;
    std::function<void(TopProbe*)> check;  // 0.4 s after the key
  };
  const Case cases[] = {
      {"nothing open, during the opening: the app-exit dialog", [](TopProbe*) {},
       [this](TopProbe* top) {
         EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 1);
         EXPECT_EQ(top->WIN_OPEN_FLG, 1);
       }},
      {"a second key closes the dialog",
       [this](TopProbe*) {
         Back();
         RunFor(0.3);
       },
       [this](TopProbe* top) {
         EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0);
         EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), nullptr);
         EXPECT_EQ(top->DISP_ENABLE_FLG, 1);
       }},
      {"a launched game ignores the key", [this](TopProbe* top) { top->NOW_ALLREADDY_GAME_START_FLG = 1; },
       [this](TopProbe* top) { EXPECT_EQ(top->getChildByTag(Vesko_Top::kDimmerTag), nullptr); }},
      {"an open window closes without the button sound",
       [this](TopProbe* top) {
         top->DSP_SETTING_WINDOW();
         RunFor(0.3);
         // Forgets the sounds of opening the window, so the check counts only what the back key
         // caused.
         audio_->clear();
       },
       [this](TopProbe* top) {
         EXPECT_EQ(top->WIN_OPEN_FLG, 0);
         EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), nullptr);
         EXPECT_EQ(EffectsPlayed("butotn6.wav"), 0);
         EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0) << "not the dialog";
       }},
      {"the high-speed window backs out to the start window", [this](TopProbe* top) { OpenHiSimWindow(top); },
       [this](TopProbe* top) {
         EXPECT_EQ(top->HI_SIM_WIN_OPEN_FLG, 0);
         EXPECT_EQ(top->START_WIN_OPEN_FLG, 1);
         EXPECT_NE(top->getChildByTag(Vesko_Top::kPanelTag), nullptr);
       }},
      {"the start window closes to the left", [this](TopProbe* top) { OpenStartWindow(top); },
       [this](TopProbe* top) {
         EXPECT_EQ(top->START_WIN_OPEN_FLG, 0);
         EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), nullptr);
       }},
      {"a window still fading out after its close button: ignored",
       [this](TopProbe* top) {
         top->DSP_HELP_WINDOW();
         RunFor(0.3);
         // Starts the fade-out with the window's own close button, so the key that follows arrives
         // while the panel is on its way out.
         Tap(OnPanel(top, 30));
       },
       [this](TopProbe* top) {
         EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0);
         EXPECT_EQ(top->getChildByTag(Vesko_Top::kDimmerTag), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Director::getInstance()->reset();
    // The row's name picks the start: one containing "opening" gets the key during the opening,
    // the others on a ready title. Renaming a row can therefore change what it tests.
    TopProbe* top = std::string(c.name).find("opening") != std::string::npos ? StartTitle() : ReadyTitle();
    ASSERT_NE(top, nullptr);
    c.setup(top);
    if (HasFatalFailure()) return;
    Back();
    RunFor(0.4);
    c.check(top);
  }
}

}  // namespace
