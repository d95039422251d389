/*
 * Keeps one store for the whole process, made in memory on first use if none was installed. The
 * memory store holds ints and doubles in two maps, and each setter erases the key from the other
 * map, so a key has one type at a time.
 */
#include "platform/store.h"

namespace pv {
namespace {
std::shared_ptr<KeyValueStore> g_store;
}

KeyValueStore* KeyValueStore::getInstance() {
  if (!g_store) g_store = std::make_shared<MemoryStore>();
  return g_store.get();
}

// Installing null makes the next getInstance() build a new, empty MemoryStore.
void KeyValueStore::setInstance(std::shared_ptr<KeyValueStore> store) { g_store = std::move(store); }

int MemoryStore::getIntegerForKey(const std::string& key, int defaultValue) {
  auto it = ints_.find(key);
  return it == ints_.end() ? defaultValue : it->second;
}

double MemoryStore::getDoubleForKey(const std::string& key, double defaultValue) {
  auto it = doubles_.find(key);
  return it == doubles_.end() ? defaultValue : it->second;
}

void MemoryStore::setIntegerForKey(const std::string& key, int value) {
  doubles_.erase(key);
  ints_[key] = value;
}

void MemoryStore::setDoubleForKey(const std::string& key, double value) {
  ints_.erase(key);
  doubles_[key] = value;
}

// After an int write, asking as a double answers true, since getDoubleForKey would miss.
bool MemoryStore::holdsUnreadable(const std::string& key, bool asInteger) const {
  return asInteger ? doubles_.count(key) > 0 : ints_.count(key) > 0;
}

bool MemoryStore::flush() {
  ++flushes_;
  return true;
}

}  // namespace pv
