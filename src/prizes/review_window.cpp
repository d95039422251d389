// The result screen's review request: a girl asks for a review; yes opens the store page, no closes.
// The frame pieces below stand in for the shared window frame and push button until those land.
#include "play/vesko_play.h"

#include <functional>

#include "app/net_launcher.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/log.h"
#include "platform/scale9_sprite.h"
#include "platform/sprite.h"

namespace {

constexpr float kPanelW = 640, kPanelH = 768;

// The window panel's scale: the 640 x 768 design fits the window's tighter side.
float PanelScale(const pv::Size& win) {
  return win.width / win.height > kPanelW / kPanelH ? win.height / kPanelH : win.width / kPanelW;
}

pv::Sprite* MakeDimmer(const pv::Size& win, uint8_t opacity) {
  pv::Sprite* dimmer = pv::Sprite::create();
  dimmer->setTextureRect(pv::Rect(0, 0, win.width, win.height));
  dimmer->setColor(pv::Color3B(0, 0, 100));
  dimmer->setPosition(win.width / 2, win.height / 2);
  dimmer->setOpacity(opacity);
  return dimmer;
}

// A push button on a nine-slice picture with its four handlers.
pv::ControlButton* MakePushButton(const std::string& picture, float scale, const pv::Size& preferred,
                                  pv::Ref* owner, const std::function<void(pv::Ref*)> handlers[4]) {
  pv::Scale9Sprite* background = pv::Scale9Sprite::create(picture);
  if (!background) return nullptr;
  background->setScale(scale);
  pv::ControlButton* button = pv::ControlButton::create(background);
  if (!button) return nullptr;
  button->setZoomOnTouchDown(false);
  button->setPreferredSize(preferred);
  using E = pv::Control::EventType;
  const E events[4] = {E::TOUCH_UP_INSIDE, E::TOUCH_DOWN, E::DRAG_OUTSIDE, E::DRAG_INSIDE};
  for (int i = 0; i < 4; ++i) {
    std::function<void(pv::Ref*)> handler = handlers[i];
    button->addTargetWithActionForControlEvents(owner, [handler](pv::Ref* sender, E) { handler(sender); }, events[i]);
  }
  return button;
}

void SetSenderOpacity(pv::Ref* sender, uint8_t opacity) {
  if (auto* node = dynamic_cast<pv::Node*>(sender)) node->setOpacity(opacity);
}

}  // namespace

void VeskoPlay::DSP_HEART_WINDOW() {
  if (WINDOW_OPEN_FLG == 1) {
    pv::Log("VeskoPlay::DSP_HEART_WINDOW() a window or share is open");
    return;
  }
  WINDOW_OPEN_FLG = 1;
  if (setting_lang_type == LANG_JAPANESE)
    PlayOnegaiSound();
  else
    PlayBTNPushSound();
  DisableDisplay();
  const pv::Size win = WIN_SIZE;
  addChild(MakeDimmer(win, 100), kHeartDimmerTag, kHeartDimmerTag);

  pv::Sprite* panel = pv::Sprite::create("START_PANEL_NO_PIC.png");
  if (!panel) {
    pv::Log("VeskoPlay::DSP_HEART_WINDOW() panel picture missing");
    panel = pv::Sprite::create();
    panel->setTextureRect(pv::Rect(0, 0, kPanelW, kPanelH));
  }
  panel->setPosition(win.width / 2, -win.height / 2);
  panel->setScale(PanelScale(win));
  panel->setOpacity(255);
  addChild(panel, kHeartPanelTag, kHeartPanelTag);

  struct Picture {
    std::string file;
    int z;
    uint8_t opacity;
  };
  const std::string lang = std::to_string(setting_lang_type);
  const Picture pictures[3] = {{"START_PANEL_FRAME.png", 0, 110},
                               {"REVIEW_GIRL_3.png", 1, 255},
                               {"REVIEW_GIRL_TEXT_" + lang + ".png", 2, 255}};
  for (const Picture& p : pictures) {
    if (pv::Sprite* sprite = pv::Sprite::create(p.file)) {
      sprite->setPosition(kPanelW / 2, kPanelH / 2);
      sprite->setOpacity(p.opacity);
      panel->addChild(sprite, p.z, p.z);
    }
  }

  const pv::Size preferred(285 * 0.96f, 105 * 0.96f);
  const std::function<void(pv::Ref*)> noHandlers[4] = {
      [this](pv::Ref* s) { REVIEW_NO_BTN_TOUCH_UP(s); }, [this](pv::Ref* s) { REVIEW_NO_BTN_TOUCH_DOWN(s); },
      [this](pv::Ref* s) { REVIEW_NO_BTN_DRAG_OUT(s); }, [this](pv::Ref* s) { REVIEW_NO_BTN_DRAG_IN(s); }};
  const std::function<void(pv::Ref*)> yesHandlers[4] = {
      [this](pv::Ref* s) { REVIEW_YES_BTN_TOUCH_UP(s); }, [this](pv::Ref* s) { REVIEW_YES_BTN_TOUCH_DOWN(s); },
      [this](pv::Ref* s) { REVIEW_YES_BTN_DRAG_OUT(s); }, [this](pv::Ref* s) { REVIEW_YES_BTN_DRAG_IN(s); }};
  if (pv::ControlButton* no = MakePushButton("REVIEW_BTN_NO_" + lang + ".png", 0.96f, preferred, this, noHandlers)) {
    no->setPosition(static_cast<float>(640 * 0.28), static_cast<float>(768 * 0.15));
    panel->addChild(no, 30, 30);
  }
  if (pv::ControlButton* yes = MakePushButton("REVIEW_BTN_YES_" + lang + ".png", 0.96f, preferred, this, yesHandlers)) {
    yes->setPosition(static_cast<float>(640 * 0.72), static_cast<float>(768 * 0.15));
    panel->addChild(yes, 30, 31);
  }
  panel->runAction(pv::Sequence::create(
      pv::DelayTime::create(0),
      pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(win.width / 2, win.height / 2)), 2)));
  pv::Log("VeskoPlay::DSP_HEART_WINDOW() open");
}

