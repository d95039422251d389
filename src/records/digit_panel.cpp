// The digit panel in the top bar: ghost digits, live numbers and captions, and the freeze's
// dark phase that hides the numbers, the graph canvas and the lit lamps.
#include "play/vesko_play.h"

#include "platform/director.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "records/digit_panel_text.h"

namespace {

constexpr const char* kDigitFont = "fonts/7barPBd.TTF";
constexpr const char* kSignFont = "fonts/Let_s_go_Digital_Regular.ttf";
constexpr const char* kCaptionFont = "ArialRoundedMTBold";

constexpr int kGraphTag = 274003;   // the slump graph sprite
constexpr int kGraphCanvasTag = 1;  // its drawn canvas
// Lamp i carries the tag 160040 + i.
constexpr int kHoldLampTag = 160040;

// The nine live labels in the order the freeze walks them.
constexpr int kLiveTags[9] = {
    DigitPanelText::kTagHits,
    DigitPanelText::kTagSpins,
    DigitPanelText::kTagTotalSpins,
    DigitPanelText::kTagSadamaSign,
    DigitPanelText::kTagSadamaNumber,
    DigitPanelText::kTagRate,
    DigitPanelText::kTagProbDenominator,
    DigitPanelText::kTagProbNumerator,
    DigitPanelText::kTagProbSlash,
};

}  // namespace

void VeskoPlay::MakeBaseDigitMJ() {
  const float w = WIN_SIZE.width;
  float h = TOP_BTN_SIZE_BF;
  float y0 = TOP_BTN_LOW_Y;
  if (h <= 0) {
    // The top bar has not laid itself out: take its measures as it would.
    h = w * 60.0f / 320.0f;
    // For a window 640 wide, h becomes 120 and the default banner 42.6 when FLG_4_3 is 1, else
    // 100. A window height of 1136 with the latter gives y0 = 916.
    const float banner = BANNER_AREA_HEIGHT > 0 ? BANNER_AREA_HEIGHT : w * (FLG_4_3 == 1 ? 21.3f : 50.0f) / 320.0f;
    y0 = WIN_SIZE.height - banner - h;
    pv::Log("VeskoPlay::MakeBaseDigitMJ() top bar measures missing, using H=%.1f Y0=%.1f", h, y0);
  }
  // Indexed by a label's row: upper, middle, lower. With h = 120 and y0 = 916 they are 983.2, 952
  // and 922.
  const float rowY[3] = {y0 + 0.56f * h, y0 + 0.3f * h, y0 + 0.05f * h};

  const DigitPanelLabel* labels = DigitPanelText::LABELS();
  for (int i = 0; i < DigitPanelText::kLabelCount; ++i) {
    const DigitPanelLabel& d = labels[i];
    const float size = d.sizeH * h;
    pv::Label* label = nullptr;
    if (d.kind == DigitPanelLabel::Caption) {
      const float fontSize = size * DigitPanelText::CAPTION_SIZE_FACTOR(d.display, setting_lang_type);
      label =
          pv::Label::createWithSystemFont(DigitPanelText::CAPTION(d.display, setting_lang_type), kCaptionFont, fontSize,
                                          pv::Size::ZERO, pv::TextHAlignment::CENTER, pv::TextVAlignment::TOP);
    } else {
      label = pv::Label::createWithTTF(d.buildText, d.font == 0 ? kDigitFont : kSignFont, size, pv::Size::ZERO,
                                       pv::TextHAlignment::LEFT, pv::TextVAlignment::TOP);
    }
    // One failed label doesn't stop the rest; the counter methods cope with its absence by
    // skipping its text.
    if (!label) {
      pv::Log("VeskoPlay::MakeBaseDigitMJ() label %d not made", d.tag);
      continue;
    }
    label->setPosition(d.xW * w, rowY[d.row] + d.yOffsetH * h);
    label->setColor(d.colour < 0 ? pv::Color3B(255, 255, 255) : COL3B_TBL[d.colour]);
    // The tag is the z-order too: a live label's tag is its ghost's plus 10, so lit digits are
    // drawn over the ghosts, and both lie over the captions.
    addChild(label, d.tag, d.tag);
    // Bottom right, so a number grows to the left past its ghost digits.
    label->setAnchorPoint(pv::Vec2(1, 0));
    label->setOpacity(255);
  }
  pv::Log("VeskoPlay::MakeBaseDigitMJ() H=%.1f Y0=%.1f lang=%d", h, y0, setting_lang_type);
}

// Makes the nine live labels transparent instead of removing them, so the counter methods can go
// on writing their text and FREEZE_ALL_FUTOUMEI brings back the current values. Ghost digits and
// captions are not in kLiveTags and stay visible.
void VeskoPlay::FREEZE_ALL_TOUMEI() {
  for (int tag : kLiveTags)
    if (pv::Node* label = getChildByTag(tag)) label->setOpacity(0);
  if (pv::Node* graph = getChildByTag(kGraphTag)) {
    // The graph sprite itself stays; FREEZE_ALL_FUTOUMEI calls DRAW_SLUMP_GRAPH because this
    // canvas is gone.
    if (pv::Node* canvas = graph->getChildByTag(kGraphCanvasTag)) graph->removeChild(canvas, true);
  }
  pv::Texture2D* off = pv::Director::getInstance()->getTextureCache()->addImage("LAMP_IMG_RIDER_OFF.png");
  for (int i = 0; i < LAMP_NUM; ++i) {
    auto* lamp = dynamic_cast<pv::Sprite*>(getChildByTag(kHoldLampTag + i));
    if (!lamp) continue;
    lamp->setOpacity(255);
    if (off) lamp->setTexture(off);
  }
  pv::Log("VeskoPlay::FREEZE_ALL_TOUMEI()");
}

// Undoes FREEZE_ALL_TOUMEI. No lamp state is saved for the dark phase: the lamps are set from the
// present count, so a count changed meanwhile shows at once.
void VeskoPlay::FREEZE_ALL_FUTOUMEI() {
  for (int tag : kLiveTags)
    if (pv::Node* label = getChildByTag(tag)) label->setOpacity(255);
  DRAW_SLUMP_GRAPH();
  pv::TextureCache* cache = pv::Director::getInstance()->getTextureCache();
  pv::Texture2D* on = cache->addImage("LAMP_IMG_RIDER_ON.png");
  pv::Texture2D* off = cache->addImage("LAMP_IMG_RIDER_OFF.png");
  for (int i = 0; i < LAMP_NUM; ++i) {
    auto* lamp = dynamic_cast<pv::Sprite*>(getChildByTag(kHoldLampTag + i));
    if (!lamp) continue;
    lamp->setOpacity(255);
    // With a count of 2, lamps 0 and 1 get the lit picture and later ones the dark one; a null
    // texture leaves the lamp unchanged.
    if (pv::Texture2D* t = i < DIN_LAMP_PIKA_NUM_MJ ? on : off) lamp->setTexture(t);
  }
  pv::Log("VeskoPlay::FREEZE_ALL_FUTOUMEI() lamps=%d", DIN_LAMP_PIKA_NUM_MJ);
}
