// Mode unlocks at the title's start and on the return from play, with their review window or notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/message_ticker.h"
#include "platform/label.h"
#include "play/play_probe.h"
#include "title/title_fixture.h"

namespace {

// Puts collected flags and play counts in the store, lets the title read them, and checks which
// mode locks opened and what the player was told. The reading happens when the title starts and
// again when play returns to it, so data must be stored before either moment. The outcome is seen
// in three places: the lock keys in the store, the log lines of the review window, and the message
// ticker among the layer's children.
class ModeLocksTest : public TitleFixture {};

// The lines of the first ticker on the title, or empty.
std::string TickerText(TopProbe* top) {
  // The bar is there whenever a ticker is, even if a label is missing, so a ticker without text
  // still differs from no ticker. The English notice reads "【Notice】|Short Mode has opened!".
  pv::Node* frame = top->getChildByTag(MessageTicker::kTag);
  if (!frame) return "";
  auto* a = dynamic_cast<pv::Label*>(frame->getChildByTag(1));
  auto* b = dynamic_cast<pv::Label*>(frame->getChildByTag(2));
  return (a ? a->getString() : "") + "|" + (b ? b->getString() : "");
}

TEST_F(ModeLocksTest, UnlockRules) {
  struct Case {
    const char* name;
    std::function<void(ModeLocksTest&)> store;
    // In the order of the keys array below, modes 1 to 5. No row expects a 1, because a mode that
    // stays locked leaves its key unwritten.
    int locks[5];    // stored after the reading: 1 locked, 0 open, -1 never written
    int reviewKind;  // the review window shown, 0 none
    bool shortNotice;
  };
  const Case cases[] = {
      {"fresh install", [](ModeLocksTest&) {}, {-1, -1, -1, -1, -1}, 0, false},
      {"nine circles",
       [](ModeLocksTest& t) { t.StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 9); },
       {0, -1, -1, -1, -1},
       1,
       false},
      {"eight circles and a flag of 2",
       [](ModeLocksTest& t) {
         // The ninth flag is present but holds 2, which does not count as collected, so the set
         // stays incomplete and the key unwritten.
         t.StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 8);
         t.Store("SYS_G_GACHA_PIN_OPEN_FLG_8", 2);
       },
       {-1, -1, -1, -1, -1},
       0,
       false},
      {"circles and characters at once: only the first gets its window",
       [](ModeLocksTest& t) {
         // Both keys turn to 0 in the same reading, yet only window 1 is shown; the second unlock
         // goes without one.
         t.StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 9);
         t.StoreFlags("SYS_G_GACHA_MAN_OPEN_FLG_", 9);
       },
       {0, 0, -1, -1, -1},
       1,
       false},
      {"bamboos",
       [](ModeLocksTest& t) { t.StoreFlags("SYS_G_GACHA_SOU_OPEN_FLG_", 9); },
       {-1, -1, 0, -1, -1},
       3,
       false},
      {"circles already open: no second window",
       [](ModeLocksTest& t) {
         t.StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 9);
         t.Store("MODE_1_PIN_LOCK", 0);
       },
       {0, -1, -1, -1, -1},
       0,
       false},
      {"seven honours change only the key",
       [](ModeLocksTest& t) { t.StoreFlags("SYS_G_GACHA_JIHAI_OPEN_FLG_", 7); },
       {-1, -1, -1, 0, -1},
       0,
       false},
      {"a settled entertainment game opens the short mode",
       [](ModeLocksTest& t) { t.Store("SYS_P_DATA_TOTAL_PLAY_NUM_0", 1); },
       {-1, -1, -1, -1, 0},
       0,
       true},
      {"a settled game of another mode does not",
       [](ModeLocksTest& t) { t.Store("SYS_P_DATA_TOTAL_PLAY_NUM_1", 5); },
       {-1, -1, -1, -1, -1},
       0,
       false},
      {"short mode already open: no further notice",
       [](ModeLocksTest& t) {
         // The notice belongs to the change of the key, not to the play count: four settled games
         // announce nothing once the key is already 0.
         t.Store("SYS_P_DATA_TOTAL_PLAY_NUM_0", 4);
         t.Store("MODE_5_SHORT_LOCK", 0);
       },
       {-1, -1, -1, -1, 0},
       0,
       false},
  };
  const char* keys[5] = {"MODE_1_PIN_LOCK", "MODE_2_MAN_LOCK", "MODE_3_SOU_LOCK", "MODE_4_JI_HAI_LOCK",
                         "MODE_5_SHORT_LOCK"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    // Log counts cover everything since the last clearing, and more than one row expects window 1,
    // so leftover lines would turn its count of 1 into 2.
    log_.Clear();
    c.store(*this);
    TopProbe* top = StartTitle();
    ASSERT_NE(top, nullptr);
    // Stored() is expected to answer -12345 for a key that was never written, which keeps an
    // untouched key apart from one written as locked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Stored(keys[i]), c.locks[i] == -1 ? -12345 : c.locks[i]) << keys[i];
    for (int kind = 1; kind <= 3; ++kind)
      EXPECT_EQ(log_.Count("Vesko_Top::DSP_REVIEW_WINDOW(" + std::to_string(kind) + ")"), kind == c.reviewKind ? 1 : 0);
    EXPECT_EQ(top->WIN_OPEN_FLG, c.reviewKind ? 1 : 0) << "the window keeps its flag for the back key";
    EXPECT_EQ(top->getChildByTag(MessageTicker::kTag) != nullptr, c.shortNotice);
  }
}

