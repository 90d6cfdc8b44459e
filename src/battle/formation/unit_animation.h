// Frame animations of a unit from cells of its kind's sheets.
#pragma once

#include <cstdint>
#include <span>

#include "battle/formation/formation_tables.h"
#include "platform/engine/animation.h"

namespace pelmira {

// The cells of `slotKind`'s sheets (1..6), each shown `delay` seconds, played `loops` times.
// The pictures come from the engine's texture cache.
Animation unitAnimation(int slotKind, std::span<const SheetCell> cells, float delay, std::uint32_t loops = 1);

}  // namespace pelmira
