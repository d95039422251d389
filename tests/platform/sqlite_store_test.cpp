#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/scratch_dir.h"
#include "platform/sqlite_store.h"

namespace fs = std::filesystem;

namespace {

// Collects the engine log while alive.
class LogCapture {
 public:
  LogCapture() {
    pv::SetLogQuiet(true);
    pv::SetLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() {
    pv::SetLogSink({});
    pv::SetLogQuiet(false);
  }
  bool contains(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

}  // namespace

TEST(SqliteStore, ReadsSeeUnflushedWritesAndOnlyFlushedWritesSurvive) {
  ScratchDir dir;
  std::string path = dir.file(pv::SqliteStore::kFileName);
  {
    auto s = pv::SqliteStore::open(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getIntegerForKey("MISSING", 7), 7);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("MISSING", 2.5), 2.5);

    s->setIntegerForKey("SYS_DATA_SADAMA_NUM_0", -999999);
    s->setDoubleForKey("TTL_WIN_0", 2.0);  // a whole double must come back a double
    s->setFloatForKey("RATE", 0.25f);
    EXPECT_EQ(s->getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), -999999);
    EXPECT_EQ(s->pendingCount(), 3u);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->pendingCount(), 0u);

    s->setIntegerForKey("NOT_FLUSHED", 5);
    s->setIntegerForKey("TTL_WIN_0", 9);  // type change, also left pending
    EXPECT_EQ(s->getIntegerForKey("NOT_FLUSHED", 0), 5);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("TTL_WIN_0", -1), -1);
  }
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->movedAsidePath().empty());
  EXPECT_EQ(s->getIntegerForKey("SYS_DATA_SADAMA_NUM_0", 0), -999999);
  EXPECT_DOUBLE_EQ(s->getDoubleForKey("TTL_WIN_0", -1), 2.0);
  EXPECT_EQ(s->getIntegerForKey("TTL_WIN_0", -1), -1);
  EXPECT_FLOAT_EQ(s->getFloatForKey("RATE", 0), 0.25f);
  EXPECT_EQ(s->getIntegerForKey("NOT_FLUSHED", 0), 0);
  // The type stored last wins.
  s->setIntegerForKey("TTL_WIN_0", 9);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->getIntegerForKey("TTL_WIN_0", -1), 9);
  EXPECT_DOUBLE_EQ(s->getDoubleForKey("TTL_WIN_0", -1), -1);
}

TEST(SqliteStore, KeysAreBoundNotSpliced) {
  ScratchDir dir;
  auto s = pv::SqliteStore::open(dir.file("store.sqlite"));
  ASSERT_TRUE(s);
  const std::string odd = "it's \"quoted\"; DROP TABLE kv; --";
  s->setIntegerForKey(odd, 3);
  s->setIntegerForKey("", 4);
  ASSERT_TRUE(s->flush());
  s->setIntegerForKey("AFTER", 1);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->getIntegerForKey(odd, 0), 3);
  EXPECT_EQ(s->getIntegerForKey("", 0), 4);
  EXPECT_EQ(s->getIntegerForKey("AFTER", 0), 1);
}

// Rows an edited or damaged file may hold; each reads as the default for both types.
TEST(SqliteStore, UnreadableRowsReadAsDefault) {
  const struct {
    const char* what;
    const char* type;
    const char* value;
  } rows[] = {
      {"text that is no number in an int row", "0", "'12abc'"},
      {"text of a number too big for an int", "0", "'4294967296'"},
      {"text that is no number in a double row", "1", "'1.5x'"},
      {"blob in an int row", "0", "x'0102'"},
      {"real in an int row", "0", "1.5"},
      {"int beyond 32 bits", "0", "4294967296"},
      {"int in a double row", "1", "42"},
      {"infinite double", "1", "9e999"},
      {"null value", "0", "NULL"},
      {"unknown type", "7", "5"},
      {"type that is text", "'int'", "5"},
  };
  ScratchDir dir;
  std::string path = dir.file("store.sqlite");
  pv::SqliteStore::open(path).reset();  // makes the table
  int n = 0;
  for (const auto& r : rows) {
    RawExec(path, "INSERT INTO kv (key, type, value) VALUES ('K" + std::to_string(n++) + "', " + r.type + ", " +
                      r.value + ")");
  }
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->movedAsidePath().empty());
  n = 0;
  for (const auto& r : rows) {
    std::string key = "K" + std::to_string(n++);
    EXPECT_EQ(s->getIntegerForKey(key, -7), -7) << r.what;
    EXPECT_DOUBLE_EQ(s->getDoubleForKey(key, -7.5), -7.5) << r.what;
    EXPECT_TRUE(s->holdsUnreadable(key, true)) << r.what;
    EXPECT_TRUE(s->holdsUnreadable(key, false)) << r.what;
  }
}

