// A clock that moves only when told: the headless runner's and the tests' time. Main thread only.
// advanceFrames plays frames of 1/60 s and advanceFrame a step of any length, each moving the frame
// time and the wall clock together; moveWallClock moves only the wall clock (time spent away, or a
// clock set back). Both clocks are derived from counts, not summed frame by frame: after n frames
// the wall clock reads (start + the moves) + n / 60, whatever the epoch.
#pragma once

#include <cstdint>

#include "platform/system/clock.h"

namespace pelmira {

class VirtualClock : public Clock {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

  // Starts with frame time 0 and the wall clock at wallStart seconds since the epoch.
  explicit VirtualClock(double wallStart = 0.0);

  // The frames played divided by kFramesPerSecond, plus the steps of other lengths.
  double frameTime() const override;
  // wallStart plus the moves, then plus frameTime().
  double wallClock() const override;

  // Plays `count` frames of kFrameSeconds.
  void advanceFrames(std::uint64_t count);
  // Moves both clocks by dt seconds; dt must be finite and not negative (frame time never goes back).
  void advanceFrame(double dt);
  // Moves only the wall clock by seconds (finite; negative sets it back).
  void moveWallClock(double seconds);

 private:
  std::uint64_t frames_ = 0;
  double steps_ = 0.0;  // the steps of other lengths
  double wallStart_;    // the start and every move since
};

}  // namespace pelmira
