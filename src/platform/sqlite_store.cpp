#include "platform/sqlite_store.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>

#include "platform/log.h"

namespace pv {
namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Renames the store and its journal files to "<path>.broken-<stamp>"; returns the new name of the store.
std::string MoveAside(const std::string& path) {
  std::string base = path + ".broken-" + TimeStamp();
  std::string target = base;
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0 && errno != ENOENT) {
    Log("SqliteStore: cannot move %s aside: %s", path.c_str(), std::strerror(errno));
  }
  // The journal of a broken file must not be replayed into the fresh one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::string from = path + suffix;
    if (Exists(from)) std::rename(from.c_str(), (target + suffix).c_str());
  }
  return target;
}

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Log("SqliteStore: %s failed: %s", sql, err ? err : sqlite3_errmsg(db));
    sqlite3_free(err);
    return false;
  }
  return true;
}

// Runs a pragma that answers one text row and compares it.
bool PragmaAnswers(sqlite3* db, const char* sql, const char* expected) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    Log("SqliteStore: %s failed: %s", sql, sqlite3_errmsg(db));
    return false;
  }
  bool ok = false;
  int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    ok = text && sqlite3_stricmp(reinterpret_cast<const char*>(text), expected) == 0;
    if (!ok) {
      // A damaged file's report runs over many lines; one short line is enough for the log.
      std::string answer = text ? reinterpret_cast<const char*>(text) : "nothing";
      for (char& c : answer) {
        if (c == '\n' || c == '\r') c = ' ';
      }
      if (answer.size() > 160) answer = answer.substr(0, 160) + "...";
      Log("SqliteStore: %s answered %s", sql, answer.c_str());
    }
    // quick_check lists one row per problem; a second row is a problem too.
    if (ok && sqlite3_step(st) == SQLITE_ROW) ok = false;
  } else {
    Log("SqliteStore: %s failed: %s", sql, sqlite3_errmsg(db));
  }
  sqlite3_finalize(st);
  return ok;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
  std::unique_ptr<SqliteStore> store(new SqliteStore());
  if (store->connect(path)) return store;
  if (Exists(path)) {
    store->movedAside_ = MoveAside(path);
    Log("SqliteStore: %s could not be used; moved it to %s and started a fresh store", path.c_str(),
        store->movedAside_.c_str());
    if (store->connect(path)) return store;
  }
  Log("SqliteStore: cannot make a store at %s", path.c_str());
  return nullptr;
}

SqliteStore::~SqliteStore() { disconnect(); }

bool SqliteStore::connect(const std::string& path) {
  path_ = path;
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Log("SqliteStore: cannot open %s: %s", path.c_str(), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    disconnect();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  bool ok = PragmaAnswers(db_, "PRAGMA journal_mode=WAL", "wal") && Exec(db_, "PRAGMA synchronous=FULL") &&
            PragmaAnswers(db_, "PRAGMA quick_check", "ok") &&
            Exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
  const struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&upsert_, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& s : statements) {
    if (!ok) break;
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr) != SQLITE_OK) {
      Log("SqliteStore: cannot prepare %s: %s", s.sql, sqlite3_errmsg(db_));
      ok = false;
    }
  }
  ok = ok && loadRows();
  if (!ok) disconnect();
  return ok;
}

void SqliteStore::disconnect() {
  for (sqlite3_stmt** st : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::loadRows() {
  committed_.clear();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK) {
    Log("SqliteStore: cannot read the store: %s", sqlite3_errmsg(db_));
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(st, 0);
    if (!key) continue;
    Value v{Type::Unreadable, 0, 0.0};
    int storedType = sqlite3_column_type(st, 1) == SQLITE_INTEGER ? sqlite3_column_int(st, 1) : -1;
    int valueType = sqlite3_column_type(st, 2);
    if (storedType == static_cast<int>(Type::Int) && valueType == SQLITE_INTEGER) {
      long long i = sqlite3_column_int64(st, 2);
      if (i >= INT_MIN && i <= INT_MAX) v = Value{Type::Int, i, 0.0};
    } else if (storedType == static_cast<int>(Type::Double) && valueType == SQLITE_FLOAT) {
      double d = sqlite3_column_double(st, 2);
      if (std::isfinite(d)) v = Value{Type::Double, 0, d};
    }
    committed_[std::string(reinterpret_cast<const char*>(key), sqlite3_column_bytes(st, 0))] = v;
  }
  if (rc != SQLITE_DONE) Log("SqliteStore: cannot read the store: %s", sqlite3_errmsg(db_));
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

const SqliteStore::Value* SqliteStore::find(const std::string& key) const {
  auto it = pending_.find(key);
  if (it != pending_.end()) return &it->second;
  it = committed_.find(key);
  return it == committed_.end() ? nullptr : &it->second;
}

int SqliteStore::getIntegerForKey(const std::string& key, int defaultValue) {
  const Value* v = find(key);
  return v && v->type == Type::Int ? static_cast<int>(v->i) : defaultValue;
}

double SqliteStore::getDoubleForKey(const std::string& key, double defaultValue) {
  const Value* v = find(key);
  return v && v->type == Type::Double ? v->d : defaultValue;
}

void SqliteStore::setIntegerForKey(const std::string& key, int value) { pending_[key] = Value{Type::Int, value, 0.0}; }

void SqliteStore::setDoubleForKey(const std::string& key, double value) {
  // SQLite cannot keep a NaN; it would come back as a null and read as the default anyway.
  pending_[key] = Value{Type::Double, 0, value};
}

bool SqliteStore::flush() {
  if (pending_.empty()) return true;
  if (!db_) {
    Log("SqliteStore: flush of %zu writes failed: no store file", pending_.size());
    return false;
  }
  FlushLog();  // what led to this save is in the log before the save can outlive a kill
  const char* failedAt = "begin";
  bool ok = sqlite3_step(begin_) == SQLITE_DONE;
  sqlite3_reset(begin_);
  if (ok) {
    failedAt = "write";
    for (const auto& [key, v] : pending_) {
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, static_cast<int>(v.type));
      if (v.type == Type::Int) {
        sqlite3_bind_int64(upsert_, 3, v.i);
      } else {
        sqlite3_bind_double(upsert_, 3, v.d);
      }
      ok = sqlite3_step(upsert_) == SQLITE_DONE;
      sqlite3_reset(upsert_);
      sqlite3_clear_bindings(upsert_);
      if (!ok) break;
    }
  }
  if (ok) {
    failedAt = "commit";
    ok = sqlite3_step(commit_) == SQLITE_DONE;
    sqlite3_reset(commit_);
  }
  if (!ok) {
    Log("SqliteStore: flush of %zu writes failed at %s: %s; they stay pending", pending_.size(), failedAt,
        sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_step(rollback_);
      sqlite3_reset(rollback_);
    }
    return false;
  }
  for (auto& [key, v] : pending_) committed_[key] = v;
  pending_.clear();
  return true;
}

}  // namespace pv
