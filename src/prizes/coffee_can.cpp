// The coffee can: a gag for a long dry spell. It slides in from the left, opens on the first tap and
// leaves on the second; its touch area stays put the whole time.
#include "play/vesko_play.h"

#include "common/audio_manager.h"
#include "common/enemy_sprite.h"
#include "platform/actions_ease.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"

namespace {
constexpr const char* kCanClosed = "KAN_COFFEE_CLOSE_NEO.png";
constexpr const char* kCanOpen = "KAN_COFFEE_OPEN_NEO.png";
}  // namespace

// Makes two nodes: an invisible touch area fixed at the can's place, and the picture that slides.
// FREEZE_PI_HANDLE_POS and the panel sizes must be set before, as the layout is taken from them.
void VeskoPlay::MakeCoffreeBtn() {
  const float w = WIN_SIZE.width;
  const float d = SIDE_BTN_BASE * (FLG_4_3 == 1 ? 1.1f : 0.92f);
  COFFEE_POS_X = static_cast<float>(w * 0.1);
  COFFEE_POS_Y = static_cast<float>(FREEZE_PI_HANDLE_POS.y - SIDE_BTN_BASE * 0.14);

  if (EnemySprite* area = EnemySprite::create("100_black.png")) {
    // The picture is 100 units wide, so d / 100 scales it to d. With a base of 100 on a screen
    // that isn't 4:3, d is 92 and the area 58.88 by 110.4.
    area->setScale(d / 100 * 0.64f, d / 100 * 1.2f);
    area->setPosition(COFFEE_POS_X, COFFEE_POS_Y);
    area->setRealSize(d * 0.64f, d * 1.2f);
    area->setOpacity(0);
    area->setColor(pv::Color3B(255, 0, 0));
    addChild(area, TAG_TEACUP_BTN, TAG_TEACUP_BTN);
    TOUCH_TAG_LIST.push_back(TAG_TEACUP_BTN);
  }
  TEACUP_BTN_OFF_Sp = pv::Sprite::create(kCanClosed);
  if (TEACUP_BTN_OFF_Sp) {
    // Waits half a window's width beyond the left edge, where HIDECoffreeBtn also sends it back.
    TEACUP_BTN_OFF_Sp->setPosition(-w / 2, COFFEE_POS_Y);
    TEACUP_BTN_OFF_Sp->setScale((FOOTER_HEIGHT + BTM_PNL_HEIGHT) / 280 * 0.7f);
    TEACUP_BTN_OFF_Sp->setOpacity(255);
    addChild(TEACUP_BTN_OFF_Sp, kCoffeeCanTag, kCoffeeCanTag);
  }
  COFFEE_DSP_FLG = 0;
  pv::Log("VeskoPlay::MakeCoffreeBtn() at (%.0f, %.0f)", COFFEE_POS_X, COFFEE_POS_Y);
}

void VeskoPlay::DSPCoffreeBtn() {
  if (COFFEE_DSP_FLG == 1) {
    pv::Log("VeskoPlay::DSPCoffreeBtn() already shown");
    return;
  }
  COFFEE_DSP_FLG = 1;
  // A can that left earlier must not count as open, or the first tap would send it away.
  COFFEE_OPEN_FLG = 0;
  auto* can = dynamic_cast<pv::Sprite*>(getChildByTag(kCoffeeCanTag));
  if (!can) {
    pv::Log("VeskoPlay::DSPCoffreeBtn() no can");
    return;
  }
  // Leaving doesn't change the picture, so the can may still wear the open one from its last
  // visit.
  if (pv::Texture2D* closed = pv::Director::getInstance()->getTextureCache()->addImage(kCanClosed))
    can->setTexture(closed);
  // Both slides carry tag 1. Stopping the old one first keeps a can still on its way out from
  // being pulled in two directions.
  can->stopActionByTag(1);
  pv::Action* slide = can->runAction(pv::Sequence::create(
      pv::DelayTime::create(0), pv::EaseIn::create(pv::MoveTo::create(0.3f, pv::Vec2(COFFEE_POS_X, COFFEE_POS_Y)), 2)));
  slide->setTag(1);
}

void VeskoPlay::PUSH_COFFEEBtn() {
  // The touch area stays in the touch list while the can is away, so such taps do arrive and are
  // dropped here.
  if (COFFEE_DSP_FLG == 0) {
    pv::Log("VeskoPlay::PUSH_COFFEEBtn() the can is away");
    return;
  }
  if (COFFEE_OPEN_FLG == 1) {
    COFFEE_OPEN_FLG = 0;
    HIDECoffreeBtn();
    return;
  }
  auto* can = dynamic_cast<pv::Sprite*>(getChildByTag(kCoffeeCanTag));
  pv::Texture2D* open = pv::Director::getInstance()->getTextureCache()->addImage(kCanOpen);
  // The can counts as open only once the picture has changed; if that fails, it stays closed and
  // the next tap tries again.
  if (can && open) {
    can->setTexture(open);
    COFFEE_OPEN_FLG = 1;
    Play_COFFEE_OPEN_Sound();
  }
}

void VeskoPlay::HIDECoffreeBtn() {
  if (COFFEE_DSP_FLG == 0) return;
  // Cleared before the slide starts, so taps on the leaving can are ignored.
  COFFEE_DSP_FLG = 0;
  pv::Node* can = getChildByTag(kCoffeeCanTag);
  if (!can) {
    pv::Log("VeskoPlay::HIDECoffreeBtn() no can");
    return;
  }
  can->stopActionByTag(1);
  pv::Action* slide = can->runAction(pv::Sequence::create(
      pv::DelayTime::create(0.4f),
      pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(-WIN_SIZE.width / 2, COFFEE_POS_Y)), 2)));
  slide->setTag(1);
  // The sound is timed to the end of the 0.4 s wait, the moment the can starts to move.
  scheduleOnce([this](float dt) { Play_COFFEE_KARAN_Sound(dt); }, 0.4f, "Play_COFFEE_KARAN_Sound");
}

void VeskoPlay::Play_COFFEE_OPEN_Sound() {
  // The scene may be closing while the can still reacts, and then no new sound is started.
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::Play_COFFEE_OPEN_Sound() the scene is being left");
    return;
  }
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("canopen2", false, static_cast<float>(SE_VOLUME * 0.8));
}

void VeskoPlay::Play_COFFEE_KARAN_Sound(float) {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::Play_COFFEE_KARAN_Sound() the scene is being left");
    return;
  }
  if (sound_on_flg != 1) return;
  AudioManager::getInstance()->playSe("life_13_akikan", false, static_cast<float>(SE_VOLUME * 0.8));
}
