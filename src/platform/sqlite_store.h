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

  // Why open() gave no store. The file is left as it was in every case.
  enum class Refusal {
    None,
    InUse,    // another program holds a lock on it beyond the busy wait
    Trouble,  // the file or folder cannot be used now (links, rights, descriptors, memory)
  };

  // Opens or makes the store at path (a link is followed to its target). Only a file that is not a
  // database, is corrupt, fails its quick check or holds another schema is renamed aside with a time
  // stamp, and a fresh store is made. Null when no store can be used; why says which case it is.
  static std::unique_ptr<SqliteStore> open(const std::string& path, Refusal* why = nullptr);

  // How long open() and each commit wait for a lock held by another program.
  static constexpr int kBusyWaitMs = 2000;

  ~SqliteStore() override;

  int getIntegerForKey(const std::string& key, int defaultValue) override;
  double getDoubleForKey(const std::string& key, double defaultValue) override;
  void setIntegerForKey(const std::string& key, int value) override;
  void setDoubleForKey(const std::string& key, double value) override;
  bool flush() override;
  bool flushQuick() override;
  bool holdsUnreadable(const std::string& key, bool asInteger) const override;
  std::string keepCopy(const std::string& tag) override;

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

  // What connect() found.
  enum class Verdict { Ok, Damaged, InUse, Trouble };

  SqliteStore() = default;
  // Opens the file and checks it; anything but Ok leaves nothing open.
  Verdict connect(const std::string& path);
  // The verdict for the error SQLite gave last.
  Verdict verdictOfLastError() const;
  // The table must have the columns the game makes; planted triggers are dropped. False with the
  // verdict when it cannot be used.
  void checkSchema(Verdict& v);
  void disconnect();
  // Loads every committed row; a row of an unknown type or a value that does not fit reads as
  // unreadable, and each such key is logged by name.
  bool loadRows();
  // Commits the pending writes, once more after a checkpoint when the disk is full.
  bool commit(bool quick);
  bool tryCommit(const char*& failedAt);
  // Logs a failed flush, at most once a minute while flushes keep failing.
  void logFailure(const char* failedAt);
  // The value a read sees: pending first, then committed; null when absent.
  const Value* find(const std::string& key) const;
  // Logs, once per key, a read of a type the key does not hold.
  void logMisread(const std::string& key, const Value& v, bool asInteger) const;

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
  // Keys whose value was read as another type, logged once each.
  mutable std::map<std::string, bool> misreadLogged_;
  int lastRc_ = 0;
  std::string lastError_;
  bool quickNow_ = false;         // the connection's synchronous setting is NORMAL
  double lastFailureLog_ = -1e9;  // steady seconds of the last logged failure
  int failuresNotLogged_ = 0;
};

}  // namespace pv
