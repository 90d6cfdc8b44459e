#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>

#include "platform/store/set_aside.h"

namespace pelmira {

namespace {

// "PELM": marks the file as ours, for us and for tools such as file(1).
constexpr int64_t kApplicationId = 0x50454C4D;
constexpr int64_t kSchemaVersion = 1;
// Stored as written in sqlite_schema, and compared with it when a file is opened.
constexpr const char* kCreateTable =
    "CREATE TABLE defaults (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'date')), value ANY NOT NULL) STRICT, WITHOUT ROWID";

bool isBusyCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isUnreadableCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What a file turned out to be, or the SQLite error that stopped the look.
struct Inspection {
  enum class Kind { Empty, Ours, Other } kind = Kind::Other;
  std::string reason;  // for Other
  int rc = SQLITE_OK;  // not SQLITE_OK when reading failed
  std::vector<StoreFile::Entry> entries;
  std::vector<std::string> badKeys;   // for Ours: the keys of both kinds below
  std::vector<std::string> misfits;   // for Ours: rows whose value does not fit their type, as "\"key\""
  std::vector<std::string> unusable;  // for Ours: rows that fit their type but fail the check, as
                                      // "\"key\" (value)"
};

// Lines of SQLite's integrity check about one row's type or value (a constraint it breaks), not
// about the file's structure: such a row is judged by itself when the rows are read.
bool isRowProblem(const std::string& line) {
  for (const char* prefix : {"NULL value in defaults.type", "NULL value in defaults.value",
                             "non-TEXT value in defaults.type", "CHECK constraint failed in defaults"}) {
    if (line.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The result code's text, with SQLite's message and the system error when they belong to it.
std::string errorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr && sqlite3_extended_errcode(db) == rc) {
    const char* message = sqlite3_errmsg(db);
    if (message != nullptr && text != message) text += std::string(": ") + message;
    const int systemError = sqlite3_system_errno(db);
    if (systemError != 0) text += std::string(" (") + std::strerror(systemError) + ")";
  }
  return text;
}

// Runs fixed SQL (never built from input) to its end.
int execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Reads the single integer a pragma such as "PRAGMA user_version" returns.
int readPragmaInteger(sqlite3* db, const char* sql, int64_t& out) {
  SqliteStatement statement;
  int rc = statement.prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  rc = statement.step();
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  out = statement.columnInteger(0);
  return SQLITE_OK;
}

// A row's value, when it holds what its type says and fits that type.
std::optional<StoreValue> decodeValue(const std::string& type, const SqliteStatement& row, int column) {
  const int storage = row.columnType(column);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const int64_t v = row.columnInteger(column);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return {};
    return StoreValue::ofInteger(static_cast<int32_t>(v));
  }
  if (type == "float" && storage == SQLITE_FLOAT) {
    const double v = row.columnDouble(column);
    if (std::isnan(v) || (std::isfinite(v) && std::fabs(v) > FLT_MAX)) return {};
    const float single = static_cast<float>(v);
    if (static_cast<double>(single) != v) return {};  // only single-precision values are written
    return StoreValue::ofFloat(single);
  }
  if (type == "date" && storage == SQLITE_FLOAT) {
    const double v = row.columnDouble(column);
    if (!std::isfinite(v)) return {};
    return StoreValue::ofDate(v);
  }
  return {};
}

// A value as the notice names it.
std::string valueText(const StoreValue& value) {
  char text[40];
  switch (value.type()) {
    case StoreType::Integer:
      return std::to_string(value.toInteger());
    case StoreType::Float:
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value.toFloat()));
      return text;
    case StoreType::Date:
      std::snprintf(text, sizeof text, "the date %.17g", *value.toDate());
      return text;
  }
  return {};
}

class Inspector {
 public:
  Inspector(sqlite3* db, const std::filesystem::path& path, const ValueCheck& check)
      : db_(db), path_(path), check_(check) {}

