#include "platform/system/virtual_clock.h"

#include <cmath>
#include <stdexcept>

namespace pelmira {

VirtualClock::VirtualClock(double wallStart) : wallClock_(wallStart) {
  if (!std::isfinite(wallStart)) throw std::invalid_argument("VirtualClock: wall clock start must be finite");
}

void VirtualClock::advanceFrame(double dt) {
  if (!std::isfinite(dt) || dt < 0.0)
    throw std::invalid_argument("VirtualClock::advanceFrame: dt must be >= 0");
  frameTime_ += dt;
  wallClock_ += dt;
}

void VirtualClock::moveWallClock(double seconds) {
  if (!std::isfinite(seconds))
    throw std::invalid_argument("VirtualClock::moveWallClock: seconds must be finite");
  wallClock_ += seconds;
}

}  // namespace pelmira
