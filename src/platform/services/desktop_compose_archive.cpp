#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/services/compose_archive.h"

namespace pelmira {
namespace {

std::string localStamp(double seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  if (image.width() <= 0 || image.height() <= 0) {
    error = "the picture is empty";
    return false;
  }
  try {
    image.savePng(file.string());
  } catch (const std::runtime_error& e) {
    error = e.what();
    return false;
  }
  return true;
}

DesktopComposeArchive::DesktopComposeArchive(std::filesystem::path dataDir, Clock now)
    : dataDir_(std::move(dataDir)), now_(std::move(now)) {}

std::string DesktopComposeArchive::keep(const ComposedTweet& tweet) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  const std::string stamp = "tweet-" + localStamp(now_());
  std::filesystem::path base;
  for (int i = 1;; ++i) {
    base = dataDir_ / (i == 1 ? stamp : stamp + "-" + std::to_string(i));
    if (!std::filesystem::exists(base.string() + ".txt", ec) &&
        !std::filesystem::exists(base.string() + ".png", ec))
      break;
  }
  const std::filesystem::path textFile = base.string() + ".txt";
  const std::filesystem::path pictureFile = base.string() + ".png";

  std::string problem;
  {
    std::ofstream out(textFile);
    out << tweet.text << '\n' << tweet.url << '\n';
    out.flush();
    if (!out) problem = "could not write " + textFile.string();
  }
  if (problem.empty() && tweet.image) {
    std::string error;
    if (!writePng(*tweet.image, pictureFile, error))
      problem = "could not write " + pictureFile.string() + ": " + error;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "pelmira: %s\n", problem.c_str());
    return "Not saved: " + problem;
  }
  return "Saved as " + (tweet.image ? pictureFile.filename().string() + " and " : std::string()) +
         textFile.filename().string();
}

}  // namespace pelmira
