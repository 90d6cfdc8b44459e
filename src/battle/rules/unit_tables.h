// Constant tables of the battle screen that the damage arithmetic reads, indexed by unit kind
// k = 0..5 (0 the hero, 1 warrior, 2 mage, 3 swordsman, 4 curse-user, 5 sorcerer).
#pragma once

#include <array>
#include <cstdint>

#include "progress/unit_kinds.h"

namespace pelmira {

// Damage of one hit at level 1 without items; the source of the working table unit_damage.
inline constexpr std::array<int32_t, kKindCount> base_damage = {20, 100, 600, 3500, 20000, 150000};

// Length of one attack cycle of each kind in seconds (single precision); divides the damage per second.
inline constexpr std::array<float, kKindCount> cycle_time = {13.7f, 13.7f, 15.4f, 14.9f, 15.7f, 19.35f};

// Factors of the three tiers of a damage item line (double precision).
inline constexpr std::array<double, 3> damage_item_factor = {0.2, 0.5, 0.8};

}  // namespace pelmira
