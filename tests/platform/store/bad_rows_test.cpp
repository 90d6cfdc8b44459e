// A readable store with rows whose value does not fit their type keeps every other row: the file
// is copied aside byte for byte, the bad rows read as absent, each is named once on stderr, and
// the next save drops them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/store/user_defaults.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::fileNames;
using testing::readFile;
using testing::TempFolder;

using Entries = std::map<std::string, StoreValue>;

// The progress of a player some hours in: every one of these rows must survive a bad neighbour.
const Entries& progress() {
  static const Entries entries = {
      {"key_init_kbn", StoreValue::ofInteger(1)},         {"key_enemy_no", StoreValue::ofInteger(7)},
      {"key_goald_1", StoreValue::ofInteger(123456789)},  {"key_damage_1", StoreValue::ofInteger(-5)},
      {"key_version", StoreValue::ofFloat(1.2f)},         {"key_bgm_vol", StoreValue::ofFloat(0.25f)},
      {"key_end_date", StoreValue::ofDate(1714567890.5)},
  };
  return entries;
}

void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "?");
  sqlite3_free(error);
  sqlite3_close(db);
}

// SQL that writes rows the table's own constraints refuse (a NULL, an unknown type): the schema
// is swapped for one without them and then restored word for word, as a foreign tool could.
std::string pastConstraints(const std::string& insert) {
  return "PRAGMA writable_schema = ON;"
         "CREATE TEMP TABLE kept AS SELECT sql FROM sqlite_schema WHERE name = 'defaults';"
         "UPDATE sqlite_schema SET sql = 'CREATE TABLE defaults (key TEXT PRIMARY KEY NOT NULL, type, value) "
         "WITHOUT ROWID' WHERE name = 'defaults';"
         "PRAGMA writable_schema = RESET;" +
         insert +
         "PRAGMA writable_schema = ON;"
         "UPDATE sqlite_schema SET sql = (SELECT sql FROM kept) WHERE name = 'defaults';"
         "PRAGMA writable_schema = RESET;";
}

struct BadRows {
  const char* name;
  std::string sql;                   // run on the store after the progress is saved
  std::vector<std::string> badKeys;  // read as absent
  Entries extra = {};                // rows of the case that do fit
  friend void PrintTo(const BadRows& c, std::ostream* out) { *out << c.name; }
};

const BadRows kBadRows[] = {
    {"IntegerBeyond32Bits",
     "INSERT INTO defaults VALUES ('key_goald_2', 'int', 1000000000000);",
     {"key_goald_2"}},
    {"IntegerHoldingAReal", "INSERT INTO defaults VALUES ('key_tap_cnt', 'int', 1.5);", {"key_tap_cnt"}},
    {"IntegerHoldingText", "INSERT INTO defaults VALUES ('key_bonus_cnt', 'int', '12');", {"key_bonus_cnt"}},
    {"IntegerHoldingABlob", "INSERT INTO defaults VALUES ('key_play_cnt', 'int', x'0c');", {"key_play_cnt"}},
    {"ValueNull",
     pastConstraints("INSERT INTO defaults VALUES ('key_review', 'int', NULL);"),
     {"key_review"}},
    {"TypeNull",
     pastConstraints("INSERT INTO defaults VALUES ('key_ferver_cnt', NULL, 3);"),
     {"key_ferver_cnt"}},
    {"TypeUnknown",
     pastConstraints("INSERT INTO defaults VALUES ('key_se_vol', 'bool', 1);"),
     {"key_se_vol"}},
    {"TypeNotText",
     pastConstraints("INSERT INTO defaults VALUES ('key_se_vol', x'696e74', 1);"),
     {"key_se_vol"}},
    {"FloatNotSinglePrecision", "INSERT INTO defaults VALUES ('key_se_vol', 'float', 0.1);", {"key_se_vol"}},
    {"FloatHoldingText", "INSERT INTO defaults VALUES ('key_se_vol', 'float', 'loud');", {"key_se_vol"}},
    {"DateHoldingText",
     "INSERT INTO defaults VALUES ('key_ferver_date', 'date', 'yesterday');",
     {"key_ferver_date"}},
    {"DateHoldingAnInteger",
     "INSERT INTO defaults VALUES ('key_ferver_date', 'date', 1714567890);",
     {"key_ferver_date"}},
    // A date kept as a float is how dates are kept: only the bad row beside it is dropped.
    {"DateKeptAsAFloatBesideABadRow",
     "INSERT INTO defaults VALUES ('key_ferver_date', 'date', 1714567890.25), ('key_goald_2', 'int', "
     "-1000000000000);",
     {"key_goald_2"},
     {{"key_ferver_date", StoreValue::ofDate(1714567890.25)}}},
    {"SeveralAtOnce",
     "INSERT INTO defaults VALUES ('key_goald_2', 'int', 1000000000000), ('key_tap_cnt', 'int', 'many'),"
     "('key_tweet_date', 'date', x'00');",
     {"key_goald_2", "key_tap_cnt", "key_tweet_date"}},
};

