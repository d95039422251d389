// The handle under the finger, full auto, the known ways a held handle lost its finger, and the back key.
#include <functional>

#include "play_scene_fixture.h"

namespace {

const pv::Vec2 kOffBoard(320, 700);  // on the reels: no touch target there

class HandleTouchTest : public PlaySceneTest {
 protected:
  // The setting is stored before Start so that the scene comes up with full auto already off.
  // Start on its own leaves full auto on, which the full auto tests rely on.
  PlayProbe* StartHeld(int mode = 1) {
    SetStored(StoreKey::SWITCH_ON_FULL_AUTO_FLG, 0);
    return Start(mode);
  }
};

// HANDLE_STATE reads the same way throughout these tests: 0 is off, 1 is held by a finger, 3 is
// full auto, and -1 means the handle has been taken away and ignores touches.
TEST_F(HandleTouchTest, HeldHandleFollowsTheFinger) {
  StartHeld();
  const pv::Vec2 h = HandlePoint();
  touchBegan(h);
  EXPECT_EQ(play->HANDLE_STATE, 1);
  touchMoved(kOffBoard);
  EXPECT_EQ(play->HANDLE_STATE, 0) << "sliding off the handle";
  touchMoved(h);
  EXPECT_EQ(play->HANDLE_STATE, 1) << "sliding back on";
  // The handle is on again at this point, so the lift has to turn it off even though it happens
  // away from the handle.
  touchEnded(kOffBoard);
  EXPECT_EQ(play->HANDLE_STATE, 0) << "lifted anywhere";
  EXPECT_EQ(EffectsPlayed("magic04"), 0);
}

// In full auto the switch happens when the touch begins: the first touch goes from 0 to 3 with one
// sound, the second from 3 back to 0 with another. If the lift acted too, each tap would undo
// itself.
TEST_F(HandleTouchTest, FullAutoTogglesOnEachTouchAndIgnoresTheLift) {
  Start(1);
  const pv::Vec2 h = HandlePoint();
  touchBegan(h);
  touchEnded(h);
  EXPECT_EQ(play->HANDLE_STATE, 3);
  EXPECT_EQ(EffectsPlayed("magic04"), 1);
  touchBegan(h);
  EXPECT_EQ(play->HANDLE_STATE, 0);
  EXPECT_EQ(EffectsPlayed("heal01"), 1);
  touchEnded(h);
  EXPECT_EQ(play->HANDLE_STATE, 0);
  touchBegan(kOffBoard);
  touchEnded(kOffBoard);
  EXPECT_EQ(play->HANDLE_STATE, 0) << "a touch off the handle switches nothing";
}

TEST_F(HandleTouchTest, FullAutoIsRefusedWhileTheFreezeHoldsTheHandle) {
  Start(0);
  play->FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
  touchBegan(HandlePoint());
  touchEnded(HandlePoint());
  EXPECT_EQ(play->HANDLE_STATE, 0);
  EXPECT_EQ(EffectsPlayed("magic04"), 0);
  // The log line shows that the touch did reach the handle and was turned down there. Without it,
  // a touch that simply missed would pass as well.
  EXPECT_EQ(log.Count("FREEZE中なのでリターン"), 1);
}

TEST_F(HandleTouchTest, FreezeTakesTheHandleByMode) {
  struct Case {
    bool fullAuto;
    int stateAfter;
  };
  // Full auto drops from 3 to 0 and plays its off sound, while a held handle goes from 1 to -1 in
  // silence.
  for (const Case c : {Case{true, 0}, Case{false, -1}}) {
    SCOPED_TRACE(c.fullAuto ? "full auto" : "held");
    SetStored(StoreKey::SWITCH_ON_FULL_AUTO_FLG, c.fullAuto ? 1 : 0);
    Start(0);
    // The handle has to be on before the flag is set, because a full auto touch made after that is
    // refused.
    touchBegan(HandlePoint());
    play->FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
    // Sounds are compared with a count taken just before the call, so earlier ones do not matter.
    const int offSounds = EffectsPlayed("heal01");
    play->FREEZE_HANDLE_DISABLE();
    EXPECT_EQ(play->HANDLE_STATE, c.stateAfter);
    EXPECT_EQ(EffectsPlayed("heal01") - offSounds, c.fullAuto ? 1 : 0);
    touchEnded(HandlePoint());
    touchBegan(HandlePoint());
    EXPECT_EQ(play->HANDLE_STATE, c.stateAfter) << "a touch during the freeze does nothing";
    touchEnded(HandlePoint());
    play->FREEZE_HANDLE_EABLE();
    // Giving the handle back leaves it off in both cases: full auto does not resume by itself, and
    // a held handle needs a new touch.
    EXPECT_EQ(play->HANDLE_STATE, 0);
  }
}

// Each of these once left a held handle on with no finger on it, charging balls.
TEST_F(HandleTouchTest, HeldHandleIsReleasedWhenItsFingerIsGone) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The actions are built before the scene they act on. They capture the fixture and not the
  // scene, so each reads play when it runs and gets the one StartHeld has just made.
  const Case cases[] = {
      {"the system cancels the touch", [this] { touchCancelled(); }},
      {"the exit menu opens", [this] { play->DSP_EXIT_WINDOW(); }},
      {"touch is switched off", [this] { play->DisableDisplay(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartHeld(1);
    play->NOW_KAITEN_FLG = 1;  // no spin uses the lamps
    touchBegan(HandlePoint());
    // If the handle were not on here, finding it off afterwards would prove nothing.
    ASSERT_EQ(play->HANDLE_STATE, 1);
    c.act();
    frames(1);
    EXPECT_EQ(play->HANDLE_STATE, 0);
    // The count is taken after the release, so balls charged while the finger was down are left
    // out, and the two seconds that follow must add none.
    const int consumed = Consumed();
    seconds(2.0);
    EXPECT_EQ(Consumed(), consumed) << "no ball is charged without the finger";
  }
}

// The same exit menu that releases a held handle leaves full auto at 3, since no finger is
// involved.
TEST_F(HandleTouchTest, FullAutoOutlastsAWindow) {
  Start(1);
  touchBegan(HandlePoint());
  touchEnded(HandlePoint());
  play->DSP_EXIT_WINDOW();
  seconds(0.5);
  EXPECT_EQ(play->HANDLE_STATE, 3);
}

TEST_F(HandleTouchTest, NothingOnTheBoardActsWhileTouchIsOffOrAfterTheEnd) {
  struct Case {
    const char* what;
    bool disable;
    bool ended;
    int freezeWaitAfter;
  };
  // The last row is the control. It shows that the same touch does end the wait, from 1 to 0, and
  // turns the handle on when nothing blocks it, so the first two rows pass because of the block.
  const Case cases[] = {
      {"touch off", true, false, 1},
      {"game ended", false, true, 1},
      {"neither: the wait takes the touch", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartHeld(0);
    if (c.disable) play->DisableDisplay();
    if (c.ended) play->GAME_END_FLG_MJ = 1;
    play->HANDLE_IN_TOUCH_STAND_BY_FLG = 1;
    touchBegan(HandlePoint());
    EXPECT_EQ(play->HANDLE_IN_TOUCH_STAND_BY_FLG, c.freezeWaitAfter);
    EXPECT_EQ(play->HANDLE_STATE, c.disable || c.ended ? 0 : 1);
    touchEnded(HandlePoint());
  }
}

TEST_F(HandleTouchTest, HandleDoesNotTurnOnAfterTheGameHasEnded) {
  StartHeld(1);
  touchBegan(HandlePoint());
  play->GAME_END_ENTAME_MODE();
  EXPECT_EQ(play->HANDLE_STATE, -1);
  // This call skips the touch handling, so the refusal has to come from the handle code itself.
  // The lift that follows must not bring -1 back to 0, as it does for a handle that is merely
  // held.
  play->HANDLE_ON_ANIMATION(1);
  EXPECT_EQ(play->HANDLE_STATE, -1);
  touchEnded(HandlePoint());
  EXPECT_EQ(play->HANDLE_STATE, -1);
}

TEST_F(HandleTouchTest, TopBarLaysItsButtonsAndHomeOpensTheExitMenuOnTouchEnd) {
  Start(0);
  // With a top band of 100 on this window, the row's centre is 1136 - 100 - 60 = 976. The two
  // button centres mirror each other, as 32.868 + 607.132 = 640.
  EXPECT_NEAR(play->TOP_BTN_ROW_Y, 1136 - play->BANNER_AREA_HEIGHT - 60, 0.01);
  EXPECT_NEAR(play->HOME_BTN_POS.x, 32.868, 0.01);
  EXPECT_NEAR(play->ZUKAN_BTN_POS.x, 607.132, 0.01);
  auto* home = dynamic_cast<EnemySprite*>(play->getChildByTag(PlayProbe::TAG_HOME_BTN));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getRect().size.width, 119);
  const auto& list = play->TOUCH_TAG_LIST;
  const auto at = std::find(list.begin(), list.end(), PlayProbe::TAG_HOME_BTN);
  // Both iterators are checked before the next entry is read, since home could be missing or be
  // last in the list.
  ASSERT_NE(at, list.end());
  ASSERT_NE(at + 1, list.end());
  EXPECT_EQ(*(at + 1), PlayProbe::TAG_ZUKAN_BTN);

  touchBegan(home->getPosition());
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0) << "the home button acts where the touch ends";
  touchEnded(home->getPosition());
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1);
  EXPECT_EQ(play->EXIT_BY_HOME_FLG, 1);
}

TEST_F(HandleTouchTest, CollectionButtonShowsOnceTheCollectionOpens) {
  Start(0);
  pv::Node* button = play->getChildByTag(155091);
  ASSERT_NE(button, nullptr);
  // The button is in the scene from the start and merely transparent. Opening the collection makes
  // it opaque at once, with no frame run in between, and records the opening in the store.
  EXPECT_EQ(button->getOpacity(), 0);
  play->ZUKAN_BTN_ENABLE_START();
  EXPECT_EQ(button->getOpacity(), 255);
  EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::ZUKAN_FUNC_OPEN_FLG), 1);
}

