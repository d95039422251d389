/*
 * Keeps one error code in the store, replacing any earlier one.
 */
#include "records/system_error.h"

#include "common/stored_keys.h"

void STORE_SYSTEM_ERROR_NO(pv::KeyValueStore& store, int code) {
  StoredKeys::writeInt(store, StoreKey::SYSTEM_ERROR_NO, code);
  store.flush();
}
