/*
 * Supplies the steps by which a window is put together: addDimmer, then addPanel at a starting
 * point, then slideIn to the resting place. Tags double as z-order, so a panel needs a tag no
 * lower than its dimmer's to show above it. Nothing is kept here; the returned sprites are the
 * caller's handles.
 */
#include "common/popup_window.h"

#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/sprite.h"

float PopupWindow::panelScale(const pv::Size& win) {
  if (win.width <= 0 || win.height <= 0) return 1.0f;
  // Picks the smaller of the two ratios so that the whole panel fits. A 1280 x 720 window is wider
  // than 640:768 and gives 720 / 768 = 0.9375, making the panel 600 x 720.
  return win.width / win.height > kDesignW / kDesignH ? win.height / kDesignH : win.width / kDesignW;
}

pv::Sprite* PopupWindow::addDimmer(pv::Node* layer, int tag, uint8_t opacity) {
  if (!layer) return nullptr;
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  pv::Sprite* dimmer = pv::Sprite::create();
  dimmer->setTextureRect(pv::Rect(0, 0, win.width, win.height));
  dimmer->setColor(pv::Color3B(0, 0, 100));
  dimmer->setPosition(win.width / 2, win.height / 2);
  layer->addChild(dimmer, tag, tag);
  dimmer->setOpacity(opacity);
  return dimmer;
}

pv::Sprite* PopupWindow::addPanel(pv::Node* layer, const std::string& picture, int tag, float scale,
                                  const pv::Vec2& from, uint8_t frameOpacity) {
  if (!layer) return nullptr;
  pv::Sprite* panel = pv::Sprite::create(picture);
  if (!panel) {
    pv::Log("PopupWindow::addPanel() %s is missing, plain panel", picture.c_str());
    // The plain panel keeps the design size, so contents placed in design units land where they
    // would on the picture.
    panel = pv::Sprite::create();
    panel->setTextureRect(pv::Rect(0, 0, kDesignW, kDesignH));
    panel->setColor(pv::Color3B(0, 0, 60));
  }
  panel->setPosition(from);
  panel->setScale(scale);
  panel->setOpacity(255);
  layer->addChild(panel, tag, tag);
  // The frame is decoration: without its picture the panel is still returned. Its position is in
  // panel units, as the panel's scale applies to it too.
  if (pv::Sprite* frame = pv::Sprite::create(kFramePicture)) {
    frame->setPosition(kDesignW / 2, kDesignH / 2);
    frame->setScale(1.0f);
    frame->setOpacity(frameOpacity);
    panel->addChild(frame, 0, 0);
  }
  return panel;
}

void PopupWindow::slideIn(pv::Node* panel, const pv::Vec2& to) {
  if (!panel) return;
  panel->runAction(pv::Sequence::create(pv::DelayTime::create(0), pv::EaseIn::create(pv::MoveTo::create(0.2f, to), 2)));
}
