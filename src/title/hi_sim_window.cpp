// The high-speed window: the circles, characters, bamboos and special modes, shown in place over the
// start window, whose panel and buttons turn invisible meanwhile.
#include "common/net_launcher.h"
#include "common/play_mode.h"
#include "common/push_button.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

namespace {

// The title has tag 1, the mode buttons 2 to 5 and the back button 6. BackOutOfHiSim walks 1 to 6
// by number, so the run must stay without gaps.
constexpr int kTitleTag = 1;
constexpr int kBackTag = 6;

// The start window's panel and its four buttons, or false when any is missing.
bool StartWindowNodes(pv::Node* layer, pv::Node* nodes[5]) {
  // The panel goes to nodes[0] and its children with tags 2 to 5 to nodes[1] to nodes[4]. After a
  // false return some entries may be unset, so a caller must not read the array.
  nodes[0] = layer->getChildByTag(Vesko_Top::kPanelTag);
  if (!nodes[0]) return false;
  for (int tag = 2; tag <= 5; ++tag) {
    nodes[tag - 1] = nodes[0]->getChildByTag(tag);
    if (!nodes[tag - 1]) return false;
  }
  return true;
}

}  // namespace

void Vesko_Top::DSP_HI_SIM_WINDOW() {
  pv::Node* start[5];
  // Only over a start window that is up and staying: one sliding out would leave this panel behind.
  if (START_WIN_OPEN_FLG != 1 || HI_SIM_WIN_OPEN_FLG == 1 || !WINDOWS.isOpen(kPanelTag) ||
      !StartWindowNodes(this, start)) {
    pv::Log("Vesko_Top::DSP_HI_SIM_WINDOW() refused: no start window up");
    return;
  }
  // The first flag keeps other title windows' buttons from changing their look. The second makes
  // the mode and back buttons ignore touches until the opening animation is over. The third
  // refuses a second opening.
  POP_JIKKI_WIN_OPEN_FLG = 1;
  JIKKI_MENU_FLG_LOCK = 1;
  HI_SIM_WIN_OPEN_FLG = 1;
  // The start window's nodes stay in the tree and only turn invisible, so DEL_HI_SIM_WINDOW can
  // find them by the same tags and show them again.
  for (pv::Node* n : start) n->setOpacity(0);
  pv::Size win = WinSize();
  SIM_WIN_BG_SP = pv::Sprite::create("START_PANEL_NO_PIC.png");
  if (!SIM_WIN_BG_SP) {
    // Without the picture, an empty sprite of 640 by 768 takes its place, so the children's
    // positions in panel units still fit.
    SIM_WIN_BG_SP = pv::Sprite::create();
    SIM_WIN_BG_SP->setTextureRect(pv::Rect(0, 0, 640, 768));
  }
  SIM_WIN_BG_SP->setPosition(win.width / 2, win.height / 2);
  SIM_WIN_BG_SP->setScale(POP_WIN_SCALE);
  SIM_WIN_BG_SP->setOpacity(255);
  addChild(SIM_WIN_BG_SP, kHiSimPanelTag, kHiSimPanelTag);
  // The panel is tied to the start window's tag. DEL_HI_SIM_WINDOW drops it with the same pair of
  // tag and sprite, so the two calls must match.
  WINDOWS.attach(kPanelTag, SIM_WIN_BG_SP);

  if (pv::Sprite* title = pv::Sprite::create(LangPicture("ST_PANEL_KOUSOKU_MODE_TTL_%02d.png"))) {
    title->setScale(0.9f);
    title->setPosition(320, 0.65f * 768);
    SIM_WIN_BG_SP->addChild(title, kTitleTag, kTitleTag);
    // The title rises from y 499.2 to 691.2 in 0.2 seconds, making room for the buttons, which
    // appear after it.
    title->runAction(pv::Sequence::create(pv::DelayTime::create(0),
                                          pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(320, 0.9f * 768)), 2)));
  }
  struct Mode {
    const char* open;
    const char* closed;
    int lock;
    int tag;
    void (Vesko_Top::*up)(pv::Ref*, Ev);
  };
  // The lock values are copied here, so the pictures show the locks as they were at opening. The
  // touch handlers read the lock members again.
  const Mode modes[] = {
      {"ST_PNL_PI_PIN_OPEN_%02d.png", "ST_PNL_PI_PIN_CLOSE_%02d.png", MODE_1_PIN_LOCK, 2,
       &Vesko_Top::PIN_MODE_BTN_TOUCH_UP},
      {"ST_PNL_PI_MAN_OPEN_%02d.png", "ST_PNL_PI_MAN_CLOSE_%02d.png", MODE_2_MAN_LOCK, 3,
       &Vesko_Top::MAN_MODE_BTN_TOUCH_UP},
      {"ST_PNL_PI_SOU_OPEN_%02d.png", "ST_PNL_PI_SOU_CLOSE_%02d.png", MODE_3_SOU_LOCK, 4,
       &Vesko_Top::SOU_MODE_BTN_TOUCH_UP},
      {"ST_PNL_PI_SPE1_OPEN_%02d.png", "ST_PNL_PI_SPE1_OPEN_%02d.png", 0, 5, &Vesko_Top::SPE_MODE_BTN_TOUCH_UP},
  };
  // The buttons run down the panel in steps of 134.4, from y 602.88 for k = 0 to 199.68 for k = 3.
  for (int k = 0; k < 4; ++k) {
    const Mode& m = modes[k];
    pv::ControlButton* button =
        AddButton(SIM_WIN_BG_SP, LangPicture(m.lock == 1 ? m.closed : m.open), 0.9f, pv::Size(530, 110),
                  pv::Vec2(320, (0.785f - 0.175f * k) * 768), m.tag, m.up, &Vesko_Top::MODE_BTN_TOUCH_DOWN,
                  &Vesko_Top::MODE_BTN_DRAG_OUT, &Vesko_Top::MODE_BTN_DRAG_IN);
    if (!button) continue;
    // The button starts invisible, waits the 0.2 seconds of the title's slide and then fades in
    // over 0.1.
    button->setOpacity(0);
    button->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.1f, 255)));
  }
  pv::ControlButton* back =
      AddButton(SIM_WIN_BG_SP, LangPicture("ST_PANEL_MODORU_%02d.png"), 1.0f, pv::Size(320, 90),
                pv::Vec2(0.3f * 640, 0.1f * 768), kBackTag, &Vesko_Top::MODORU_BTN_TOUCH_UP,
                &Vesko_Top::MODORU_BTN_TOUCH_DOWN, &Vesko_Top::MODORU_BTN_DRAG_OUT, &Vesko_Top::MODORU_BTN_DRAG_IN);
  // The back button's sequence also ends the opening: after 0.3 seconds its last step releases
  // JIKKI_MENU_FLG_LOCK. With no back button there is no sequence to do it, so the lock is
  // released at once; otherwise the mode buttons would stay dead.
  if (back)
    back->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.1f, 255),
                                         pv::CallFunc::create([this] { SET_POP_JIKKI_WIN_OPEN(); })));
  else
    SET_POP_JIKKI_WIN_OPEN();
}

