// The exit menu: how it opens and what it shows, its buttons' lock while they fade in, settling,
// leaving to the title, closing, the picture's voice and the promotion icons.
#include <gtest/gtest.h>

#include <functional>

#include "common/message_ticker.h"
#include "platform/control_button.h"
#include "platform/event_dispatcher.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "prizes_fixture.h"

namespace {

using E = pv::Control::EventType;

// The helpers look nodes up by tag at each call, so a test sees the scene as it stands. A null
// from Panel means the panel has left the scene, which is how the tests tell that the closing
// slide is over.
class ExitMenuTest : public PrizesFixture {
 protected:
  static pv::Node* Panel(PlayProbe* play) { return play->getChildByTag(PlayProbe::kExitPanelTag); }
  // Null covers three cases: no panel, no child with this tag, or a child that is not a
  // ControlButton.
  static pv::ControlButton* OnPanel(PlayProbe* play, int tag) {
    pv::Node* panel = Panel(play);
    return panel ? dynamic_cast<pv::ControlButton*>(panel->getChildByTag(tag)) : nullptr;
  }
  // Each icon found adds 1, so the result runs from 0 to 4.
  static int Icons(PlayProbe* play) {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += OnPanel(play, PlayProbe::kExitQvanIconTag + i) != nullptr;
    return n;
  }
  // Sends the press and the release together, so it works whichever of the two a button acts on.
  // The button must exist.
  static void Tap(pv::ControlButton* button) {
    button->sendActionsForControlEvents(E::TOUCH_DOWN);
    button->sendActionsForControlEvents(E::TOUCH_UP_INSIDE);
  }
  // Goes through the dispatcher instead of calling a handler, so the scene has to find the touched
  // button by position. Both events carry id 0 and so form one touch.
  static void TapScreen(pv::Vec2 p) {
    pv::EventDispatcher* d = pv::Director::getInstance()->getEventDispatcher();
    d->dispatchTouchBegan(0, p.x, p.y);
    d->dispatchTouchEnded(0, p.x, p.y);
  }
  // Opens the menu by the back key and waits until its buttons answer.
  PlayProbe* OpenedMenu(int mode = 0) {
    PlayProbe* play = Start(mode);
    play->onKeyReleased(pv::KeyCode::BACK, nullptr);
    // Half a second covers the slide and the fade: the lock is still held at 0.35 s and free at
    // 0.45 s. The check below is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    RunFor(0.5);
    EXPECT_EQ(play->EXIT_MENU_LOCK, 0);
    return play;
  }
  // A voice is recognised by its volume of exactly 1.0, not by its file, so another effect played
  // at full volume would be counted too.
  int VoicesPlayed() const {
    int n = 0;
    for (const pv::AudioCall& c : audio_->calls())
      if (c.kind == pv::AudioCall::Kind::PlayEffect && c.volume == 1.0f) ++n;
    return n;
  }
  int Tickers(PlayProbe* play) const {
    int n = 0;
    for (pv::Node* c : play->getChildren()) n += c->getTag() == MessageTicker::kTag;
    return n;
  }
};

TEST_F(ExitMenuTest, OpensWithItsPanelAndShowsTheIconsOnlyWhenAskedFor) {
  struct Case {
    const char* what;
    int lang, settled;
    std::function<void(PlayProbe*)> open;
    int icons;
    const char* panel;
  };
  const auto back = [](PlayProbe* p) { p->onKeyReleased(pv::KeyCode::BACK, nullptr); };
  const auto home = [](PlayProbe* p) { TapScreen(p->getChildByTag(PlayProbe::TAG_HOME_BTN)->getPosition()); };
  // Clears the flag and opens the window directly, standing for an opening by neither the back key
  // nor the home button. The menu must still open, but without icons.
  const auto other = [](PlayProbe* p) {
    p->EXIT_BY_HOME_FLG = 0;
    p->DSP_EXIT_WINDOW();
  };
  // The icon rule depends on language and settled games: languages 1 and 3 get four icons with 0
  // games, while language 2 gets none with 1 game and four with 2. The picture has its own file
  // for languages 3 and 4; 1 and 2 share one.
  const Case cases[] = {
      {"back key, Japanese", 1, 0, back, 4, "EXIT_PNL_LOGO_ON.png"},
      {"home button, traditional Chinese", 3, 0, home, 4, "EXIT_PNL_LOGO_ON_3.png"},
      {"not by an opener", 4, 0, other, 0, "EXIT_PNL_LOGO_ON_4.png"},
      {"new English player", 2, 1, back, 0, "EXIT_PNL_LOGO_ON.png"},
      {"English player with two settled games", 2, 2, home, 4, "EXIT_PNL_LOGO_ON.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both values are stored before Start, so they are in place however early the new scene reads
    // them.
    store_->setIntegerForKey("setting_lang_type", c.lang);
    store_->setIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", c.settled);
    PlayProbe* play = Start(0);
    c.open(play);
    ASSERT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1);
    EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
    EXPECT_EQ(play->getChildByTag(PlayProbe::kExitDimmerTag)->getOpacity(), 162);
    auto* panel = dynamic_cast<pv::Sprite*>(Panel(play));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getTexture(), nullptr);
    EXPECT_TRUE(panel->getTexture()->getKey().ends_with(c.panel)) << panel->getTexture()->getKey();
    // The panel starts with its centre beyond the right edge and must stand in the middle 0.3 s
    // later.
    EXPECT_GT(panel->getPositionX(), play->WIN_SIZE.width);
    EXPECT_EQ(Icons(play), c.icons);
    for (int tag :
         {PlayProbe::kExitGoTopTag, PlayProbe::kExitSeisanTag, PlayProbe::kExitCloseTag, PlayProbe::kExitOppyTag})
      ASSERT_NE(OnPanel(play, tag), nullptr) << "tag " << tag;
    RunFor(0.3);
    EXPECT_FLOAT_EQ(panel->getPositionX(), play->WIN_SIZE.width / 2);
    EXPECT_EQ(OnPanel(play, PlayProbe::kExitOppyTag)->getOpacity(), 0) << "the picture area stays invisible";
  }
}