void VeskoPlay::DEL_HEART_WINDOW() {
  WINDOW_OPEN_FLG = 0;
  if (pv::Node* dimmer = getChildByTag(kHeartDimmerTag))
    dimmer->runAction(pv::Sequence::create(pv::FadeTo::create(0.3f, 0), pv::CallFunc::create([this] { DEL_HEART_BG(); })));
  if (pv::Node* panel = getChildByTag(kHeartPanelTag))
    panel->runAction(pv::Sequence::create(
        pv::DelayTime::create(0),
        pv::EaseIn::create(pv::MoveTo::create(0.3f, pv::Vec2(WIN_SIZE.width / 2, -WIN_SIZE.height / 2)), 2),
        pv::CallFunc::create([this] { DEL_HEART_POP(); })));
  else
    EnableDisplay();
}

void VeskoPlay::DEL_HEART_WINDOW_NO_ANIM() {
  DEL_HEART_BG();
  DEL_HEART_POP();
  WINDOW_OPEN_FLG = 0;
}

void VeskoPlay::DEL_HEART_BG() {
  if (pv::Node* dimmer = getChildByTag(kHeartDimmerTag))
    dimmer->removeFromParent();
  else
    pv::Log("VeskoPlay::DEL_HEART_BG() no dimmer");
}

void VeskoPlay::DEL_HEART_POP() {
  if (pv::Node* panel = getChildByTag(kHeartPanelTag))
    panel->removeFromParent();
  else
    pv::Log("VeskoPlay::DEL_HEART_POP() no panel");
  EnableDisplay();
}

void VeskoPlay::REVIEW_NO_BTN_TOUCH_UP(pv::Ref* sender) {
  SetSenderOpacity(sender, 255);
  PlayBTNPushSound();
  DEL_HEART_WINDOW();
}
void VeskoPlay::REVIEW_NO_BTN_TOUCH_DOWN(pv::Ref* sender) { SetSenderOpacity(sender, 100); }
void VeskoPlay::REVIEW_NO_BTN_DRAG_OUT(pv::Ref* sender) { SetSenderOpacity(sender, 255); }
void VeskoPlay::REVIEW_NO_BTN_DRAG_IN(pv::Ref* sender) { SetSenderOpacity(sender, 255); }

void VeskoPlay::REVIEW_YES_BTN_TOUCH_UP(pv::Ref* sender) {
  SetSenderOpacity(sender, 255);
  PlayArigatouSound();
  GO_APP_URL_JUMP();
  DEL_HEART_WINDOW_NO_ANIM();
}
void VeskoPlay::REVIEW_YES_BTN_TOUCH_DOWN(pv::Ref* sender) { SetSenderOpacity(sender, 100); }
void VeskoPlay::REVIEW_YES_BTN_DRAG_OUT(pv::Ref* sender) { SetSenderOpacity(sender, 255); }
void VeskoPlay::REVIEW_YES_BTN_DRAG_IN(pv::Ref* sender) { SetSenderOpacity(sender, 255); }

void VeskoPlay::GO_APP_URL_JUMP() { NetLauncher::launchUrl(kReviewUrl); }
