// Files that are not a readable store are moved aside byte for byte and a fresh store starts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/store/user_defaults.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::fileNames;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

constexpr size_t kPage = 4096;  // SQLite's default page size

// A checkpointed store of several pages, as a closed game leaves it.
const std::string& goodStore() {
  // The lambda runs once, on the first call, and later calls return a reference to the same
  // string. The cases therefore damage copies of identical bytes and pay for building the store
  // one time.
  static const std::string bytes = [] {
    TempFolder dir;
    {
      // The inner block ends the store's life before the file is read. readFile takes just the
      // main file, so rows still waiting in a -wal file would be missing from the result.
      UserDefaults store(dir.path());
      // The long keys are there for bulk. 300 keys of 27 to 29 characters come to 8590 bytes of
      // key text alone, more than two 4096-byte pages, which the cases that cut or overwrite later
      // pages depend on.
      for (int i = 0; i < 300; ++i) store.setInteger(i, "key_korvel_kbn_lv_padding_" + std::to_string(i));
      store.setFloat(1.2f, "key_version");
      store.setDate(1714567890.5, "key_end_date");
      if (!store.synchronize()) std::abort();
    }
    return readFile(dir / UserDefaults::kFileName);
  }();
  return bytes;
}

// A database made by running `sql` on a new file, or on our own store when `onStore` is set.
std::string databaseBytes(const std::string& sql, bool onStore = false) {
  // Builds the file in a folder of its own and hands back its bytes, so a case can place them
  // wherever its test needs them.
  TempFolder dir;
  const auto path = dir / UserDefaults::kFileName;
  // The temporary store is destroyed at the end of this statement, so our table exists and our
  // connection is closed before the plain SQLite connection below opens the same file.
  if (onStore) UserDefaults{dir.path()};
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  // A failing statement marks the test as failed but does not stop the function, so the connection
  // is still closed below.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
    sqlite3_free(error);
  }
  // Closing comes before reading: when the last connection to a database in WAL mode closes,
  // SQLite copies the log into the main file, and that file is all that is read here.
  sqlite3_close(db);
  return readFile(path);
}

// Keeps the first `size` bytes. A size beyond the end would return the whole store undamaged, so
// callers must stay below its length.
std::string truncated(size_t size) {
  const std::string& good = goodStore();
  return good.substr(0, size);
}

// Overwrites in place, so the length stays the same and just the content is wrong. The range must
// lie inside the store: an offset past the end throws, and a replacement running over the end
// would lengthen the file.
std::string changed(size_t offset, const std::string& replacement) {
  std::string bytes = goodStore();
  bytes.replace(offset, replacement.size(), replacement);
  return bytes;
}

// `bytes` is a function rather than a string because the table below is a global: the stores and
// databases get built when a test asks for them, not while the program is starting.
struct CorruptCase {
  const char* name;
  std::function<std::string()> bytes;
  // GoogleTest finds this overload by argument lookup and prints the case name in its reports
  // instead of a dump of the object.
  friend void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }
};

