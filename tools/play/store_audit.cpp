/*
 * Reads the saved defaults straight from the SQLite file and checks them against the limits of
 * play. readStoreFile() opens the file, runs the integrity check and decodes the rows into typed
 * values, marking the reading readable only when it got through the whole table.
 * impossibleValues() takes such a map and has a Judge look first at keys and types, then at
 * ranges. The two halves share nothing but the map, so values from elsewhere can be judged as
 * well.
 */
#include "tools/play/store_audit.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "tools/play/saved_state.h"

namespace pelmira::play {
namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A statement that fails to compile leaves `raw` null, so callers test the result and take the
// reason from sqlite3_errmsg().
Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// Copies the text at once, because SQLite's pointer lasts only until the next step or conversion;
// NULL becomes an empty string.
std::string text(sqlite3_stmt* s, int column) {
  const unsigned char* t = sqlite3_column_text(s, column);
  return t != nullptr ? reinterpret_cast<const char*>(t) : "";
}

// Expects the columns key, type, value in the order readStoreFile() selects them. The type name
// and SQLite's storage class must agree, so an "int" row holding text or a fraction gives nothing.
std::optional<StoreValue> decode(sqlite3_stmt* row) {
  const std::string type = text(row, 1);
  // Asked before the value is read, since SQLite leaves the reported type undefined after a
  // conversion.
  const int storage = sqlite3_column_type(row, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const int64_t v = sqlite3_column_int64(row, 2);
    // Refuses what the cast below would change: 2147483648 is one too many for 32 bits.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    return StoreValue::ofInteger(static_cast<int32_t>(v));
  }
  if (type == "float" && storage == SQLITE_FLOAT) {
    return StoreValue::ofFloat(static_cast<float>(sqlite3_column_double(row, 2)));
  }
  if (type == "date" && storage == SQLITE_FLOAT) return StoreValue::ofDate(sqlite3_column_double(row, 2));
  return std::nullopt;
}

std::string integrityOf(sqlite3* db) {
  Statement check = prepare(db, "PRAGMA integrity_check");
  if (!check) return sqlite3_errmsg(db);
  std::string out;
  int rc;
  // A sound database answers with the single row "ok"; otherwise each row is one complaint. An
  // error while stepping is added at the end, so it cannot pass for "ok".
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
    out += (out.empty() ? "" : "; ") + text(check.get(), 0);
  if (rc != SQLITE_DONE) out += (out.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
  return out;
}

}  // namespace

StoreReading readStoreFile(const std::filesystem::path& file) {
  StoreReading reading;
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined is reported like a
  // missing file.
  if (!std::filesystem::exists(file, ec)) {
    reading.error = "no file " + file.string();
    return reading;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Takes ownership before rc is checked, because SQLite usually hands out a handle even when
  // opening fails, and that one must be closed too.
  Db db(raw);
  if (rc != SQLITE_OK) {
    reading.error = std::string("cannot open: ") + sqlite3_errstr(rc);
    return reading;
  }
  // Waits up to two seconds for a lock the game holds while writing, instead of failing at once as
  // busy.
  sqlite3_busy_timeout(db.get(), 2000);
  // Complaints found here do not stop the reading, so `readable` can be true beside a bad
  // `integrity`; callers need to look at both.
  reading.integrity = integrityOf(db.get());
  Statement rows = prepare(db.get(), "SELECT key, type, value FROM defaults");
  if (!rows) {
    reading.error = std::string("cannot read the table: ") + sqlite3_errmsg(db.get());
    return reading;
  }
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = text(rows.get(), 0);
    const std::optional<StoreValue> value = decode(rows.get());
    // The first row that cannot be decoded ends the reading. The values before it stay in the map,
    // but `readable` stays false.
    if (!value) {
      reading.error = "the key \"" + key + "\" holds no valid " + text(rows.get(), 1);
      return reading;
    }
    reading.values.emplace(key, *value);
  }
  // The loop also ends on an error; only SQLITE_DONE proves that every row was seen.
  if (step != SQLITE_DONE) {
    reading.error = std::string("reading stopped: ") + sqlite3_errmsg(db.get());
    return reading;
  }
  reading.readable = true;
  return reading;
}

namespace {

// Gathers all problems of one set of values. It keeps a reference to the map, which must outlive
// it. A missing key reads as 0 in the range checks, so an absent level is reported twice: as
// missing, and as 0 outside 1..50.
class Judge {
 public:
  explicit Judge(const std::map<std::string, StoreValue>& values) : values_(values) {}

