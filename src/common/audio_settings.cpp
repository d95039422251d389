/*
 * Takes a snapshot of four stored integers; later changes in the store show up only after another
 * Read and ApplyTo.
 */
#include "common/audio_settings.h"

#include "common/stored_keys.h"

AudioSettings AudioSettings::Read(pv::KeyValueStore& store) {
  AudioSettings a;
  a.soundOn = StoredKeys::readInt(store, StoreKey::sound_on_flg);
  a.bgmOn = StoredKeys::readInt(store, StoreKey::bgm_on_flg);
  a.bgmLevel = StoredKeys::readInt(store, StoreKey::BGM_VOLUME_LVL);
  a.seLevel = StoredKeys::readInt(store, StoreKey::SE_VOLUME_LVL);
  return a;
}
