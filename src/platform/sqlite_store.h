#pragma once
// The key/value store kept in an SQLite file: buffered writes, one transaction per flush.
#include <map>
#include <memory>
#include <string>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pv {

class SqliteStore : public KeyValueStore {
 public:
  // File name of the store inside the data dir.
  static constexpr const char* kFileName = "store.sqlite";

  // Opens or makes the store at path. A file that cannot be opened or fails its check is renamed
  // aside with a time stamp and a fresh store is made. Null only when not even a fresh file can be
  // made; the caller then falls back to a MemoryStore.
  static std::unique_ptr<SqliteStore> open(const std::string& path);

  ~SqliteStore() override;

  int getIntegerForKey(const std::string& key, int defaultValue) override;
  double getDoubleForKey(const std::string& key, double defaultValue) override;
  void setIntegerForKey(const std::string& key, int value) override;
  void setDoubleForKey(const std::string& key, double value) override;
  bool flush() override;

  // Writes not yet committed.
  size_t pendingCount() const { return pending_.size(); }
  // Where a damaged file was moved by open(); empty when none was.
  const std::string& movedAsidePath() const { return movedAside_; }

 private:
  enum class Type { Int = 0, Double = 1, Unreadable = -1 };
  struct Value {
    Type type;
    long long i;
    double d;
  };

  SqliteStore() = default;
  // Opens the file and checks it; false leaves nothing open.
  bool connect(const std::string& path);
  void disconnect();
  // Loads every committed row; a row of an unknown type or a value that does not fit reads as unreadable.
  bool loadRows();
  // The value a read sees: pending first, then committed; null when absent.
  const Value* find(const std::string& key) const;

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::map<std::string, Value> pending_;
  // What the file holds. The data dir lock keeps other writers out, so reads need not go to disk.
  std::map<std::string, Value> committed_;
};

}  // namespace pv
