// The start window (entertainment, short and high-speed entries), the launch of a mode into the play
// scene, and the teardown every title window ends with.
#include "common/net_launcher.h"
#include "common/play_mode.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/transition_fade.h"
#include "play/vesko_play.h"
#include "title/vesko_top.h"

namespace {
// Slides in a menu whose entries launch a mode, open the high-speed window or close the menu.
// START_MENU_LOCK holds the entries back until the fade-in ends and again once one has been
// chosen. All launches meet in START_GAME_MODE, which NOW_ALLREADDY_GAME_START_FLG lets through
// once before it pushes the play scene and hands it the mode. The DEL_START methods at the end of
// a window's life reset the flags, while WINDOWS removes the nodes. These tags tell the entries
// apart on the panel.
constexpr int kEntameTag = 2;
constexpr int kJikkiTag = 3;
constexpr int kCloseTag = 4;
constexpr int kHoryuTag = 5;
}  // namespace

void Vesko_Top::DSP_START_WINDOW() {
  pv::Log("Vesko_Top::DSP_START_WINDOW()");
  // Between a launch and the scene change the title can still be touched; a menu opened then would
  // lie over a starting game.
  if (NOW_ALLREADDY_GAME_START_FLG == 1) {
    pv::Log("Vesko_Top::DSP_START_WINDOW() refused: a mode is launched");
    return;
  }
  // START is under every other window: two on the same tags could not be told apart.
  if (!WINDOWS.mayOpen("DSP_START_WINDOW")) return;
  START_WIN_OPEN_FLG = 1;
  PlayBTNPushSound();
  DisableDisplay();
  pv::Size win = WinSize();
  // Starts one screen width to the left, and DEL_START_WINDOW sends it back the same way.
  pv::Sprite* panel =
      MakeTitleWindow("DSP_START_WINDOW", PopupWindow::kPanelPicture, pv::Vec2(-win.width, win.height / 2), 120);
  struct Entry {
    const char* picture;
    float scale;
    pv::Size size;
    pv::Vec2 pos;
    int tag;
    // The handlers stand in the table as member pointers, so a new entry needs a table line and
    // its methods, not another AddButton call.
    void (Vesko_Top::*up)(pv::Ref*, Ev);
    void (Vesko_Top::*down)(pv::Ref*, Ev);
    void (Vesko_Top::*dragOut)(pv::Ref*, Ev);
    void (Vesko_Top::*dragIn)(pv::Ref*, Ev);
  };
  // The picture is chosen once, at opening. The locked entry can still be touched, and
  // HORYU_BTN_TOUCH_UP tests the lock itself.
  const char* shortPicture =
      MODE_5_SHORT_LOCK == 1 ? "ST_PANEL_SHORT_MODE_ARW_%02d_LOCK.png" : "ST_PANEL_SHORT_MODE_ARW_%02d.png";
  const Entry entries[] = {
      {"ST_PANEL_ENTAME_MODE_ARW_%02d.png", 0.9f, pv::Size(540, 90), pv::Vec2(320, 0.85f * 768), kEntameTag,
       &Vesko_Top::ENTAME_BTN_TOUCH_UP, &Vesko_Top::ENTAME_BTN_TOUCH_DOWN, &Vesko_Top::ENTAME_BTN_DRAG_OUT,
       &Vesko_Top::ENTAME_BTN_DRAG_IN},
      {"ST_PANEL_KOUSOKU_MODE_ARW_%02d.png", 0.9f, pv::Size(540, 90), pv::Vec2(320, 0.65f * 768), kJikkiTag,
       &Vesko_Top::JIKKI_BTN_TOUCH_UP, &Vesko_Top::JIKKI_BTN_TOUCH_DOWN, &Vesko_Top::JIKKI_BTN_DRAG_OUT,
       &Vesko_Top::JIKKI_BTN_DRAG_IN},
      {shortPicture, 0.9f, pv::Size(540, 90), pv::Vec2(320, 0.45f * 768), kHoryuTag, &Vesko_Top::HORYU_BTN_TOUCH_UP,
       &Vesko_Top::HORYU_BTN_TOUCH_DOWN, &Vesko_Top::HORYU_BTN_DRAG_OUT, &Vesko_Top::HORYU_BTN_DRAG_IN},
      {"ST_PANEL_TOJIRU_%02d.png", 1.0f, pv::Size(320, 90), pv::Vec2(0.3f * 640, 0.1f * 768), kCloseTag,
       &Vesko_Top::CLOSE_BTN_TOUCH_UP, &Vesko_Top::CLOSE_BTN_TOUCH_DOWN, &Vesko_Top::CLOSE_BTN_DRAG_OUT,
       &Vesko_Top::CLOSE_BTN_DRAG_IN},
  };
  for (const Entry& e : entries) {
    pv::ControlButton* button =
        AddButton(panel, LangPicture(e.picture), e.scale, e.size, e.pos, e.tag, e.up, e.down, e.dragOut, e.dragIn);
    // An entry that could not be made is skipped, and the others still appear.
    if (!button) continue;
    button->setOpacity(0);
    // The close button alone carries the callback, so the lock is lifted once, after 0.2 seconds
    // of waiting and 0.2 of fading.
    if (e.tag == kCloseTag)
      button->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.2f, 255),
                                             pv::CallFunc::create([this] { START_LOCK_OFF(); })));
    else
      button->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.2f, 255)));
  }
  // Without the close button nothing would lift the lock.
  if (!panel || !panel->getChildByTag(kCloseTag)) START_LOCK_OFF();
  PopupWindow::slideIn(panel, PopupWindow::centre(win));
}

