// The enemies of the battle screen: their numbers and full hit points (progress/enemies.h) and
// the picture of enemies 1..16, entry n - 1 for enemy n. Readers go through the lookups, which
// answer nothing for a number outside 1..16.
#pragma once

#include <array>
#include <optional>

#include "progress/enemies.h"

namespace pelmira {

inline constexpr std::array<const char*, 16> enemy_file = {
    "mon_013.png",  "mon_043.png", "mon_228r.png", "mon_160r.png", "mon_251r.png", "mon_140.png",
    "mon_170r.png", "mon_110.png", "mon_240.png",  "mon_256.png",  "mon_270r.png", "mon_239r.png",
    "mon_259.png",  "mon_264.png", "mon_257r.png", "mon_260.png"};

// Picture of enemy `enemy_no`, or nothing outside 1..16.
inline std::optional<const char*> enemyFile(int enemy_no) {
  if (!isEnemyNumber(enemy_no)) return std::nullopt;
  return enemy_file[static_cast<std::size_t>(enemy_no - 1)];
}

}  // namespace pelmira