TEST_F(HandleTouchTest, SlumpGraphEnlargesAndShrinksWhereTheTouchEnds) {
  // The freeze pass comes first because the pass in play writes the stored flag, which a later
  // freeze pass might still find set.
  for (const int freeze : {1, 0}) {
    SCOPED_TRACE(freeze ? "during the freeze" : "in play");
    Start(0);
    auto* small = dynamic_cast<EnemySprite*>(play->getChildByTag(274004));
    ASSERT_NE(small, nullptr);
    play->FREEZE_NOW_FLG = freeze;
    touchBegan(small->getPosition());
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
    touchEnded(small->getPosition());
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, freeze ? 0 : 1);
    EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::ALREADY_TAP_BIG_GRAPH_CHANGE_FLG), freeze ? 0 : 1);
    if (freeze) continue;
    // The enlarged graph is a sprite of its own with its own tag, and it is looked up only after
    // two seconds, when it can be tapped to shrink.
    seconds(2.0);
    auto* big = dynamic_cast<EnemySprite*>(play->getChildByTag(274005));
    ASSERT_NE(big, nullptr);
    touchBegan(big->getPosition());
    touchEnded(big->getPosition());
    EXPECT_EQ(play->GRAPH_BIG_STATUS_FLG, 0);
  }
}

