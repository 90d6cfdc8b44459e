// The command line of pelmira-headless:
//   --data-dir DIR             the store's folder (default: a new temporary folder, removed at exit)
//   --screen-height 480|568    the application frame's height in points (default 568)
//   --clock EPOCH              the virtual wall clock's start, seconds since the epoch (default now)
//                              (within 2^55 s of the epoch either way, the calendar's reach)
//   --script FILE              the commands (default: standard input)
//   --scale S                  pixels per point of the screenshots, a fraction allowed (default 1);
//                              above 1 the "-hd" pictures are drawn, as in a window at that scale
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelmira::headless {

struct Options {
  std::optional<std::filesystem::path> dataDir;
  int screenHeight = 568;
  std::optional<double> clock;
  std::optional<std::filesystem::path> script;
  float scale = 1.0f;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kUsage =
    "usage: pelmira-headless [--data-dir DIR] [--screen-height 480|568] [--clock EPOCH] [--script FILE] "
    "[--scale S]";

// Throws UsageError naming what is wrong.
Options parseOptions(int argc, char** argv);

}  // namespace pelmira::headless