// Every name in `folder` that starts with `prefix`.
std::vector<std::string> namesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& name : fileNames(folder)) {
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  return out;
}

size_t occurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

Entries entriesOf(const UserDefaults& store) {
  Entries out;
  for (const auto& e : store.entries()) out.emplace(e.key, e.value);
  return out;
}

class BadRowsTest : public ::testing::TestWithParam<BadRows> {};

TEST_P(BadRowsTest, KeepEveryOtherRowAndACopyOfTheFile) {
  const BadRows& c = GetParam();
  TempFolder dir;
  const auto storePath = dir / UserDefaults::kFileName;
  {
    UserDefaults store(dir.path());
    for (const auto& [key, value] : progress()) {
      switch (value.type()) {
        case StoreType::Integer:
          store.setInteger(value.toInteger(), key);
          break;
        case StoreType::Float:
          store.setFloat(value.toFloat(), key);
          break;
        case StoreType::Date:
          store.setDate(value.toDate(), key);
          break;
      }
    }
    ASSERT_TRUE(store.synchronize());
  }
  runSql(storePath, c.sql);
  ASSERT_FALSE(std::filesystem::exists(storePath.string() + "-wal"));  // the last close checkpointed
  const std::string original = readFile(storePath);
  Entries expected = progress();
  expected.insert(c.extra.begin(), c.extra.end());

  std::string copy;
  {
    ::testing::internal::CaptureStderr();
    UserDefaults store(dir.path());
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(namesStartingWith(dir.path(), "defaults.sqlite3.unreadable").empty()) << message;
    const auto copies = namesStartingWith(dir.path(), "defaults.sqlite3.bad-rows-");
    ASSERT_EQ(copies.size(), 1u) << message;
    copy = copies[0];
    EXPECT_TRUE(readFile(dir / copy) == original) << "the copy is not the file as it was";

    EXPECT_EQ(entriesOf(store), expected);
    for (const std::string& key : c.badKeys) {
      EXPECT_FALSE(store.valueForKey(key)) << key;
      EXPECT_EQ(occurrences(message, "\"" + key + "\""), 1u) << key << " in: " << message;
    }
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find((dir / copy).string()), std::string::npos) << message;

    EXPECT_TRUE(store.synchronize());
  }
  // The save dropped the bad rows: the next open is quiet, reads the same and copies nothing.
  ::testing::internal::CaptureStderr();
  UserDefaults reopened(dir.path());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(entriesOf(reopened), expected);
  EXPECT_EQ(namesStartingWith(dir.path(), "defaults.sqlite3.bad-rows-"), std::vector<std::string>{copy});
  EXPECT_TRUE(readFile(dir / copy) == original);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadRowsTest, ::testing::ValuesIn(kBadRows),
                         [](const auto& param) { return std::string(param.param.name); });

// A value written in the same run replaces the bad row instead of being dropped with it.
TEST(BadRows, AValueWrittenBeforeTheSaveIsKept) {
  TempFolder dir;
  { UserDefaults{dir.path()}; }
  runSql(dir / UserDefaults::kFileName, "INSERT INTO defaults VALUES ('key_goald_2', 'int', 1000000000000);");
  {
    ::testing::internal::CaptureStderr();
    UserDefaults store(dir.path());
    ::testing::internal::GetCapturedStderr();
    store.setInteger(3, "key_goald_2");
    ASSERT_TRUE(store.synchronize());
  }
  UserDefaults reopened(dir.path());
  EXPECT_EQ(reopened.integerForKey("key_goald_2"), 3);
}

}  // namespace
}  // namespace pelmira