TEST_F(ExitMenuTest, ButtonsAnswerOnlyOnceTheyHaveFadedIn) {
  const int buttons[] = {PlayProbe::kExitGoTopTag, PlayProbe::kExitSeisanTag, PlayProbe::kExitCloseTag};
  for (int tag : buttons) {
    SCOPED_TRACE(testing::Message() << "button " << tag);
    // The refusals are counted as totals of 1 and then 2, so each button has to begin with an
    // empty log.
    log_.Clear();
    PlayProbe* play = Start(0);
    play->onKeyReleased(pv::KeyCode::BACK, nullptr);
    pv::ControlButton* button = OnPanel(play, tag);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getOpacity(), 0);
    // At 0.35 s the panel has already arrived but the lock is still held, so this tap falls in the
    // gap where a player could press too early.
    RunFor(0.35);
    Tap(button);
    EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1);
    EXPECT_EQ(play->GAME_END_FLG_MJ, 0);
    EXPECT_EQ(play->POPSCENE_END_FLG, 0);
    // A tap sends two events, yet the refusal is logged once.
    EXPECT_EQ(log_.Count("the menu is moving, ignored"), 1);
    RunFor(0.1);
    EXPECT_EQ(play->EXIT_MENU_LOCK, 0);
    EXPECT_EQ(button->getOpacity(), 255);
    // The first press takes the lock; a second one while the menu slides out does nothing.
    Tap(button);
    EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
    EXPECT_EQ(play->EXIT_MENU_LOCK, 1);
    Tap(button);
    EXPECT_EQ(log_.Count("the menu is moving, ignored"), 2);
  }
}