  std::vector<std::string> run() {
    checkKeysAndTypes();
    // Without this key the ranges below would fail for every value that may not be 0, although an
    // empty store is a valid state.
    if (values_.count("key_init_kbn") == 0) return problems_;
    expectIn("key_init_kbn", 1, 1);
    for (const char* volume : {"key_bgm_vol", "key_se_vol"}) {
      // Exact comparison works because 0 and 0.5 have exact binary forms.
      const float v = number(volume);
      if (v != 0.0f && v != 0.5f) report(volume, "a volume other than 0 and 0.5");
    }
    if (number("key_version") != 1.2f) report("key_version", "a version other than 1.2");
    for (int kind = 0; kind < kKindCount; ++kind) {
      // The hero's cap is 0, so for kind 0 only a count of 0 passes; kind 1 may have 0 to 14.
      expectIn(countKey(kind), 0, kCountCap[static_cast<std::size_t>(kind)]);
      expectIn(levelKey(kind), 1, kLevelCap);
    }
    for (const char* key : {"key_tap_cnt", "key_play_cnt", "key_bonus_cnt"}) {
      expectIn(key, 0, std::numeric_limits<int32_t>::max());
    }
    expectIn("key_review", 0, 1);
    expectIn("key_ferver_cnt", 0, kStockCap);
    expectPair("key_damage", std::numeric_limits<int64_t>::max());
    expectPair("key_goald", std::numeric_limits<int64_t>::max());
    const int64_t enemy = integer("key_enemy_no");
    expectIn("key_enemy_no", 1, kEnemyCount);
    // Guards the table index: an enemy number of 0 or 17 has already been reported and has no full
    // hit points to compare with.
    if (enemy >= 1 && enemy <= kEnemyCount)
      expectPair("key_enemy_hp", kEnemyHp[static_cast<std::size_t>(enemy - 1)]);
    return problems_;
  }

 private:
  void checkKeysAndTypes() {
    std::set<std::string> known;
    const bool initialised = values_.count("key_init_kbn") != 0;
    for (const SavedKey& key : savedKeys()) {
      known.insert(key.name);
      const auto found = values_.find(key.name);
      // True when the name starts with the prefix, as rfind() may match at position 0 only.
      const bool item = key.name.rfind("key_item_", 0) == 0;
      if (found == values_.end()) {
        // An item key may be absent, which means the item is not owned; the others must exist once
        // the store is initialised.
        if (initialised && !item) report(key.name, "missing after the first launch");
        continue;
      }
      if (!initialised) report(key.name, "present without key_init_kbn");
      if (found->second.type() != key.type) {
        report(key.name, std::string("a ") + found->second.typeName() + " where the game writes a " +
                             storeTypeName(key.type));
      }
      // The type is tested first, so toInteger() is called on integers only. An item key of the
      // wrong type gets two lines, this one and the one above.
      if (item && (found->second.type() != StoreType::Integer || found->second.toInteger() != 1)) {
        report(key.name, "an item key other than 1");
      }
    }
    // The loop above sees only known names, so a second pass over the stored values finds the
    // extra ones.
    for (const auto& [key, value] : values_) {
      if (known.count(key) == 0) report(key, "a key the game never writes");
    }
  }

  int64_t integer(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second.toInteger() : 0;
  }
  float number(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second.toFloat() : 0.0f;
  }

  void expectIn(const std::string& key, int64_t low, int64_t high) {
    const int64_t v = integer(key);
    if (v < low || v > high) {
      report(key, std::to_string(v) + " outside " + std::to_string(low) + ".." + std::to_string(high));
    }
  }

  // A saved pair of an amount from 0 to `high`: "_1" the remainder, "_2" the quotient by 10^9.
  void expectPair(const std::string& prefix, int64_t high) {
    const int64_t low = integer(prefix + "_1");
    const int64_t quotient = integer(prefix + "_2");
    // Rejects pairs that splitting a non-negative amount cannot give, as the remainder is below
    // 10^9: 3000000005 is saved as 5 and 3, never as 1000000005 and 2.
    if (low < 0 || low >= 1000000000 || quotient < 0) {
      report(prefix,
             "a pair " + std::to_string(low) + ", " + std::to_string(quotient) + " of a negative amount");
      return;
    }
    // Integers that decode() lets through fit 32 bits, so the product stays near 2.1 * 10^18 at
    // most and the sum fits 64 bits.
    const int64_t amount = low + quotient * 1000000000;
    if (amount > high) report(prefix, std::to_string(amount) + " above " + std::to_string(high));
  }

  void report(const std::string& key, const std::string& what) { problems_.push_back(key + ": " + what); }

  const std::map<std::string, StoreValue>& values_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> impossibleValues(const std::map<std::string, StoreValue>& values) {
  return Judge(values).run();
}

}  // namespace pelmira::play
