// Holders of the particle effects; the particles themselves are not built yet.
#include "play/vesko_play.h"

#include "platform/log.h"
#include "platform/sprite.h"

void VeskoPlay::Start_Fire_EFFECT_CTR() {
  pv::Log("VeskoPlay::Start_Fire_EFFECT_CTR() not built yet");
}

void VeskoPlay::End_Fire_EFFECT_CTR() {
  for (pv::Sprite* tile : PI_SP_CTR)
    if (tile && tile->getChildByTag(1)) tile->removeChildByTag(1);
}

void VeskoPlay::Start_HANDLE_EFFECT() {
  pv::Sprite* holder = pv::Sprite::create("100_black.png");
  if (!holder) return;
  holder->setOpacity(0);
  holder->setPosition(HANDLE_AREA_X, HANDLE_AREA_Y);
  holder->setScale(HANDLE_AREA_W / 100 * 1.1f);
  addChild(holder, kHandleEffectTag, kHandleEffectTag);
  pv::Log("VeskoPlay::Start_HANDLE_EFFECT() the glow's particles are not built yet");
}

void VeskoPlay::End_HANDLE_EFFECT() {
  if (getChildByTag(kHandleEffectTag))
    removeChildByTag(kHandleEffectTag);
  else
    pv::Log("VeskoPlay::End_HANDLE_EFFECT() no handle effect");
}
