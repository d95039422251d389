// The title's windows: open refusals, the title's touch off and on, the records window's figures and
// the settings window's switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/store_links.h"
#include "platform/control_button.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "title/title_fixture.h"

namespace {

// Some tests loop over several cases in one body, so a row has to renew what the previous one
// changed: the director, the store, the scripted Java side or the counters.
class TitleWindowsTest : public TitleFixture {
 protected:
  // Gives a marker such as "<no label 300>" when the tag is missing or belongs to another kind of
  // node, so a comparison fails with the tag in its message where a null label would crash the
  // test.
  std::string Text(TopProbe* top, int tag) {
    auto* label = dynamic_cast<pv::Label*>(OnPanel(top, tag));
    return label ? label->getString() : "<no label " + std::to_string(tag) + ">";
  }
  // The six row values and five ranks of the records page shown.
  std::vector<std::string> Figures(TopProbe* top) {
    std::vector<std::string> out;
    // The order of the expected lists: best and total hits, best and total balls, longest chain,
    // games played, then ranks one to five.
    for (int tag : {105, 106, 107, 108, 109, 200, 22, 23, 24, 25, 26}) out.push_back(Text(top, tag));
    return out;
  }
  // Taps menu button i where its hit area is.
  void TapMenu(TopProbe* top, int index) { Tap(top->getChildByTag(Vesko_Top::kMenuHitTag + index)); }
};

// The two flags fall back at different moments. WIN_OPEN_FLG is 0 as soon as the closing button is
// tapped, while DISP_ENABLE_FLG returns to 1 once the panel has been removed.
TEST_F(TitleWindowsTest, WindowsRefuseWhileAnotherIsOpenAndGiveTouchBackWhenClosed) {
  struct Case {
    const char* name;
    std::function<void(TopProbe*)> open;
    int closeTag;  // the button that closes it
  };
  const Case cases[] = {
      {"maker's window from the menu", [this](TopProbe* top) { TapMenu(top, 0); }, 30},
      {"settings from the menu", [this](TopProbe* top) { TapMenu(top, 1); }, 30},
      {"fixed review from the menu", [this](TopProbe* top) { TapMenu(top, 2); }, 30},
      {"help from the menu", [this](TopProbe* top) { TapMenu(top, 4); }, 30},
      {"records from the menu", [this](TopProbe* top) { TapMenu(top, 5); }, 1},
      {"app-exit dialog from the back key", [this](TopProbe*) { Back(); }, 30},
      {"mode-unlock review", [](TopProbe* top) { top->DSP_REVIEW_WINDOW(2); }, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Director::getInstance()->reset();
    TopProbe* top = ReadyTitle();
    ASSERT_EQ(top->DISP_ENABLE_FLG, 1);
    c.open(top);
    RunFor(0.3);
    pv::Node* panel = top->getChildByTag(Vesko_Top::kPanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(top->WIN_OPEN_FLG, 1);
    EXPECT_EQ(top->DISP_ENABLE_FLG, 0) << "the title's own touch is off under a window";
    EXPECT_EQ(top->START_MENU_LOCK, 1);
    EXPECT_NEAR(panel->getPositionY(), 568, 0.01) << "slid up into the centre";

    // Every other window refuses; the menu underneath does not answer at all.
    top->DSP_SETTING_WINDOW();
    top->DSP_DATA_WINDOW();
    top->DSP_HELP_WINDOW();
    top->DSP_QVAN_WINDOW();
    top->DSP_REVIEW_KOTEI_WINDOW();
    top->DSP_REVIEW_WINDOW(1);
    top->DSP_APL_FIN_WINDOW();
    TapMenu(top, 4);
    // A lookup by tag gives one node and would hide a second panel, hence the count. The pointer
    // comparison then shows that the first panel was kept and not replaced.
    int panels = 0;
    for (pv::Node* n : top->getChildren()) panels += n->getTag() == Vesko_Top::kPanelTag ? 1 : 0;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), panel);

    Tap(OnPanel(top, c.closeTag));
    // Two frames, about 0.044 s, have run since the touch, and the panel is still a child of the
    // layer. The second tap relies on that, as Tap fails on a null node.
    EXPECT_EQ(top->WIN_OPEN_FLG, 0);
    Tap(OnPanel(top, c.closeTag));  // a second tap while it slides out
    EXPECT_EQ(top->DISP_ENABLE_FLG, 0) << "touch stays off until the panel is gone";
    RunFor(0.35);
    EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), nullptr);
    EXPECT_EQ(top->getChildByTag(Vesko_Top::kDimmerTag), nullptr);
    EXPECT_EQ(top->DISP_ENABLE_FLG, 1);
    EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 0);
  }
}