// Offsets follow SQLite's format. "SQLite format 2" replaces 15 bytes, of which one differs.
// Offset 16 holds the page size, big-endian, so 00 03 reads as 3, which is not a power of two; the
// explicit length 2 is needed because the first byte is a NUL. Offset 100 is the first byte after
// the 100-byte header.
const CorruptCase kCorruptCases[] = {
    {"Garbage",
     [] {
       // The noise is computed, not random, so each run tests the same bytes: byte 0 is 0, byte 1
       // is 187. Three whole pages make 12288 bytes, so the length alone does not give the file
       // away.
       std::string noise(3 * kPage, '\0');
       for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
       return noise;
     }},
    {"Text", [] { return std::string("this is not a database\n"); }},
    {"TruncatedToOneByte", [] { return truncated(1); }},
    {"TruncatedInTheHeader", [] { return truncated(60); }},
    {"TruncatedAfterTheHeader", [] { return truncated(100); }},
    {"TruncatedInTheFirstPage", [] { return truncated(1000); }},
    {"TruncatedToOnePage", [] { return truncated(kPage); }},
    {"TruncatedInTheSecondPage", [] { return truncated(kPage + 1); }},
    {"TruncatedByAPage", [] { return truncated(goodStore().size() - kPage); }},
    {"TruncatedByOneByte", [] { return truncated(goodStore().size() - 1); }},
    {"MagicChanged", [] { return changed(0, "SQLite format 2"); }},
    {"PageSizeChanged", [] { return changed(16, std::string("\x00\x03", 2)); }},
    {"SchemaPageTypeChanged", [] { return changed(100, "\x07"); }},
    {"TablePageOverwritten", [] { return changed(kPage, std::string(kPage, '\xA5')); }},
    {"OtherProgramsDatabase",
     [] {
       // This is a sound SQLite file that opens without error. It has to be turned down for what
       // it contains, here a table that is not ours.
       return databaseBytes(
           "CREATE TABLE scores (name TEXT, points INTEGER);"
           "INSERT INTO scores VALUES ('a', 1);");
     }},
    {"SameTableNameOtherColumns",
     [] {
       // Finding a table called `defaults` must not be enough to accept a file; the columns here
       // are `k` and `v`.
       return databaseBytes("CREATE TABLE defaults (k TEXT, v BLOB); INSERT INTO defaults VALUES ('a', 1);");
     }},
    {"EmptyDatabaseOfAnotherVersion", [] { return databaseBytes("PRAGMA user_version = 7;"); }},
    {"OurTableWithoutOurMark", [] { return databaseBytes("PRAGMA application_id = 0;", true); }},
    // Rows whose value does not fit their type leave the rest readable: bad_rows_test.cpp. A row
    // without a text key cannot even be named, let alone dropped.
    {"KeyNotText",
     [] {
       // The table definition is swapped for one without column types, so the key 7 is stored as a
       // number, and then the first definition is put back. Each RESET makes SQLite reload the
       // schema; without it the insert would still follow the old definition. The saved text sits
       // in a TEMP table, which belongs to the connection and leaves no trace in the file.
       return databaseBytes(
           "PRAGMA writable_schema = ON;"
           "CREATE TEMP TABLE kept AS SELECT sql FROM sqlite_schema WHERE name = 'defaults';"
           "UPDATE sqlite_schema SET sql = 'CREATE TABLE defaults (key PRIMARY KEY, type, value) WITHOUT "
           "ROWID' "
           "WHERE name = 'defaults';"
           "PRAGMA writable_schema = RESET;"
           "INSERT INTO defaults VALUES (7, 'int', 1);"
           "PRAGMA writable_schema = ON;"
           "UPDATE sqlite_schema SET sql = (SELECT sql FROM kept) WHERE name = 'defaults';"
           "PRAGMA writable_schema = RESET;",
           true);
     }},
};

// Compares file contents without printing them: they are binary and large.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "contents differ: " << actual.size() << " bytes, expected " << expected.size();
}

// The names in `folder` other than the live store and its SQLite companions.
std::vector<std::string> setAsideNames(const std::filesystem::path& folder) {
  // The order of fileNames is kept, and tests that index into the result rely on it.
  std::vector<std::string> names;
  for (const auto& name : fileNames(folder)) {
    // Whole names are compared, so "defaults.sqlite3.unreadable-..." is reported although it
    // begins like the live store. Any other stray file is reported too and upsets the expected
    // counts.
    if (name != "defaults.sqlite3" && name != "defaults.sqlite3-wal" && name != "defaults.sqlite3-shm") {
      names.push_back(name);
    }
  }
  return names;
}

class CorruptFileTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideIntactAndAFreshStoreStarts) {
  // Guards the cases that count in pages. It stands before bytes() is called, because with a store
  // smaller than one page `size() - kPage` would wrap around to a huge number and nothing would be
  // cut off.
  ASSERT_GE(goodStore().size(), 4 * kPage);
  TempFolder dir;
  const auto storePath = dir / UserDefaults::kFileName;
  const std::string original = GetParam().bytes();
  writeFile(storePath, original);

