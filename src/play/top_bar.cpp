// The top bar: mode-coloured bar, its shadow, the home and collection buttons with their touch areas.
#include "play/vesko_play.h"

#include "common/enemy_sprite.h"
#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/store.h"

namespace {

constexpr int kBarTag = 54198;
// Same number as kTopUiShadowTag in the class, so both names mean this node and have to change
// together.
constexpr int kBarShadowTag = 54199;
constexpr int kHomeButtonTag = 155090;
constexpr int kZukanButtonTag = 155091;
constexpr float kButtonPicture = 140.0f;

// Clamps first, because casting a float outside the range of uint8_t is undefined; fractions are
// cut, so 99.7 gives 99.
uint8_t Opacity8(float v) { return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<uint8_t>(v); }

}  // namespace

// Needs the window size, banner height, shadow opacity and collection flag to be set beforehand.
// Sizes follow the window width: W = 320 gives a bar of T = 60, b = 49.8, buttons of s = 54.78 and
// touch sides of h = 59.76.
void VeskoPlay::MakeTopBtnAll_RAZOV() {
  const float W = WIN_SIZE.width;
  const float H = WIN_SIZE.height;
  const float T = W * 60.0f / 320.0f;
  const float b = T * 0.83f;
  TOP_BTN_HEIGHT = T;
  TOP_BTN_ROW_Y = H - BANNER_AREA_HEIGHT - T / 2.0f;
  TOP_BTN_SIZE_BF = T;
  TOP_BTN_LOW_Y = TOP_BTN_ROW_Y - T * 0.5f;

  if (pv::Sprite* bar = pv::Sprite::create(RulesOf(DIN_GAME_MODE).topBarPicture)) {
    bar->setPosition(W / 2.0f, TOP_BTN_ROW_Y);
    bar->setScale(T / 120.0f);
    addChild(bar, kBarTag, kBarTag);
  }
  pv::Sprite* shadow = pv::Sprite::create();
  shadow->setTextureRect(pv::Rect(0, 0, W, T));
  shadow->setColor(pv::Color3B::BLACK);
  shadow->setOpacity(Opacity8(UI_SHADOW_ALPHA));
  shadow->setPosition(W / 2.0f, TOP_BTN_ROW_Y);
  addChild(shadow, kBarShadowTag, kBarShadowTag);

  const float s = b * 1.1f;
  const float h = b * 1.2f;
  // The centre lies 0.3 s from the screen edge, so a button s wide hangs 0.2 s over it; the
  // collection button mirrors this on the right.
  HOME_BTN_POS = pv::Vec2(0.3f * s, TOP_BTN_ROW_Y);
  ZUKAN_BTN_POS = pv::Vec2(W - 0.3f * s, TOP_BTN_ROW_Y);

  struct Button {
    const char* picture;
    int pictureTag;
    pv::Vec2 pos;
    uint8_t opacity;
    int touchTag;
  };
  const Button buttons[2] = {
      {"METAL_HOME_BTN.png", kHomeButtonTag, HOME_BTN_POS, 255, TAG_HOME_BTN},
      {"METAL_ZUKAN_BTN.png", kZukanButtonTag, ZUKAN_BTN_POS, static_cast<uint8_t>(ZUKAN_FUNC_OPEN_FLG == 1 ? 255 : 0),
       TAG_ZUKAN_BTN},
  };
  for (const Button& btn : buttons) {
    if (pv::Sprite* pic = pv::Sprite::create(btn.picture)) {
      pic->setPosition(btn.pos);
      pic->setScale(s / kButtonPicture);
      pic->setOpacity(btn.opacity);
      addChild(pic, btn.pictureTag, btn.pictureTag);
    }
    // The touch area exists even while its button is hidden: the collection refuses by itself.
    EnemySprite* area = EnemySprite::create("100_black.png");
    // A missing picture must not cost the button its touch target, so an empty sprite stands in.
    // Opacity 0 hides either one.
    if (!area) area = EnemySprite::create();
    area->setColor(pv::Color3B(255, 0, 0));
    area->setPosition(btn.pos);
    area->setScale(s / kButtonPicture);
    area->setOpacity(0);
    area->setRealSize(h, h);
    addChild(area, btn.touchTag, btn.touchTag);
    // Touches are tested against this list alone, so an area left out of it would get none.
    TOUCH_TAG_LIST.push_back(btn.touchTag);
  }
  pv::Log("VeskoPlay::MakeTopBtnAll_RAZOV() bar %.2f at y %.2f, buttons %.2f", T, TOP_BTN_ROW_Y, s);
}

// The button was built with opacity 0 while the collection was closed, so showing it takes no new
// node. If the bar does not exist yet, the flag makes MakeTopBtnAll_RAZOV build the button
// visible.
void VeskoPlay::ZUKAN_BTN_ENABLE_START() {
  if (pv::Node* button = getChildByTag(kZukanButtonTag)) button->setOpacity(255);
  ZUKAN_FUNC_OPEN_FLG = 1;
  StoredKeys::writeInt(store(), StoreKey::ZUKAN_FUNC_OPEN_FLG, 1);
  store().flush();
  pv::Log("VeskoPlay::ZUKAN_BTN_ENABLE_START() the collection is open");
}