// In language 1 a ball is 4 yen, so 1234 gives 4936. In dollars the fraction falls away toward
// zero: 100000 balls give $3785, so 1000 are about $37.85 and show as $37. Page 4 counts tenfold:
// 1234 balls show 49360 yen, and 1000 show $370, ten times the shortened $37.
TEST_F(TitleWindowsTest, RecordsShowAHandWorkedStoreAsMoney) {
  struct Case {
    int lang;
    int page;
    // A rank with no record is expected as a dash, a row value with none as zero.
    std::vector<std::string> figures;
  };
  // Page 0: 12 hits at most, 30.9 in all, best 1234 balls, -1000 balls in all, a chain of 3, 3 games,
  // ranked 1234, 500 and -250. Page 4 (special) and page 1 hold single records.
  const Case cases[] = {
      {1,
       0,
       {"12回", "30回", "4936円", "-4000円", "3回", "3回", "4936円", "2000円", "-1000円", " -          ",
        " -          "}},
      {2, 0, {"12", "30", "$46", "-$37", "3", "3", "$46", "$18", "-$9", " -          ", " -          "}},
      {3,
       0,
       {"12回", "30回", "311元", "-252元", "3回", "3回", "311元", "126元", "-63元", " -          ", " -          "}},
      {1,
       4,
       {"0回", "0回", "49360円", "-40000円", "0回", "1回", "49360円", " -          ", " -          ", " -          ",
        " -          "}},
      {2,
       4,
       {"0", "0", "$370", "$0", "0", "1", "$370", " -          ", " -          ", " -          ", " -          "}},
      {2,
       1,
       {"0", "0", "$3785", "$0", "0", "1", "-$37", " -          ", " -          ", " -          ", " -          "}},
      {4,
       5,
       {"0回", "0回", "0元", "0元", "0回", "0回", " -          ", " -          ", " -          ", " -          ",
        " -          "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.lang) + " page " + std::to_string(c.page));
    pv::Director::getInstance()->reset();
    // Drops what the previous title wrote. The new store is installed before the title starts, so
    // that the game and Store() work on the same object.
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    JavaSide(c.lang);
    Store("SYS_P_DATA_MAX_ATARI_0", 12);
    // Checks that the total is cut and not rounded: 30.9 is expected as 30.
    store_->setDoubleForKey("SYS_P_DATA_RUIKEI_ATARI_0", 30.9);
    Store("SYS_P_DATA_MAX_SADAMA_0", 1234);
    store_->setDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_0", -1000.0);
    Store("SYS_P_DATA_MAX_HORYU_0", 3);
    Store("SYS_P_DATA_TOTAL_PLAY_NUM_0", 3);
    Store("SYS_P_DATA_SADAMA_BEST_0_0", 1234);
    Store("SYS_P_DATA_SADAMA_BEST_0_1", 500);
    Store("SYS_P_DATA_SADAMA_BEST_0_2", -250);
    // The balls on page 4 depend on the language: 1234 in language 1, 1000 in language 2, and 0 in
    // 3 and 4, whose rows look at other pages.
    Store("SYS_P_DATA_MAX_SADAMA_4", 1234 * (c.lang == 1 ? 1 : 0) + 1000 * (c.lang == 2 ? 1 : 0));
    store_->setDoubleForKey("SYS_P_DATA_RUIKEI_SADAMA_4", c.lang == 1 ? -1000.0 : 0.0);
    Store("SYS_P_DATA_TOTAL_PLAY_NUM_4", 1);
    Store("SYS_P_DATA_SADAMA_BEST_4_0", c.lang == 1 ? 1234 : 1000);
    Store("SYS_P_DATA_MAX_SADAMA_1", 100000);
    Store("SYS_P_DATA_TOTAL_PLAY_NUM_1", 1);
    Store("SYS_P_DATA_SADAMA_BEST_1_0", -1000);
    // The window opens on the page stored here, counted from 0, so page 4 is labelled [5/6].
    Store("DSP_PLAY_DATA_MODE", c.page);
    TopProbe* top = StartTitle();
    top->DSP_DATA_WINDOW();
    RunFor(0.4);
    EXPECT_EQ(Figures(top), c.figures);
    EXPECT_EQ(Text(top, 300), "[" + std::to_string(c.page + 1) + "/6]");
    pv::Node* title = OnPanel(top, 4);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getColor(), c.page == 4 ? pv::Color3B(255, 0, 255) : pv::Color3B(0, 255, 0));
    EXPECT_EQ(title->getOpacity(), 255) << "faded in by 0.34 s";
  }
}