// A window already sliding out stays locked: its entries must not answer on the way out.
void Vesko_Top::START_LOCK_OFF() {
  if (WINDOWS.isOpen(kPanelTag)) START_MENU_LOCK = 0;
}

// Slides the window out to the left, where it came from.
void Vesko_Top::DEL_START_WINDOW() {
  pv::Size win = WinSize();
  CloseTitleWindow(pv::Vec2(-win.width, win.height / 2));
}

// For launches: the window goes at once and does not slide during the change of scene.
void Vesko_Top::DEL_START_WINDOW_NO_ANIM() { WINDOWS.removeNow(kPanelTag); }

// The nodes are removed by WINDOWS, which holds them; these are the flags' part.
void Vesko_Top::DEL_START_BG() { START_WIN_OPEN_FLG = 0; }

// Resets the flags shared by the title's windows, so that none of them still counts as open.
void Vesko_Top::DEL_START_POP() {
  NOW_DSP_APL_FIN_FLG = 0;
  WIN_OPEN_FLG = 0;
  // A high-speed panel goes with the start window it covers.
  SIM_WIN_BG_SP = nullptr;
  // While this is 1 the start window's entries refuse touches, so it has to be cleared along with
  // the panel.
  POP_JIKKI_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

// ---- the entries ----

void Vesko_Top::ENTAME_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // Three reasons to refuse: the high-speed panel lies on top, the menu is fading in or already
  // used, or the window is on its way out. The other entries use the same test.
  if (POP_JIKKI_WIN_OPEN_FLG == 1 || START_MENU_LOCK == 1 || !WINDOWS.isOpen(kPanelTag)) {
    pv::Log("Vesko_Top::ENTAME_BTN_TOUCH_UP() locked");
    return;
  }
  PushButton::releaseLook(sender);
  // The launch comes first, then the window goes. A second touch meets both the closed window and
  // the flag set in START_GAME_MODE.
  Push_SCENE_GAME();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
  DEL_START_WINDOW_NO_ANIM();
}

void Vesko_Top::HORYU_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG == 1 || START_MENU_LOCK == 1 || !WINDOWS.isOpen(kPanelTag)) {
    pv::Log("Vesko_Top::HORYU_BTN_TOUCH_UP() locked");
    return;
  }
  // Tested before START_MENU_LOCK is set, so after the refusal sound the other entries still
  // answer.
  if (MODE_5_SHORT_LOCK == 1) {
    pv::Log("Vesko_Top::HORYU_BTN_TOUCH_UP() the short mode is locked");
    PlayLockSound();
    if (vib_on_flg == 1) NetLauncher::VibrateGO();
    PushButton::releaseLook(sender);
    return;
  }
  // Set before launching, so no other entry answers from here on.
  START_MENU_LOCK = 1;
  PushButton::releaseLook(sender);
  Push_SCENE_GAME_HORYU();
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
  DEL_START_WINDOW_NO_ANIM();
}

