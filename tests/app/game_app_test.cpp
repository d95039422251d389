// The application object's hooks and the layer they tell, decided by the exact type of the running
// scene's second child.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "collection/razov_zukan.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/layer.h"
#include "platform/scene.h"
#include "platform/transition_fade.h"
#include "play/play_probe.h"
#include "support/game_fixture.h"
#include "title/vesko_top.h"

namespace {

// A play layer of a derived class: the hooks must not take it for the play layer.
class DerivedPlay : public VeskoPlay {
 public:
  // Redeclares create() so that a DerivedPlay is built; the inherited name would not make this
  // type.
  static DerivedPlay* create() {
    auto* p = new DerivedPlay();
    return pv::FinishCreate(p, p->init());
  }
};

// Says what MakeScene adds to a fresh scene. kOnlyCamera adds nothing, so that scene has no second
// child for the hooks to look at.
enum class Shows { kPlay, kDerivedPlay, kTitle, kZukan, kOnlyCamera, kPlainLayer };

pv::Scene* MakeScene(Shows what) {
  pv::Scene* scene = pv::Scene::create();
  switch (what) {
    case Shows::kPlay: scene->addChild(VeskoPlay::create()); break;
    case Shows::kDerivedPlay: scene->addChild(DerivedPlay::create()); break;
    case Shows::kTitle: scene->addChild(Vesko_Top::create()); break;
    case Shows::kZukan: scene->addChild(RazovZukan::create()); break;
    case Shows::kOnlyCamera: break;
    case Shows::kPlainLayer: scene->addChild(pv::Layer::create()); break;
  }
  return scene;
}

class GameAppTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    app_ = GameAppStartUp(nullptr);
  }
  // Runs the scene for 0.1 s before clearing the log, so lines written while it starts up do not
  // enter the counts a test makes afterwards.
  void Show(Shows what) {
    pv::Director::getInstance()->runWithScene(MakeScene(what));
    RunFor(0.1);
    log_.Clear();
  }
  GameApp* app_ = nullptr;
};

// Stopping and restarting the animation is expected in all six rows, while the play layer's two
// jobs are expected in the kPlay row alone.
TEST_F(GameAppTest, OnlyThePlayLayerHearsBackgroundAndForeground) {
  struct Case {
    Shows shows;
    bool told;
  };
  // The kDerivedPlay row is the one that tells an exact type check from a dynamic_cast, which
  // would accept the derived layer too.
  const Case cases[] = {{Shows::kPlay, true},   {Shows::kDerivedPlay, false}, {Shows::kTitle, false},
                        {Shows::kZukan, false}, {Shows::kOnlyCamera, false},  {Shows::kPlainLayer, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shows));
    // The director is shared by all rows, so it is reset before the next scene is run on it.
    pv::Director::getInstance()->reset();
    Show(c.shows);
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(pv::Director::getInstance()->isAnimating());
    EXPECT_EQ(log_.Count("VeskoPlay::VPLAY_BG_JOB()"), c.told ? 1 : 0);
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(pv::Director::getInstance()->isAnimating());
    EXPECT_EQ(log_.Count("VeskoPlay::VPLAY_FG_JOB()"), c.told ? 1 : 0);
  }
}

// The result code picks the wording but not the receiver: 1 reads as posted, -1 as no share
// client, and 7 or 0 as cancelled.
TEST_F(GameAppTest, ShareResultGoesToThePlayOrTheCollectionLayer) {
  struct Case {
    Shows shows;
    int code;
    const char* heard;  // null: nobody is told
  };
  const Case cases[] = {
      {Shows::kPlay, 1, "VeskoPlay::RCV_TwitterResponceAndroid(1) posted"},
      {Shows::kPlay, -1, "VeskoPlay::RCV_TwitterResponceAndroid(-1) no share client"},
      {Shows::kPlay, 7, "VeskoPlay::RCV_TwitterResponceAndroid(7) cancelled"},
      {Shows::kZukan, 1, "RazovZukan::RCV_TwitterResponceAndroid() posted (code 1)"},
      {Shows::kZukan, 0, "RazovZukan::RCV_TwitterResponceAndroid() cancelled (code 0)"},
      {Shows::kDerivedPlay, 1, nullptr},
      {Shows::kTitle, 1, nullptr},
      {Shows::kOnlyCamera, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.shows)) + " code " + std::to_string(c.code));
    pv::Director::getInstance()->reset();
    Show(c.shows);
    // Starts the flag at 1, so the 0 expected at the end of a kPlay row must come from the call
    // under test.
    if (auto* play = ShownLayer<VeskoPlay>()) PlayProbe::Of(play, &PlayProbe::WINDOW_OPEN_FLG) = 1;
    app_->TwitterResponceAndroid(c.code);
    // The application logs the call even when no layer is told, which shows that the hook did run
    // in the rows with a null text.
    EXPECT_EQ(log_.Count("GameApp::TwitterResponceAndroid() code=" + std::to_string(c.code)), 1);
    if (c.heard) {
      EXPECT_EQ(log_.Count(c.heard), 1);
    } else {
      // Without a class name the text stands for either layer's line; the application's own line
      // lacks the RCV_ part and does not match.
      EXPECT_EQ(log_.Count("RCV_TwitterResponceAndroid"), 0);
    }
    if (c.shows == Shows::kPlay) {
      // The flag is cleared for all three codes tried: posted, no share client and cancelled.
      EXPECT_EQ(PlayProbe::Of(ShownLayer<VeskoPlay>(), &PlayProbe::WINDOW_OPEN_FLG), 0);
    }
  }
}

