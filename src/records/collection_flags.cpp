/*
 * Loads the collection flags and mode locks from the key-value store into the struct, with an
 * index for each tile and none for the locks.
 */
#include "records/collection_flags.h"

#include "common/stored_keys.h"

void CollectionFlags::READ_ALL_GACHA_FLG(pv::KeyValueStore& store) {
  for (int i = 0; i < 9; ++i) {
    SYS_G_GACHA_PIN_OPEN_FLG[i] = StoredKeys::readInt(store, StoreKey::SYS_G_GACHA_PIN_OPEN_FLG, i);
    SYS_G_GACHA_MAN_OPEN_FLG[i] = StoredKeys::readInt(store, StoreKey::SYS_G_GACHA_MAN_OPEN_FLG, i);
    SYS_G_GACHA_SOU_OPEN_FLG[i] = StoredKeys::readInt(store, StoreKey::SYS_G_GACHA_SOU_OPEN_FLG, i);
  }
  for (int i = 0; i < 7; ++i)
    SYS_G_GACHA_JIHAI_OPEN_FLG[i] = StoredKeys::readInt(store, StoreKey::SYS_G_GACHA_JIHAI_OPEN_FLG, i);
  // The full set has 34 entries: three suits of 9 plus 7 honours. It is read under its own key,
  // not derived from the arrays above.
  for (int i = 0; i < 34; ++i)
    SYS_G_GACHA_ZENBU_FLG[i] = StoredKeys::readInt(store, StoreKey::SYS_G_GACHA_ZENBU_FLG, i);
  MODE_1_PIN_LOCK = StoredKeys::readInt(store, StoreKey::MODE_1_PIN_LOCK);
  MODE_2_MAN_LOCK = StoredKeys::readInt(store, StoreKey::MODE_2_MAN_LOCK);
  MODE_3_SOU_LOCK = StoredKeys::readInt(store, StoreKey::MODE_3_SOU_LOCK);
  MODE_4_JI_HAI_LOCK = StoredKeys::readInt(store, StoreKey::MODE_4_JI_HAI_LOCK);
}
