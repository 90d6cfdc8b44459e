// A clock that moves only when told: the headless runner's and the tests' time. Main thread only.
// advanceFrame moves the frame time and the wall clock together (a frame was played); moveWallClock
// moves only the wall clock (time spent away, or a clock set back).
#pragma once

#include "platform/system/clock.h"

namespace pelmira {

class VirtualClock : public Clock {
 public:
  // Starts with frame time 0 and the wall clock at wallStart seconds since the epoch.
  explicit VirtualClock(double wallStart = 0.0);

  double frameTime() const override { return frameTime_; }
  double wallClock() const override { return wallClock_; }

  // Moves both clocks by dt seconds; dt must be finite and not negative (frame time never goes back).
  void advanceFrame(double dt);
  // Moves only the wall clock by seconds (finite; negative sets it back).
  void moveWallClock(double seconds);

 private:
  double frameTime_ = 0.0;
  double wallClock_;
};

}  // namespace pelmira