// An edited store: numbers kept as text read as their numbers; every key no read can use is named
// in the log once, at the open or at the first read of the wrong type.
TEST(SqliteStore, NumericTextReadsAsItsNumberAndUnreadableKeysAreNamed) {
  ScratchDir dir;
  std::string path = dir.file("store.sqlite");
  pv::SqliteStore::open(path).reset();
  RawExec(path,
          "INSERT INTO kv (key, type, value) VALUES ('SYS_DATA_SADAMA_NUM_1', 0, '15000'), ('NEGATIVE', 0, '-42'), "
          "('RUIKEI', 1, '2.5'), ('SPACED', 0, ' 7'), ('BLOB_KEY', 0, x'01'), ('WIDE', 0, 3000000000), "
          "('A_DOUBLE', 1, 0.5)");
  LogCapture log;
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getIntegerForKey("SYS_DATA_SADAMA_NUM_1", 0), 15000);
  EXPECT_EQ(s->getIntegerForKey("NEGATIVE", 0), -42);
  EXPECT_DOUBLE_EQ(s->getDoubleForKey("RUIKEI", 0), 2.5);
  EXPECT_FALSE(s->holdsUnreadable("SYS_DATA_SADAMA_NUM_1", true));
  EXPECT_FALSE(s->holdsUnreadable("MISSING", true)) << "a missing key is no damage";
  for (const char* key : {"SPACED", "BLOB_KEY", "WIDE"}) {
    EXPECT_EQ(s->getIntegerForKey(key, -1), -1) << key;
    EXPECT_TRUE(log.contains(std::string("key ") + key + " holds")) << key;
  }
  // The wrong type is named at its first read only.
  EXPECT_FALSE(log.contains("key A_DOUBLE"));
  EXPECT_EQ(s->getIntegerForKey("A_DOUBLE", -1), -1);
  EXPECT_EQ(s->getIntegerForKey("A_DOUBLE", -1), -1);
  EXPECT_TRUE(s->holdsUnreadable("A_DOUBLE", true));
  EXPECT_FALSE(s->holdsUnreadable("A_DOUBLE", false));
  int named = 0;
  for (const auto& l : log.lines) named += l.find("key A_DOUBLE") != std::string::npos;
  EXPECT_EQ(named, 1);
  // A rewrite makes the key readable, and it is stored as a number again.
  s->setIntegerForKey("SYS_DATA_SADAMA_NUM_1", 15000);
  ASSERT_TRUE(s->flush());
  s.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT typeof(value) FROM kv WHERE key = 'SYS_DATA_SADAMA_NUM_1'", -1, &st, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "integer");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// Files the store cannot use: each is moved aside and a working, empty store takes its place.
TEST(SqliteStore, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> damage;
  } cases[] = {
      {"not a database",
       [](const std::string& p) { std::ofstream(p) << "this is not an SQLite file, just some text\n"; }},
      {"damaged pages",
       [](const std::string& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(2 * 4096);
         std::string junk(4096, '\xA5');
         f.write(junk.data(), junk.size());
       }},
      {"damaged header",
       [](const std::string& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(100);
         f.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
       }},
      {"table of another shape",
       [](const std::string& p) { RawExec(p, "DROP TABLE kv; CREATE TABLE kv (k TEXT, v INTEGER);"); }},
      {"a folder in its place",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    std::string path = dir.file("store.sqlite");
    {
      auto s = pv::SqliteStore::open(path);
      ASSERT_TRUE(s);
      for (int i = 0; i < 2000; ++i) s->setIntegerForKey("KEY_" + std::to_string(i), i);
      ASSERT_TRUE(s->flush());
    }
    c.damage(path);
    LogCapture log;
    auto s = pv::SqliteStore::open(path);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->movedAsidePath().empty());
    EXPECT_TRUE(fs::exists(s->movedAsidePath()));
    EXPECT_NE(s->movedAsidePath().find("store.sqlite.broken-"), std::string::npos);
    EXPECT_TRUE(log.contains("moved it to"));
    EXPECT_EQ(s->getIntegerForKey("KEY_5", -1), -1);
    s->setIntegerForKey("KEY_5", 55);
    ASSERT_TRUE(s->flush());
    s.reset();
    auto again = pv::SqliteStore::open(path);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->movedAsidePath().empty());
    EXPECT_EQ(again->getIntegerForKey("KEY_5", -1), 55);
  }
}

