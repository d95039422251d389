// The board: only the screen background is built yet; the others log their call.
#include "play/vesko_play.h"

#include "platform/log.h"
#include "platform/sprite.h"

void VeskoPlay::MakeBannerBG() {
  pv::Log("VeskoPlay::MakeBannerBG() not built yet");
}

void VeskoPlay::MakeTopArea_BASE_BG() {
  pv::Log("VeskoPlay::MakeTopArea_BASE_BG() not built yet");
}

void VeskoPlay::MakeBack_Ground_MJ() {
  pv::Sprite* back = pv::Sprite::create();
  back->setTextureRect(pv::Rect(0, 0, WIN_SIZE.width, WIN_SIZE.height));
  back->setColor(COL3B_TBL[0]);
  back->setPosition(WIN_SIZE.width / 2, WIN_SIZE.height / 2);
  addChild(back, 3, 3);
}
