// Push buttons: event order, hit testing through moving parents, swallowing, zoom, titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "support/log_capture.h"
#include "support/stage.h"

using namespace pv;
using ET = Control::EventType;

namespace {

// Event types are bit flags, so one registration can cover several of them with a combined mask.
const ET kAllEvents = ET::TOUCH_DOWN | ET::DRAG_INSIDE | ET::DRAG_OUTSIDE | ET::DRAG_ENTER | ET::DRAG_EXIT |
                      ET::TOUCH_UP_INSIDE | ET::TOUCH_UP_OUTSIDE | ET::TOUCH_CANCEL;
// The four every window button registers.
const ET kGameEvents = ET::TOUCH_DOWN | ET::DRAG_INSIDE | ET::DRAG_OUTSIDE | ET::TOUCH_UP_INSIDE;

// A title that records what it was asked to show.
class FakeLabel : public Node {
 public:
  // The usual pair of construction and init, then autorelease: the caller does not own the label,
  // and it lives on only if something retains it.
  static FakeLabel* create() {
    auto* l = new FakeLabel();
    l->init();
    l->autorelease();
    return l;
  }
  // Keeps just the latest text, which the tests read to learn which state's title is showing.
  void setString(const std::string& s) { text = s; }
  std::string text;
};

// Gives each test a fresh stage with a running scene and a plain layer for the buttons. events_ is
// shared by the buttons made through Button, so a test that needs a clean record clears it.
class ControlButtonTest : public ::testing::Test {
 protected:
  // Also called by hand from tests that loop over a table, once per row, so it has to reset what
  // an earlier row left: the scene, the layer and the recorded events.
  void SetUp() override {
    stage_.open(ButtonStage());
    events_.clear();
    scene_ = Scene::create();
    layer_ = Node::create();
    scene_->addChild(layer_);
    Director::getInstance()->runWithScene(scene_);
    // One frame lets the director bring the scene in before buttons are added and touches are
    // sent.
    Frame();
  }
  void TearDown() override { stage_.close(); }
  static StageSetup ButtonStage() {
    StageSetup s;
    s.fps = 60;
    s.assets = false;
    return s;
  }

  void Frame(float dt = 1.0f / 60) { Director::getInstance()->mainLoop(dt); }
  EventDispatcher* Events() { return Director::getInstance()->getEventDispatcher(); }

  // A 200 x 100 button centred at pos on the parent, recording every event it fires.
  ControlButton* Button(Node* parent, const Vec2& pos, float backgroundScale = 1) {
    // The background's scale goes into the button's real size: at 0.96 the requested 200 x 100
    // becomes 192 x 96.
    Sprite* bg = Sprite::create();
    bg->setScale(backgroundScale);
    ControlButton* b = ControlButton::create(bg);
    // Zoom is on by default. Off, the button keeps its size while pressed, so points near the edge
    // give the same answer throughout a touch.
    b->setZoomOnTouchDown(false);
    b->setPreferredSize(Size(200, 100));
    b->setPosition(pos);
    // Registered without a target object. The handler also checks that the sender it receives is
    // the button itself.
    b->addTargetWithActionForControlEvents(
        nullptr,
        [this, b](Ref* sender, ET e) {
          EXPECT_EQ(sender, b);
          events_.push_back(e);
        },
        kAllEvents);
    parent->addChild(b);
    return b;
  }

  // One finger's path: began at the first point, moved through the middle ones, ended at the last.
  void Touch(const std::vector<Vec2>& path) {
    // Needs at least one point. Two points make a tap without a move; with more, the last point is
    // sent as the end and not as a move as well.
    Events()->dispatchTouchBegan(0, path.front().x, path.front().y);
    for (size_t i = 1; i + 1 < path.size(); ++i) Events()->dispatchTouchMoved(0, path[i].x, path[i].y);
    Events()->dispatchTouchEnded(0, path.back().x, path.back().y);
  }