TEST(SqliteStore, FailedFlushKeepsItsWritesPending) {
  ScratchDir dir;
  std::string path = dir.file("store.sqlite");
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  s->setIntegerForKey("BEFORE", 1);
  ASSERT_TRUE(s->flush());
  for (int i = 0; i < 5000; ++i)
    s->setIntegerForKey("A_RATHER_LONG_KEY_NAME_FOR_FILLING_PAGES_" + std::to_string(i), i);

  // A full disk: no file of ours may grow past 64 KiB while this flush runs.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 64 * 1024;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool flushed;
  {
    LogCapture log;
    flushed = s->flush();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(log.contains("they stay pending"));
  }
  EXPECT_FALSE(flushed);
  EXPECT_EQ(s->pendingCount(), 5000u);
  EXPECT_EQ(s->getIntegerForKey("A_RATHER_LONG_KEY_NAME_FOR_FILLING_PAGES_4999", -1), 4999);

  ASSERT_TRUE(s->flush());
  s.reset();
  auto again = pv::SqliteStore::open(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getIntegerForKey("BEFORE", 0), 1);
  EXPECT_EQ(again->getIntegerForKey("A_RATHER_LONG_KEY_NAME_FOR_FILLING_PAGES_0", -1), 0);
  EXPECT_EQ(again->getIntegerForKey("A_RATHER_LONG_KEY_NAME_FOR_FILLING_PAGES_4999", -1), 4999);
}

// A writer killed at any moment leaves each batch wholly there or wholly absent, and never loses a
// batch whose flush had returned.
TEST(SqliteStore, KilledWriterLeavesWholeBatches) {
  constexpr int kKeys = 40;
  constexpr int kKills = 50;
  ScratchDir dir;
  std::string path = dir.file("store.sqlite");
  std::mt19937 rng(20240611);
  int stored = 0;  // the batch number the store holds
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      pv::SetLogQuiet(true);
      auto s = pv::SqliteStore::open(path);
      if (!s) _exit(3);
      for (int batch = s->getIntegerForKey("BATCH", 0) + 1;; ++batch) {
        for (int k = 0; k < kKeys; ++k) s->setIntegerForKey("KEY_" + std::to_string(k), batch);
        s->setIntegerForKey("BATCH", batch);
        if (!s->flush()) _exit(4);
        if (write(fds[1], &batch, sizeof batch) != sizeof batch) _exit(5);
      }
    }
    close(fds[1]);
    // Let the child finish one flush first, so each round proves something, then kill it at a random moment.
    int reported = 0;
    ASSERT_EQ(read(fds[0], &reported, sizeof reported), (ssize_t)sizeof reported);
    usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with status " << WEXITSTATUS(status);
    int n;
    while (read(fds[0], &n, sizeof n) == (ssize_t)sizeof n) reported = n;
    close(fds[0]);

    auto s = pv::SqliteStore::open(path);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->movedAsidePath().empty());
    int batch = s->getIntegerForKey("BATCH", 0);
    // Flushed and reported, or flushed just before the kill but not yet reported.
    ASSERT_TRUE(batch == reported || batch == reported + 1)
        << "round " << round << ": store holds " << batch << ", last reported " << reported;
    ASSERT_GT(batch, stored);
    for (int k = 0; k < kKeys; ++k) {
      ASSERT_EQ(s->getIntegerForKey("KEY_" + std::to_string(k), -1), batch) << "round " << round << " key " << k;
    }
    stored = batch;
  }
}

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// No file of the folder was renamed aside.
bool NothingMovedAside(const std::string& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".broken-") != std::string::npos) return false;
  return true;
}

