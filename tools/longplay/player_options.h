// The command line of pelmira-longplay:
//   --hours H              game time to play (default 24)
//   --until-restart MAX    after those hours, play on until the closing picture's restart, at most
//                          MAX hours in all
//   --seed N               the player's own random choices (default 1)
//   --clock EPOCH          the virtual wall clock's start (default 1780000000)
//   --screen-height 480|568
//   --data-dir DIR         the store's folder (default: a new temporary folder, removed at exit)
//   --relaunch-hours A B   relaunch as a killed process every A to B hours of game time (default 2 4)
//   --buys-per-page N      purchases per shop page visit, the cheapest open row each time (default 1)
//   --profile long|saves   long: a player's day; saves: the save-making actions over and over, each
//                          announced on stdout ("phase NAME"), for the kill campaign
//   --goals                fail unless the run meets the speed and memory goals and sees the ending
//   --progress             one line per game hour on stderr
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelmira::longplay {

enum class Profile { Long, Saves };

struct PlayerOptions {
  double hours = 24.0;
  std::optional<double> untilRestartHours;
  uint64_t seed = 1;
  double clock = 1780000000.0;
  int screenHeight = 568;
  std::optional<std::filesystem::path> dataDir;
  double relaunchHoursLow = 2.0;
  double relaunchHoursHigh = 4.0;
  int buysPerPage = 1;
  Profile profile = Profile::Long;
  bool goals = false;
  bool progress = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kUsage =
    "usage: pelmira-longplay [--hours H] [--until-restart MAX] [--seed N] [--clock EPOCH] [--screen-height "
    "480|568] [--data-dir "
    "DIR]\n"
    "                        [--relaunch-hours A B] [--buys-per-page N] [--profile long|saves] [--goals]\n"
    "                        [--progress]";

// Throws UsageError naming what is wrong.
PlayerOptions parsePlayerOptions(int argc, char** argv);

}  // namespace pelmira::longplay