  Stage stage_;
  Scene* scene_ = nullptr;
  Node* layer_ = nullptr;
  std::vector<ET> events_;
};

TEST_F(ControlButtonTest, EventsFollowTheTouchPath) {
  // Button spans x 220..420, y 250..350.
  const Vec2 in(320, 300), in2(330, 310), out(500, 300), corner(420, 350), nearOut(421, 300);
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    std::vector<ET> all;
    std::vector<ET> game;  // what a handler for the game's four events sees
  };
  // In the second row the first move leaves the button, giving exit and then drag outside, and the
  // next comes back, giving enter and then drag inside. Crossing the edge is thus reported before
  // the drag it belongs to. The corner (420, 350) still counts as inside and x = 421 does not. A
  // touch that begins outside is never taken up, so sliding in fires nothing.
  const Case cases[] = {
      {"tap", {in, in}, {ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE}, {ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE}},
      {"down, out, in, up",
       {in, out, in2, in2},
       {ET::TOUCH_DOWN, ET::DRAG_EXIT, ET::DRAG_OUTSIDE, ET::DRAG_ENTER, ET::DRAG_INSIDE, ET::TOUCH_UP_INSIDE},
       {ET::TOUCH_DOWN, ET::DRAG_OUTSIDE, ET::DRAG_INSIDE, ET::TOUCH_UP_INSIDE}},
      {"wiggle inside",
       {in, in2, in, in},
       {ET::TOUCH_DOWN, ET::DRAG_INSIDE, ET::DRAG_INSIDE, ET::TOUCH_UP_INSIDE},
       {ET::TOUCH_DOWN, ET::DRAG_INSIDE, ET::DRAG_INSIDE, ET::TOUCH_UP_INSIDE}},
      {"released outside",
       {in, out, out, out},
       {ET::TOUCH_DOWN, ET::DRAG_EXIT, ET::DRAG_OUTSIDE, ET::DRAG_OUTSIDE, ET::TOUCH_UP_OUTSIDE},
       {ET::TOUCH_DOWN, ET::DRAG_OUTSIDE, ET::DRAG_OUTSIDE}},
      {"edge counts as inside",
       {corner, corner},
       {ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE},
       {ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE}},
      {"began just outside and slid in", {nearOut, in, in}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ControlButton* b = Button(layer_, Vec2(320, 300));
    std::vector<ET> game;
    // A second handler on the same button with a narrower mask. It gets no enter, exit or release
    // outside, so in the "released outside" row it sees the drags but no end of the touch.
    b->addTargetWithActionForControlEvents(
        b, [&game](Ref*, ET e) { game.push_back(e); }, kGameEvents);
    Touch(c.path);
    EXPECT_EQ(events_, c.all);
    EXPECT_EQ(game, c.game);
    // However the touch ended, the pressed look must be gone.
    EXPECT_FALSE(b->isHighlighted());
  }
}

TEST_F(ControlButtonTest, HitTestFollowsASlidingScaledPanel) {
  // A window panel: 640 x 768 design space, scale 0.5, sliding in from the right over 0.2 s.
  Sprite* panel = Sprite::create();
  // The rectangle gives the panel its content size, on which the children's positions and the
  // centre offset below depend.
  panel->setTextureRect(Rect(0, 0, 640, 768));
  panel->setScale(0.5f);
  panel->setPosition(1280, 568);
  layer_->addChild(panel);
  // A nine-slice at 0.96: the button is 192 x 96 design units, 96 x 48 on screen.
  ControlButton* b = Button(panel, Vec2(179.2f, 115.2f), 0.96f);
  EXPECT_FLOAT_EQ(b->getContentSize().width, 192);
  EXPECT_FLOAT_EQ(b->getContentSize().height, 96);
  // Started after the button is attached. The probes below run at each stage of the slide,
  // beginning while the panel is still far to the right.
  panel->runAction(MoveTo::create(0.2f, Vec2(320, 568)));
  // Fourteen frames of 1/60 s are 0.233 s, enough for the 0.2 s slide to finish and rest.
  for (int frame = 0; frame < 14; ++frame) {
    SCOPED_TRACE(frame);
    Vec2 p = panel->getPosition();
    // The panel is placed by its middle, (320, 384) in its own units. The button lies (-140.8,
    // -268.8) from there, halved on screen to (-70.4, -134.4), so with the panel at rest its
    // centre is (249.6, 433.6).
    Vec2 centre = p + (Vec2(179.2f, 115.2f) - Vec2(320, 384)) * 0.5f;
    struct Probe {
      Vec2 at;
      bool hits;
    };
    // Half the button on screen is 48 x 24. The probes lie one unit inside the corner, one beyond
    // the right edge and one below the bottom edge.
    for (const Probe& probe : {Probe{centre, true}, Probe{centre + Vec2(47, 23), true},
                               Probe{centre + Vec2(49, 0), false}, Probe{centre - Vec2(0, 25), false}}) {
      events_.clear();
      Events()->dispatchTouchBegan(0, probe.at.x, probe.at.y);
      Events()->dispatchTouchEnded(0, probe.at.x, probe.at.y);
      // A hit is a tap whose first event is a touch down; a miss leaves the list empty.
      bool hit = !events_.empty() && events_.front() == ET::TOUCH_DOWN;
      EXPECT_EQ(hit, probe.hits) << "at " << probe.at.x - centre.x << ", " << probe.at.y - centre.y;
    }
    Frame();
  }
  EXPECT_FLOAT_EQ(panel->getPositionX(), 320);
}

TEST_F(ControlButtonTest, MoveIsTestedWhereTheButtonIsNow) {
  // The panel slides while the finger rests: the same point falls off the button.
  Node* panel = Node::create();
  layer_->addChild(panel);
  Button(panel, Vec2(320, 300));
  Events()->dispatchTouchBegan(0, 400, 300);
  // Moves the button's span from 220..420 to 120..320, so the resting finger at x = 400 is now
  // outside. The exit below proves that the position is worked out anew for each touch event and
  // not kept from the touch down.
  panel->setPosition(-100, 0);
  Events()->dispatchTouchMoved(0, 400, 300);
  Events()->dispatchTouchEnded(0, 400, 300);
  EXPECT_EQ(events_, (std::vector<ET>{ET::TOUCH_DOWN, ET::DRAG_EXIT, ET::DRAG_OUTSIDE, ET::TOUCH_UP_OUTSIDE}));
}

TEST_F(ControlButtonTest, ButtonSwallowsItsTouchesAndIgnoresThemWhenOff) {
  enum class Setup { PLAIN, DISABLED, HIDDEN, PARENT_HIDDEN, TRANSPARENT };
  struct Case {
    const char* name;
    Setup setup;
    Vec2 at;
    // True if the button should get the touch. The checks then require that the layer gets it
    // exactly when the button does not.
    bool buttonTakes;
  };
  const Case cases[] = {
      {"on the button", Setup::PLAIN, {320, 300}, true},
      {"beside the button", Setup::PLAIN, {100, 300}, false},
      {"disabled button", Setup::DISABLED, {320, 300}, false},
      {"hidden button", Setup::HIDDEN, {320, 300}, false},
      {"hidden panel", Setup::PARENT_HIDDEN, {320, 300}, false},
      {"transparent button is still a touch area", Setup::TRANSPARENT, {320, 300}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The layer's own listener, below its children as the play layer's is.
    int layerTouches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&layerTouches](pv::Touch*, Event*) {
      ++layerTouches;
      return true;
    };
    // With scene graph priority, nodes drawn on top are asked first. The button sits above the
    // layer, so a touch that it swallows never reaches this listener.
    Events()->addEventListenerWithSceneGraphPriority(l, layer_);
    Node* panel = Node::create();
    layer_->addChild(panel);
    ControlButton* b = Button(panel, Vec2(320, 300));
    // Applied after the button has joined the scene, so a change of state must count for a
    // listener that is already registered. A hidden parent is enough to turn the button off
    // although its own visible flag is still set, while an opacity of 0 does not hide it from
    // touches.
    switch (c.setup) {
      case Setup::PLAIN: break;
      case Setup::DISABLED: b->setEnabled(false); break;
      case Setup::HIDDEN: b->setVisible(false); break;
      case Setup::PARENT_HIDDEN: panel->setVisible(false); break;
      case Setup::TRANSPARENT: b->setOpacity(0); break;
    }
    Touch({c.at, c.at});
    EXPECT_EQ(layerTouches, c.buttonTakes ? 0 : 1);
    EXPECT_EQ(events_.empty(), !c.buttonTakes);
  }
}

TEST_F(ControlButtonTest, ZoomOnTouchDownGrowsWhilePressed) {
  // pressed is the expected scale while the finger is down. The zoom multiplies the button's own
  // scale of 0.5 and does not replace it.
  struct Case {
    bool zoom;
    float pressed;
  };
  for (const Case& c : {Case{true, 0.5f * ControlButton::ZOOM_FACTOR}, Case{false, 0.5f}}) {
    SCOPED_TRACE(c.zoom);
    SetUp();
    ControlButton* b = Button(layer_, Vec2(320, 300));
    b->setZoomOnTouchDown(c.zoom);
    // Set before the touch, so this is the scale that the zoom starts from and has to return to.
    b->setScale(0.5f);
    Events()->dispatchTouchBegan(0, 320, 300);
    // Ten frames, about 0.17 s, give the zoom time to finish before the scale is read.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(b->getScale(), c.pressed);
    // Dragging off lets it shrink back even before release.
    Events()->dispatchTouchMoved(0, 600, 300);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f);
    // Back in and released with no frame between, so a new zoom is cut off at its very start. The
    // scale must still settle at exactly 0.5 and not drift with repeated presses.
    Events()->dispatchTouchMoved(0, 320, 300);
    Events()->dispatchTouchEnded(0, 320, 300);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f);
  }
  // The default is on.
  EXPECT_TRUE(ControlButton::create(Sprite::create())->getZoomOnTouchDown());
}