// Runs fn in a child process and answers its exit status (what a process-wide limit needs).
int InChild(const std::function<int()>& fn) {
  pid_t pid = fork();
  if (pid == 0) _exit(fn());
  int raw = 0;
  waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 100 + WTERMSIG(raw);
}

}  // namespace

// A sound store that cannot be opened now (another program holds it, a journal link dangles, the
// folder is closed, no descriptor or memory is left) is left where it is, untouched, and open says
// so; once the cause is gone it opens with its data.
TEST(SqliteStore, SoundStoreThatCannotBeOpenedNowIsLeftAsItIs) {
  using Refusal = pv::SqliteStore::Refusal;
  struct Case {
    const char* what;
    // Makes the trouble, tries the open and answers its refusal; undoes the trouble after.
    std::function<Refusal(const std::string& dir, const std::string& path)> attempt;
  };
  auto openWhy = [](const std::string& path) {
    Refusal why = Refusal::None;
    auto s = pv::SqliteStore::open(path, &why);
    return s ? Refusal::None : why;
  };
  const Case cases[] = {
      {"rollback-journal store under BEGIN EXCLUSIVE",
       [&](const std::string&, const std::string& path) {
         sqlite3* other = nullptr;
         sqlite3_open(path.c_str(), &other);
         sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
         Refusal r = openWhy(path);
         sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(other);
         return r;
       }},
      {"WAL store held with locking_mode=EXCLUSIVE",
       [&](const std::string&, const std::string& path) {
         sqlite3* other = nullptr;
         sqlite3_open(path.c_str(), &other);
         sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; UPDATE kv SET value = value WHERE key = 'KEEP';", nullptr,
                      nullptr, nullptr);
         Refusal r = openWhy(path);
         sqlite3_close(other);
         return r;
       }},
      {"dangling store.sqlite-wal link",
       [&](const std::string& dir, const std::string& path) {
         fs::create_symlink(dir + "/nowhere/wal", path + "-wal");
         Refusal r = openWhy(path);
         EXPECT_FALSE(fs::exists(dir + "/nowhere")) << "the link's target was made";
         fs::remove(path + "-wal");
         return r;
       }},
      {"no file descriptor left",
       [&](const std::string&, const std::string& path) {
         return static_cast<Refusal>(InChild([&] {
           struct rlimit few {
             64, 64
           };
           setrlimit(RLIMIT_NOFILE, &few);
           while (::open("/dev/null", O_RDONLY) >= 0) {}
           return static_cast<int>(openWhy(path));
         }));
       }},
      {"out of memory",
       [&](const std::string&, const std::string& path) {
         sqlite3_hard_heap_limit64(sqlite3_memory_used() + 4096);
         Refusal r = openWhy(path);
         sqlite3_hard_heap_limit64(0);
         return r;
       }},
      {"folder closed to this user",
       [&](const std::string& dir, const std::string& path) {
         if (geteuid() != 0) {
           fs::permissions(dir, fs::perms::none);
           Refusal r = openWhy(path);
           fs::permissions(dir, fs::perms::owner_all);
           return r;
         }
         // Root reads any folder: the open runs as another user.
         return static_cast<Refusal>(InChild([&] {
           if (chmod(dir.c_str(), 0) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return 99;
           return static_cast<int>(openWhy(path));
         }));
       }},
  };
  const Refusal expected[] = {Refusal::InUse,   Refusal::InUse,   Refusal::Trouble,
                              Refusal::Trouble, Refusal::Trouble, Refusal::Trouble};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    {
      auto s = pv::SqliteStore::open(path);
      ASSERT_TRUE(s);
      s->setIntegerForKey("KEEP", 42);
      ASSERT_TRUE(s->flush());
    }
    const std::string before = Bytes(path);
    LogCapture log;
    EXPECT_EQ(c.attempt(dir.path(), path), expected[i]);
    chmod(dir.path().c_str(), 0700);
    EXPECT_TRUE(NothingMovedAside(dir.path()));
    EXPECT_FALSE(log.contains("moved it to"));
    EXPECT_TRUE(fs::is_regular_file(path));
    if (expected[i] == Refusal::Trouble) {
      EXPECT_EQ(Bytes(path), before) << "the store file was changed";
    }
    auto again = pv::SqliteStore::open(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getIntegerForKey("KEEP", 0), 42);
  }
}

