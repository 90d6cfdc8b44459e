/*
 * Derives what a fade shows from its elapsed time alone; one tolerance decides both the midpoint
 * and the end.
 */
#include "platform/engine/fade_transition.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/action.h"

namespace pelmira {

bool FadeTransition::isDone() const {
  return elapsed_ + kTimeTolerance >= duration_;
}

bool FadeTransition::showsIncomingScene() const {
  return elapsed_ + kTimeTolerance >= duration_ / 2.0;
}

std::uint8_t FadeTransition::colorAlpha() const {
  // Also avoids dividing by a zero half below.
  if (duration_ <= 0.0) return 0;
  const double half = duration_ / 2.0;
  // With duration 2, elapsed 0.5 and elapsed 1.5 both give level 0.5, alpha 128.
  const double level = showsIncomingScene() ? 1.0 - (elapsed_ - half) / half : elapsed_ / half;
  return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * 255.0));
}

}  // namespace pelmira
