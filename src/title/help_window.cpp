// The help window: one full-panel picture per page, with back and next buttons that wrap around.
#include <cstdio>
#include <string>

#include "common/popup_window.h"
#include "common/push_button.h"
#include "platform/actions_interval.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

namespace {

// SET_HELP_EXPLAIN_IMAGE finds the picture and the label again by these tags, so they must differ
// from the panel's button tags 2, 3 and 30. They also serve as z order, which puts the label above
// the picture.
constexpr int kPictureTag = 1;
constexpr int kPageLabelTag = 300;

// The page's picture; Japanese has one more page before the last.
std::string PagePicture(int page, int lang) {
  // Pages 0 to 6 come from this table. Page 7 is the extra picture when lang is 1 and the closing
  // picture otherwise; with lang 1 the closing picture is page 8. An out-of-range page also falls
  // through to the closing picture.
  static const char* const kPages[7] = {
      "HELP_GAMEN_1_EXPLAIN_%d.png", "HELP_HANDLE_EXPLAIN_%d.png",     "HELP_GACHA_EXPLAIN_%d.png",
      "HELP_ENTAME_EXPLAIN_%d.png",  "HELP_SHORT_MODE_EXPLAIN_%d.png", "HELP_HI_SIM_EXPLAIN_%d.png",
      "HELP_SPECIAL_EXPLAIN_%d.png",
  };
  const char* format = page >= 0 && page < 7    ? kPages[page]
                       : page == 7 && lang == 1 ? "HELP_GAIRYAKU_EXPLAIN_%d.png"
                                                : "HELP_TOKIHANATE_%d.png";
  char name[96];
  std::snprintf(name, sizeof name, format, lang);
  return name;
}

std::string PageText(int page, int count) {
  char text[16];
  // Pages count from 0 inside and from 1 on screen: page 0 of 9 reads "[1/9]".
  std::snprintf(text, sizeof text, "[%d/%d]", page + 1, count);
  return text;
}

}  // namespace

// This must agree with PagePicture: seven table pages and the closing one make 8, and the extra
// page makes 9. A new page has to be added in both places.
int Vesko_Top::HelpPageCount() const { return setting_lang_type == 1 ? 9 : 8; }

void Vesko_Top::DSP_HELP_WINDOW() {
  if (!OpenTitleWindow("DSP_HELP_WINDOW")) return;
  // The page is reset before the label is built, because its text is made from HELP_PAGE.
  HELP_PAGE = 0;
  pv::Sprite* panel = BeginTitleWindow("DSP_HELP_WINDOW");
  // The picture loaded here only creates the sprite. It stays invisible until
  // SET_HELP_EXPLAIN_IMAGE swaps in the picture of page 0 and fades it in.
  if (pv::Sprite* picture = pv::Sprite::create(LangPicture("HELP_HANDLE_EXPLAIN_%d.png"))) {
    picture->setPosition(320, 384);
    picture->setOpacity(0);
    panel->addChild(picture, kPictureTag, kPictureTag);
  }
  if (pv::Label* label =
          pv::Label::createWithSystemFont(PageText(HELP_PAGE, HelpPageCount()), "AppleGothic", 0.045f * 768,
                                          pv::Size::ZERO, pv::TextHAlignment::CENTER, pv::TextVAlignment::TOP)) {
    label->setColor(COL_GREEN);
    label->setAnchorPoint(pv::Vec2(0.5f, 0.5f));
    label->setPosition(320, 0.12f * 768);
    panel->addChild(label, kPageLabelTag, kPageLabelTag);
  }
  // This call looks up the panel, picture and label by tag and returns silently when one is
  // missing, so it has to follow both addChild calls.
  SET_HELP_EXPLAIN_IMAGE();
  AddButton(panel, LangPicture("SANKAKU_RR_%d.png"), 1.0f, pv::Size(230, 124), pv::Vec2(0.225f * 640, 0.1f * 768), 2,
            &Vesko_Top::HELP_BACK_BTN_TOUCH_UP, &Vesko_Top::HELP_BTN_TOUCH_DOWN, &Vesko_Top::HELP_BTN_DRAG_OUT,
            &Vesko_Top::HELP_BTN_DRAG_IN);
  AddButton(panel, LangPicture("SANKAKU_FF_%d.png"), 1.0f, pv::Size(230, 124), pv::Vec2(0.775f * 640, 0.1f * 768), 3,
            &Vesko_Top::HELP_NEXT_BTN_TOUCH_UP, &Vesko_Top::HELP_BTN_TOUCH_DOWN, &Vesko_Top::HELP_BTN_DRAG_OUT,
            &Vesko_Top::HELP_BTN_DRAG_IN);
  AddCloseTriangle(panel, {30, &Vesko_Top::HELP_CLOSE_BTN_TOUCH_UP, &Vesko_Top::HELP_BTN_TOUCH_DOWN,
                           &Vesko_Top::HELP_BTN_DRAG_OUT, &Vesko_Top::HELP_BTN_DRAG_IN});
  ShowTitleWindow(panel);
}

void Vesko_Top::SET_HELP_EXPLAIN_IMAGE() {
  pv::Node* panel = getChildByTag(kPanelTag);
  if (!panel) return;
  auto* picture = dynamic_cast<pv::Sprite*>(panel->getChildByTag(kPictureTag));
  auto* label = dynamic_cast<pv::Label*>(panel->getChildByTag(kPageLabelTag));
  if (!picture || !label) return;
  picture->setTexture(PagePicture(HELP_PAGE, setting_lang_type));
  picture->setOpacity(0);
  label->setString(PageText(HELP_PAGE, HelpPageCount()));
  // A quick page turn can find the previous fade still running. Stopping it leaves a single fade,
  // from 0 to 255 in 0.3 seconds, to drive the opacity.
  picture->stopAllActions();
  picture->runAction(pv::FadeTo::create(0.3f, 255));
}

void Vesko_Top::HELP_BACK_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  // Going back from page 0 lands on the last page, 8 when the count is 9; the next button goes
  // from 8 to 0.
  HELP_PAGE = HELP_PAGE < 1 ? HelpPageCount() - 1 : HELP_PAGE - 1;
  SET_HELP_EXPLAIN_IMAGE();
}

void Vesko_Top::HELP_NEXT_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  HELP_PAGE = HELP_PAGE < HelpPageCount() - 1 ? HELP_PAGE + 1 : 0;
  SET_HELP_EXPLAIN_IMAGE();
}

void Vesko_Top::HELP_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  if (WIN_OPEN_FLG == 0) return;
  // Clearing the flag first makes a second touch return above, so the window is closed once.
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_HELP_WINDOW();
}

void Vesko_Top::HELP_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  // POP_JIKKI_WIN_OPEN_FLG is 1 while the high-speed window is up; the buttons then keep their
  // look.
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::pressLook(sender);
}
void Vesko_Top::HELP_BTN_DRAG_OUT(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
void Vesko_Top::HELP_BTN_DRAG_IN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}

void Vesko_Top::DEL_HELP_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }
