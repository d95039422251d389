/*
 * Keeps typed numbers in an SQLite table, with the whole table mirrored in memory. Opening checks
 * the file, moves a damaged one aside for a fresh one, and loads the rows into committed_. Setters
 * only fill pending_, and reads look there first and then in committed_, so neither touches the
 * disk. A flush writes pending_ in one transaction and moves it into committed_ only after the
 * commit succeeded; after a failure the writes stay pending for the next flush. The prepared
 * statements belong to the connection and must be finalized before it closes.
 */
#include "platform/sqlite_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/log.h"

namespace pv {
namespace {

// lstat does not follow links, so a link to nothing also counts as a name already taken.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Local time to the second, such as 20240131-235959. Two calls within one second give the same
// stamp, so the callers look for a free name themselves.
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
  // Tries base, then base-2, base-3 and so on. The -wal name is tested too, because the journal is
  // renamed along with the store and must not replace an older one.
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
  // A store that does not exist is no failure here; its leftover journals are still moved below.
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

// The target of a link, followed to its end; the path itself when it is no link or dangles.
std::string Resolved(const std::string& path) {
  // With a null buffer realpath allocates the result, so it has to be freed after the copy.
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string out = real;
  std::free(real);
  return out;
}

// A journal name that is a link to nothing: SQLite would make the missing target, or fail.
std::string DanglingJournalLink(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::string p = path + suffix;
    struct stat st;
    // lstat looks at the link itself and stat at its target. The link test must come before stat,
    // which reuses st.
    if (lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && stat(p.c_str(), &st) != 0) return p;
  }
  return "";
}

// A missing file gives -1 and an empty one 0, so a test for <= 0 covers both.
long long FileSize(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Only differences between two calls mean anything; a change of the wall clock does not disturb
// them.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A whole decimal number in the int range, as an edited store may hold it in a text.
bool ParseIntText(const char* text, long long& out) {
  // strtoll would skip leading spaces and take an empty text for 0, so the first character is
  // checked here.
  if (!text || !(std::isdigit(static_cast<unsigned char>(*text)) || *text == '-' || *text == '+')) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // otherwise refuse a good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  // "12" passes. "12.0" stops at the point and "-" at its first character, so *end is not the
  // terminator and both are refused.
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  out = v;
  return true;
}

bool ParseDoubleText(const char* text, double& out) {
  if (!text || !(std::isdigit(static_cast<unsigned char>(*text)) || *text == '-' || *text == '+' || *text == '.'))
    return false;
  char* end = nullptr;
  double v = std::strtod(text, &end);
  // "1e999" overflows to infinity and "+inf" gets past the first character test; both are refused
  // here.
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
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

// Runs a pragma that answers one text row and compares it; answered tells a different answer from
// a failure to run.
bool PragmaAnswers(sqlite3* db, const char* sql, const char* expected, bool* answered = nullptr) {
  // Stays false when the statement cannot be prepared or gives no row, and only then should the
  // caller go by SQLite's last error.
  if (answered) *answered = false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    Log("SqliteStore: %s failed: %s", sql, sqlite3_errmsg(db));
    return false;
  }
  bool ok = false;
  int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    if (answered) *answered = true;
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

// Checks the file before SQLite touches it, then connects. Only the verdict Damaged leads to a
// move and a second connect; a second failure of whatever kind ends in a refusal, so there is no
// loop.
std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, Refusal* why) {
  if (why) *why = Refusal::None;
  std::unique_ptr<SqliteStore> store(new SqliteStore());
  // A link is followed: the player may keep the store in a synced folder. Its journals live beside
  // the target, and a damaged target is moved aside there.
  const std::string file = Resolved(path);
  Verdict v = Verdict::Ok;
  const std::string dangling = DanglingJournalLink(file);
  struct stat st;
  if (!dangling.empty()) {
    Log("SqliteStore: cannot use %s: %s is a link to a file that does not exist; the store is left as it is",
        path.c_str(), dangling.c_str());
    v = Verdict::Trouble;
  } else if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Log("SqliteStore: %s is not a file", path.c_str());
    v = Verdict::Damaged;
  } else if (stat(file.c_str(), &st) == 0 && st.st_size <= 1 && FileSize(file + "-wal") <= 0) {
    // Too short to hold even a header: nothing was ever saved in it.
    if (st.st_size == 1) {
      // SQLite takes an empty file as a new database but not a file of one byte, so it is cut to
      // zero. This branch is skipped when the -wal file has content, since that may hold committed
      // rows not yet copied into the main file.
      if (truncate(file.c_str(), 0) != 0) {
        Log("SqliteStore: cannot empty the 1-byte file %s: %s", path.c_str(), std::strerror(errno));
        v = Verdict::Trouble;
      }
    }
    if (v == Verdict::Ok)
      Log("SqliteStore: %s held %lld bytes and no saved data; a fresh store replaces it", path.c_str(),
          static_cast<long long>(st.st_size));
  }
  // A verdict already set above skips this connect, so SQLite never opens a store with a dangling
  // journal link or one that is no regular file.
  if (v == Verdict::Ok) v = store->connect(file);
  if (v == Verdict::Ok) return store;
  if (v == Verdict::Damaged) {
    store->movedAside_ = MoveAside(file);
    Log("SqliteStore: %s could not be used; moved it to %s and started a fresh store", path.c_str(),
        store->movedAside_.c_str());
    v = store->connect(file);
    if (v == Verdict::Ok) return store;
  }
  if (v == Verdict::InUse) {
    Log("SqliteStore: %s is locked by another program beyond a %d ms wait; it is left as it is", path.c_str(),
        kBusyWaitMs);
  } else {
    Log("SqliteStore: cannot make a store at %s", path.c_str());
  }
  // A store still found damaged on the second connect is reported as Trouble too.
  if (why) *why = v == Verdict::InUse ? Refusal::InUse : Refusal::Trouble;
  return nullptr;
}

SqliteStore::~SqliteStore() { disconnect(); }

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY. Call it before another SQLite call on db_ replaces the error.
SqliteStore::Verdict SqliteStore::verdictOfLastError() const {
  switch (sqlite3_extended_errcode(db_) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Verdict::InUse;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Verdict::Damaged;
    default: return Verdict::Trouble;
  }
}

// Each step runs only while the verdict is Ok: WAL mode, sync level, quick check, table, schema,
// statements, rows. The quick check comes before the first write to the table, so a corrupt file
// is recognised before rows are read from it.
SqliteStore::Verdict SqliteStore::connect(const std::string& path) {
  path_ = path;
  quickNow_ = false;
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still gives a handle, which carries the message and must be closed; it
    // is null only when memory ran out.
    const int err = db_ ? sqlite3_system_errno(db_) : 0;
    Log("SqliteStore: cannot open %s: %s%s%s; it is left as it is", path.c_str(),
        db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), err ? ": " : "", err ? std::strerror(err) : "");
    disconnect();
    return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Trouble;
  }
  // commit() compares lastRc_ with SQLITE_IOERR_WRITE, an extended code that statements return
  // only with this switched on.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  // What a planted view or trigger may call stays harmless, and the schema cannot be rewritten.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  Verdict v = Verdict::Ok;
  bool answered = false;
  if (!PragmaAnswers(db_, "PRAGMA journal_mode=WAL", "wal", &answered)) {
    // SQLite reads the file only now, so a file that is no database shows up here as an error. An
    // answer other than wal means the mode is not available, which says nothing against the data.
    v = answered ? Verdict::Trouble : verdictOfLastError();
  } else if (!Exec(db_, "PRAGMA synchronous=FULL")) {
    v = verdictOfLastError();
  } else if (!PragmaAnswers(db_, "PRAGMA quick_check", "ok", &answered)) {
    // Here an answer other than ok is the list of problems found, so it counts as damage; only a
    // check that could not run goes by the error code.
    v = answered ? Verdict::Damaged : verdictOfLastError();
  } else if (!Exec(db_,
                   "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
    v = verdictOfLastError();
  } else {
    checkSchema(v);
  }
  // These are prepared after the table is made, because the upsert cannot be compiled without kv.
  // Each is compiled once and reused for every commit of this connection.
  const struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& s : statements) {
    // Statements after a failed one stay null, and finalizing a null statement does nothing.
    if (v != Verdict::Ok) break;
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr) != SQLITE_OK) {
      Log("SqliteStore: cannot prepare %s: %s", s.sql, sqlite3_errmsg(db_));
      v = verdictOfLastError();
    }
  }
  if (v == Verdict::Ok && !loadRows()) v = verdictOfLastError();
  if (v == Verdict::Trouble) {
    // The error details come from the handle, so they are read before disconnect() closes it.
    const int err = sqlite3_system_errno(db_);
    Log("SqliteStore: cannot use %s: %s%s%s; it is left as it is", path.c_str(), sqlite3_errmsg(db_), err ? ": " : "",
        err ? std::strerror(err) : "");
  }
  if (v != Verdict::Ok) disconnect();
  return v;
}

// CREATE TABLE IF NOT EXISTS leaves an existing kv alone whatever its columns are, so they are
// compared here. The verdict is written only on failure, so the caller must pass it in as Ok.
void SqliteStore::checkSchema(Verdict& v) {
  sqlite3_stmt* st = nullptr;
  std::string columns;
  if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('kv') ORDER BY cid", -1, &st, nullptr) != SQLITE_OK) {
    v = verdictOfLastError();
    return;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(st, 0);
    // Builds a list such as key,type,value in the order of declaration; the same columns in
    // another order do not match and count as damage.
    columns += std::string(columns.empty() ? "" : ",") + (name ? reinterpret_cast<const char*>(name) : "");
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    v = verdictOfLastError();
    return;
  }
  if (columns != "key,type,value") {
    Log("SqliteStore: the table kv has the columns (%s), not (key,type,value)", columns.c_str());
    v = Verdict::Damaged;
    return;
  }
  // The game makes no triggers: one found here was planted and would run on every save.
  std::vector<std::string> triggers;
  // The names are collected first and dropped after the statement is finalized, so the schema does
  // not change while it is being read.
  if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'trigger'", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* name = sqlite3_column_text(st, 0);
      if (name) triggers.emplace_back(reinterpret_cast<const char*>(name));
    }
  }
  sqlite3_finalize(st);
  for (const std::string& name : triggers) {
    // %w doubles each quote inside a name: a"b becomes "a""b" and stays one identifier. The text
    // is SQLite's allocation and goes back through sqlite3_free.
    char* sql = sqlite3_mprintf("DROP TRIGGER \"%w\"", name.c_str());
    if (Exec(db_, sql)) Log("SqliteStore: dropped the trigger %s, which the game never makes", name.c_str());
    sqlite3_free(sql);
  }
}

// sqlite3_close refuses to close while statements are left, so they go first. Every pointer is
// nulled, so the destructor may call this again after a failed connect().
void SqliteStore::disconnect() {
  for (sqlite3_stmt** st : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// The type column says what a row should hold, and the storage class of the value must agree or
// its text must parse as that type. A bad row does not fail the load; only a failed read does.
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
    // The length comes from SQLite, so a key with a zero byte inside is kept whole.
    const std::string name(reinterpret_cast<const char*>(key), sqlite3_column_bytes(st, 0));
    // A row counts as unreadable until a branch below accepts it. It is kept in committed_ even
    // so, which lets holdsUnreadable() tell it from a missing key.
    Value v{Type::Unreadable, 0, 0.0};
    const char* problem = nullptr;
    // A type that is not stored as an integer becomes -1, which matches neither Int nor Double and
    // ends as an unknown type.
    int storedType = sqlite3_column_type(st, 1) == SQLITE_INTEGER ? sqlite3_column_int(st, 1) : -1;
    int valueType = sqlite3_column_type(st, 2);
    const char* text = valueType == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(st, 2)) : nullptr;
    if (storedType == static_cast<int>(Type::Int)) {
      long long i = 0;
      if (valueType == SQLITE_INTEGER) {
        i = sqlite3_column_int64(st, 2);
        // SQLite integers have 64 bits: 3000000000 is valid there but above INT_MAX, and a cast
        // would change it silently.
        if (i >= INT_MIN && i <= INT_MAX)
          v = Value{Type::Int, i, 0.0};
        else
          problem = "an integer beyond the int range";
      } else if (ParseIntText(text, i)) {
        v = Value{Type::Int, i, 0.0};  // an edited store may keep numbers as text
      } else {
        problem = valueType == SQLITE_TEXT ? "a text that is no whole number" : "no integer";
      }
    } else if (storedType == static_cast<int>(Type::Double)) {
      double d = 0;
      // The value column has no declared type, so SQLite keeps a bound 2.0 as a real. A row marked
      // Double that holds the integer 2 was not written by this class and is refused.
      if (valueType == SQLITE_FLOAT) {
        d = sqlite3_column_double(st, 2);
        if (std::isfinite(d))
          v = Value{Type::Double, 0, d};
        else
          problem = "a number that is not finite";
      } else if (ParseDoubleText(text, d)) {
        v = Value{Type::Double, 0, d};
      } else {
        problem = valueType == SQLITE_TEXT ? "a text that is no number" : "no real number";
      }
    } else {
      problem = "an unknown type";
    }
    if (problem) Log("Store: key %s holds %s; it reads as its default", name.c_str(), problem);
    committed_[name] = v;
  }
  // The loop also ends on an error, and then committed_ holds only part of the rows, so the load
  // must be reported as failed.
  if (rc != SQLITE_DONE) Log("SqliteStore: cannot read the store: %s", sqlite3_errmsg(db_));
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// The pointer leads into one of the two maps; do not keep it across a commit, which clears
// pending_.
const SqliteStore::Value* SqliteStore::find(const std::string& key) const {
  auto it = pending_.find(key);
  if (it != pending_.end()) return &it->second;
  it = committed_.find(key);
  return it == committed_.end() ? nullptr : &it->second;
}

void SqliteStore::logMisread(const std::string& key, const Value& v, bool asInteger) const {
  if (v.type == Type::Unreadable || misreadLogged_.count(key)) return;  // the load named it already
  misreadLogged_[key] = true;
  Log("Store: key %s holds %s, read as %s: its default", key.c_str(), v.type == Type::Int ? "an int" : "a double",
      asInteger ? "an int" : "a double");
}

// Types are not converted: for a key holding the double 3.0, a read with default 7 gives 7 and
// logs the mismatch once.
int SqliteStore::getIntegerForKey(const std::string& key, int defaultValue) {
  const Value* v = find(key);
  if (v && v->type == Type::Int) return static_cast<int>(v->i);
  if (v) logMisread(key, *v, true);
  return defaultValue;
}

double SqliteStore::getDoubleForKey(const std::string& key, double defaultValue) {
  const Value* v = find(key);
  if (v && v->type == Type::Double) return v->d;
  if (v) logMisread(key, *v, false);
  return defaultValue;
}

// A missing key gives false, since its default hides nothing; a readable value of the other type
// gives true.
bool SqliteStore::holdsUnreadable(const std::string& key, bool asInteger) const {
  const Value* v = find(key);
  return v && v->type != (asInteger ? Type::Int : Type::Double);
}

// Only the last value set for a key before a flush is written, as one row. It replaces a pending
// value of either type.
void SqliteStore::setIntegerForKey(const std::string& key, int value) { pending_[key] = Value{Type::Int, value, 0.0}; }

void SqliteStore::setDoubleForKey(const std::string& key, double value) {
  // SQLite cannot keep a NaN; it would come back as a null and read as the default anyway.
  pending_[key] = Value{Type::Double, 0, value};
}

// Copies what is committed; pending writes are not in the copy unless flushed first. Gives the
// path of the copy, or an empty string on failure.
std::string SqliteStore::keepCopy(const std::string& tag) {
  if (!db_) return "";
  std::string base = path_ + "." + tag + "-" + TimeStamp();
  std::string target = base;
  // VACUUM INTO refuses a target that already has content, so a free name is found first.
  for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) Log("SqliteStore: cannot copy the store to %s: %s", target.c_str(), sqlite3_errmsg(db_));
  sqlite3_finalize(st);
  return ok ? target : "";
}

bool SqliteStore::flush() { return commit(false); }

bool SqliteStore::flushQuick() { return commit(true); }

bool SqliteStore::commit(bool quick) {
  // With nothing pending a flush succeeds even without an open store.
  if (pending_.empty()) return true;
  if (!db_) {
    logFailure("open");
    return false;
  }
  FlushLog();  // what led to this save is in the log before the save can outlive a kill
  // In WAL mode NORMAL skips the sync of each commit; a killed process still cannot undo it.
  if (quick != quickNow_ && Exec(db_, quick ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL"))
    quickNow_ = quick;
  const char* failedAt = "begin";
  bool ok = tryCommit(failedAt);
  if (!ok && ((lastRc_ & 0xff) == SQLITE_FULL || lastRc_ == SQLITE_IOERR_WRITE)) {
    // On a full disk only a checkpoint shrinks the WAL; every later save would fail without it. A
    // quota or file size limit shows as a failed write rather than as a full disk.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // The failed try left no transaction open and did not change pending_, so all the writes are
    // simply sent again from the start.
    ok = tryCommit(failedAt);
  }
  if (!ok) {
    logFailure(failedAt);
    return false;
  }
  // The key may now hold another type, so its misread note is dropped and a new mismatch is logged
  // again.
  for (auto& [key, v] : pending_) {
    committed_[key] = v;
    misreadLogged_.erase(key);
  }
  pending_.clear();
  failuresNotLogged_ = 0;
  // With the time set far back, the first failure after a success is logged at once.
  lastFailureLog_ = -1e9;
  return true;
}

// failedAt names the step in progress, so on failure it still holds the one that went wrong.
// pending_ is only read here; commit() clears it.
bool SqliteStore::tryCommit(const char*& failedAt) {
  failedAt = "begin";
  // IMMEDIATE takes the write lock at once, so another writer is waited for here and not halfway
  // through the rows.
  lastRc_ = sqlite3_step(begin_);
  bool ok = lastRc_ == SQLITE_DONE;
  sqlite3_reset(begin_);
  if (ok) {
    failedAt = "write";
    for (const auto& [key, v] : pending_) {
      // SQLITE_STATIC lets SQLite read the key in place without a copy. That holds because
      // pending_ does not change before the bindings are cleared below.
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, static_cast<int>(v.type));
      if (v.type == Type::Int) {
        sqlite3_bind_int64(upsert_, 3, v.i);
      } else {
        sqlite3_bind_double(upsert_, 3, v.d);
      }
      lastRc_ = sqlite3_step(upsert_);
      ok = lastRc_ == SQLITE_DONE;
      // Without a reset the statement could not take the bindings of the next row. The result was
      // saved in lastRc_ before.
      sqlite3_reset(upsert_);
      sqlite3_clear_bindings(upsert_);
      if (!ok) break;
    }
  }
  if (ok) {
    failedAt = "commit";
    lastRc_ = sqlite3_step(commit_);
    ok = lastRc_ == SQLITE_DONE;
    sqlite3_reset(commit_);
  }
  if (!ok) {
    // The text is copied before the rollback, which would replace it with its own result.
    lastError_ = sqlite3_errmsg(db_);
    // Some errors, a full disk among them, can make SQLite roll back by itself. Autocommit is then
    // on again, and a further ROLLBACK would fail.
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_step(rollback_);
      sqlite3_reset(rollback_);
    }
  }
  return ok;
}

// With failures at 0, 20 and 70 seconds, the first is logged, the second only counted, and the
// third logged with "1 more failed".
void SqliteStore::logFailure(const char* failedAt) {
  const double now = SteadySeconds();
  if (now - lastFailureLog_ < 60) {
    ++failuresNotLogged_;
    return;
  }
  lastFailureLog_ = now;
  std::string earlier;
  if (failuresNotLogged_ > 0) earlier = " (" + std::to_string(failuresNotLogged_) + " more failed since the last line)";
  failuresNotLogged_ = 0;
  Log("SqliteStore: flush of %zu writes failed at %s: %s; they stay pending%s", pending_.size(), failedAt,
      db_ ? lastError_.c_str() : "no store file", earlier.c_str());
}

}  // namespace pv
