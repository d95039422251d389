/*
 * Builds a notice as one frame sprite with its texts as children, so a single action sequence
 * moves them together. Both public entries hand their texts to Show, which places the frame off
 * screen, adds the lines and starts the slide. No frame is remembered here: after the default
 * ending the returned pointer must not be used again.
 */
#include "common/message_ticker.h"

#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"

namespace {

constexpr float kFrameW = 750;
constexpr float kFrameH = 160;

// Position and font size are in the frame's 750 x 160 units, since the label is its child and
// scales with it.
pv::Label* Line(const std::string& text, float size, float y, int tag, pv::Node* frame) {
  pv::Label* label = pv::Label::createWithSystemFont(text, "AppleGothic", size, pv::Size::ZERO,
                                                     pv::TextHAlignment::CENTER, pv::TextVAlignment::TOP);
  if (!label) return nullptr;
  label->setColor(pv::Color3B::WHITE);
  label->setAnchorPoint(pv::Vec2(0.5f, 0.5f));
  label->setPosition(kFrameW / 2, y);
  label->setOpacity(255);
  frame->addChild(label, tag, tag);
  return label;
}

pv::Node* Show(pv::Node* layer, float delayIn, float stay, float y, const std::string* lines, int count,
               MessageTicker::EndCallback onEnd) {
  if (!layer) return nullptr;
  pv::Sprite* frame = pv::Sprite::create(MessageTicker::kFramePicture);
  if (!frame) {
    pv::Log("MessageTicker: %s is missing, no notice", MessageTicker::kFramePicture);
    return nullptr;
  }
  pv::Size win = pv::Director::getInstance()->getVisibleSize();
  frame->setPosition(2 * win.width, y);
  // The 750 wide frame becomes 1.1 windows wide. Centred at 2 windows its left edge waits at 1.45,
  // and at the end position of -1 its right edge is at -0.45, so it is hidden at both ends.
  frame->setScale(1.1f * win.width / kFrameW);
  frame->setOpacity(200);
  layer->addChild(frame, MessageTicker::kTag, MessageTicker::kTag);
  // Two lines sit at heights 104 and 56 in size 28.8; a single one sits at 80 in size 32. Any
  // count but 2 reads just the first text.
  if (count == 2) {
    Line(lines[0], kFrameH * 0.18f, kFrameH * 0.65f, 1, frame);
    Line(lines[1], kFrameH * 0.18f, kFrameH * 0.35f, 2, frame);
  } else {
    Line(lines[0], kFrameH * 0.2f, kFrameH * 0.5f, 1, frame);
  }
  // A callback passed in replaces the removal, so it has to take the frame off the layer itself,
  // for instance with remove().
  if (!onEnd) onEnd = [](pv::Node* n) { MessageTicker::remove(n); };
  // The callback comes delayIn + stay + 0.6 seconds after the start, as each slide takes 0.3.
  frame->runAction(pv::Sequence::create(
      pv::DelayTime::create(delayIn), pv::EaseOut::create(pv::MoveTo::create(0.3f, pv::Vec2(win.width / 2, y)), 3),
      pv::DelayTime::create(stay), pv::EaseIn::create(pv::MoveTo::create(0.3f, pv::Vec2(-win.width, y)), 3),
      pv::CallFuncN::create(std::move(onEnd))));
  return frame;
}

}  // namespace

pv::Node* MessageTicker::showTwoLines(pv::Node* layer, float delayIn, float stay, float y, const std::string& line1,
                                      const std::string& line2, EndCallback onEnd) {
  const std::string lines[2] = {line1, line2};
  return Show(layer, delayIn, stay, y, lines, 2, std::move(onEnd));
}

pv::Node* MessageTicker::showOneLine(pv::Node* layer, float delayIn, float stay, float y, const std::string& line,
                                     EndCallback onEnd) {
  return Show(layer, delayIn, stay, y, &line, 1, std::move(onEnd));
}

bool MessageTicker::remove(pv::Node* frame) {
  if (!frame) return false;
  frame->removeFromParentAndCleanup(true);
  return true;
}
