// The formation's constant tables: the slot each placed unit takes, in placing order (the hero
// first, in the middle), and the idle period of each kind in seconds.
#pragma once

#include <array>
#include <cstdint>

#include "battle/game_tables.h"

namespace pelmira {

inline constexpr std::array<int32_t, 55> placement_order = {
    27, 32, 22, 31, 21, 26, 28, 37, 17, 36, 16, 38, 18, 30, 20, 33, 23, 41, 11,
    42, 12, 40, 10, 43, 13, 47, 7,  46, 6,  48, 8,  51, 1,  52, 2,  50, 0,  53,
    3,  49, 39, 29, 19, 9,  54, 44, 34, 24, 14, 4,  35, 15, 45, 5,  25};

inline constexpr std::array<float, kKindCount> idle_time = {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f};

}  // namespace pelmira