// Tag 2 goes a page back and tag 3 a page on, wrapping at both ends. From page 1, three steps on
// reach page 4, stored as 3 because the key counts from 0.
TEST_F(TitleWindowsTest, RecordsPagesWrapAndOnlyTheCloseButtonStoresThePage) {
  JavaSide(1);
  TopProbe* top = ReadyTitle();
  TapMenu(top, 5);
  RunFor(0.3);
  EXPECT_EQ(Text(top, 4), "①【エンタメモード DATA】");
  Tap(OnPanel(top, 2));
  EXPECT_EQ(Text(top, 300), "[6/6]");
  EXPECT_EQ(OnPanel(top, 5)->getOpacity(), 0) << "a page change fades the labels in again";
  Tap(OnPanel(top, 3));
  EXPECT_EQ(Text(top, 300), "[1/6]");
  for (int i = 0; i < 3; ++i) Tap(OnPanel(top, 3));
  EXPECT_EQ(Text(top, 4), "④【ソウズモード DATA】");
  int flushes = store_->flushCount();
  Tap(OnPanel(top, 1));
  Tap(OnPanel(top, 1));
  EXPECT_EQ(Stored("DSP_PLAY_DATA_MODE"), 3);
  EXPECT_EQ(store_->flushCount(), flushes + 1) << "two quick taps store once";
  RunFor(0.4);

  TapMenu(top, 5);
  RunFor(0.3);
  EXPECT_EQ(Text(top, 300), "[4/6]");
  Tap(OnPanel(top, 3));
  Back();
  RunFor(0.4);
  TapMenu(top, 5);
  RunFor(0.3);
  EXPECT_EQ(Text(top, 300), "[4/6]") << "the back key does not store the page";
}

