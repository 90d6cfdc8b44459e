// A prepared SQLite statement that owns its handle. Values are only ever bound, never pasted
// into SQL text. Used by the store file on the main thread only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmira {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;

  // Compiles `sql` (one statement) on `db`; returns the SQLite result code.
  int prepare(sqlite3* db, std::string_view sql);
  bool isPrepared() const { return stmt_ != nullptr; }

  // Parameters are numbered from 1. Text is copied by SQLite, byte for byte.
  int bindText(int index, std::string_view text);
  int bindInteger(int index, int64_t value);
  int bindDouble(int index, double value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Makes the statement ready to run again with new bindings.
  void reset();

  int columnType(int column) const;
  std::string columnText(int column) const;
  int64_t columnInteger(int column) const;
  double columnDouble(int column) const;

 private:
  void finalize();
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace pelmira
