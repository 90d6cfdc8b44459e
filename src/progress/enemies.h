// The sixteen enemies fought in turn, by number 1..16, and the full hit points of each: what the
// saved enemy number and hit points refer to. Entry n - 1 of the table is enemy n; readers go
// through enemyHp, which answers nothing for a number outside 1..16.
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

inline constexpr bool isEnemyNumber(int enemy_no) {
  return enemy_no >= kFirstEnemy && enemy_no <= kLastEnemy;
}

// Full hit points of enemy `enemy_no`, or nothing outside 1..16.
inline std::optional<int64_t> enemyHp(int enemy_no) {
  if (!isEnemyNumber(enemy_no)) return std::nullopt;
  return enemy_hp_table[static_cast<std::size_t>(enemy_no - 1)];
}

}  // namespace pelmira
