// Where a presented compose sheet goes. On the desktop there is no network to post to, so the sheet's
// text and picture are kept in the data folder (that is how the player gets the screenshot); headless
// runs keep them in memory. Installed into the Application. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

namespace pelmira {

struct ComposedTweet {
  std::string text;
  std::string url;
  std::shared_ptr<const RgbaImage> image;  // may be null
};

class ComposeArchive {
 public:
  virtual ~ComposeArchive() = default;
  // Keeps the sheet; returns a line for the sheet's panel saying where it went (empty: nothing to say).
  virtual std::string keep(const ComposedTweet& tweet) = 0;
};

class RecordingComposeArchive : public ComposeArchive {
 public:
  std::string keep(const ComposedTweet& tweet) override {
    kept_.push_back(tweet);
    return {};
  }
  const std::vector<ComposedTweet>& kept() const { return kept_; }

 private:
  std::vector<ComposedTweet> kept_;
};

// Writes "tweet-YYYYMMDD-HHMMSS.txt" (text, then the link) and, with a picture, ".png" beside it, in
// local time of the given clock; a name already taken (by anything, a link too) gets "-2", "-3", ...
// Each file is private (0600) and written whole or not at all (private_file.h); the folder is made
// 0700 when missing. Errors go to stderr and to the returned line.
class DesktopComposeArchive : public ComposeArchive {
 public:
  using Clock = std::function<double()>;  // wall clock, seconds since the epoch

  DesktopComposeArchive(std::filesystem::path dataDir, Clock now);
  std::string keep(const ComposedTweet& tweet) override;

 private:
  // Empty on success, else what went wrong.
  std::string keepUnderFreeName(const std::string& text, const std::string& picture, bool withPicture,
                                std::filesystem::path& textFile, std::filesystem::path& pictureFile) const;

  std::filesystem::path dataDir_;
  Clock now_;
};

}  // namespace pelmira
