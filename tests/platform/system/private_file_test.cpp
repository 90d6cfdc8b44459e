// Files the game writes are written whole or not at all, are private to the player, and never go
// through a symbolic link.
#include "platform/system/private_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/temp_folder.h"

namespace pelmira {
namespace {

using testing::TempFolder;

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned modeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(lstat(file.c_str(), &info), 0) << file;
  return info.st_mode & 07777;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(PrivateFile, ReplacesTheTargetWithAPrivateFileAndLeavesNothingElse) {
  TempFolder dir;
  const auto target = dir / "notes.txt";
  { std::ofstream(target) << "old"; }
  std::filesystem::permissions(target, std::filesystem::perms(0644));
  const FileWriteResult written = writePrivateFile(target, "new bytes", FileWriteMode::Replace);
  ASSERT_TRUE(written.written) << written.error;
  EXPECT_EQ(readFile(target), "new bytes");
  EXPECT_EQ(modeOf(target), 0600u);
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"notes.txt"});
}

// A link at the name is replaced, never followed: what it points at keeps its bytes, and a
// dangling one never makes a file appear where it points.
TEST(PrivateFile, ALinkAtTheNameIsNeverFollowed) {
  TempFolder dir, outside;
  const auto victim = outside / "victim";
  { std::ofstream(victim) << "keep me"; }
  std::filesystem::create_symlink(victim, dir / "replace");
  std::filesystem::create_symlink(outside / "nowhere", dir / "new");

  EXPECT_TRUE(writePrivateFile(dir / "replace", "mine", FileWriteMode::Replace).written);
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "replace"));
  EXPECT_EQ(readFile(dir / "replace"), "mine");
  EXPECT_EQ(readFile(victim), "keep me");

  const FileWriteResult refused = writePrivateFile(dir / "new", "mine", FileWriteMode::NewOnly);
  EXPECT_FALSE(refused.written);
  EXPECT_TRUE(refused.nameTaken);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "new"));
  EXPECT_FALSE(std::filesystem::exists(outside / "nowhere"));
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"new", "replace"}));
}

TEST(PrivateFile, NewOnlyLeavesAnExistingFileAlone) {
  TempFolder dir;
  { std::ofstream(dir / "a") << "first"; }
  const FileWriteResult refused = writePrivateFile(dir / "a", "second", FileWriteMode::NewOnly);
  EXPECT_FALSE(refused.written);
  EXPECT_TRUE(refused.nameTaken);
  EXPECT_EQ(readFile(dir / "a"), "first");
  EXPECT_TRUE(writePrivateFile(dir / "b", "second", FileWriteMode::NewOnly).written);
  EXPECT_EQ(readFile(dir / "b"), "second");
  EXPECT_EQ(modeOf(dir / "b"), 0600u);
}

TEST(PrivateFile, AFullDeviceIsAnErrorNamingIt) {
  const FileWriteResult written = writePrivateFile("/dev/full", "bytes", FileWriteMode::Replace);
  EXPECT_FALSE(written.written);
  EXPECT_NE(written.error.find("/dev/full"), std::string::npos) << written.error;
  EXPECT_NE(written.error.find("No space left"), std::string::npos) << written.error;
  struct stat info {};
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));  // still the device
}

// A file system with no room (no file may grow, as on a full disk): the old file stays whole and
// no temporary file is left.
TEST(PrivateFile, AWriteThatDoesNotFitLeavesTheOldFileWhole) {
  TempFolder dir;
  const auto target = dir / "reminders";
  ASSERT_TRUE(writePrivateFile(target, "old and whole", FileWriteMode::Replace).written);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
    rlimit full{0, 0};
    setrlimit(RLIMIT_FSIZE, &full);
    const FileWriteResult written = writePrivateFile(target, std::string(10000, 'x'), FileWriteMode::Replace);
    _exit(!written.written && written.error.find(target.string()) != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(readFile(target), "old and whole");
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"reminders"});
}

}  // namespace
}  // namespace pelmira