TEST_F(ExitMenuTest, SettleWaitsForLampsAndSpinsElseEndsTheGameOnce) {
  struct Case {
    const char* what;
    int lang, lamps, spin;
    const char* line1;
    const char* line2;
  };
  // Either a lit lamp or a running spin is enough to refuse. A null line1 marks the case where the
  // game must end.
  const Case cases[] = {
      {"a lamp lit, English", 2, 1, 0, "【Notice】", "Please Change OFF the handle!"},
      {"a spin running, Japanese", 1, 0, 1, "【お知らせ】", "保留玉を消化しないと精算できません"},
      {"four lamps and a spin, simplified Chinese", 4, 4, 1, "【通知】", "请更改OFF手柄！"},
      {"nothing pending", 2, 0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store_->setIntegerForKey("setting_lang_type", c.lang);
    // Each refused case ends by settling after all and leaves a count of 1, so the count goes back
    // to 0 for the exact comparison below.
    store_->setIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0);
    log_.Clear();
    PlayProbe* play = OpenedMenu(0);
    // Set after the menu has opened: what is pending is judged at the press, not at the opening.
    play->DIN_LAMP_PIKA_NUM_MJ = c.lamps;
    play->NOW_KAITEN_FLG = c.spin;
    Tap(OnPanel(play, PlayProbe::kExitSeisanTag));
    EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0) << "the menu closes either way";
    const bool refused = c.line1 != nullptr;
    // The guard also keeps the null lines of the last case from being joined to a string.
    if (refused) {
      EXPECT_EQ(Tickers(play), 1);
      EXPECT_EQ(log_.Count(std::string("DSP_TERMINAL_MESSAGE_W() ============== ") + c.line1 + " / " + c.line2), 1);
    }
    // Checked before the clock runs again, so the game ends within the press and does not wait for
    // the menu to slide out.
    EXPECT_EQ(play->GAME_END_FLG_MJ, refused ? 0 : 1);
    EXPECT_EQ(log_.Count("GAME_END_ENTAME_MODE() mode=0"), refused ? 0 : 1);
    RunFor(0.5);
    EXPECT_EQ(Panel(play), nullptr);
    EXPECT_EQ(store_->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0), refused ? 0 : 1);
    if (refused) {
      // The game goes on; once nothing is pending the player settles.
      EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
      play->DIN_LAMP_PIKA_NUM_MJ = 0;
      play->NOW_KAITEN_FLG = 0;
      // The refused press closed the menu and kept its lock, so a new opening is needed before the
      // button answers. The button is looked up again because the old panel is gone.
      play->onKeyReleased(pv::KeyCode::BACK, nullptr);
      RunFor(0.5);
      Tap(OnPanel(play, PlayProbe::kExitSeisanTag));
      EXPECT_EQ(play->GAME_END_FLG_MJ, 1);
      EXPECT_EQ(store_->getIntegerForKey("SYS_P_DATA_TOTAL_PLAY_NUM_0", 0), 1);
    }
  }
}

TEST_F(ExitMenuTest, ToTitleLeavesOnceAndTheMenuCannotReopen) {
  PlayProbe* play = OpenedMenu(1);
  pv::ControlButton* goTop = OnPanel(play, PlayProbe::kExitGoTopTag);
  Tap(goTop);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(play->POPSCENE_END_FLG, 1);
  EXPECT_EQ(play->ALREADY_POP_FLG, 1);
  EXPECT_EQ(play->GAME_END_FLG_MJ, 0);
  EXPECT_EQ(store_->getIntegerForKey("CHUDAN_FLG_MJ_1", 0), 1) << "the unfinished game is kept for resume";
  EXPECT_EQ(play->OFF_SCREEN_RT, nullptr) << "no more per-frame clearing once leaving";
  // The tap is stopped by the menu lock, while the direct call bypasses the button. One log line
  // for all three attempts shows that POPSCENE_MJ itself refuses to run twice.
  Tap(goTop);
  play->POPSCENE_MJ();
  EXPECT_EQ(log_.Count("POPSCENE_MJ() leaving"), 1);
  ASSERT_NE(play->getChildByTag(PlayProbe::kLeaveFadeTag), nullptr);
  RunFor(0.4);
  EXPECT_EQ(Panel(play), nullptr) << "the menu has gone under the black";
  play->EXIT_BY_HOME_FLG = 1;
  play->DSP_EXIT_WINDOW();
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  EXPECT_EQ(Panel(play), nullptr);
  EXPECT_EQ(log_.Count("DSP_EXIT_WINDOW() すでにポップしているのでリターン"), 1);
}

TEST_F(ExitMenuTest, CloseSlidesOutAndGivesTouchBack) {
  PlayProbe* play = OpenedMenu(0);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
  // The count before the press is taken off, so sounds from the opening do not matter.
  const int sounds = EffectsPlayed("butotn6.wav");
  Tap(OnPanel(play, PlayProbe::kExitCloseTag));
  EXPECT_EQ(EffectsPlayed("butotn6.wav") - sounds, 1);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 0);
  // Caught in mid-slide: the panel still exists and touch is still withheld. Touch comes back once
  // the slide is finished, here by 0.4 s in all.
  RunFor(0.15);
  EXPECT_GT(Panel(play)->getPositionX(), play->WIN_SIZE.width / 2) << "leaving to the right";
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 0);
  RunFor(0.25);
  EXPECT_EQ(Panel(play), nullptr);
  EXPECT_EQ(play->getChildByTag(PlayProbe::kExitDimmerTag), nullptr);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
  EXPECT_EQ(play->EXIT_MENU_LOCK, 1) << "the lock stays until the next opening";
  EXPECT_EQ(play->GAME_END_FLG_MJ, 0);
  EXPECT_EQ(play->POPSCENE_END_FLG, 0);
  // A second close finds nothing to move.
  play->DEL_EXIT_WINDOW();
  RunFor(0.4);
  EXPECT_EQ(play->TOUCHI_ENABLE_FLG, 1);
}