// A row prepares the store, touches one control and checks both the stored value and its effect on
// the running title. The music level wraps after 4, and level 0 also clears the on flag.
TEST_F(TitleWindowsTest, SettingsRowsChangeOnTouchAndAreStoredAtOnce) {
  struct Case {
    const char* name;
    int stateTag;
    std::function<void()> before;
    std::function<void(TopProbe*)> check;
  };
  const Case cases[] = {
      {"music 2 to 3 restarts the music at 0.8", 21, [] {},
       [this](TopProbe* top) {
         EXPECT_EQ(Stored("BGM_VOLUME_LVL"), 3);
         EXPECT_EQ(Stored("bgm_on_flg"), 1);
         EXPECT_FLOAT_EQ(top->BGM_VOLUME, 0.8f);
         EXPECT_EQ(audio_->currentMusic(), Vesko_Top::kTitleMusic);
       }},
      {"music 4 to 0 silences it", 21, [this] { Store("BGM_VOLUME_LVL", 4); },
       [this](TopProbe*) {
         EXPECT_EQ(Stored("BGM_VOLUME_LVL"), 0);
         EXPECT_EQ(Stored("bgm_on_flg"), 0);
         EXPECT_EQ(audio_->currentMusic(), "");
       }},
      {"effects 0 to 1 sound at 0.1", 22, [this] { Store("SE_VOLUME_LVL", 0); },
       [this](TopProbe*) {
         EXPECT_EQ(Stored("SE_VOLUME_LVL"), 1);
         EXPECT_EQ(Stored("sound_on_flg"), 1);
         ASSERT_FALSE(audio_->calls().empty());
         // This is the volume of the play call and not SE_VOLUME, which vesko_top_test.cpp expects
         // to be 0.2 for the same level 1.
         EXPECT_FLOAT_EQ(audio_->calls().back().volume, 0.1f);
       }},
      {"vibration off does not vibrate", 23, [] {},
       [this](TopProbe*) {
         EXPECT_EQ(Stored("vib_on_flg"), 0);
         EXPECT_EQ(vibrations_, 0);
       }},
      {"vibration on vibrates once", 23, [this] { Store("vib_on_flg", 0); },
       [this](TopProbe*) {
         EXPECT_EQ(Stored("vib_on_flg"), 1);
         EXPECT_EQ(vibrations_, 1);
       }},
      {"full auto off", 24, [] {},
       [this](TopProbe* top) {
         EXPECT_EQ(Stored("SWITCH_ON_FULL_AUTO_FLG"), 0);
         EXPECT_EQ(top->SWITCH_ON_FULL_AUTO_FLG, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    // Marks the audio migration as done. Without it the title would overwrite the levels at its
    // start, and those stored by before() would be lost.
    Store("TMP_VER_UP_VOL_FLG", 1);
    JavaSide(1);
    // JavaSide renews the virtual machine but not this counter, which would carry over from an
    // earlier row.
    vibrations_ = 0;
    // Runs after the store is replaced, as Store() writes through store_, and before the title
    // starts and reads the levels.
    c.before();
    TopProbe* top = ReadyTitle();
    TapMenu(top, 1);
    RunFor(0.3);
    pv::Node* state = OnPanel(top, c.stateTag);
    ASSERT_NE(state, nullptr);
    int flushes = store_->flushCount();
    audio_->clear();
    // The row's invisible control lies over its state picture and answers on touch-down.
    pv::Vec2 p = state->getParent()->convertToWorldSpace(state->getPosition());
    // The end of the touch is queued after the checks, so a row that waited for the release, or
    // for the window to close, would fail them.
    pv::Director::getInstance()->queueTouchBegan(p.x, p.y);
    RunFor(1.0 / 45);
    EXPECT_GT(store_->flushCount(), flushes);
    c.check(top);
    pv::Director::getInstance()->queueTouchEnded(p.x, p.y);
    RunFor(1.0 / 45);
  }
}

// Without vibration the row with tag 23 is left out, and the full-auto row must not move to fill
// the gap: its height stays at 0.3 * 768 = 230.4.
TEST_F(TitleWindowsTest, SettingsWithoutVibrationKeepTheFullAutoRowInPlace) {
  JavaSide(2, false);
  TopProbe* top = ReadyTitle();
  top->DSP_SETTING_WINDOW();
  EXPECT_EQ(OnPanel(top, 23), nullptr);
  ASSERT_NE(OnPanel(top, 24), nullptr);
  EXPECT_FLOAT_EQ(OnPanel(top, 24)->getPositionY(), 0.3f * 768);
}

// Language 1 has nine pages and language 2 eight; a step back from the first page lands on the
// last, and a step on returns to the first.
TEST_F(TitleWindowsTest, HelpPagesWrapByLanguage) {
  for (int lang : {1, 2}) {
    SCOPED_TRACE(lang);
    pv::Director::getInstance()->reset();
    JavaSide(lang);
    TopProbe* top = ReadyTitle();
    TapMenu(top, 4);
    RunFor(0.3);
    const std::string last = lang == 1 ? "[9/9]" : "[8/8]";
    Tap(OnPanel(top, 2));
    EXPECT_EQ(Text(top, 300), last);
    Tap(OnPanel(top, 3));
    EXPECT_EQ(Text(top, 300), lang == 1 ? "[1/9]" : "[1/8]");
  }
}

// Yes removes the panel within the two frames of the tap, whereas the closing button used in the
// refusal test lets it slide out first.
TEST_F(TitleWindowsTest, ReviewYesOpensTheStorePageAndLeavesAtOnce) {
  struct Case {
    int lang;
    const char* openSound;
    const char* yesSound;
  };
  const Case cases[] = {{1, "onegaishimasu_01.wav", "arigatougozaimasu_06.wav"}, {2, "butotn6.wav", "butotn6.wav"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    pv::Director::getInstance()->reset();
    JavaSide(c.lang);
    urls_.clear();
    TopProbe* top = ReadyTitle();
    audio_->clear();
    top->DSP_REVIEW_KOTEI_WINDOW();
    EXPECT_EQ(EffectsPlayed(c.openSound), 1);
    RunFor(0.3);
    // The yes button is the second one with tag 30.
    pv::Node* yes = nullptr;
    // The loop runs on after a match, so the last child with tag 30 wins.
    for (pv::Node* n : top->getChildByTag(Vesko_Top::kPanelTag)->getChildren())
      if (n->getTag() == 30) yes = n;
    // In language 2 opening and yes play the same file, so without this clear the count after the
    // tap would be 2.
    audio_->clear();
    Tap(yes);
    EXPECT_EQ(EffectsPlayed(c.yesSound), 1);
    ASSERT_EQ(urls_.size(), 1u);
    EXPECT_EQ(urls_[0], StoreLinks::kAppPage);
    EXPECT_EQ(top->getChildByTag(Vesko_Top::kPanelTag), nullptr) << "no slide";
    EXPECT_EQ(top->WIN_OPEN_FLG, 0);
    EXPECT_EQ(top->DISP_ENABLE_FLG, 1);
  }
}

// Slots 0, 1 and 3 must hold 0, 1 and 6, while slot 2 may hold anything from 2 to 5. Forty picks
// give a value outside that range many chances to show.
TEST_F(TitleWindowsTest, PromotedAppsKeepTheirFixedRowsAndOpenTheirPages) {
  JavaSide(2);
  TopProbe* top = ReadyTitle();
  for (int i = 0; i < 40; ++i) {
    top->SET_QVAN_ICON_NAME();
    ASSERT_EQ(top->QVAN_PICK_NO.size(), 4u);
    EXPECT_EQ(top->QVAN_PICK_NO[0], 0);
    EXPECT_EQ(top->QVAN_PICK_NO[1], 1);
    EXPECT_EQ(top->QVAN_PICK_NO[3], 6);
    ASSERT_GE(top->QVAN_PICK_NO[2], 2);
    ASSERT_LE(top->QVAN_PICK_NO[2], 5);
  }
  // The back key opens the app-exit dialog, which carries the icons of the picked apps.
  Back();
  RunFor(0.3);
  pv::Node* icon = OnPanel(top, Vesko_Top::kQvanIconTag + 3);
  ASSERT_NE(icon, nullptr);
  pv::Vec2 p = icon->getParent()->convertToWorldSpace(icon->getPosition());
  pv::Director::getInstance()->queueTouchBegan(p.x, p.y);
  RunFor(1.0 / 45);
  ASSERT_EQ(urls_.size(), 1u) << "on touch-down";
  EXPECT_EQ(urls_[0], top->QVAN_PICK_URL[3]);
  EXPECT_EQ(top->NOW_DSP_APL_FIN_FLG, 1) << "the dialog stays";
  pv::Director::getInstance()->queueTouchEnded(p.x, p.y);
  RunFor(1.0 / 45);
}

// The texts painted into window pictures stay clear of the buttons, icons and labels the window
// lays over them, in every language.
TEST_F(TitleWindowsTest, PaintedTextsStayClearOfWhatTheWindowPutsOnThem) {
  struct Case {
    const char* window;
    int language;
    std::function<void(TopProbe*)> open;
    int pictureTag;
    std::function<bool(uint32_t)> ink;  // a pixel of the painted text (RGBA)
  };
  auto opaque = [](uint32_t p) { return (p & 0xFF) > 0; };
  // Needs strong red and green with less blue: 0xFFE040FF passes with 255, 224 and 64, while white
  // fails on its blue of 255.
  auto yellow = [](uint32_t p) { return (p >> 24) > 220 && ((p >> 16) & 0xFF) > 190 && ((p >> 8) & 0xFF) < 170; };
  const Case cases[] = {
      {"app exit", 1, [](TopProbe* t) { t->DSP_APL_FIN_WINDOW(); }, 2, opaque},
      {"app exit", 2, [](TopProbe* t) { t->DSP_APL_FIN_WINDOW(); }, 2, opaque},
      {"app exit", 4, [](TopProbe* t) { t->DSP_APL_FIN_WINDOW(); }, 2, opaque},
      {"review", 1, [](TopProbe* t) { t->DSP_REVIEW_KOTEI_WINDOW(); }, 2, opaque},
      {"new mode review", 2, [](TopProbe* t) { t->DSP_REVIEW_WINDOW(2); }, 1, opaque},
      {"maker", 2, [](TopProbe* t) { t->DSP_QVAN_WINDOW(); }, 1, yellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " in language " + std::to_string(c.language));
    JavaSide(c.language);
    TopProbe* top = ReadyTitle();
    c.open(top);
    RunFor(0.5);
    pv::Node* panel = top->getChildByTag(Vesko_Top::kPanelTag);
    ASSERT_NE(panel, nullptr);
    auto* picture = dynamic_cast<pv::Sprite*>(panel->getChildByTag(c.pictureTag));
    ASSERT_NE(picture, nullptr);
    pv::Texture2D* tex = picture->getTexture();
    ASSERT_NE(tex, nullptr);
    // The boxes come from direct children of the panel, as the picture does, so they share its
    // coordinates. Requiring two boxes here and over 500 ink pixels below keeps the test from
    // passing with nothing to compare.
    std::vector<pv::Rect> taken;
    for (pv::Node* child : panel->getChildren())
      if (dynamic_cast<pv::ControlButton*>(child) || dynamic_cast<pv::Label*>(child))
        taken.push_back(child->getBoundingBox());
    ASSERT_GE(taken.size(), 2u);
    pv::Rect box = picture->getBoundingBox();
    int inkSeen = 0, covered = 0;
    const int margin = 14;  // the window's frame line
    for (int y = margin; y < tex->getPixelsHigh() - margin; ++y)
      for (int x = margin; x < tex->getPixelsWide() - margin; ++x) {
        if (!c.ink(tex->pixelRGBA(x, y))) continue;
        ++inkSeen;
        // Texture rows count from the top and node coordinates from the bottom, so y is flipped,
        // and the half steps aim at the pixel's centre. In a picture 100 high, row 14 lies 85.5
        // above the box's lower edge. One texture pixel is taken as one unit, so the picture has
        // to be drawn unscaled.
        pv::Vec2 at(box.origin.x + x + 0.5f, box.origin.y + tex->getPixelsHigh() - y - 0.5f);
        for (const pv::Rect& r : taken)
          if (r.containsPoint(at)) {
            ++covered;
            break;
          }
      }
    EXPECT_GT(inkSeen, 500);
    EXPECT_EQ(covered, 0);
    // Renews the fixture between rows. This order keeps the calls paired, since googletest runs
    // SetUp before the test body and TearDown after it, also when an assertion leaves the loop
    // early.
    TearDown();
    SetUp();
  }
}

}  // namespace
