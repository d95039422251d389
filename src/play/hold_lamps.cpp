// Hold lamps and the lamp feeder: each launched ball costs balls and stores one spin, up to four.
#include "play/vesko_play.h"

#include "platform/director.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"

namespace {

constexpr const char* kLampOn = "LAMP_IMG_RIDER_ON.png";
constexpr const char* kLampOff = "LAMP_IMG_RIDER_OFF.png";

// A picture that cannot be had leaves the lamp as it is.
void ShowLamp(pv::Node* node, bool lit) {
  node->setOpacity(255);
  auto* lamp = dynamic_cast<pv::Sprite*>(node);
  if (!lamp) return;
  if (pv::Texture2D* tex = pv::Director::getInstance()->getTextureCache()->addImage(lit ? kLampOn : kLampOff))
    lamp->setTexture(tex);
}

}  // namespace

void VeskoPlay::LOOP_COUNTUP_LANP_IF_ON(float dt) {
  if (HANDLE_STATE == 0 || HANDLE_STATE == -1) return;
  if (ReleaseHeldHandleWithoutTouch()) return;
  if (DIN_LAMP_PIKA_NUM_MJ > 3) return;
  if (GAME_END_FLG_MJ == 1) {
    pv::Log("VeskoPlay::LOOP_COUNTUP_LANP_IF_ON() the game has ended");
    return;
  }
  POCHI_BTN_PushDown_MJ();
}

void VeskoPlay::POCHI_BTN_PushDown_MJ() {
  PlayPochiBTNSound();
  const int m = ModeSlot(DIN_GAME_MODE);
  const int consumedBefore = SYS_DATA_SADAMA_SYOUHI_NUM[m];
  SYS_RENEW_SADAMA_NUM(DIN_GAME_MODE);
  if (DIN_LAMP_PIKA_NUM_MJ < LAMP_NUM) ++DIN_LAMP_PIKA_NUM_MJ;
  pv::Log("VeskoPlay::POCHI_BTN_PushDown_MJ() %d balls charged: difference %d, consumed %d, lamps %d",
          SYS_DATA_SADAMA_SYOUHI_NUM[m] - consumedBefore, SYS_DATA_SADAMA_NUM[m], SYS_DATA_SADAMA_SYOUHI_NUM[m],
          DIN_LAMP_PIKA_NUM_MJ);
  for (int i = 0; i < LAMP_NUM; ++i) {
    pv::Node* lamp = getChildByTag(kHoldLampTag + i);
    if (!lamp) continue;
    // Lamps below the newest lit one keep their picture.
    if (i >= DIN_LAMP_PIKA_NUM_MJ - 1)
      ShowLamp(lamp, i < DIN_LAMP_PIKA_NUM_MJ);
    else
      lamp->setOpacity(255);
  }
}

void VeskoPlay::RENEW_LANP_CNTDOWN_MJ() {
  if (DIN_LAMP_PIKA_NUM_MJ <= 0) return;
  if (LAMP_NO_CNTDOWN_FLG == 1) {
    pv::Log("VeskoPlay::RENEW_LANP_CNTDOWN_MJ() the resumed spin uses no lamp");
    return;
  }
  --DIN_LAMP_PIKA_NUM_MJ;
}

void VeskoPlay::RENEW_LANP_FLOW_MJ() {
  for (int i = 0; i < LAMP_NUM; ++i) {
    pv::Node* lamp = getChildByTag(kHoldLampTag + i);
    if (!lamp) continue;
    ShowLamp(lamp, i == LAMP_NUM - 1 ? LAMP_NO_CNTDOWN_FLG == 1 : i < DIN_LAMP_PIKA_NUM_MJ);
  }
  // Cleared even with a lamp missing, or every later spin would be free.
  LAMP_NO_CNTDOWN_FLG = 0;
}
