// The result screen's review request: a girl asks for a review; yes opens the store page, no closes.
#include "play/vesko_play.h"

#include "common/net_launcher.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/store_links.h"
#include "platform/control_button.h"
#include "platform/log.h"
#include "platform/sprite.h"

namespace {

// Lighter than the other windows' dimmer.
constexpr uint8_t kHeartDimmerOpacity = 100;

}  // namespace

// Opens the window in a fixed order: both guards, then the flag and the touch lock, then dimmer
// and panel, then their registration with WINDOWS, and last the contents and the slide. A refused
// opening returns before this method changes anything, so no flag has to be undone.
void VeskoPlay::DSP_HEART_WINDOW() {
  if (WINDOW_OPEN_FLG == 1) {
    pv::Log("VeskoPlay::DSP_HEART_WINDOW() a window or share is open");
    return;
  }
  if (!WINDOWS.mayOpen("DSP_HEART_WINDOW")) return;
  WINDOW_OPEN_FLG = 1;
  if (setting_lang_type == LANG_JAPANESE)
    PlayOnegaiSound();
  else
    PlayBTNPushSound();
  DisableDisplay();
  const pv::Size win = WIN_SIZE;
  pv::Sprite* dimmer = PopupWindow::addDimmer(this, kHeartDimmerTag, kHeartDimmerOpacity);
  // The panel starts below the screen so that slideIn at the end has a distance to cover;
  // DEL_HEART_WINDOW hands the same position to its close call.
  pv::Sprite* panel =
      PopupWindow::addPanel(this, PopupWindow::kPanelPicture, kHeartPanelTag, PopupWindow::panelScale(win),
                            PopupWindow::below(win), PopupWindow::kFrameOpacity);
  WINDOWS.opened(kHeartPanelTag, "DSP_HEART_WINDOW", dimmer, panel);

  struct Picture {
    std::string file;
    int z;
    uint8_t opacity;
  };
  const std::string lang = std::to_string(setting_lang_type);
  const Picture pictures[2] = {{"REVIEW_GIRL_3.png", 1, 255}, {"REVIEW_GIRL_TEXT_" + lang + ".png", 2, 255}};
  // A picture that fails to load is skipped, so the window still opens with its buttons. The z
  // value serves as the tag too, which takes 1 and 2 among the panel's children.
  for (const Picture& p : pictures) {
    if (pv::Sprite* sprite = pv::Sprite::create(p.file)) {
      sprite->setPosition(PopupWindow::kDesignW / 2, PopupWindow::kDesignH / 2);
      sprite->setOpacity(p.opacity);
      panel->addChild(sprite, p.z, p.z);
    }
  }

  const pv::Size preferred(285 * 0.96f, 105 * 0.96f);
  struct Button {
    std::string picture;
    double x;
    int tag;
    PushButton::Handlers handlers;
  };
  // The x values mirror each other about the middle of 640: 179.2 and 460.8 are both 140.8 away
  // from 320. The handlers are filled in by position, as up, down, drag out, drag in, so swapping
  // two would bind them to the wrong events.
  const Button buttons[2] = {
      {"REVIEW_BTN_NO_" + lang + ".png",
       640 * 0.28,
       30,
       {PushButton::bind(this, &VeskoPlay::REVIEW_NO_BTN_TOUCH_UP),
        PushButton::bind(this, &VeskoPlay::REVIEW_NO_BTN_TOUCH_DOWN),
        PushButton::bind(this, &VeskoPlay::REVIEW_NO_BTN_DRAG_OUT),
        PushButton::bind(this, &VeskoPlay::REVIEW_NO_BTN_DRAG_IN)}},
      {"REVIEW_BTN_YES_" + lang + ".png",
       640 * 0.72,
       31,
       {PushButton::bind(this, &VeskoPlay::REVIEW_YES_BTN_TOUCH_UP),
        PushButton::bind(this, &VeskoPlay::REVIEW_YES_BTN_TOUCH_DOWN),
        PushButton::bind(this, &VeskoPlay::REVIEW_YES_BTN_DRAG_OUT),
        PushButton::bind(this, &VeskoPlay::REVIEW_YES_BTN_DRAG_IN)}},
  };
  for (const Button& b : buttons) {
    pv::ControlButton* button = PushButton::create(b.picture, 0.96f, 0.96f, preferred);
    if (!button) continue;
    PushButton::connect(button, this, b.handlers);
    button->setPosition(static_cast<float>(b.x), static_cast<float>(768 * 0.15));
    panel->addChild(button, 30, b.tag);
  }
  PopupWindow::slideIn(panel, PopupWindow::centre(win));
  pv::Log("VeskoPlay::DSP_HEART_WINDOW() open");
}

// The way out taken by the no button. The flag drops before the close call, so the button handlers
// ask WINDOWS.isOpen and not the flag.
void VeskoPlay::DEL_HEART_WINDOW() {
  WINDOW_OPEN_FLG = 0;
  WINDOWS.close(kHeartPanelTag, PopupWindow::below(WIN_SIZE));
}

void VeskoPlay::DEL_HEART_WINDOW_NO_ANIM() {
  WINDOWS.removeNow(kHeartPanelTag);
  WINDOW_OPEN_FLG = 0;
}

void VeskoPlay::REVIEW_NO_BTN_TOUCH_UP(pv::Ref* sender) {
  // The look is released before the open test, so a tap that comes too late still leaves the
  // button drawn unpressed.
  PushButton::releaseLook(sender);
  // On the way out the window answers no more.
  if (!WINDOWS.isOpen(kHeartPanelTag)) return;
  PlayBTNPushSound();
  DEL_HEART_WINDOW();
}
void VeskoPlay::REVIEW_NO_BTN_TOUCH_DOWN(pv::Ref* sender) { PushButton::pressLook(sender); }
void VeskoPlay::REVIEW_NO_BTN_DRAG_OUT(pv::Ref* sender) { PushButton::releaseLook(sender); }
void VeskoPlay::REVIEW_NO_BTN_DRAG_IN(pv::Ref* sender) { PushButton::releaseLook(sender); }

void VeskoPlay::REVIEW_YES_BTN_TOUCH_UP(pv::Ref* sender) {
  PushButton::releaseLook(sender);
  if (!WINDOWS.isOpen(kHeartPanelTag)) return;
  PlayArigatouSound();
  // The link is launched while the window still stands; then the panel goes at once instead of
  // sliding out.
  GO_APP_URL_JUMP();
  DEL_HEART_WINDOW_NO_ANIM();
}
void VeskoPlay::REVIEW_YES_BTN_TOUCH_DOWN(pv::Ref* sender) { PushButton::pressLook(sender); }
void VeskoPlay::REVIEW_YES_BTN_DRAG_OUT(pv::Ref* sender) { PushButton::releaseLook(sender); }
void VeskoPlay::REVIEW_YES_BTN_DRAG_IN(pv::Ref* sender) { PushButton::releaseLook(sender); }

void VeskoPlay::GO_APP_URL_JUMP() { NetLauncher::launchUrl(StoreLinks::kAppPage); }
