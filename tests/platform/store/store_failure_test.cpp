// A store that cannot be written says so, keeps the changes, and never writes over a file it
// could not read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/store/user_defaults.h"
#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::readFile;
using testing::startChild;
using testing::TempFolder;
using testing::waitChild;
using testing::writeFile;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(StoreFailure, ALockHeldByAnotherWriterFailsTheSaveUntilItIsReleased) {
  TempFolder dir;
  {
    // Leaves a closed store with one saved value, so the file exists before the other connection
    // locks it.
    UserDefaults store(dir.path());
    store.setInteger(1, "key_enemy_no");
    ASSERT_TRUE(store.synchronize());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / UserDefaults::kFileName).c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without changing anything in the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  // The short timeout limits how long the failing save waits for the lock.
  UserDefaults store(dir.path(), std::chrono::milliseconds(50));
  EXPECT_EQ(store.integerForKey("key_enemy_no"), 1);  // readers are not held up by a writer
  store.setInteger(2, "key_enemy_no");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.synchronize());
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(message, "in use by another process")) << message;
  EXPECT_TRUE(contains(message, (dir / UserDefaults::kFileName).string())) << message;

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again before this call, so the 2 can reach the disk only if the failed save
  // kept it pending.
  EXPECT_TRUE(store.synchronize());
  // A second store reads the value from disk, whereas `store` could answer from memory.
  EXPECT_EQ(UserDefaults(dir.path()).integerForKey("key_enemy_no"), 2);
}

TEST(StoreFailure, AFullDiskFailsTheSaveAndKeepsTheChangesForTheNextOne) {
  TempFolder dir;
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  // A child does the work because the file size limit and the ignored signal apply to a whole
  // process and would otherwise affect the test runner. Its exit codes 10 to 13 tell which step
  // failed.
  const pid_t child = startChild([&] {
    close(errors[0]);
    // The messages go through a pipe, which the file size limit does not cover, so the complaint
    // still gets out while files cannot be written.
    dup2(errors[1], STDERR_FILENO);
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
    UserDefaults store(dir.path());
    store.setInteger(1, "key_tap_cnt");
    if (!store.synchronize()) return 10;
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Just the soft limit is lowered. The hard limit stays, which lets a process without
    // privileges raise the soft one again.
    rlimit full = normal;
    full.rlim_cur = 0;  // no file may grow: as a full disk
    setrlimit(RLIMIT_FSIZE, &full);
    store.setInteger(2, "key_tap_cnt");
    store.setFloat(0.5f, "key_se_vol");
    if (store.synchronize()) return 11;
    // The store must go on answering with the unsaved value in the meantime.
    if (store.integerForKey("key_tap_cnt") != 2) return 12;
    setrlimit(RLIMIT_FSIZE, &normal);
    // Must write both pending changes, the integer and the float, although neither is set again.
    if (!store.synchronize()) return 13;
    return 0;
  });
  // Without this the loop below would not see end of file, since the parent itself would keep the
  // pipe open.
  close(errors[1]);
  std::string message;
  char buffer[512];
  // The pipe is emptied before the child is waited for, because a child blocked on a full pipe
  // could not exit.
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<size_t>(n));
  close(errors[0]);
  const int status = waitChild(child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << message;
  EXPECT_TRUE(contains(message, "pelmira: could not save to ")) << message;
  EXPECT_TRUE(contains(message, "the changes are kept")) << message;
  // The failed save accounts for one line, so the saves that worked must have printed nothing.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

  UserDefaults after(dir.path());
  EXPECT_EQ(after.integerForKey("key_tap_cnt"), 2);
  EXPECT_EQ(after.floatForKey("key_se_vol"), 0.5f);
}

TEST(StoreFailure, AFolderThatCannotBeMadeKeepsTheChangesUntilItCan) {
  TempFolder dir;
  // A regular file in the middle of the path stops the folder from being made even for root, which
  // permissions would not.
  writeFile(dir / "blocker", "a file where the folder should be");
  const auto folder = dir / "blocker" / "pelmira";

  ::testing::internal::CaptureStderr();
  UserDefaults store(folder);
  std::string message = ::testing::internal::GetCapturedStderr();
  // The message names the part of the path that stands in the way, not the full folder that was
  // asked for.
  EXPECT_TRUE(contains(message, "cannot create the folder " + (dir / "blocker").string())) << message;

  store.setInteger(3, "key_enemy_no");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.synchronize());
  message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(message, "could not save 1 changed keys")) << message;

  std::filesystem::remove(dir / "blocker");
  // With the way clear, the save itself has to make both folders and the database before it can
  // write the pending key.
  EXPECT_TRUE(store.synchronize());
  EXPECT_EQ(UserDefaults(folder).integerForKey("key_enemy_no"), 3);
}

