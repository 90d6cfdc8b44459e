// The battle screen's endless timers: a sequence repeated the largest number of times the engine
// takes, which outlasts any battle screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/engine/composite_actions.h"

namespace pelmira {

inline constexpr std::uint32_t kForever = 4294967295u;

// `steps` in sequence, repeated kForever times.
inline std::shared_ptr<Repeat> forever(std::initializer_list<FiniteActionPtr> steps) {
  return Repeat::create(Sequence::create(steps), kForever);
}

}  // namespace pelmira