TEST_F(ControlButtonTest, OpacityReachesTheBackgroundAndTitle) {
  FakeLabel* title = FakeLabel::create();
  Sprite* bg = Sprite::create();
  ControlButton* b = ControlButton::create(title, bg);
  // Set on the button alone; both children must follow it.
  b->setOpacity(100);
  EXPECT_EQ(bg->getOpacity(), 100);
  EXPECT_EQ(title->getOpacity(), 100);
  EXPECT_EQ(b->getOpacity(), 100);
}

TEST_F(ControlButtonTest, TitleShowsTheStatesTitleOrTheNormalOne) {
  FakeLabel* title = FakeLabel::create();
  ControlButton* b = ControlButton::create(title, Sprite::create());
  b->setPreferredSize(Size(200, 100));
  b->setPosition(320, 300);
  layer_->addChild(b);
  // The button is in the normal state, so this title appears at once, while the next one is merely
  // stored until a press.
  b->setTitleForState("OK", Control::State::NORMAL);
  b->setTitleForState("OK!", Control::State::HIGH_LIGHTED);
  EXPECT_EQ(title->text, "OK");
  Events()->dispatchTouchBegan(0, 320, 300);
  // The title changes during the dispatch itself, with no frame needed in between.
  EXPECT_EQ(title->text, "OK!");
  Events()->dispatchTouchEnded(0, 320, 300);
  EXPECT_EQ(title->text, "OK");
  b->setEnabled(false);
  EXPECT_EQ(b->getState(), Control::State::DISABLED);
  // No title was set for the disabled state, so the normal one stands in; the getter below falls
  // back in the same way.
  EXPECT_EQ(title->text, "OK");
  EXPECT_EQ(b->getTitleForState(Control::State::SELECTED), "OK");
}

