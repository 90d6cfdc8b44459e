// One process per data folder: a second one is refused while the first lives, naming the folder
// and the holder, and a killed holder leaves nothing that stops the next one.
#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>

#include "store_test_support.h"

namespace pelmira {
namespace {

using testing::TempFolder;

// A child that takes the lock, tells the parent through a pipe, and waits to be killed.
pid_t startHolder(const std::filesystem::path& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const DataFolderLock::Result taken = DataFolderLock::take(folder);
    const char answer = taken.lock ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(2);
    while (true) pause();
  }
  close(ready[1]);
  char answer = 0;
  const bool told = read(ready[0], &answer, 1) == 1 && answer == 'y';
  close(ready[0]);
  return told ? pid : -1;
}

TEST(DataFolderLock, ASecondProcessIsRefusedUntilTheFirstIsKilled) {
  TempFolder dir;
  const auto folder = dir / "pelmira";
  const pid_t holder = startHolder(folder);
  ASSERT_GT(holder, 0);
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  ASSERT_EQ(stat((folder / DataFolderLock::kFileName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  const DataFolderLock::Result refused = DataFolderLock::take(folder);
  EXPECT_TRUE(refused.inUse);
  EXPECT_FALSE(refused.lock);
  EXPECT_NE(refused.problem.find("the data folder " + folder.string() + " is in use by another copy"),
            std::string::npos)
      << refused.problem;
  EXPECT_NE(refused.problem.find("(process " + std::to_string(holder) + ")"), std::string::npos)
      << refused.problem;

  kill(holder, SIGKILL);
  testing::waitChild(holder);
  const DataFolderLock::Result taken = DataFolderLock::take(folder);
  EXPECT_TRUE(taken.lock) << taken.problem;
  EXPECT_FALSE(taken.inUse);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAProblemNotARefusal) {
  TempFolder dir;
  testing::writeFile(dir / "blocker", "");
  const DataFolderLock::Result result = DataFolderLock::take(dir / "blocker" / "pelmira");
  EXPECT_FALSE(result.lock);
  EXPECT_FALSE(result.inUse);
  EXPECT_NE(result.problem.find((dir / "blocker").string()), std::string::npos) << result.problem;
}

}  // namespace
}  // namespace pelmira
