/*
 * Saves posts through DesktopComposeArchive into temporary folders and inspects what lands on
 * disk: names, contents, permission bits and what remains after a failed write. The clock is
 * passed in as a function, so names built from local time are known in advance. Success and
 * failure both come back as a line of text, beginning "Saved as " or "Not saved: ". A picture and
 * its text share one base name, which gets a number when it is already taken.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/services/compose_archive.h"
#include "support/temp_folder.h"

namespace pelmira {
namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fixed moment in local time, so that the expected file name does not depend on the zone.
double localMoment(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0, so 2024 and 3 are stored as 124 and 2.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies; a fixed choice could
  // move the result by an hour.
  parts.tm_isdst = -1;
  return static_cast<double>(std::mktime(&parts));
}

TEST(DesktopComposeArchive, SavesTextAndPictureUnderDatedNames) {
  testing::TempFolder dir;
  const double when = localMoment(2024, 3, 9, 7, 5, 2);
  DesktopComposeArchive archive(dir.path(), [&] { return when; });

  auto image = std::make_shared<RgbaImage>(3, 2);
  for (int i = 0; i < 6; ++i) {
    // Each pixel gets its own colour, so swapped rows or columns would show: i = 4 puts (160, 196,
    // 7, 255) at (1, 1). The largest red is 40 * 5 = 200, which fits a byte.
    image->set(i % 3, i / 3, {static_cast<uint8_t>(40 * i), static_cast<uint8_t>(200 - i), 7, 255});
  }
  std::string line = archive.keep({"我的伤害 123", "https://example.com/app", image});
  EXPECT_EQ(line, "Saved as tweet-20240309-070502.png and tweet-20240309-070502.txt");
  EXPECT_EQ(readFile(dir.path() / "tweet-20240309-070502.txt"), "我的伤害 123\nhttps://example.com/app\n");

  SDL_Surface* loaded = IMG_Load((dir.path() / "tweet-20240309-070502.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The PNG may load in another pixel layout, so it is brought to RGBA byte order before its bytes
  // are compared.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 3);
  EXPECT_EQ(rgba->h, 2);
  for (int y = 0; y < 2; ++y) {
    // SDL may pad its rows, so they are stepped by pitch. The image's own bytes are packed, 3
    // pixels of 4 bytes making 12 per row.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < 12; ++x) EXPECT_EQ(row[x], image->bytes()[y * 12 + x]) << x << "," << y;
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  // The same second again: nothing is overwritten.
  EXPECT_EQ(archive.keep({"second", "", nullptr}), "Saved as tweet-20240309-070502-2.txt");
  EXPECT_EQ(readFile(dir.path() / "tweet-20240309-070502.txt"), "我的伤害 123\nhttps://example.com/app\n");
}

TEST(DesktopComposeArchive, ReportsAFolderThatCannotBeWritten) {
  testing::TempFolder dir;
  const auto blocked = dir.path() / "file";
  { std::ofstream(blocked) << "x"; }  // a file where the folder should be
  DesktopComposeArchive archive(blocked, [] { return 0.0; });
  ::testing::internal::CaptureStderr();
  std::string line = archive.keep({"t", "u", nullptr});
  std::string err = ::testing::internal::GetCapturedStderr();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The returned line is one report, and stderr gets another.
  EXPECT_EQ(line.rfind("Not saved: ", 0), 0u) << line;
  EXPECT_NE(err.find("could not write"), std::string::npos) << err;
}

// lstat describes a link itself, not its target. The mask drops the file type and keeps the
// permission bits, so the result compares directly with values such as 0600.
unsigned modeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(lstat(file.c_str(), &info), 0) << file;
  return info.st_mode & 07777;
}

TEST(DesktopComposeArchive, TheFilesAndTheFolderItMakesArePrivate) {
  testing::TempFolder dir;
  const double when = localMoment(2024, 3, 9, 7, 5, 2);
  DesktopComposeArchive archive(dir / "pelmira", [&] { return when; });
  EXPECT_EQ(archive.keep({"t", "u", std::make_shared<RgbaImage>(2, 2)}),
            "Saved as tweet-20240309-070502.png and tweet-20240309-070502.txt");
  EXPECT_EQ(modeOf(dir / "pelmira"), 0700u);
  EXPECT_EQ(modeOf(dir / "pelmira" / "tweet-20240309-070502.txt"), 0600u);
  EXPECT_EQ(modeOf(dir / "pelmira" / "tweet-20240309-070502.png"), 0600u);
}

// A dangling link named like the next tweet is a name taken: nothing is written where it points.
TEST(DesktopComposeArchive, ALinkNamedLikeTheNextTweetIsPassedBy) {
  testing::TempFolder dir, outside;
  const double when = localMoment(2024, 3, 9, 7, 5, 2);
  // One link takes the text name of the first try and the other the picture name of the second.
  // Both files must therefore move on together to -3; a check of only one of the names would stop
  // sooner.
  std::filesystem::create_symlink(outside / "planted.txt", dir / "tweet-20240309-070502.txt");
  std::filesystem::create_symlink(outside / "planted.png", dir / "tweet-20240309-070502-2.png");
  DesktopComposeArchive archive(dir.path(), [&] { return when; });
  EXPECT_EQ(archive.keep({"t", "u", std::make_shared<RgbaImage>(2, 2)}),
            "Saved as tweet-20240309-070502-3.png and tweet-20240309-070502-3.txt");
  EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  EXPECT_EQ(readFile(dir / "tweet-20240309-070502-3.txt"), "t\nu\n");
}

// No room for the picture: the sheet says it was not saved, and no cut file is left.
TEST(DesktopComposeArchive, AWriteThatDoesNotFitIsNotSaved) {
  testing::TempFolder dir;
  // The size limit holds for a whole process, so it is set in a child to keep it off the test
  // runner. The exit status brings back the outcome: 0 for "Not saved: ", 1 for another line, 9 if
  // stderr could not be redirected.
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(9);
    // With a limit of 0 even the first byte written to a regular file fails, though an empty file
    // can still be created. The empty folder checked at the end therefore means no such file
    // stayed behind.
    rlimit full{0, 0};
    setrlimit(RLIMIT_FSIZE, &full);
    DesktopComposeArchive archive(dir.path(), [] { return 0.0; });
    // _exit runs no destructors or exit handlers, so the child leaves `dir` to the parent and does
    // not go on as a second test runner.
    _exit(archive.keep({"t", "u", std::make_shared<RgbaImage>(50, 50)}).rfind("Not saved: ", 0) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace pelmira
