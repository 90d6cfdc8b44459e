// The repeat count of the battle screen's endless timers: the largest one the engine takes.
#pragma once

#include <cstdint>

namespace pelmira {

inline constexpr std::uint32_t kForever = 4294967295u;

}  // namespace pelmira
