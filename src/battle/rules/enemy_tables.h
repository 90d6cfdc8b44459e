// The enemies of the battle screen: full hit points and picture of enemies 1..16, entry n - 1 for
// enemy n. Readers go through the lookups, which answer nothing for a number outside 1..16.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pelmira {

inline constexpr int kFirstEnemy = 1;
inline constexpr int kLastEnemy = 16;

inline constexpr std::array<int64_t, 16> enemy_hp_table = {
    200000,     520000,     3000000,    9999999,     30000000,    77777777,     350000000,    720000000,
    1500000000, 3000000000, 9999999999, 35000000000, 99999999999, 400000000000, 999999999999, 2222222222222};

inline constexpr std::array<const char*, 16> enemy_file = {
    "mon_013.png",  "mon_043.png", "mon_228r.png", "mon_160r.png", "mon_251r.png", "mon_140.png",
    "mon_170r.png", "mon_110.png", "mon_240.png",  "mon_256.png",  "mon_270r.png", "mon_239r.png",
    "mon_259.png",  "mon_264.png", "mon_257r.png", "mon_260.png"};

inline constexpr bool isEnemyNumber(int enemy_no) {
  return enemy_no >= kFirstEnemy && enemy_no <= kLastEnemy;
}

// Full hit points of enemy `enemy_no`, or nothing outside 1..16.
inline std::optional<int64_t> enemyHp(int enemy_no) {
  if (!isEnemyNumber(enemy_no)) return std::nullopt;
  return enemy_hp_table[static_cast<std::size_t>(enemy_no - 1)];
}

// Picture of enemy `enemy_no`, or nothing outside 1..16.
inline std::optional<const char*> enemyFile(int enemy_no) {
  if (!isEnemyNumber(enemy_no)) return std::nullopt;
  return enemy_file[static_cast<std::size_t>(enemy_no - 1)];
}

}  // namespace pelmira
