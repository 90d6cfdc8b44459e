// What the store leaves on disk is the player's alone, a copy of a file with bad rows is made once,
// and the store says whether the changes are reaching the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/store/user_defaults.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::fileNames;
using testing::runUnprivileged;
using testing::TempFolder;

unsigned modeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(lstat(file.c_str(), &info), 0) << file;
  return info.st_mode & 07777;
}

std::vector<std::string> copiesIn(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const std::string& name : fileNames(folder)) {
    if (name.rfind("defaults.sqlite3.bad-rows-", 0) == 0) out.push_back(name);
  }
  return out;
}

// A connection of another program, kept open so that what it writes stays in the log.
class OtherConnection {
 public:
  explicit OtherConnection(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  }
  ~OtherConnection() { sqlite3_close(db_); }
  void run(const char* sql) {
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }

 private:
  sqlite3* db_ = nullptr;
};

constexpr const char* kBadRow = "INSERT INTO defaults VALUES ('key_goald_2', 'int', 1000000000000)";

void saveProgress(const std::filesystem::path& folder) {
  UserDefaults store(folder);
  store.setInteger(7, "key_enemy_no");
  ASSERT_TRUE(store.synchronize());
}

TEST(PrivateStore, EveryFileAndFolderItMakesIsThePlayersAlone) {
  TempFolder dir;
  const auto folder = dir / "share" / "pelmira";
  UserDefaults store(folder);
  store.setInteger(1, "key_init_kbn");
  ASSERT_TRUE(store.synchronize());
  EXPECT_EQ(modeOf(dir / "share"), 0700u);
  EXPECT_EQ(modeOf(folder), 0700u);
  for (const char* name : {"defaults.sqlite3", "defaults.sqlite3-wal", "defaults.sqlite3-shm"}) {
    EXPECT_EQ(modeOf(folder / name), 0600u) << name;
  }
}

TEST(PrivateStore, TheCopyOfAFileWithBadRowsIsThePlayersAlone) {
  TempFolder dir;
  saveProgress(dir.path());
  OtherConnection other(dir / UserDefaults::kFileName);
  other.run(kBadRow);  // in the log, which is copied too
  ::testing::internal::CaptureStderr();
  UserDefaults store(dir.path());
  ::testing::internal::GetCapturedStderr();
  const auto copies = copiesIn(dir.path());
  ASSERT_EQ(copies, (std::vector<std::string>{copies.at(0), copies.at(0) + "-wal"}));
  EXPECT_EQ(modeOf(dir / copies[0]), 0600u);
  EXPECT_EQ(modeOf(dir / (copies[0] + "-wal")), 0600u);
}

// The bad row cannot be dropped while another writer holds the file: each launch finds the same
// bytes, and the copy the first one made stands for all of them.
TEST(PrivateStore, LaunchesThatCannotDropTheBadRowsKeepOneCopy) {
  TempFolder dir;
  saveProgress(dir.path());
  OtherConnection other(dir / UserDefaults::kFileName);
  other.run(kBadRow);
  other.run("BEGIN IMMEDIATE");
  std::string lastMessage;
  for (int launch = 0; launch < 4; ++launch) {
    ::testing::internal::CaptureStderr();
    UserDefaults store(dir.path(), std::chrono::milliseconds(20));
    EXPECT_FALSE(store.valueForKey("key_goald_2"));
    EXPECT_EQ(store.integerForKey("key_enemy_no"), 7);
    EXPECT_FALSE(store.synchronize());
    lastMessage = ::testing::internal::GetCapturedStderr();
  }
  const auto copies = copiesIn(dir.path());
  ASSERT_EQ(copies.size(), 2u) << lastMessage;  // the file and its log
  EXPECT_NE(lastMessage.find("already kept in " + (dir / copies[0]).string()), std::string::npos)
      << lastMessage;
}

// A file that can only be read keeps its bad rows: no launch copies it.
TEST(PrivateStore, AReadOnlyFileWithABadRowIsNeverCopied) {
  TempFolder dir;
  saveProgress(dir.path());
  { OtherConnection(dir / UserDefaults::kFileName).run(kBadRow); }
  chmod((dir / UserDefaults::kFileName).c_str(), 0444);
  const int status = runUnprivileged(dir.path(), [&] {
    if (std::freopen("/dev/null", "w", stderr) == nullptr) return 9;
    for (int launch = 0; launch < 3; ++launch) {
      UserDefaults store(dir.path());
      if (store.valueForKey("key_goald_2") || store.integerForKey("key_enemy_no") != 7) return 1;
      store.setInteger(8, "key_enemy_no");
      if (store.synchronize()) return 2;
    }
    return copiesIn(dir.path()).empty() ? 0 : 3;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(PrivateStore, SavesFailFromAFailedSaveUntilOneSucceeds) {
  TempFolder dir;
  saveProgress(dir.path());
  UserDefaults store(dir.path(), std::chrono::milliseconds(20));
  EXPECT_FALSE(store.savesFail());
  {
    OtherConnection other(dir / UserDefaults::kFileName);
    other.run("BEGIN IMMEDIATE");
    store.setInteger(8, "key_enemy_no");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.synchronize());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.savesFail());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.synchronize());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.savesFail());
  }
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(store.synchronize());
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store.savesFail());

  testing::writeFile(dir / "blocker", "");
  ::testing::internal::CaptureStderr();
  UserDefaults nowhere(dir / "blocker" / "pelmira");
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(nowhere.savesFail());  // before any save: nothing can reach the disk
}

TEST(PrivateStore, AValueTheCheckRefusesIsABadRow) {
  TempFolder dir;
  {
    UserDefaults store(dir.path());
    store.setInteger(7, "key_flag");
    store.setInteger(1, "key_other");
    ASSERT_TRUE(store.synchronize());
  }
  const ValueCheck check = [](std::string_view key, const StoreValue& v) {
    return key != "key_flag" || v.toInteger() <= 1;
  };
  ::testing::internal::CaptureStderr();
  {
    UserDefaults store(dir.path(), UserDefaults::kDefaultBusyTimeout, check);
    EXPECT_FALSE(store.valueForKey("key_flag"));
    EXPECT_EQ(store.integerForKey("key_other"), 1);
    EXPECT_TRUE(store.synchronize());
  }
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("\"key_flag\" (7)"), std::string::npos) << message;
  EXPECT_EQ(copiesIn(dir.path()).size(), 1u) << message;
  UserDefaults reopened(dir.path());
  EXPECT_FALSE(reopened.valueForKey("key_flag"));  // dropped by the save
}

}  // namespace
}  // namespace pelmira