// A window whose close button removes the whole panel from its touch-up handler.
class Window : public Node {
 public:
  static Window* create() {
    auto* w = new Window();
    w->init();
    w->autorelease();
    return w;
  }
  // Runs inside the touch dispatch of a button that sits on the panel, so it takes its own sender
  // out of the scene. Clearing the pointer keeps a second call from removing the panel again.
  void CLOSE_BTN_TOUCH_UP(Ref* sender, Control::EventType) {
    ++closes;
    if (panel) panel->removeFromParent();
    panel = nullptr;
  }
  // A plain pointer that does not own the panel; the panel is kept by being a child of the window.
  Node* panel = nullptr;
  int closes = 0;
};

TEST_F(ControlButtonTest, HandlerMayRemoveThePanelItSitsOn) {
  Window* w = Window::create();
  layer_->addChild(w);
  w->panel = Node::create();
  w->addChild(w->panel);
  ControlButton* b = ControlButton::create(Sprite::create());
  b->setPreferredSize(Size(100, 100));
  b->setPosition(320, 300);
  // Registers a member function with its object as the target, where the other tests pass lambdas.
  b->addTargetWithActionForControlEvents(w, &Window::CLOSE_BTN_TOUCH_UP, ET::TOUCH_UP_INSIDE);
  w->panel->addChild(b);
  // The button has to outlast the handler that removes it, since the dispatch returns into it
  // afterwards.
  Touch({{320, 300}, {320, 300}});
  Frame();  // the removed panel and button are freed
  EXPECT_EQ(w->closes, 1);
  EXPECT_EQ(w->getChildrenCount(), 0u);
  // Nothing answers there any more.
  Touch({{320, 300}, {320, 300}});
  EXPECT_EQ(w->closes, 1);
}

TEST_F(ControlButtonTest, RemovedHandlersAreNotCalled) {
  ControlButton* b = Button(layer_, Vec2(320, 300));
  int downs = 0, ups = 0;
  // One registration for two events, counted separately: a touch down adds to downs, anything else
  // to ups.
  b->addTargetWithActionForControlEvents(
      layer_, [&](Ref*, ET e) { (e == ET::TOUCH_DOWN ? downs : ups)++; }, ET::TOUCH_DOWN | ET::TOUCH_UP_INSIDE);
  // Takes away one event of the mask for this target. The same handler must still answer to the
  // release, and other targets are not affected.
  b->removeTargetWithActionForControlEvents(layer_, ET::TOUCH_DOWN);
  Touch({{320, 300}, {320, 300}});
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(ups, 1);
}

TEST_F(ControlButtonTest, AButtonNeedsAFreeBackground) {
  LogCapture log;
  Sprite* used = Sprite::create();
  layer_->addChild(used);
  // The cast gives the null pointer a type, so that it selects the overload taking a background
  // node.
  EXPECT_EQ(ControlButton::create(static_cast<Node*>(nullptr)), nullptr);
  // This sprite already has a parent, and a node can have just one, so the button cannot adopt it.
  EXPECT_EQ(ControlButton::create(used), nullptr);
  // Each refusal logs a line that names the class, so two failed calls give two.
  EXPECT_EQ(log.Count("ControlButton"), 2);
}

}  // namespace
