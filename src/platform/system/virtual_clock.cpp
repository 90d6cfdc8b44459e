/*
 * Derives both times from a frame count, a sum of odd steps and a wall start, so whole frames add
 * no accumulated rounding.
 */
#include "platform/system/virtual_clock.h"

#include <cmath>
#include <stdexcept>

namespace pelmira {

VirtualClock::VirtualClock(double wallStart) : wallStart_(wallStart) {
  if (!std::isfinite(wallStart)) throw std::invalid_argument("VirtualClock: wall clock start must be finite");
}

double VirtualClock::frameTime() const {
  // 90 frames and a step of 0.25 read as 1.75 seconds.
  return static_cast<double>(frames_) / kFramesPerSecond + steps_;
}

double VirtualClock::wallClock() const {
  return wallStart_ + frameTime();
}

void VirtualClock::advanceFrames(std::uint64_t count) {
  frames_ += count;
}

void VirtualClock::advanceFrame(double dt) {
  // The finite test also catches NaN, which would pass the comparison with zero and spoil every
  // later reading.
  if (!std::isfinite(dt) || dt < 0.0)
    throw std::invalid_argument("VirtualClock::advanceFrame: dt must be >= 0");
  steps_ += dt;
}

void VirtualClock::moveWallClock(double seconds) {
  if (!std::isfinite(seconds))
    throw std::invalid_argument("VirtualClock::moveWallClock: seconds must be finite");
  // The moves are kept in the start: a script's few whole seconds add up exactly.
  wallStart_ += seconds;
}

}  // namespace pelmira
