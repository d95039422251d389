// The app-exit dialog: the back key's question whether to quit, with four promoted apps.
#include "common/popup_window.h"
#include "common/push_button.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

// Puts up the exit question unless another window or this dialog is in the way. Every refusal
// comes before the flags are set, so a refused call changes no state here.
void Vesko_Top::DSP_APL_FIN_WINDOW() {
  if (WIN_OPEN_FLG == 1) {
    pv::Log("Vesko_Top::DSP_APL_FIN_WINDOW() a window is open");
    return;
  }
  // The No button clears WIN_OPEN_FLG before its window starts to close and doesn't touch this
  // flag itself, so this test can still refuse when the one above passes.
  if (NOW_DSP_APL_FIN_FLG == 1) {
    pv::Log("Vesko_Top::DSP_APL_FIN_WINDOW() NOW_DSP_APL_FIN_FLG is set");
    return;
  }
  if (!WINDOWS.mayOpen("DSP_APL_FIN_WINDOW")) return;
  WIN_OPEN_FLG = 1;
  NOW_DSP_APL_FIN_FLG = 1;
  pv::Sprite* panel = BeginTitleWindow("DSP_APL_FIN_WINDOW");
  for (const std::string& file : {std::string("REVIEW_GIRL_2.png"), LangPicture("APL_FIN_GIRL_TEXT_%d.png")}) {
    if (pv::Sprite* s = pv::Sprite::create(file)) {
      s->setPosition(320, 384);
      // The first picture that loads gets tag 1 and the next gets 2. The tag is also the z order,
      // so the text lies above the figure; if the figure fails to load, the text takes 1.
      int tag = panel->getChildByTag(1) ? 2 : 1;
      panel->addChild(s, tag, tag);
    }
  }
  // This must run before MAKE_QVAN_ICONS, which reads the picture names chosen here.
  SET_QVAN_ICON_NAME();
  MAKE_QVAN_ICONS(panel, 0.35f * 768);
  bool ja = setting_lang_type == 1;
  const pv::Size size(285 * 0.96f, 105 * 0.96f);
  // The two buttons mirror each other about the panel's middle: x is 179.2 here and 460.8 for the
  // other, both 140.8 from 320.
  AddButton(panel, ja ? "APL_FIN_NO_1.png" : "APL_FIN_NO_2.png", 0.96f, size, pv::Vec2(0.28f * 640, 0.15f * 768), 30,
            &Vesko_Top::APL_FIN_NO_BTN_TOUCH_UP, &Vesko_Top::APL_FIN_NO_BTN_TOUCH_DOWN,
            &Vesko_Top::APL_FIN_NO_BTN_DRAG_OUT, &Vesko_Top::APL_FIN_NO_BTN_DRAG_IN);
  AddButton(panel, ja ? "APL_FIN_YES_1.png" : "APL_FIN_YES_2.png", 0.96f, size, pv::Vec2(0.72f * 640, 0.15f * 768), 30,
            &Vesko_Top::APL_FIN_YES_BTN_TOUCH_UP, &Vesko_Top::APL_FIN_YES_BTN_TOUCH_DOWN,
            &Vesko_Top::APL_FIN_YES_BTN_DRAG_OUT, &Vesko_Top::APL_FIN_YES_BTN_DRAG_IN);
  ShowTitleWindow(panel);
}

void Vesko_Top::APL_FIN_NO_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (WIN_OPEN_FLG == 0) return;
  // The flag is cleared before anything else, so a second touch during the closing returns at the
  // test above.
  WIN_OPEN_FLG = 0;
  pv::Log("Vesko_Top::APL_FIN_NO_BTN_TOUCH_UP()");
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_APL_FIN_WINDOW();
}

void Vesko_Top::APL_FIN_NO_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  pv::Log("Vesko_Top::APL_FIN_NO_BTN_TOUCH_DOWN()");
  PushButton::pressLook(sender);
}
void Vesko_Top::APL_FIN_NO_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }
void Vesko_Top::APL_FIN_NO_BTN_DRAG_IN(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }

// Yes leaves the window and its flags as they are, since the whole app is ended through the
// director.
void Vesko_Top::APL_FIN_YES_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  PushButton::releaseLook(sender);
  EXIT_ANDROID();
}

void Vesko_Top::APL_FIN_YES_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { PushButton::pressLook(sender); }
void Vesko_Top::APL_FIN_YES_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }
void Vesko_Top::APL_FIN_YES_BTN_DRAG_IN(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }

void Vesko_Top::DEL_APL_FIN_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }

void Vesko_Top::EXIT_ANDROID() {
  pv::Log("Vesko_Top::EXIT_ANDROID()");
  pv::Director::getInstance()->end();
}