void Vesko_Top::SET_POP_JIKKI_WIN_OPEN() { JIKKI_MENU_FLG_LOCK = 0; }

// The common ending of a mode button: a locked suit answers with the lock sound and stays.
bool Vesko_Top::RefusedModeButton(pv::Ref* sender, int lock, const char* name) {
  // A true result means the touch is used up and the caller must return. Readiness is tested
  // before the suit's lock, so a touch during an animation gives neither sound nor vibration.
  if (JIKKI_MENU_FLG_LOCK == 1) {
    pv::Log("Vesko_Top::%s() window not ready", name);
    return true;
  }
  if (lock == 1) {
    pv::Log("Vesko_Top::%s() locked", name);
    PushButton::releaseLook(sender);
    PlayLockSound();
    if (vib_on_flg == 1) NetLauncher::VibrateGO();
    return true;
  }
  return false;
}

void Vesko_Top::PIN_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (RefusedModeButton(sender, MODE_1_PIN_LOCK, "PIN_MODE_BTN_TOUCH_UP")) return;
  PushButton::releaseLook(sender);
  // The high-speed panel goes first, while the start window it is attached to still exists; this
  // also makes the start window's nodes visible again. Then the game scene is pushed and the start
  // window is removed without animation. The two open flags are cleared last, because
  // DEL_HI_SIM_WINDOW leaves HI_SIM_WIN_OPEN_FLG alone.
  DEL_HI_SIM_WINDOW();
  Push_SCENE_GAME_HI_SIM(PLAY_MODE_PIN);
  DEL_START_WINDOW_NO_ANIM();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