TEST_F(ExitMenuTest, PictureAreaSpeaksOnlyInJapaneseAndOneVoiceAtATime) {
  struct Case {
    int lang;
    int first, again, later;
  };
  // The numbers are running totals. In Japanese the first press speaks, a press 1.0 s later adds
  // nothing, and one at 1.6 s speaks again, giving 1, 1, 2.
  const Case cases[] = {{1, 1, 1, 2}, {2, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << c.lang);
    store_->setIntegerForKey("setting_lang_type", c.lang);
    // With sound switched on, silence in the second case comes from the language and not from
    // muting.
    store_->setIntegerForKey("sound_on_flg", 1);
    audio_->clear();
    PlayProbe* play = Start(0);
    play->onKeyReleased(pv::KeyCode::BACK, nullptr);
    // The area answers while the buttons are still locked.
    pv::ControlButton* oppy = OnPanel(play, PlayProbe::kExitOppyTag);
    oppy->sendActionsForControlEvents(E::TOUCH_DOWN);
    EXPECT_EQ(VoicesPlayed(), c.first);
    EXPECT_EQ(oppy->getOpacity(), 0);
    RunFor(1.0);
    oppy->sendActionsForControlEvents(E::TOUCH_DOWN);
    EXPECT_EQ(VoicesPlayed(), c.again);
    RunFor(0.6);
    oppy->sendActionsForControlEvents(E::TOUCH_DOWN);
    EXPECT_EQ(VoicesPlayed(), c.later);
  }
}

TEST_F(ExitMenuTest, IconsShowFourChosenAppsAndOpenTheirPages) {
  store_->setIntegerForKey("setting_lang_type", 1);
  PlayProbe* play = Start(0);
  play->onKeyReleased(pv::KeyCode::BACK, nullptr);
  ASSERT_EQ(play->QVAN_ICON_ORDER.size(), 4u);
  EXPECT_EQ(play->QVAN_ICON_ORDER[0], 0);
  EXPECT_EQ(play->QVAN_ICON_ORDER[1], 6);
  // The third place may hold any number from 2 to 5, so it is held to a range while the other
  // three are fixed.
  EXPECT_GE(play->QVAN_ICON_ORDER[2], 2);
  EXPECT_LE(play->QVAN_ICON_ORDER[2], 5);
  EXPECT_EQ(play->QVAN_ICON_ORDER[3], 1);
  // The file number is one above the index: 6 gives 07.
  EXPECT_EQ(play->QVAN_ICON_NAME[1], "QVAN_APP_ICON_07.png");
  float lastX = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "icon " << i);
    pv::ControlButton* icon = OnPanel(play, PlayProbe::kExitQvanIconTag + i);
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->getPositionX(), lastX);
    lastX = icon->getPositionX();
    EXPECT_TRUE(play->URL[i].starts_with("https://")) << play->URL[i];
    // Icons answer at once, before the buttons.
    icon->sendActionsForControlEvents(E::TOUCH_DOWN);
    // A count of exactly 1 also shows that the four addresses differ; a repeated one would be
    // counted twice.
    EXPECT_EQ(log_.Count("NetLauncher::launchUrl() [" + play->URL[i] + "]"), 1);
  }
  // Three steps lie between the first and the fourth icon: 3 x 123.904 = 371.712.
  EXPECT_NEAR(lastX - OnPanel(play, PlayProbe::kExitQvanIconTag)->getPositionX(), 3 * (107.52 + 16.384), 0.01);
  EXPECT_EQ(play->EXIT_WINDOW_OPEN_FLG, 1) << "the menu stays open";
  // A link that is not a web page is not opened.
  play->URL[2] = "market://details?id=elsewhere";
  OnPanel(play, PlayProbe::kExitQvanIconTag + 2)->sendActionsForControlEvents(E::TOUCH_DOWN);
  EXPECT_EQ(log_.Count("NetLauncher::launchUrl() [market://"), 0);
}

}  // namespace