TEST_F(ModeLocksTest, ShortModeNoticeSpeaksThePlayersLanguageAndLeavesOnTime) {
  // Indexed by language from 1 to 4; entry 0 only fills the place.
  const char* expected[5] = {"", "【お知らせ】|保留4回転モード オープン!", "【Notice】|Short Mode has opened!",
                             "【通知】|四旋轉模式已開通！", "【通知】|四旋转模式已开通！"};
  for (int lang = 1; lang <= 4; ++lang) {
    SCOPED_TRACE(lang);
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    JavaSide(lang);
    Store("SYS_P_DATA_TOTAL_PLAY_NUM_0", 1);
    TopProbe* top = StartTitle();
    EXPECT_EQ(TickerText(top), expected[lang]);
    pv::Node* frame = top->getChildByTag(MessageTicker::kTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 0.7f * 1136);
    if (lang == 1) {
      // After 216 frames (4.8 s) the frame stands at 320, the middle of the 640 wide window.
      // Another 153 frames make 8.2 s, just past the 8.1 s at which the ticker is gone.
      RunFor(4.8);
      EXPECT_NEAR(frame->getPositionX(), 320, 0.5) << "in from 4.8 s";
      RunFor(3.4);
      EXPECT_EQ(top->getChildByTag(MessageTicker::kTag), nullptr) << "gone 8.1 s after the reading";
    }
  }
}

TEST_F(ModeLocksTest, ReturnFromPlayAnnouncesWhatThePlaySceneCollected) {
  TopProbe* top = ReadyTitle();
  top->TEST_START_GAME_MODE(0);
  RunFor(0.7);
  VeskoPlay* play = ShownLayer<VeskoPlay>();
  ASSERT_NE(play, nullptr);
  // Written while the play layer is showing, after the title has already read an empty collection,
  // so only a second reading on the return can find it.
  StoreFlags("SYS_G_GACHA_MAN_OPEN_FLG_", 9);
  Store("SYS_P_DATA_TOTAL_PLAY_NUM_0", 1);
  PlayProbe::Call(play, &PlayProbe::POPSCENE_MJ);
  RunFor(1.3);
  ASSERT_EQ(ShownLayer<TopProbe>(), top);
  EXPECT_EQ(Stored("MODE_2_MAN_LOCK"), 0);
  // The key in the store and the title's own copy have to agree, so both are checked.
  EXPECT_EQ(top->MODE_2_MAN_LOCK, 0);
  // The log still holds the title's first start, so a count of 1 also shows that no such window
  // came up back then.
  EXPECT_EQ(log_.Count("Vesko_Top::DSP_REVIEW_WINDOW(2)"), 1);
  EXPECT_NE(top->getChildByTag(MessageTicker::kTag), nullptr) << "the notice shows whatever else is open";
  EXPECT_EQ(top->MODE_5_SHORT_LOCK, 0);
}

}  // namespace