TEST_F(GameAppTest, NoLayerIsToldDuringTheFadeIntoPlay) {
  Show(Shows::kTitle);
  pv::Scene* play = VeskoPlay::createScene();
  pv::Director::getInstance()->pushScene(pv::TransitionFade::create(0.5f, play));
  // 0.2 s leaves the 0.5 s fade unfinished; the later 0.5 s brings the total to 0.7 s, past its
  // end.
  RunFor(0.2);
  ASSERT_EQ(ShownLayer<VeskoPlay>(), nullptr) << "the transition runs";
  app_->applicationDidEnterBackground();
  app_->TwitterResponceAndroid(1);
  // Besides being checked itself, this restarts the animation that the background notice stopped,
  // so the fade can go on in the next RunFor.
  app_->applicationWillEnterForeground();
  EXPECT_EQ(log_.Count("RCV_TwitterResponceAndroid"), 0);
  EXPECT_EQ(log_.Count("VeskoPlay::VPLAY_BG_JOB()"), 0);
  EXPECT_EQ(log_.Count("VeskoPlay::VPLAY_FG_JOB()"), 0);
  RunFor(0.5);
  ASSERT_NE(ShownLayer<VeskoPlay>(), nullptr) << "the fade has ended";
  app_->applicationDidEnterBackground();
  // The log was not cleared after the fade, so a count of 1 belongs wholly to the second
  // background notice.
  EXPECT_EQ(log_.Count("VeskoPlay::VPLAY_BG_JOB()"), 1);
}

TEST_F(GameAppTest, NativeShareResultWaitsForTheMainThreadQueue) {
  Show(Shows::kPlay);
  Java_org_plimvora_game_AppActivity_TwitterRESPONCE(nullptr, nullptr, -1);
  EXPECT_EQ(log_.Count("RCV_TwitterResponceAndroid"), 0) << "nothing reaches a scene from the caller's thread";
  // A single turn of the main loop is enough to deliver the queued result.
  pv::Director::getInstance()->mainLoop();
  EXPECT_EQ(log_.Count("VeskoPlay::RCV_TwitterResponceAndroid(-1)"), 1);
}

TEST_F(GameAppTest, ShareResultWhileInTheBackgroundRunsWithTheFirstFrameAfterReturn) {
  Show(Shows::kPlay);
  app_->applicationDidEnterBackground();
  Java_org_plimvora_game_AppActivity_TwitterRESPONCE(nullptr, nullptr, 1);
  // Time passes here with the animation stopped, so the queued result has to stay where it is
  // rather than be run or dropped.
  RunFor(0.2);
  EXPECT_EQ(log_.Count("RCV_TwitterResponceAndroid"), 0);
  app_->applicationWillEnterForeground();
  pv::Director::getInstance()->mainLoop();
  EXPECT_EQ(log_.Count("VeskoPlay::RCV_TwitterResponceAndroid(1)"), 1);
}

TEST_F(GameAppTest, FinishedLaunchingRunsTheTitleAt45FramesASecond) {
  // Sets a different interval first, so the 1/45 found afterwards must have been set by the
  // launch.
  pv::Director::getInstance()->setAnimationInterval(1.0 / 60);
  ASSERT_TRUE(app_->applicationDidFinishLaunching());
  EXPECT_DOUBLE_EQ(pv::Director::getInstance()->getAnimationInterval(), 1.0 / 45);
  RunFor(0.1);
  EXPECT_NE(ShownLayer<Vesko_Top>(), nullptr);
}

TEST(GameAppFlags, ModeAndLanguageValues) {
  struct Case {
    const char* value;
    bool mode, lang;
  };
  // Tries both ends of each accepted range and their neighbours: 5 is a mode but not a language, 6
  // is neither. The text must match as a whole, so a trailing letter, a leading blank or a second
  // digit is refused, as is an empty value.
  const Case cases[] = {{"0", true, false},   {"5", true, false},   {"1", true, true},   {"4", true, true},
                        {"6", false, false},  {"-1", false, false}, {"", false, false},  {"x", false, false},
                        {"2x", false, false}, {" 2", false, false}, {"99", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameApp::IsModeFlag(c.value), c.mode) << "--mode '" << c.value << "'";
    EXPECT_EQ(GameApp::IsLangFlag(c.value), c.lang) << "--lang '" << c.value << "'";
  }
}

}  // namespace