  Inspection run() {
    int64_t applicationId = 0, schemaVersion = 0;
    if (!ok(readPragmaInteger(db_, "PRAGMA application_id", applicationId)) ||
        !ok(readPragmaInteger(db_, "PRAGMA user_version", schemaVersion))) {
      return std::move(result_);
    }
    std::vector<std::pair<std::string, std::string>> objects;  // name, sql
    if (!readSchema(objects) || !checkWholePages()) return std::move(result_);
    if (objects.empty() && applicationId == 0 && schemaVersion == 0) {
      result_.kind = Inspection::Kind::Empty;
      return std::move(result_);
    }
    if (applicationId != kApplicationId || schemaVersion != kSchemaVersion || objects.size() != 1 ||
        objects[0].first != "defaults" || objects[0].second != kCreateTable) {
      return other("a database of another program or layout");
    }
    if (!checkIntegrity() || !readEntries()) return std::move(result_);
    result_.kind = Inspection::Kind::Ours;
    return std::move(result_);
  }

 private:
  bool ok(int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    result_.rc = rc;
    return false;
  }

  Inspection other(std::string reason) {
    result_.kind = Inspection::Kind::Other;
    result_.reason = std::move(reason);
    return std::move(result_);
  }

  bool fail(std::string reason) {
    result_.kind = Inspection::Kind::Other;
    result_.reason = std::move(reason);
    return false;
  }

  bool readSchema(std::vector<std::pair<std::string, std::string>>& objects) {
    SqliteStatement statement;
    if (!ok(statement.prepare(db_, "SELECT name, sql FROM sqlite_schema"))) return false;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
      objects.emplace_back(statement.columnText(0), statement.columnText(1));
    }
    return ok(rc);
  }

  bool checkIntegrity() {
    SqliteStatement statement;
    if (!ok(statement.prepare(db_, "PRAGMA integrity_check"))) return false;
    int rc;
    std::string firstProblem;
    while ((rc = statement.step()) == SQLITE_ROW) {
      const std::string line = statement.columnText(0);
      if (line != "ok" && !isRowProblem(line) && firstProblem.empty()) firstProblem = line;
    }
    if (!ok(rc)) return false;
    if (!firstProblem.empty()) return fail("it fails SQLite's integrity check: " + firstProblem);
    return true;
  }

  // SQLite writes whole pages only; a size between two pages means the end of the file was cut
  // off (SQLite itself reads the missing bytes of the last page as zeros, and takes a file of
  // one byte for an empty one).
  bool checkWholePages() {
    int64_t pageSize = 0;
    if (!ok(readPragmaInteger(db_, "PRAGMA page_size", pageSize))) return false;
    struct stat info {};
    if (stat(path_.c_str(), &info) != 0 || pageSize <= 0) return true;
    if (info.st_size % pageSize != 0) {
      return fail("it is cut short: its size, " + std::to_string(info.st_size) +
                  " bytes, is not a whole number of " + std::to_string(pageSize) + "-byte pages");
    }
    return true;
  }

  // A row whose value does not fit its type is kept out of the entries and named in badKeys: one
  // such row must not hide the others.
  bool readEntries() {
    SqliteStatement statement;
    if (!ok(statement.prepare(db_, "SELECT key, type, value FROM defaults"))) return false;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
      if (statement.columnType(0) != SQLITE_TEXT) return fail("a key is not text");
      std::string key = statement.columnText(0);
      std::optional<StoreValue> value;
      if (statement.columnType(1) == SQLITE_TEXT) value = decodeValue(statement.columnText(1), statement, 2);
      if (value && check_ && !check_(key, *value)) {
        result_.unusable.push_back("\"" + key + "\" (" + valueText(*value) + ")");
        result_.badKeys.push_back(std::move(key));
      } else if (value) {
        result_.entries.push_back({std::move(key), *value});
      } else {
        result_.misfits.push_back("\"" + key + "\"");
        result_.badKeys.push_back(std::move(key));
      }
    }
    return ok(rc);
  }

  sqlite3* db_;
  const std::filesystem::path& path_;
  const ValueCheck& check_;
  Inspection result_;
};

