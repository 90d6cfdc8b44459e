/*
 * Renders the whole asset table into a folder by giving RunJobs one job per sound and one per
 * picture. Low job numbers are sounds, the rest are pictures, and each picture job writes both
 * sizes. A failed job adds its message to a shared list and the others carry on.
 */
#include "generator.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "asset_table.h"
#include "canvas.h"
#include "job_pool.h"
#include "picture_painters.h"
#include "sound_maker.h"

namespace pelmira::assetgen {

// The name must contain a dot: without one, substr would throw.
std::string HdName(std::string_view file) {
  std::string name(file);
  std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "-hd" + name.substr(dot);
}

bool Generator::WritePicture(std::size_t index, const std::string& folder, std::string* error) const {
  const PictureSpec& picture = kPictures[index];
  for (int scale : {1, 2}) {
    std::unique_ptr<Canvas> canvas = RenderPicture(text_, picture, scale);
    std::string name = scale == 1 ? std::string(picture.file) : HdName(picture.file);
    // A failure at normal size also skips the twin.
    if (!canvas->WritePng(folder + "/" + name, error)) return false;
  }
  return true;
}

std::vector<std::string> Generator::WriteAll(const std::string& folder, unsigned threads) const {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  // The error code is tested because create_directories also returns false when the folder already
  // exists.
  if (made) return {folder + ": " + made.message()};
  constexpr std::size_t kSoundCount = std::size(kSounds);
  constexpr std::size_t kPictureCount = std::size(kPictures);
  std::mutex errors_lock;
  std::vector<std::string> errors;
  // Music takes longest, so the sounds go first and the pictures fill the other threads.
  RunJobs(kSoundCount + kPictureCount, threads, [&](std::size_t job) {
    std::string error;
    bool ok = false;
    if (job < kSoundCount) {
      const SoundSpec& sound = kSounds[kSoundCount - 1 - job];  // the music is listed last
      ok = MakeSound(sound, folder + "/" + std::string(sound.file), &error);
    } else {
      ok = WritePicture(job - kSoundCount, folder, &error);
    }
    if (!ok) {
      // The lock guards only the shared list. Messages arrive in the order jobs fail, not in table
      // order.
      std::lock_guard<std::mutex> hold(errors_lock);
      errors.push_back(error);
    }
  });
  return errors;
}

}  // namespace pelmira::assetgen
