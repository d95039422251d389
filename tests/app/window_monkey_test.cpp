// A seeded monkey on the whole game: random taps on every button's place (the title and its windows,
// the play scene's top bar, board and menus, the collection's bar), random back keys at short
// intervals, and bursts of "wait for a window, back, and at once another button". After every frame
// it checks that no window can be stranded: at most one window per scene, touch off under a window,
// no dimmer or panel without its window and no window flag without its panel, closes that end within
// their slide, and every window that is up answering its close.
//
// PLIMVORA_MONKEY_SEED=N replays one seed; PLIMVORA_MONKEY_SECONDS=S sets the game time of each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "collection/zukan_probe.h"
#include "common/net_launcher.h"
#include "platform/control_button.h"
#include "platform/files.h"
#include "platform/java_class.h"
#include "platform/sprite.h"
#include "play/play_probe.h"
#include "title/title_fixture.h"

namespace {

constexpr int kFps = 45;
// A closing takes 0.3 s; two frames more for the steps at its end.
constexpr int kCloseFrames = static_cast<int>(WindowSet::kCloseTime * kFps) + 3;

int Count(pv::Node* layer, int tag) {
  int n = 0;
  for (pv::Node* c : layer->getChildren()) n += c->getTag() == tag;
  return n;
}

bool Held(const WindowSet& windows, pv::Node* node) {
  const auto held = windows.heldNodes();
  return std::find(held.begin(), held.end(), node) != held.end();
}

// Every node of the layer under one of the window tags is held by the scene's windows.
std::string StrayNodes(pv::Node* layer, const WindowSet& windows, std::initializer_list<int> tags) {
  for (int tag : tags) {
    if (Count(layer, tag) > 1) return "two nodes with window tag " + std::to_string(tag);
    pv::Node* n = layer->getChildByTag(tag);
    if (n && !Held(windows, n)) return "node " + std::to_string(tag) + " on screen without its window";
  }
  return "";
}

void CollectButtons(pv::Node* node, std::vector<pv::ControlButton*>& out) {
  for (pv::Node* c : node->getChildren()) {
    if (auto* b = dynamic_cast<pv::ControlButton*>(c)) out.push_back(b);
    CollectButtons(c, out);
  }
}

pv::Vec2 Centre(pv::Node* node) {
  const pv::Size cs = node->getContentSize();
  return node->convertToWorldSpace(pv::Vec2(cs.width / 2, cs.height / 2));
}

class WindowMonkey : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    stage_.useDataDir(stage_.scratch.path());
  }

  // One run; the first broken rule with the time it broke, or empty.
  std::string Run(unsigned seed, double seconds) {
    rng_.seed(seed);
    frame_ = 0;
    failure_.clear();
    titleClosing_ = playClosing_ = 0;
    windowSince_ = hiSimSince_ = -1;
    sharesStarted_ = sharesDone_ = 0;
    gameEnded_ = shareAnswer_ = false;
    // A few kinds of players: new, with the suit modes and the short mode open, with an animal.
    if (Chance(0.5)) {
      Store("MODE_1_PIN_LOCK", 0);
      Store("MODE_5_SHORT_LOCK", 0);
    }
    if (seed % 4 != 0) {
      Store("ZUKAN_FUNC_OPEN_FLG", 1);
      Store("SYS_GET_GACHA_CHARA_FLG_1", 1);
      if (Chance(0.5)) Store("BRENDALOW_OPENING_MODE", 0);
    }
    if (Chance(0.3)) StoreFlags("SYS_G_GACHA_PIN_OPEN_FLG_", 9);  // the start-up review window
    Store("SWITCH_ON_FULL_AUTO_FLG", Chance(0.5) ? 1 : 0);
    JavaSide(2);
    // As on the desktop: no share client, answered on the next frame.
    vm_->defineClass(kAppActivityClassPath)
        .addStaticMethod("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                         [this](const std::vector<pv::JavaValue>&) {
                           shareAnswer_ = true;
                           return 0;
                         });
    top_ = StartTitle();
    if (!top_) return "no title";
    const int end = static_cast<int>(seconds * kFps);
    while (frame_ < end && failure_.empty()) Act();
    return failure_;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  void Fail(const std::string& what) {
    if (!failure_.empty()) return;
    std::ostringstream s;
    s << "at " << static_cast<double>(frame_) / kFps << " s: " << what;
    failure_ = s.str();
  }

  // One frame, then the checks.
  void Step() {
    if (shareAnswer_) {
      shareAnswer_ = false;
      if (VeskoPlay* play = Play()) play->RCV_TwitterResponceAndroid(-1);
      if (RazovZukan* zukan = Zukan()) zukan->RCV_TwitterResponceAndroid(-1);
    }
    pv::Director::getInstance()->mainLoop();
    ++frame_;
    Check();
  }
  void Wait(int frames) {
    for (int i = 0; i < frames && failure_.empty(); ++i) Step();
  }
  void Tap(const pv::Vec2& p) {
    pv::Director::getInstance()->queueTouchBegan(p.x, p.y);
    Step();
    pv::Director::getInstance()->queueTouchEnded(p.x, p.y);
    Step();
  }
  void QueueBack() {
    pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, true);
    pv::Director::getInstance()->queueKey(pv::KeyCode::BACK, false);
  }

  VeskoPlay* Play() const { return ShownLayer<VeskoPlay>(); }
  RazovZukan* Zukan() const { return ShownLayer<RazovZukan>(); }
  bool TitleShown() const { return ShownLayer<TopProbe>() == top_; }

  // The windows of the scene shown, or null.
  const WindowSet* ShownWindows() const {
    if (TitleShown()) return &top_->WINDOWS;
    if (VeskoPlay* play = Play()) return &PlayProbe::Of(play, &PlayProbe::WINDOWS);
    return nullptr;
  }

  // Every place a finger could press on the scene shown.
  std::vector<pv::Vec2> Places() const {
    std::vector<pv::Vec2> places;
    pv::Node* layer = nullptr;
    std::vector<int> tags;
    if (TitleShown()) {
      layer = top_;
      tags = top_->TOUCH_TAGS;
    } else if (VeskoPlay* play = Play()) {
      layer = play;
      tags = PlayProbe::Of(play, &PlayProbe::TOUCH_TAG_LIST);
      places.push_back(pv::Vec2(35, 976));   // home
      places.push_back(pv::Vec2(607, 976));  // collection
      places.push_back(pv::Vec2(320, 700));  // reels
    } else if (RazovZukan* zukan = Zukan()) {
      layer = zukan;
      tags = ZukanProbe::Of(zukan, &ZukanProbe::TOUCH_TAG_LIST);
    }
    if (!layer) return places;
    for (int tag : tags)
      if (pv::Node* n = layer->getChildByTag(tag)) places.push_back(n->getPosition());
    std::vector<pv::ControlButton*> buttons;
    CollectButtons(layer, buttons);
    for (pv::ControlButton* b : buttons) {
      // Not the app-exit dialog's yes: it ends the run.
      if (layer == top_ && top_->NOW_DSP_APL_FIN_FLG == 1 && b->getTag() == 30 && b->getPositionX() > 320) continue;
      places.push_back(Centre(b));
    }
    return places;
  }

  // Ways out of the play scene are picked less often, so that the runs stay there a while.
  bool LeavesPlay(const pv::Vec2& p) const {
    VeskoPlay* play = Play();
    if (!play) return false;
    pv::Node* menu = play->getChildByTag(PlayProbe::kExitPanelTag);
    pv::Node* goTop = menu ? menu->getChildByTag(PlayProbe::kExitGoTopTag) : nullptr;
    pv::Node* home = play->getChildByTag(PlayProbe::kResultSlotTag + 2);
    for (pv::Node* n : {goTop, home ? home->getChildByTag(2) : nullptr})
      if (n && Centre(n).distance(p) < 1) return true;
    return false;
  }

  void TapSomewhere() {
    // The collection button, now and then.
    if (Play() && Chance(0.1)) return Tap(pv::Vec2(607, 976));
    // The title's way into play is START.
    if (TitleShown() && !top_->WINDOWS.busy() && Chance(0.5)) return Tap(top_->START_BTN_POS);
    auto places = Places();
    if (TitleShown() && top_->START_WIN_OPEN_FLG == 1 && Chance(0.6)) {
      // Mostly the start or high-speed window's own buttons.
      std::vector<pv::ControlButton*> buttons;
      CollectButtons(top_, buttons);
      places.clear();
      for (pv::ControlButton* b : buttons) places.push_back(Centre(b));
    }
    for (int i = 0; i < 3 && !places.empty(); ++i) {
      const pv::Vec2 p = places[static_cast<size_t>(Between(0, static_cast<int>(places.size()) - 1))];
      if (LeavesPlay(p) && Chance(0.6)) continue;
      return Tap(p);
    }
    Tap(pv::Vec2(static_cast<float>(Between(0, 640)), static_cast<float>(Between(0, 1136))));
  }

  void Act() {
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.55) {
      TapSomewhere();
    } else if (r < 0.72) {
      QueueBack();
      Step();
    } else if (r < 0.87) {
      // Wait for a window, back, and at once another button.
      for (int i = 0; i < kFps * 3 / 2 && failure_.empty(); ++i) {
        const WindowSet* w = ShownWindows();
        if (w && w->busy()) break;
        Step();
      }
      Wait(Between(0, 20));
      QueueBack();
      TapSomewhere();
    } else {
      CloseCheck();
    }
    Wait(Between(0, 25));
  }

  // A window that has been up for a while answers its close within its slide.
  void CloseCheck() {
    if (windowSince_ < 0 || frame_ - windowSince_ < kFps * 3 / 5) return;
    if (TitleShown()) {
      if (!top_->WINDOWS.isOpen(Vesko_Top::kPanelTag)) return;
      const bool covered = top_->HI_SIM_WIN_OPEN_FLG == 1;
      if (covered && frame_ - hiSimSince_ < kFps * 3 / 5) return;
      QueueBack();
      Wait(kCloseFrames + 1);
      if (covered ? top_->HI_SIM_WIN_OPEN_FLG == 1 : top_->WINDOWS.busy())
        Fail(covered ? "the high-speed window did not back out" : "a title window did not answer the back key");
      return;
    }
    VeskoPlay* play = Play();
    if (!play) return;
    if (PlayProbe::Of(play, &PlayProbe::WINDOWS).isOpen(PlayProbe::kExitPanelTag)) {
      QueueBack();
    } else if (PlayProbe::Of(play, &PlayProbe::WINDOWS).isOpen(PlayProbe::kHeartPanelTag)) {
      pv::Node* no = play->getChildByTag(PlayProbe::kHeartPanelTag)->getChildByTag(30);
      if (!no) return Fail("the review window has no no button");
      Tap(Centre(no));
    } else {
      return;
    }
    Wait(kCloseFrames + 1);
    if (Play() == play && PlayProbe::Of(play, &PlayProbe::WINDOWS).busy())
      Fail("a play window did not answer its close");
  }

  void Check() {
    if (TitleShown())
      ++stats_.title;
    else if (Play())
      ++stats_.play;
    else if (Zukan())
      ++stats_.zukan;
    if (pv::Director::getInstance()->getSceneCount() > 3) Fail("more scenes than title, play and collection");
    CheckTitle();
    if (VeskoPlay* play = Play()) CheckPlay(play);
    if (!TitleShown() && !Play()) windowSince_ = -1;
    CheckLog();
  }

  void CheckTitle() {
    TopProbe* t = top_;
    const WindowSet& w = t->WINDOWS;
    if (w.count() > 1) Fail("two title windows");
    const std::string stray =
        StrayNodes(t, w, {Vesko_Top::kDimmerTag, Vesko_Top::kPanelTag, Vesko_Top::kHiSimPanelTag});
    if (!stray.empty()) Fail("title: " + stray);
    if (w.busy() && t->DISP_ENABLE_FLG == 1) Fail("title touch on under a window");
    if (t->DISP_ENABLE_FLG == 1 &&
        (!TitleShown() || !t->START_BTN_SP || t->START_BTN_SP->getPosition().distance(t->START_BTN_POS) > 0.5f))
      Fail("title touch on before START has arrived");
    const bool panel = t->getChildByTag(Vesko_Top::kPanelTag) != nullptr;
    const bool flagged = t->WIN_OPEN_FLG == 1 || t->START_WIN_OPEN_FLG == 1 || t->NOW_DSP_APL_FIN_FLG == 1;
    if (flagged && !panel && !w.isClosing(Vesko_Top::kPanelTag)) Fail("a title window flag without its panel");
    if (panel && !flagged && !w.isClosing(Vesko_Top::kPanelTag)) Fail("a title panel with no window flag");
    const bool hiSim = t->getChildByTag(Vesko_Top::kHiSimPanelTag) != nullptr;
    if (hiSim != (t->HI_SIM_WIN_OPEN_FLG == 1) && !w.isClosing(Vesko_Top::kPanelTag))
      Fail("the high-speed panel and its flag disagree");
    if (hiSim && !panel) Fail("the high-speed panel without the start window");
    if (!hiSim)
      hiSimSince_ = -1;
    else if (hiSimSince_ < 0)
      hiSimSince_ = frame_;
    titleClosing_ = w.isClosing(Vesko_Top::kPanelTag) ? titleClosing_ + 1 : 0;
    if (titleClosing_ > kCloseFrames) Fail("a title window still closing after its slide");
    if (TitleShown()) Track(w);
  }

  void CheckPlay(VeskoPlay* p) {
    const WindowSet& w = PlayProbe::Of(p, &PlayProbe::WINDOWS);
    if (w.count() > 1) Fail("two play windows");
    const std::string stray = StrayNodes(
        p, w,
        {PlayProbe::kExitDimmerTag, PlayProbe::kExitPanelTag, PlayProbe::kHeartDimmerTag, PlayProbe::kHeartPanelTag});
    if (!stray.empty()) Fail("play: " + stray);
    if (w.busy() && PlayProbe::Of(p, &PlayProbe::TOUCHI_ENABLE_FLG) == 1) Fail("play touch on under a window");
    const bool menu = p->getChildByTag(PlayProbe::kExitPanelTag) != nullptr;
    if (PlayProbe::Of(p, &PlayProbe::EXIT_WINDOW_OPEN_FLG) == 1 && !w.isOpen(PlayProbe::kExitPanelTag))
      Fail("exit menu flag without its menu");
    if (menu && PlayProbe::Of(p, &PlayProbe::EXIT_WINDOW_OPEN_FLG) == 0 && !w.isClosing(PlayProbe::kExitPanelTag))
      Fail("an exit menu on screen with its flag 0");
    const bool heart = p->getChildByTag(PlayProbe::kHeartPanelTag) != nullptr;
    if (heart && PlayProbe::Of(p, &PlayProbe::WINDOW_OPEN_FLG) == 0 && !w.isClosing(PlayProbe::kHeartPanelTag))
      Fail("a review window on screen with its flag 0");
    playClosing_ = w.busy() && (w.isClosing(PlayProbe::kExitPanelTag) || w.isClosing(PlayProbe::kHeartPanelTag))
                       ? playClosing_ + 1
                       : 0;
    if (playClosing_ > kCloseFrames) Fail("a play window still closing after its slide");
    Track(w);
  }

  // When the window now up appeared.
  void Track(const WindowSet& w) {
    if (!w.busy())
      windowSince_ = -1;
    else if (windowSince_ < 0)
      windowSince_ = frame_;
  }

  void CheckLog() {
    for (const std::string& line : log_.lines()) {
      if (line.find("GAME_END_ENTAME_MODE() mode=") != std::string::npos) gameEnded_ = true, ++stats_.ends;
      if (line.find("refused: ") != std::string::npos) ++stats_.refused;
      if (line.find("DSP_EXIT_WINDOW() by home") != std::string::npos ||
          line.find("VeskoPlay::DSP_HEART_WINDOW() open") != std::string::npos ||
          line.find("Vesko_Top::DSP_START_WINDOW()") != std::string::npos)
        ++stats_.windows;
      if (line.find("VeskoPlay::setPlaymode(") != std::string::npos) gameEnded_ = false;
      if (gameEnded_ && line.find("Please Change OFF the handle!") != std::string::npos)
        Fail("the settle notice over the result screen");
      if (line.find("RazovZukan::Push_TWITTER_RAZOV() スタート") != std::string::npos) ++sharesStarted_;
      if (line.find("utils::captureScreen:") != std::string::npos && sharesStarted_ > sharesDone_) ++sharesDone_;
    }
    if (sharesStarted_ - sharesDone_ > 1) Fail("two collection shares under way");
    log_.Clear();
  }

  struct Stats {
    int title = 0, play = 0, zukan = 0, ends = 0, refused = 0, windows = 0;
  };

 public:
  Stats stats_;

 private:
  std::mt19937 rng_;
  TopProbe* top_ = nullptr;
  int frame_ = 0;
  int titleClosing_ = 0, playClosing_ = 0;
  int windowSince_ = -1, hiSimSince_ = -1;
  int sharesStarted_ = 0, sharesDone_ = 0;
  bool gameEnded_ = false;
  bool shareAnswer_ = false;
  std::string failure_;
};

TEST_F(WindowMonkey, NoSeedStrandsAWindow) {
  std::vector<unsigned> seeds = {1, 2, 3, 4, 5};
  double seconds = 240;
  if (const char* s = std::getenv("PLIMVORA_MONKEY_SEED"))
    seeds = {static_cast<unsigned>(std::strtoul(s, nullptr, 10))};
  if (const char* s = std::getenv("PLIMVORA_MONKEY_SECONDS")) seconds = std::strtod(s, nullptr);
  for (unsigned seed : seeds) {
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    log_.Clear();
    stats_ = {};
    const std::string failure = Run(seed, seconds);
    if (std::getenv("PLIMVORA_MONKEY_VERBOSE"))
      std::printf("seed %u: frames title %d play %d collection %d; windows %d, refused %d, game ends %d\n", seed,
                  stats_.title, stats_.play, stats_.zukan, stats_.windows, stats_.refused, stats_.ends);
    EXPECT_EQ(failure, "") << "PLIMVORA_MONKEY_SEED=" << seed;
  }
}

}  // namespace
