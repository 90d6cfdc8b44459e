// The per-kind counts and levels the damage arithmetic reads, as the progress holds them
// (getCnt/getLv). A plain value of 48 bytes, cheap to hand over per call.
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/unit_tables.h"

namespace pelmira {

struct Roster {
  // Units owned per kind; kind 0's entry is the factor of the damage done while away.
  std::array<int32_t, kKindCount> cnt{};
  // Level per kind, from 1; kind 0's level is also the level of the tap.
  std::array<int32_t, kKindCount> lv{1, 1, 1, 1, 1, 1};
};

class Progress;

// The counts and levels the progress holds now.
Roster currentRoster(const Progress& progress);

}  // namespace pelmira
