#pragma once
// The key/value store seen by game code: int and double values by key, every read with its default.
// Writes are buffered and readable at once; flush() commits all writes since the last flush together.
#include <map>
#include <memory>
#include <string>

namespace pv {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // Reads an int; a missing key, a value of another type or an unreadable row gives the default.
  virtual int getIntegerForKey(const std::string& key, int defaultValue) = 0;
  // Reads a double; the same fallbacks as for ints.
  virtual double getDoubleForKey(const std::string& key, double defaultValue) = 0;
  // Reads a float stored as a double.
  float getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
  }

  virtual void setIntegerForKey(const std::string& key, int value) = 0;
  virtual void setDoubleForKey(const std::string& key, double value) = 0;
  void setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }

  // Commits every pending write in one transaction; false (and the writes stay pending) on failure.
  virtual bool flush() = 0;
  // The same commit for frequent saves: safe from a killed process, though a power cut may undo the
  // last of them.
  virtual bool flushQuick() { return flush(); }

  // True when the key holds a value a read of that type cannot use, so the read gives the default.
  virtual bool holdsUnreadable(const std::string& key, bool asInteger) const { return false; }
  // Copies what is committed beside the store file as "<file>.<tag>-<time>" and answers its path;
  // empty when there is no file or the copy failed.
  virtual std::string keepCopy(const std::string& tag) { return ""; }

  // The process-wide store used by the scenes; tests may install their own.
  static KeyValueStore* getInstance();
  static void setInstance(std::shared_ptr<KeyValueStore> store);
};

// A store kept in memory only: for tests and as the fallback when no store file can be used.
class MemoryStore : public KeyValueStore {
 public:
  int getIntegerForKey(const std::string& key, int defaultValue) override;
  double getDoubleForKey(const std::string& key, double defaultValue) override;
  void setIntegerForKey(const std::string& key, int value) override;
  void setDoubleForKey(const std::string& key, double value) override;
  bool flush() override;
  bool holdsUnreadable(const std::string& key, bool asInteger) const override;

  // Number of flushes so far (tests check that batches end with one).
  int flushCount() const { return flushes_; }
  // True when the key holds a value of either type.
  bool has(const std::string& key) const { return ints_.count(key) || doubles_.count(key); }

 private:
  std::map<std::string, int> ints_;
  std::map<std::string, double> doubles_;
  int flushes_ = 0;
};

}  // namespace pv
