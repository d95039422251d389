// The capsules' stored prizes and their removal; the drop, the opening and the messages are not
// built yet and only log their call.
#include "play/vesko_play.h"

#include <algorithm>

#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/store.h"

void VeskoPlay::SELECT_DROP_GACHA_CAPSULE() {
  pv::Log("VeskoPlay::SELECT_DROP_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::MAKE_DROP_GACHA_CAPSULE(int kind) {
  pv::Log("VeskoPlay::MAKE_DROP_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::OPEN_GACHA_CAPSULE(int kind) {
  pv::Log("VeskoPlay::OPEN_GACHA_CAPSULE() not built yet");
}

void VeskoPlay::DELETE_GACHA_CAPSULE_ENEMY(int kind) {
  const int tag = kind == 1 ? kCapsuleAnimalTag : kCapsuleTileTag;
  if (pv::Node* capsule = getChildByTag(tag)) capsule->removeFromParent();
  TOUCH_TAG_LIST.erase(std::remove(TOUCH_TAG_LIST.begin(), TOUCH_TAG_LIST.end(), tag), TOUCH_TAG_LIST.end());
}

int VeskoPlay::GET_GACHA_ANIMAL_NO() {
  int opened = StoredKeys::readInt(store(), StoreKey::NAME_SYS_OPEN_GACHA_ANIMAL_NUM);
  StoredKeys::writeInt(store(), StoreKey::NAME_SYS_OPEN_GACHA_ANIMAL_NUM, std::min(opened, 9999998) + 1);
  store().flush();
  // The pool grows with the modes opened at this visit's start.
  const uint32_t r = pv::Random32();
  int animal;
  if (MODE_1_PIN_LOCK == 1) animal = static_cast<int>(r & 7u);
  else if (MODE_2_MAN_LOCK == 1) animal = static_cast<int>(r % 12u);
  else if (MODE_3_SOU_LOCK == 1) animal = static_cast<int>(r & 15u);
  else if (MODE_4_JI_HAI_LOCK == 1) animal = static_cast<int>(r % 20u);
  else animal = static_cast<int>(r % 24u);
  SAVE_GACHA_CHARA_FLG(animal);
  pv::Log("VeskoPlay::GET_GACHA_ANIMAL_NO() animal %d", animal);
  return animal;
}

int VeskoPlay::GET_GACHA_MAJAN_PI_NO() {
  pv::Log("VeskoPlay::GET_GACHA_MAJAN_PI_NO() not built yet");
  return 0;
}

void VeskoPlay::SEND_PI_COLLECTION_MSG() {
  pv::Log("VeskoPlay::SEND_PI_COLLECTION_MSG() not built yet");
}

void VeskoPlay::EFFECT_CAPSULE_ANIMAL() {
  pv::Log("VeskoPlay::EFFECT_CAPSULE_ANIMAL() not built yet");
}
