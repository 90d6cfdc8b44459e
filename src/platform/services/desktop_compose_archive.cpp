/*
 * Saves a composed tweet as a text file, with a PNG beside it when there is a picture. keep()
 * makes the folder and encodes the picture, then keepUnderFreeName() picks a name and writes the
 * files. Problems travel as text, an empty string meaning success, and the first one stops the
 * later steps.
 */
#include "platform/services/compose_archive.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/store/data_folder.h"
#include "platform/system/private_file.h"

namespace pelmira {
namespace {

std::string localStamp(double seconds) {
  // The fraction of a second is dropped, so two tweets within one second get the same stamp and
  // differ only by the number added to it.
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

bool isTaken(const std::filesystem::path& file) {
  std::error_code ignored;
  // symlink_status looks at the link itself; following it would make a dangling link seem a free
  // name.
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

DesktopComposeArchive::DesktopComposeArchive(std::filesystem::path dataDir, Clock now)
    : dataDir_(std::move(dataDir)), now_(std::move(now)) {}

std::string DesktopComposeArchive::keep(const ComposedTweet& tweet) {
  std::string problem = createDataFolder(dataDir_);
  std::string picture;
  if (problem.empty() && tweet.image) {
    if (tweet.image->width() <= 0 || tweet.image->height() <= 0) {
      problem = "the picture is empty";
    } else {
      try {
        picture = tweet.image->pngBytes();
      } catch (const std::runtime_error& e) {
        problem = e.what();
      }
    }
  }
  // Filled in by keepUnderFreeName() and read only once it has succeeded.
  std::filesystem::path textFile, pictureFile;
  if (problem.empty())
    problem = keepUnderFreeName(tweet.text + '\n' + tweet.url + '\n', picture, tweet.image != nullptr,
                                textFile, pictureFile);
  if (!problem.empty()) {
    problem = "could not write the tweet: " + problem;
    std::fprintf(stderr, "pelmira: %s\n", problem.c_str());
    return "Not saved: " + problem;
  }
  return "Saved as " + (tweet.image ? pictureFile.filename().string() + " and " : std::string()) +
         textFile.filename().string();
}

// Takes the first "tweet-<time>[-n]" under which neither file exists (a link counts, even a dangling
// one), writing the picture first: a text file is never left without the picture it names.
std::string DesktopComposeArchive::keepUnderFreeName(const std::string& text, const std::string& picture,
                                                     bool withPicture, std::filesystem::path& textFile,
                                                     std::filesystem::path& pictureFile) const {
  const std::string stamp = "tweet-" + localStamp(now_());
  for (int i = 1;; ++i) {
    const std::filesystem::path base = dataDir_ / (i == 1 ? stamp : stamp + "-" + std::to_string(i));
    textFile = base.string() + ".txt";
    pictureFile = base.string() + ".png";
    // Without a picture no .png will be written, so an existing one does not matter.
    if (isTaken(textFile) || (withPicture && isTaken(pictureFile))) continue;
    if (withPicture) {
      const FileWriteResult written = writePrivateFile(pictureFile, picture, FileWriteMode::NewOnly);
      // The name was taken between the check above and the write; go on to the next number.
      if (written.nameTaken) continue;
      if (!written.written) return written.error;
    }
    const FileWriteResult written = writePrivateFile(textFile, text, FileWriteMode::NewOnly);
    if (written.written) return {};
    // The text did not get written, so its picture goes too, whether another number is tried or
    // the error is returned.
    if (withPicture) ::unlink(pictureFile.c_str());
    if (!written.nameTaken) return written.error;
  }
}

}  // namespace pelmira
