// The store's file on disk: one SQLite database with one table of typed values, in WAL mode with
// synchronous=FULL, so that a committed write survives a crash and a killed write leaves the
// previous state. Opening checks the whole file; a file that is not a readable store is set
// aside (see set_aside.h) and a fresh one is started. A readable store with some rows whose value
// does not fit their type is copied aside first and opened without those rows. Owned by UserDefaults; main
// thread only.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/sqlite_statement.h"
#include "platform/store/store_value.h"

namespace pelmira {

class StoreFile {
 public:
  using Entry = StoreEntry;
  // A key to write, or to delete when `value` is null. Both point into the caller's memory.
  struct Change {
    const std::string* key;
    const StoreValue* value;
  };

  struct OpenResult {
    std::unique_ptr<StoreFile> file;   // empty when the store could not be opened
    std::vector<Entry> entries;        // every value the file holds that fits its type
    std::vector<std::string> badKeys;  // keys whose value does not fit their type or fails the check
                                       // (not in entries)
    std::string notice;                // a problem that was dealt with (a file set aside, a read-only file)
    std::string error;                 // why `file` is empty
  };

  // Opens the store at `path`, creating it when absent (mode 0600; SQLite gives its companion
  // files the same mode). `busyTimeout` is how long to wait for another process that holds the
  // file's lock. A row whose value fails `check` is a bad row like one that does not fit its type.
  static OpenResult open(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout,
                         const ValueCheck& check = {});

  // True when neither the file nor its write-ahead log exists with any byte in it: opening could
  // not have missed any saved value.
  static bool nothingOnDisk(const std::filesystem::path& path);

  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // Writes every change in one transaction: all of them or none. Returns an empty string on
  // success, otherwise what went wrong (the file then holds what it held before).
  std::string write(const std::vector<Change>& changes);

  const std::filesystem::path& path() const { return path_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  struct Attempt;

  StoreFile(std::filesystem::path path, Db db, std::chrono::milliseconds busyTimeout);
  static Attempt attempt(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout,
                         const ValueCheck& check);
  static Attempt attemptWhileBusy(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout,
                                  const ValueCheck& check);
  static bool judge(sqlite3* db, const std::filesystem::path& path, const ValueCheck& check, Attempt& result);
  static bool settle(sqlite3* db, Attempt& result);
  static std::string badRowsNotice(const std::filesystem::path& path, const Attempt& opened);
  static bool copyBeforeDropping(const std::filesystem::path& path, Attempt& result);
  std::string prepareStatements();
  std::string failure(const char* what, int rc) const;
  void rollback();

  std::filesystem::path path_;
  Db db_;
  std::chrono::milliseconds busyTimeout_;
  // Declared after db_ so that they are finalized before the connection closes.
  SqliteStatement begin_, commit_, rollback_, upsert_, remove_;
};

}  // namespace pelmira