TEST(StoreFailure, AStoreMadeByAnotherProcessMeanwhileIsNotWrittenOver) {
  TempFolder dir;
  writeFile(dir / "blocker", "");
  const auto folder = dir / "blocker" / "pelmira";
  ::testing::internal::CaptureStderr();
  // This store is constructed while the folder cannot exist, so it has read no file and holds its
  // one change in memory.
  UserDefaults late(folder);
  late.setInteger(1, "key_init_kbn");
  ::testing::internal::GetCapturedStderr();

  // From here on the path is usable, and another store gets there first with a value of its own.
  std::filesystem::remove(dir / "blocker");
  {
    UserDefaults other(folder);
    other.setInteger(9, "key_enemy_no");
    ASSERT_TRUE(other.synchronize());
  }
  ::testing::internal::CaptureStderr();
  // `late` finds a database it has not read, so it has to refuse rather than merge its key or
  // replace the file.
  EXPECT_FALSE(late.synchronize());
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(message, "not writing over it")) << message;
  UserDefaults after(folder);
  EXPECT_EQ(after.integerForKey("key_enemy_no"), 9);
  EXPECT_FALSE(after.valueForKey("key_init_kbn"));
}

TEST(StoreFailure, AStoreThatCannotBeOpenedIsLeftAsItIs) {
  TempFolder dir;
  const auto storePath = dir / UserDefaults::kFileName;
  // A folder under the store's own name cannot be opened as a database. Unlike a file with
  // unreadable content it has to stay in place, and the file inside shows whether it did.
  std::filesystem::create_directory(storePath);
  writeFile(storePath / "inside", "keep");

  ::testing::internal::CaptureStderr();
  UserDefaults store(dir.path());
  std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(message, "nothing will be saved in this run")) << message;
  store.setInteger(1, "key_init_kbn");
  ::testing::internal::CaptureStderr();
  // The store remains usable in memory, but each save has to report that it failed.
  EXPECT_FALSE(store.synchronize());
  message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(message, "could not save")) << message;
  EXPECT_EQ(readFile(storePath / "inside"), "keep");
}

struct ReadOnlyCase {
  const char* name;
  bool folderReadOnly;
  int32_t valueRead;  // a WAL store in a read-only folder cannot even be read
  const char* told;
};

TEST(StoreFailure, AReadOnlyStoreTellsThatItCannotSaveAndIsNotChanged) {
  // Root can write in spite of the modes set below, so the saves would succeed and the test would
  // fail for no reason.
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  const ReadOnlyCase cases[] = {
      {"read-only file", false, 4, "can only be read"},
      {"read-only file and folder", true, 0, "nothing will be saved in this run"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    const auto storePath = dir / UserDefaults::kFileName;
    {
      UserDefaults store(dir.path());
      store.setInteger(4, "key_enemy_no");
      ASSERT_TRUE(store.synchronize());
    }
    const std::string before = readFile(storePath);
    // The modes change after the first store has closed, so its own save is not affected.
    chmod(storePath.c_str(), 0444);
    if (c.folderReadOnly) chmod(dir.path().c_str(), 0555);
    ::testing::internal::CaptureStderr();
    {
      UserDefaults store(dir.path());
      // 0 is what integerForKey returns for a key it does not have, so the second case expects an
      // empty store rather than an error.
      EXPECT_EQ(store.integerForKey("key_enemy_no"), c.valueRead) << c.name;
      store.setInteger(5, "key_enemy_no");
      EXPECT_FALSE(store.synchronize()) << c.name;
    }
    const std::string message = ::testing::internal::GetCapturedStderr();
    // Write permission is restored because entries of a read-only folder cannot be deleted, which
    // would hinder clearing it away.
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(contains(message, c.told)) << c.name << ": " << message;
    EXPECT_TRUE(contains(message, "could not save")) << c.name << ": " << message;
    // Compared as a bool so that a failure does not print the binary contents.
    EXPECT_TRUE(readFile(storePath) == before) << c.name;
  }
}

}  // namespace
}  // namespace pelmira