  std::string aside;
  {
    ::testing::internal::CaptureStderr();
    // The move happens while the store is being constructed, so the capture surrounds just this
    // line.
    UserDefaults store(dir.path());
    const std::string message = ::testing::internal::GetCapturedStderr();

    const auto moved = setAsideNames(dir.path());
    // This has to be an ASSERT: moved[0] is read next and would not exist if nothing had been
    // moved.
    ASSERT_EQ(moved.size(), 1u) << message;
    aside = moved[0];
    // rfind with start position 0 can match at the beginning or not at all, which makes it a
    // prefix test.
    EXPECT_EQ(aside.rfind("defaults.sqlite3.unreadable-", 0), 0u) << aside;
    EXPECT_TRUE(sameBytes(readFile(dir / aside), original));
    EXPECT_NE(message.find(storePath.string()), std::string::npos) << message;
    EXPECT_NE(message.find((dir / aside).string()), std::string::npos) << message;
    // One newline means that both paths, old and new, are told in a single line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // Nothing may be salvaged from the damaged file, and the new store has to accept and save
    // values in the same run.
    EXPECT_TRUE(store.entries().empty());
    store.setInteger(5, "key_enemy_no");
    EXPECT_TRUE(store.synchronize());
  }
  ::testing::internal::CaptureStderr();
  // The block above has closed the first store. This second launch must find an ordinary store: no
  // message, no further file moved, and the earlier one still unchanged.
  UserDefaults reopened(dir.path());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(reopened.integerForKey("key_enemy_no"), 5);
  EXPECT_EQ(setAsideNames(dir.path()), std::vector<std::string>{aside});
  EXPECT_TRUE(sameBytes(readFile(dir / aside), original));
}

// The case name becomes the last part of the test name, so names in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, CorruptFileTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CorruptFile, ItsJournalFilesMoveWithIt) {
  TempFolder dir;
  const auto storePath = dir / UserDefaults::kFileName;
  writeFile(storePath, "not a store");
  writeFile(storePath.string() + "-wal", "a journal of something else");
  writeFile(storePath.string() + "-shm", std::string(64, '\x01'));

  ::testing::internal::CaptureStderr();
  UserDefaults store(dir.path());
  ::testing::internal::GetCapturedStderr();
  const auto moved = setAsideNames(dir.path());
  ASSERT_EQ(moved.size(), 3u);
  const auto aside = dir / moved[0];  // sorted: the file before its "-shm" and "-wal"
  // SQLite looks for a log under the database's name plus "-wal". The suffix must therefore follow
  // the new name directly, or the moved file would lose its log.
  EXPECT_EQ(readFile(aside), "not a store");
  EXPECT_EQ(readFile(aside.string() + "-wal"), "a journal of something else");
  // The -shm file is SQLite's index of the log, rebuilt by every open; it holds no data.
  EXPECT_TRUE(std::filesystem::exists(aside.string() + "-shm"));
  // A foreign log left beside the new store could get in its way, so a save is tried as well.
  store.setInteger(1, "k");
  EXPECT_TRUE(store.synchronize());
}

TEST(CorruptFile, ASecondOneNeverReplacesTheFirst) {
  TempFolder dir;
  const auto storePath = dir / UserDefaults::kFileName;
  for (const char* bytes : {"first broken file", "second broken file"}) {
    writeFile(storePath, bytes);
    // After these two lines no -wal file lies beside the broken one, so each round has a single
    // file to move.
    writeFile(storePath.string() + "-wal", "");
    std::filesystem::remove(storePath.string() + "-wal");
    ::testing::internal::CaptureStderr();
    // The store made here is closed at the end of the round, and the next round writes its broken
    // bytes over that store's file.
    UserDefaults store(dir.path());
    ::testing::internal::GetCapturedStderr();
  }
  const auto moved = setAsideNames(dir.path());
  ASSERT_EQ(moved.size(), 2u);
  // A set is compared because the order of the two names need not be the order in which they were
  // made.
  std::set<std::string> contents = {readFile(dir / moved[0]), readFile(dir / moved[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first broken file", "second broken file"}));
}

TEST(CorruptFile, AnEmptyFileIsAFreshStoreWithNothingToKeep) {
  TempFolder dir;
  writeFile(dir / UserDefaults::kFileName, "");
  ::testing::internal::CaptureStderr();
  // SQLite treats a file of zero bytes as a new, empty database, so there is nothing to report or
  // move aside.
  UserDefaults store(dir.path());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(setAsideNames(dir.path()).empty());
  store.setInteger(1, "k");
  EXPECT_TRUE(store.synchronize());
}

}  // namespace
}  // namespace pelmira