void Vesko_Top::MAN_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // The steps and their order are those of PIN_MODE_BTN_TOUCH_UP, with this suit's own lock and
  // play mode.
  if (RefusedModeButton(sender, MODE_2_MAN_LOCK, "MAN_MODE_BTN_TOUCH_UP")) return;
  PushButton::releaseLook(sender);
  DEL_HI_SIM_WINDOW();
  Push_SCENE_GAME_HI_SIM(PLAY_MODE_MAN);
  DEL_START_WINDOW_NO_ANIM();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

void Vesko_Top::SOU_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // The lock is read at the touch, not taken from the picture the button shows.
  if (RefusedModeButton(sender, MODE_3_SOU_LOCK, "SOU_MODE_BTN_TOUCH_UP")) return;
  PushButton::releaseLook(sender);
  DEL_HI_SIM_WINDOW();
  Push_SCENE_GAME_HI_SIM(PLAY_MODE_SOU);
  DEL_START_WINDOW_NO_ANIM();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

void Vesko_Top::SPE_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // The special mode has no lock.
  if (RefusedModeButton(sender, 0, "SPE_MODE_BTN_TOUCH_UP")) return;
  // With lock 0 only the readiness test can refuse, so from here the path is that of an unlocked
  // suit.
  PushButton::releaseLook(sender);
  DEL_HI_SIM_WINDOW();
  Push_SCENE_GAME_HI_SIM(PLAY_MODE_SPE);
  DEL_START_WINDOW_NO_ANIM();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

void Vesko_Top::MODE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { PushButton::pressLook(sender); }
void Vesko_Top::MODE_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }
void Vesko_Top::MODE_BTN_DRAG_IN(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }

// Backs out, sliding the title to y (panel units) first.
void Vesko_Top::BackOutOfHiSim(float y) {
  if (JIKKI_MENU_FLG_LOCK == 1) return;
  // Taking the lock makes a second back touch return above and makes the mode buttons refuse while
  // the panel fades. The next opening sets it again and releases it when its own animation is
  // done.
  JIKKI_MENU_FLG_LOCK = 1;
  pv::Node* panel = SIM_WIN_BG_SP;
  if (!panel) return;
  // All six children are checked before any of them is used, since the lines below call them
  // without a null test.
  for (int tag = 1; tag <= 6; ++tag)
    if (!panel->getChildByTag(tag)) return;
  PlayBTNPushSound();
  for (int tag = 2; tag <= 6; ++tag) panel->getChildByTag(tag)->runAction(pv::FadeTo::create(0.1f, 0));
  // The title waits 0.1 seconds for the buttons to fade, slides for 0.2, and only then does the
  // callback remove the panel, so the animation isn't cut off.
  panel->getChildByTag(kTitleTag)->runAction(pv::Sequence::create(
      pv::DelayTime::create(0.1f), pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(320, y)), 2),
      pv::CallFunc::create([this] { MODORU_BTN_TOUCH_UP_CALLBACK(); })));
}

// The back button slides the title down to y 422.4.
void Vesko_Top::MODORU_BTN_TOUCH_UP(pv::Ref* sender, Ev e) { BackOutOfHiSim(0.55f * 768); }

// This way out ends at y 499.2, the height where the title began its rise.
void Vesko_Top::MODORU_BTN_TOUCH_UP_CALL() { BackOutOfHiSim(0.65f * 768); }

void Vesko_Top::MODORU_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { PushButton::pressLook(sender); }
void Vesko_Top::MODORU_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }
void Vesko_Top::MODORU_BTN_DRAG_IN(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }

void Vesko_Top::MODORU_BTN_TOUCH_UP_CALLBACK() {
  START_LOCK_OFF();
  DEL_HI_SIM_WINDOW();
  // Until this is cleared DSP_HI_SIM_WINDOW refuses, so it can't reopen during the back-out
  // animation.
  HI_SIM_WIN_OPEN_FLG = 0;
}

void Vesko_Top::DEL_HI_SIM_WINDOW() {
  if (SIM_WIN_BG_SP) WINDOWS.drop(kPanelTag, SIM_WIN_BG_SP);
  // With the pointer cleared, a repeated call skips the drop, and BackOutOfHiSim stops at its null
  // test.
  SIM_WIN_BG_SP = nullptr;
  POP_JIKKI_WIN_OPEN_FLG = 0;
  pv::Node* start[5];
  // The nodes are shown again only when the panel and all four buttons are found; with one
  // missing, none is touched.
  if (StartWindowNodes(this, start))
    for (pv::Node* n : start) n->setOpacity(255);
}