class BackKeyTest : public PlaySceneTest {
 protected:
  // The key acts on release, and the handler is called directly with no event, so it must not read
  // one on these paths.
  void release(pv::KeyCode key) { play->onKeyReleased(key, nullptr); }
};

TEST_F(BackKeyTest, OpensAndClosesTheExitMenuWhereTheGameAllows) {
  struct Case {
    const char* what;
    void (*setUp)(PlayProbe&);
    pv::KeyCode key;
    int openAfter;
  };
  // Each setup runs on a freshly started scene. The last row opens the menu and sends the key with
  // no frame in between, so the menu has not arrived and must stay open.
  const Case cases[] = {
      {"plain play opens it", [](PlayProbe&) {}, pv::KeyCode::BACK, 1},
      {"another key does nothing", [](PlayProbe&) {}, pv::KeyCode::ENTER, 0},
      {"game-end screen", [](PlayProbe& p) { p.GAME_END_FLG_MJ = 1; }, pv::KeyCode::BACK, 0},
      {"freeze presentation", [](PlayProbe& p) { p.FREEZE_AUTO_HANDLE_DISABLE_FLG = 1; }, pv::KeyCode::BACK, 0},
      {"menu still sliding in stays",
       [](PlayProbe& p) {
         p.EXIT_BY_HOME_FLG = 1;
         p.DSP_EXIT_WINDOW();
       },
       pv::KeyCode::BACK, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(0);
    c.setUp(*play);
    release(c.key);
    EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, c.openAfter);
    // In plain play the key itself has to set this flag; in the sliding row the setup did, and the
    // key must leave it alone.
    if (c.key == pv::KeyCode::BACK && c.openAfter == 1) {
      EXPECT_EQ(play->EXIT_BY_HOME_FLG, 1);
    }
  }
}

TEST_F(BackKeyTest, ClosesAnArrivedMenuWithTheButtonSound) {
  Start(0);
  release(pv::KeyCode::BACK);
  seconds(1.0);
  // The key closes the menu only once it has arrived, so the lock must be seen to be gone before
  // the second press.
  ASSERT_EQ(play->EXIT_MENU_LOCK, 0);
  const int sounds = EffectsPlayed("butotn6");
  release(pv::KeyCode::BACK);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(EffectsPlayed("butotn6") - sounds, 1);
  // The open flag drops at once, but the menu still needs time to leave, and touch is checked only
  // after that.
  seconds(0.5);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1) << "touch comes back once the menu is gone";
  release(pv::KeyCode::BACK);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1) << "and the key opens it again";
}

}  // namespace
