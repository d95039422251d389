// The review requests: the one a new suit mode opens by itself, and the fixed one of the menu.
// Both share the yes and no buttons and close through them.
#include "common/net_launcher.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/store_links.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

namespace {

// Builds two yes/no windows that differ in pictures and sound but share the same button handlers.
// Each opener first asks OpenTitleWindow and does nothing when refused, then slides its panel in
// from below. WIN_OPEN_FLG lets one answer through: the first of yes or no to be released clears
// it, and later releases return at once. No slides the window out, while yes launches the app page
// and removes the window without animation.
void AddPicture(pv::Node* panel, const std::string& file, int tag) {
  if (!panel) return;
  if (pv::Sprite* s = pv::Sprite::create(file)) {
    s->setPosition(320, 384);
    panel->addChild(s, tag, tag);
  }
}

}  // namespace

// Called when a suit mode has just opened. The refusal test comes before the sound and
// DisableDisplay, so a refused request leaves no trace on the title.
void Vesko_Top::DSP_REVIEW_WINDOW(int kind) {
  if (!OpenTitleWindow("DSP_REVIEW_WINDOW")) return;
  pv::Log("Vesko_Top::DSP_REVIEW_WINDOW(%d)", kind);
  PlayBTNPushSound();
  DisableDisplay();
  pv::Size win = WinSize();
  pv::Sprite* panel = MakeTitleWindow("DSP_REVIEW_WINDOW", "REVIEW_PANEL_MAIN.png", PopupWindow::below(win),
                                      PopupWindow::kFrameOpacity);
  // Kind 1 is PIN and 2 is MAN; any other value gets the SOU text, which the unlock code asks for
  // with 3.
  const char* text = kind == 1   ? "REVIEW_PANEL_PIN_TXT_%02d.png"
                     : kind == 2 ? "REVIEW_PANEL_MAN_TXT_%02d.png"
                                 : "REVIEW_PANEL_SOU_TXT_%02d.png";
  AddPicture(panel, LangPicture(text), 1);
  // The touch size follows the picture scale of 0.96: 273.6 by 100.8.
  const pv::Size size(285 * 0.96f, 105 * 0.96f);
  // Both buttons carry tag 30, so a lookup by tag cannot tell them apart; the answer depends on
  // the handler given here.
  AddButton(panel, LangPicture("REVIEW_BTN_NO_%d.png"), 0.96f, size, pv::Vec2(0.28f * 640, 0.15f * 768), 30,
            &Vesko_Top::REVIEW_NO_BTN_TOUCH_UP, &Vesko_Top::REVIEW_BTN_TOUCH_DOWN, &Vesko_Top::REVIEW_BTN_DRAG_OUT,
            &Vesko_Top::REVIEW_BTN_DRAG_IN);
  AddButton(panel, LangPicture("REVIEW_BTN_YES_%d.png"), 0.96f, size, pv::Vec2(0.72f * 640, 0.15f * 768), 30,
            &Vesko_Top::REVIEW_YES_BTN_TOUCH_UP, &Vesko_Top::REVIEW_BTN_TOUCH_DOWN, &Vesko_Top::REVIEW_BTN_DRAG_OUT,
            &Vesko_Top::REVIEW_BTN_DRAG_IN);
  PopupWindow::slideIn(panel, PopupWindow::centre(win));
}

void Vesko_Top::DSP_REVIEW_KOTEI_WINDOW() {
  if (!OpenTitleWindow("DSP_REVIEW_KOTEI_WINDOW")) return;
  DisableDisplay();
  // Language 1 has a spoken request; the other languages get the plain button sound.
  if (setting_lang_type == 1)
    PlayOnegaiSound();
  else
    PlayBTNPushSound();
  pv::Size win = WinSize();
  // Starts below the screen, the same place DEL_REVIEW_WINDOW sends it back to.
  pv::Sprite* panel = MakeTitleWindow("DSP_REVIEW_KOTEI_WINDOW", PopupWindow::kPanelPicture, PopupWindow::below(win),
                                      PopupWindow::kFrameOpacity);
  AddPicture(panel, "REVIEW_GIRL_3.png", 1);
  AddPicture(panel, LangPicture("REVIEW_GIRL_TEXT_%d.png"), 2);
  const pv::Size size(285 * 0.96f, 105 * 0.96f);
  AddButton(panel, LangPicture("REVIEW_BTN_NO_%d.png"), 0.96f, size, pv::Vec2(0.28f * 640, 0.15f * 768), 30,
            &Vesko_Top::REVIEW_NO_BTN_TOUCH_UP, &Vesko_Top::REVIEW_BTN_TOUCH_DOWN, &Vesko_Top::REVIEW_BTN_DRAG_OUT,
            &Vesko_Top::REVIEW_BTN_DRAG_IN);
  AddButton(panel, LangPicture("REVIEW_BTN_YES_%d.png"), 0.96f, size, pv::Vec2(0.72f * 640, 0.15f * 768), 30,
            &Vesko_Top::REVIEW_YES_BTN_TOUCH_UP, &Vesko_Top::REVIEW_BTN_TOUCH_DOWN, &Vesko_Top::REVIEW_BTN_DRAG_OUT,
            &Vesko_Top::REVIEW_BTN_DRAG_IN);
  PopupWindow::slideIn(panel, PopupWindow::centre(win));
}

void Vesko_Top::REVIEW_NO_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // Shared with the yes button, so a touch on both gives only one answer.
  if (WIN_OPEN_FLG == 0) return;
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_REVIEW_WINDOW();
}

void Vesko_Top::REVIEW_YES_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (WIN_OPEN_FLG == 0) return;
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  if (setting_lang_type == 1)
    PlayArigatouSound();
  else
    PlayBTNPushSound();
  GO_APP_URL_JUMP();
  // No slide here, since the app page has just been launched; the panel is gone when the handler
  // returns.
  DEL_REVIEW_WINDOW_NO_ANIM();
}

void Vesko_Top::REVIEW_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) { PushButton::pressLook(sender); }
void Vesko_Top::REVIEW_BTN_DRAG_OUT(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }
void Vesko_Top::REVIEW_BTN_DRAG_IN(pv::Ref* sender, Ev e) { PushButton::releaseLook(sender); }

// Slides the window out below the screen, for the answer no.
void Vesko_Top::DEL_REVIEW_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }

void Vesko_Top::DEL_REVIEW_WINDOW_NO_ANIM() { WINDOWS.removeNow(kPanelTag); }

void Vesko_Top::GO_APP_URL_JUMP() { NetLauncher::launchUrl(StoreLinks::kAppPage); }