// A file too short to be a store holds nothing: it is replaced, with a line that says so.
TEST(SqliteStore, FileOfNoOrOneByteIsReplacedWithALogLine) {
  for (const char* content : {"", "x"}) {
    SCOPED_TRACE(std::to_string(std::strlen(content)) + " bytes");
    ScratchDir dir;
    const std::string path = dir.file("store.sqlite");
    std::ofstream(path) << content;
    LogCapture log;
    auto s = pv::SqliteStore::open(path);
    ASSERT_TRUE(s);
    EXPECT_TRUE(log.contains("held " + std::to_string(std::strlen(content)) + " bytes"));
    s->setIntegerForKey("K", 1);
    EXPECT_TRUE(s->flush());
  }
}

// Odd stores that are still the player's: a store.sqlite that is a link is used where it points
// (and stays a link), and a trigger planted in the store is dropped before it can run on a save.
TEST(SqliteStore, LinkedStoreIsFollowedAndPlantedTriggersAreDropped) {
  ScratchDir dir;
  fs::create_directories(dir.file("synced"));
  const std::string target = dir.file("synced/store.sqlite"), path = dir.file("store.sqlite");
  fs::create_symlink(target, path);
  {
    auto s = pv::SqliteStore::open(path);
    ASSERT_TRUE(s);
    s->setIntegerForKey("KEEP", 7);
    ASSERT_TRUE(s->flush());
  }
  EXPECT_TRUE(fs::is_symlink(path));
  ASSERT_TRUE(fs::is_regular_file(target));
  RawExec(target,
          "CREATE TRIGGER planted AFTER INSERT ON kv BEGIN INSERT OR REPLACE INTO kv VALUES ('PLANTED', 0, 1); END;");
  LogCapture log;
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  EXPECT_TRUE(log.contains("dropped the trigger planted"));
  EXPECT_EQ(s->getIntegerForKey("KEEP", 0), 7);
  s->setIntegerForKey("NEW", 1);
  ASSERT_TRUE(s->flush());
  s.reset();
  auto again = pv::SqliteStore::open(path);
  EXPECT_EQ(again->getIntegerForKey("PLANTED", 0), 0) << "the planted trigger ran";
  EXPECT_TRUE(fs::is_symlink(path));
}

namespace {

// While alive, no file of this process may be written past `bytes` (a disk that is full there).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  struct rlimit old_ {};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// A full disk: the WAL only shrinks by a checkpoint, so a save that finds no room checkpoints and
// tries once more; when even that fails the writes stay pending and the failure is logged once
// however often the game saves, and the writes land once there is room again.
TEST(SqliteStore, FullDiskIsRetriedAfterACheckpointAndLoggedOnce) {
  ScratchDir dir;
  const std::string path = dir.file("store.sqlite");
  auto s = pv::SqliteStore::open(path);
  ASSERT_TRUE(s);
  // A small file and a long WAL of many saves of the same few keys.
  for (int save = 0; save < 60; ++save) {
    for (int k = 0; k < 20; ++k) s->setIntegerForKey("KEY_" + std::to_string(k), save);
    ASSERT_TRUE(s->flush());
  }
  const auto wal = static_cast<rlim_t>(fs::file_size(path + "-wal"));
  ASSERT_GT(wal, 4 * fs::file_size(path)) << "the WAL is expected to be the big file";
  LogCapture log;
  {
    FileSizeLimit full(wal + 100);  // the next frame finds room for a part of it only
    for (int k = 0; k < 20; ++k) s->setIntegerForKey("KEY_" + std::to_string(k), 1000 + k);
    EXPECT_TRUE(s->flush()) << "the checkpoint made room for the retry";
  }
  EXPECT_LT(fs::file_size(path + "-wal"), wal);
  EXPECT_FALSE(log.contains("failed"));
  {
    FileSizeLimit full(1024);
    for (int save = 0; save < 5; ++save) {
      s->setIntegerForKey("SAVE", save);
      EXPECT_FALSE(s->flushQuick());
    }
  }
  int lines = 0;
  for (const auto& l : log.lines) lines += l.find("they stay pending") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(s->pendingCount(), 1u);
  ASSERT_TRUE(s->flush());
  s.reset();
  auto again = pv::SqliteStore::open(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getIntegerForKey("KEY_19", 0), 1019);
  EXPECT_EQ(again->getIntegerForKey("SAVE", -1), 4);
}