void Vesko_Top::JIKKI_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG == 1 || START_MENU_LOCK == 1 || !WINDOWS.isOpen(kPanelTag)) {
    pv::Log("Vesko_Top::JIKKI_BTN_TOUCH_UP() locked");
    return;
  }
  // Locks the menu before the high-speed window opens; the start window stays underneath and is
  // not removed here.
  START_MENU_LOCK = 1;
  PlayBTNPushSound();
  DSP_HI_SIM_WINDOW();
}

void Vesko_Top::CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG == 1 || START_MENU_LOCK == 1 || !WINDOWS.isOpen(kPanelTag)) {
    pv::Log("Vesko_Top::CLOSE_BTN_TOUCH_UP() locked");
    return;
  }
  // The lock stays on during the slide, because START_LOCK_OFF lifts it only for a window that is
  // still open.
  START_MENU_LOCK = 1;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_START_WINDOW();
}

// The start window's looks do nothing while the high-speed window covers it.
void Vesko_Top::ENTAME_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::pressLook(sender);
}
void Vesko_Top::ENTAME_BTN_DRAG_OUT(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
void Vesko_Top::ENTAME_BTN_DRAG_IN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
// These looks forward to the ENTAME ones, so the test for the high-speed panel is kept in one
// place.
void Vesko_Top::HORYU_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { ENTAME_BTN_TOUCH_DOWN(sender, e); }
void Vesko_Top::HORYU_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_OUT(sender, e); }
void Vesko_Top::HORYU_BTN_DRAG_IN(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_IN(sender, e); }
void Vesko_Top::JIKKI_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { ENTAME_BTN_TOUCH_DOWN(sender, e); }
void Vesko_Top::JIKKI_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_OUT(sender, e); }
void Vesko_Top::JIKKI_BTN_DRAG_IN(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_IN(sender, e); }
void Vesko_Top::CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { ENTAME_BTN_TOUCH_DOWN(sender, e); }
void Vesko_Top::CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_OUT(sender, e); }
void Vesko_Top::CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e) { ENTAME_BTN_DRAG_IN(sender, e); }

// ---- launching ----

void Vesko_Top::Push_SCENE_GAME() { START_GAME_MODE(PLAY_MODE_ENTAME); }

void Vesko_Top::Push_SCENE_GAME_HORYU() { START_GAME_MODE(PLAY_MODE_HORYU); }

// The high-speed window chooses the mode; it is passed on as it is.
void Vesko_Top::Push_SCENE_GAME_HI_SIM(int mode) { START_GAME_MODE(mode); }

// Starts any mode without looking at the mode locks, so a caller that must respect a lock has to
// test it first, as HORYU_BTN_TOUCH_UP does.
void Vesko_Top::START_GAME_MODE(int mode) {
  if (NOW_ALLREADDY_GAME_START_FLG == 1) {
    pv::Log("Vesko_Top::START_GAME_MODE(%d) a mode is already starting", mode);
    return;
  }
  // Set before the scene is built, so a second call cannot push another play scene on top.
  NOW_ALLREADDY_GAME_START_FLG = 1;
  PlayBTNPushSound();
  StopBGM_MJ_Sound();
  // Off until the replayed opening brings START in after the return.
  START_ARRIVED_FLG = 0;
  DisableDisplay();
  // The opening animation is stopped before the title is covered by the play scene.
  OPENING_STOP_AniMation();
  pv::Scene* scene = VeskoPlay::createScene();
  pv::Director::getInstance()->pushScene(pv::TransitionFade::create(0.5f, scene));
  pv::Log("Vesko_Top::START_GAME_MODE(%d) play scene pushed", mode);
  const auto& children = scene->getChildren();
  // The play layer is expected as the second child of the new scene. If it is not there, the scene
  // is still pushed but receives no mode, so keep this index in step with createScene.
  VeskoPlay* play = children.size() >= 2 ? dynamic_cast<VeskoPlay*>(children[1]) : nullptr;
  if (play) play->setPlaymode(mode, 0);
  // Whichever window launched, none is left for the back key after the return.
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
}

// Returns before anything has started: the launch is only scheduled, with a delay of 0, and then
// meets the same already-started test as a touch.
void Vesko_Top::TEST_START_GAME_MODE(int mode) {
  pv::Log("Vesko_Top::TEST_START_GAME_MODE(%d) test entry: mode locks bypassed", mode);
  // At the first frame, when the title runs and a push can follow it.
  scheduleOnce([this, mode](float) { START_GAME_MODE(mode); }, 0.0f, "TEST_START_GAME_MODE");
}
