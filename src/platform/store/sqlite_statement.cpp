/*
 * Wraps one sqlite3_stmt for repeated use: prepare once, then bind, step, read columns, and reset
 * before the next run. SQLite's result codes go back to the caller unchanged, and moving empties
 * the source, so a handle is finalized once.
 */
#include "platform/store/sqlite_statement.h"

#include <utility>

namespace pelmira {

SqliteStatement::~SqliteStatement() {
  finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    finalize();
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void SqliteStatement::finalize() {
  if (stmt_ != nullptr) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
  finalize();
  // A failed compile leaves stmt_ null, so isPrepared() is then false.
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                            nullptr);
}

int SqliteStatement::bindText(int index, std::string_view text) {
  return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::bindInteger(int index, int64_t value) {
  return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::bindDouble(int index, double value) {
  return sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::step() {
  return sqlite3_step(stmt_);
}

void SqliteStatement::reset() {
  // The code is dropped because it only repeats a failure that step() already returned.
  sqlite3_reset(stmt_);
  // sqlite3_reset() keeps the old bindings; clearing them makes a parameter left unbound read as
  // NULL.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Must follow sqlite3_column_text(), whose conversion to text can change the byte count.
  const int bytes = sqlite3_column_bytes(stmt_, column);
  // The explicit length keeps zero bytes inside the text.
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(bytes));
}

int64_t SqliteStatement::columnInteger(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

}  // namespace pelmira
