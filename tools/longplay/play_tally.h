// What the scripted player did and saw, counted as it plays, and the faults it found.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/longplay/run_figures.h"
#include "tools/play/saved_state.h"

namespace pelmira::longplay {

struct PlayTally {
  int64_t enemyTaps = 0;
  int64_t chestsTapped = 0;
  int64_t chestsPaid = 0;  // taps after which the chest count rose
  int64_t accelerations = 0;
  int64_t stockTapsIgnored = 0;  // taps on a shown stock icon that started nothing
  int64_t stockResets = 0;
  std::array<int64_t, play::kKindCount> hires{};
  std::array<int64_t, play::kKindCount> levelUps{};
  int64_t items = 0;
  std::array<int64_t, 5> headerPresses{};
  int64_t viewsClosed = 0;
  int64_t helpClosed = 0;
  int64_t backgrounds = 0;
  int64_t relaunches = 0;
  int64_t closingPictures = 0;
  int64_t restarts = 0;
  int32_t highestEnemy = 0;
  // Memory when the first and the second game hour ended (a continued save has loaded its pictures
  // by the second).
  std::optional<MemoryReading> memoryAtHour1;
  std::optional<MemoryReading> memoryAtHour2;

  static constexpr std::size_t kFailuresKept = 40;
  int64_t failureCount = 0;
  std::vector<std::string> failures;  // the first kFailuresKept, each with the game time

  int64_t purchases() const {
    int64_t n = items;
    for (std::size_t k = 0; k < hires.size(); ++k) n += hires[k] + levelUps[k];
    return n;
  }
};

}  // namespace pelmira::longplay