// Creates the table in an empty database. Another process may do the same at the same moment:
// the write lock orders them and the later one finds the table made.
int createSchema(sqlite3* db) {
  int rc = execute(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  int64_t objects = 0;
  rc = readPragmaInteger(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc == SQLITE_OK && objects == 0) {
    const std::string markers = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    rc = execute(db, kCreateTable);
    if (rc == SQLITE_OK) rc = execute(db, markers.c_str());
  }
  if (rc == SQLITE_OK) rc = execute(db, "COMMIT");
  if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return rc;
}

bool hasBytes(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  if (!std::filesystem::exists(status)) return false;
  if (!std::filesystem::is_regular_file(status)) return true;
  const auto size = std::filesystem::file_size(file, error);
  return error || size > 0;
}

void removeCopy(const std::filesystem::path& copy) {
  if (copy.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
  std::filesystem::remove(copy.string() + "-wal", ignored);
}

bool pathExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

// Which SQLite companions of the store were there before this process looked at it.
struct Companions {
  explicit Companions(const std::filesystem::path& store)
      : wal(store.string() + "-wal"),
        shm(store.string() + "-shm"),
        hadWal(pathExists(wal)),
        hadShm(pathExists(shm)) {}

  // Removes the ones that opening the file made: an empty log and its index, none of which hold
  // anything of the old file. The ones found there are moved aside with it.
  void removeOwn() const {
    std::error_code ignored;
    if (!hadWal && !hasBytes(wal)) std::filesystem::remove(wal, ignored);
    if (!hadShm) std::filesystem::remove(shm, ignored);
  }

  std::filesystem::path wal, shm;
  bool hadWal, hadShm;
};

}  // namespace

struct StoreFile::Attempt {
  enum class Outcome { Ready, Unreadable, Failed } outcome = Outcome::Failed;
  bool busy = false;  // failed only because another connection held a lock
  std::string reason;
  Db db;
  std::vector<Entry> entries;
  std::vector<std::string> badKeys;
  std::vector<std::string> misfits, unusable;  // as in Inspection
  std::filesystem::path copy;                  // the file as it was, when it had bad rows
  bool copyWasThere = false;                   // `copy` was made by an earlier run
  bool readOnly = false;
};

StoreFile::Attempt StoreFile::attempt(const std::filesystem::path& path,
                                      std::chrono::milliseconds busyTimeout, const ValueCheck& check) {
  Attempt result;
  // SQLite would create the file readable by all; made here first, it is the player's alone, and so
  // are the log and index that SQLite makes with the file's mode.
  if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      fd >= 0) {
    ::close(fd);
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  result.db.reset(raw);
  if (rc != SQLITE_OK) {
    result.reason = errorText(raw, rc);
    return result;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
  // While the file is being judged, closing must not checkpoint: a file that is set aside keeps
  // every byte it had.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  if (judge(raw, path, check, result) && settle(raw, result)) result.outcome = Attempt::Outcome::Ready;
  return result;
}

// Reads the whole file and keeps its entries; makes the table in an empty file. False, with the
// outcome and reason set, when the file is not a readable store or cannot be read now.
bool StoreFile::judge(sqlite3* db, const std::filesystem::path& path, const ValueCheck& check,
                      Attempt& result) {
  for (int round = 0; round < 2; ++round) {
    // One read transaction: every fact about the file comes from the same moment, even while
    // another process is creating the table.
    Inspection inspection;
    const int begun = execute(db, "BEGIN");
    if (begun == SQLITE_OK) {
      inspection = Inspector(db, path, check).run();
      // Copied while the read transaction still holds the moment that was read. A file that can
      // only be read keeps its bad rows: there is nothing to keep a copy for.
      if (inspection.kind == Inspection::Kind::Ours && !inspection.badKeys.empty() &&
          sqlite3_db_readonly(db, "main") != 1 && !copyBeforeDropping(path, result)) {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return false;
      }
      if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    } else {
      inspection.rc = begun;
    }
    if (inspection.rc != SQLITE_OK) {
      result.outcome =
          isUnreadableCode(inspection.rc) ? Attempt::Outcome::Unreadable : Attempt::Outcome::Failed;
      result.busy = isBusyCode(inspection.rc);
      result.reason = errorText(db, inspection.rc);
      return false;
    }
    if (inspection.kind == Inspection::Kind::Other) {
      result.outcome = Attempt::Outcome::Unreadable;
      result.reason = inspection.reason;
      return false;
    }
    if (inspection.kind == Inspection::Kind::Ours) {
      result.entries = std::move(inspection.entries);
      result.badKeys = std::move(inspection.badKeys);
      result.misfits = std::move(inspection.misfits);
      result.unusable = std::move(inspection.unusable);
      return true;
    }
    // Empty: a new file, or one whose creation was cut short before its first commit.
    int rc = execute(db, "PRAGMA journal_mode = WAL");
    if (rc == SQLITE_OK) rc = createSchema(db);
    if (rc != SQLITE_OK) {
      result.outcome = isUnreadableCode(rc) ? Attempt::Outcome::Unreadable : Attempt::Outcome::Failed;
      result.busy = isBusyCode(rc);
      result.reason = errorText(db, rc);
      return false;
    }
  }
  result.reason = "the new store could not be read back";
  return false;
}

// Keeps the whole file, bad rows and all, before the store drops those rows; a store that could
// not keep it must not change the file.
bool StoreFile::copyBeforeDropping(const std::filesystem::path& path, Attempt& result) {
  const CopyAsideResult copied = copyAside(path, "bad-rows");
  if (!copied.copied) {
    result.outcome = Attempt::Outcome::Failed;
    result.reason =
        "it holds values that do not fit their types, and it could not be copied aside before "
        "they are dropped (" +
        copied.error + ")";
    return false;
  }
  result.copy = copied.newPath;
  result.copyWasThere = copied.alreadyThere;
  return true;
}

// Puts a judged file in the mode the store writes in.
bool StoreFile::settle(sqlite3* db, Attempt& result) {
  // A file system without shared memory cannot run WAL; SQLite then keeps its rollback journal,
  // which with synchronous=FULL is just as safe, only slower.
  int rc = execute(db, "PRAGMA journal_mode = WAL");
  if (rc == SQLITE_OK) rc = execute(db, "PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    result.busy = isBusyCode(rc);
    result.reason = errorText(db, rc);
    return false;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.readOnly = sqlite3_db_readonly(db, "main") == 1;
  return true;
}

// Some lock waits of an opening (the switch to WAL while another process creates the file) do not
// go through SQLite's busy handler; they are retried here for the same time.
StoreFile::Attempt StoreFile::attemptWhileBusy(const std::filesystem::path& path,
                                               std::chrono::milliseconds busyTimeout,
                                               const ValueCheck& check) {
  const auto deadline = std::chrono::steady_clock::now() + busyTimeout;
  Attempt result = attempt(path, busyTimeout, check);
  while (result.outcome == Attempt::Outcome::Failed && result.busy &&
         std::chrono::steady_clock::now() < deadline) {
    result.db.reset();
    if (!result.copyWasThere)
      removeCopy(result.copy);  // the next attempt copies the file as it then reads it
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    result = attempt(path, busyTimeout, check);
  }
  return result;
}

StoreFile::OpenResult StoreFile::open(const std::filesystem::path& path,
                                      std::chrono::milliseconds busyTimeout, const ValueCheck& check) {
  OpenResult result;
  const Companions companions(path);
  Attempt first = attemptWhileBusy(path, busyTimeout, check);
  if (first.outcome == Attempt::Outcome::Unreadable) {
    first.db.reset();  // close before renaming; nothing is checkpointed into the old file
    companions.removeOwn();
    const SetAsideResult moved = setAside(path);
    if (!moved.moved) {
      result.error = path.string() + " is not a readable store (" + first.reason +
                     ") and could not be moved aside (" + moved.error + ")";
      return result;
    }
    result.notice = path.string() + " was not a readable store (" + first.reason + "); it was moved to " +
                    moved.newPath.string() + " and a fresh store was started";
    first = attemptWhileBusy(path, busyTimeout, check);
  }
  if (first.outcome != Attempt::Outcome::Ready) {
    if (result.error.empty()) result.error = "cannot open " + path.string() + ": " + first.reason;
    return result;
  }
  if (first.readOnly) {
    result.notice += std::string(result.notice.empty() ? "" : "; ") + path.string() +
                     " can only be read: changes cannot be saved";
  }
  if (!first.badKeys.empty()) {
    result.notice += std::string(result.notice.empty() ? "" : "; ") + badRowsNotice(path, first);
  }
  result.entries = std::move(first.entries);
  result.badKeys = std::move(first.badKeys);
  result.file.reset(new StoreFile(path, std::move(first.db), busyTimeout));
  const std::string prepared = result.file->prepareStatements();
  if (!prepared.empty()) {
    result.file.reset();
    result.entries.clear();
    result.error = "cannot use " + path.string() + ": " + prepared;
  }
  return result;
}

// One sentence naming every bad row once, and what becomes of them.
std::string StoreFile::badRowsNotice(const std::filesystem::path& path, const Attempt& opened) {
  auto joined = [](const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
  };
  const std::string misfits = joined(opened.misfits);
  const std::string unusable = joined(opened.unusable);
  std::string text = path.string() + " holds ";
  if (!misfits.empty()) text += "values that do not fit their types under " + misfits;
  if (!misfits.empty() && !unusable.empty()) text += " and ";
  if (!unusable.empty()) text += "values that play cannot produce under " + unusable;
  if (opened.copy.empty())
    return text + "; they read as absent (the file can only be read, so it keeps them)";
  return text + "; they read as absent and are dropped at the next save (the file as it was is " +
         (opened.copyWasThere ? "already kept in " : "copied to ") + opened.copy.string() + ")";
}

bool StoreFile::nothingOnDisk(const std::filesystem::path& path) {
  return !hasBytes(path) && !hasBytes(path.string() + "-wal");
}

StoreFile::StoreFile(std::filesystem::path path, Db db, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), db_(std::move(db)), busyTimeout_(busyTimeout) {}

StoreFile::~StoreFile() = default;

std::string StoreFile::prepareStatements() {
  sqlite3* db = db_.get();
  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO defaults (key, type, value) VALUES (?1, ?2, ?3)"},
      {&remove_, "DELETE FROM defaults WHERE key = ?1"},
  };
  for (const auto& [statement, sql] : statements) {
    const int rc = statement->prepare(db, sql);
    if (rc != SQLITE_OK) return errorText(db, rc);
  }
  return {};
}

std::string StoreFile::failure(const char* what, int rc) const {
  if ((rc & 0xff) == SQLITE_BUSY) {
    return std::string(what) + ": the store is in use by another process (waited " +
           std::to_string(busyTimeout_.count()) + " ms)";
  }
  return std::string(what) + ": " + errorText(db_.get(), rc);
}

void StoreFile::rollback() {
  if (sqlite3_get_autocommit(db_.get()) == 0) {
    rollback_.step();
    rollback_.reset();
  }
}

std::string StoreFile::write(const std::vector<Change>& changes) {
  if (changes.empty()) return {};
  int rc = begin_.step();
  begin_.reset();
  if (rc != SQLITE_DONE) return failure("cannot start writing", rc);
  for (const Change& change : changes) {
    SqliteStatement& statement = change.value != nullptr ? upsert_ : remove_;
    statement.bindText(1, *change.key);
    if (change.value != nullptr) {
      const StoreValue& value = *change.value;
      statement.bindText(2, value.typeName());
      switch (value.type()) {
        case StoreType::Integer:
          statement.bindInteger(3, value.toInteger());
          break;
        case StoreType::Float:
          statement.bindDouble(3, static_cast<double>(value.toFloat()));
          break;
        case StoreType::Date:
          statement.bindDouble(3, *value.toDate());
          break;
      }
    }
    rc = statement.step();
    statement.reset();
    if (rc != SQLITE_DONE) {
      const std::string message = failure(("cannot write the key \"" + *change.key + "\"").c_str(), rc);
      rollback();
      return message;
    }
  }
  rc = commit_.step();
  commit_.reset();
  if (rc != SQLITE_DONE) {
    const std::string message = failure("cannot commit", rc);
    rollback();
    return message;
  }
  return {};
}

}  // namespace pelmira
