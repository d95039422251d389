// The exit menu's flags, dimmer and timing; the panel's picture and buttons are not built yet.
#include "play/vesko_play.h"

#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace {
constexpr int kExitDimmerTag = 290000;
constexpr int kExitPanelTag = 290001;
}  // namespace

void VeskoPlay::DSP_EXIT_WINDOW() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::DSP_EXIT_WINDOW() すでにポップしているのでリターン-------------------------");
    return;
  }
  PlayBTNPushSound();
  DisableDisplay();
  EXIT_MENU_LOCK = 1;
  EXIT_WINDOW_OPEN_FLG = 1;
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  pv::Sprite* dimmer = pv::Sprite::create();
  dimmer->setTextureRect(pv::Rect(0, 0, win.width, win.height));
  dimmer->setColor(pv::Color3B(0, 0, 100));
  dimmer->setOpacity(162);
  dimmer->setPosition(win.width / 2, win.height / 2);
  addChild(dimmer, kExitDimmerTag, kExitDimmerTag);
  // The panel enters from the right; the lock holds until it is in.
  pv::Node* panel = pv::Node::create();
  panel->setPosition(win.width * 1.5f, win.height / 2);
  addChild(panel, kExitPanelTag, kExitPanelTag);
  panel->runAction(pv::Sequence::create(pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(win.width / 2, win.height / 2)), 2),
                                        pv::CallFunc::create([this] { EXIT_MENU_LOCK = 0; })));
  pv::Log("VeskoPlay::DSP_EXIT_WINDOW() by home=%d", EXIT_BY_HOME_FLG);
}

void VeskoPlay::DEL_EXIT_WINDOW() {
  EXIT_WINDOW_OPEN_FLG = 0;
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  if (pv::Node* dimmer = getChildByTag(kExitDimmerTag))
    dimmer->runAction(pv::Sequence::create(pv::FadeTo::create(0.3f, 0), pv::CallFunc::create([dimmer] {
      dimmer->removeFromParent();
    })));
  if (pv::Node* panel = getChildByTag(kExitPanelTag))
    panel->runAction(pv::Sequence::create(
        pv::EaseIn::create(pv::MoveTo::create(0.3f, pv::Vec2(win.width * 1.5f, win.height / 2)), 2),
        pv::CallFunc::create([this, panel] {
          panel->removeFromParent();
          EnableDisplay();
        })));
  else
    EnableDisplay();
}
