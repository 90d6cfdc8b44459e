/*
 * Drives a hand-moved clock and the system clock through the common clock interface and compares
 * the seconds they report. Frame steps raise the frame time and the wall clock together, while a
 * wall clock move leaves the frame time alone. Whole-second time is derived from the wall clock.
 * The shared clock is process-wide state, so the test that replaces it also puts the system one
 * back.
 */
#include "platform/system/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/system/system_clock.h"
#include "platform/system/virtual_clock.h"

namespace pelmira {
namespace {

TEST(VirtualClock, FramesMoveBothClocks) {
  VirtualClock clock(1000.0);
  // The starting time goes into the wall clock alone; frame time counts from zero. The steps are
  // sums of powers of two, so exact comparison is fair.
  EXPECT_EQ(clock.frameTime(), 0.0);
  EXPECT_EQ(clock.wallClock(), 1000.0);
  clock.advanceFrame(0.5);
  clock.advanceFrame(0.25);
  EXPECT_EQ(clock.frameTime(), 0.75);
  EXPECT_EQ(clock.wallClock(), 1000.75);
}

TEST(VirtualClock, AfterNFramesTheWallClockIsItsStartPlusNSixtiethsAtAnyEpoch) {
  // Counted, not summed: a sum of 1/60 s steps at today's epochs is off by about 1 us a second.
  for (const double start : {1800000000.0, 1700000000.5, 0.0, -86400.25}) {
    VirtualClock clock(start);
    std::uint64_t played = 0;
    for (const std::uint64_t frames : {1ull, 59ull, 60ull, 216000ull, 5184000ull}) {
      // The count carries over from one target to the next, so the targets must ascend; the last,
      // 5184000 frames, is a day of 86400 s.
      while (played < frames) {
        clock.advanceFrames(1);
        ++played;
      }
      const double seconds = static_cast<double>(frames) / 60.0;
      EXPECT_EQ(clock.frameTime(), seconds) << start << " after " << frames;
      EXPECT_EQ(clock.wallClock(), start + seconds) << start << " after " << frames;
    }
    // Moves go into the start; the frames keep counting from it.
    clock.moveWallClock(7200.0);
    clock.moveWallClock(-3600.5);
    clock.advanceFrames(30);
    const double seconds = static_cast<double>(played + 30) / 60.0;
    EXPECT_EQ(clock.frameTime(), seconds) << start;
    EXPECT_EQ(clock.wallClock(), (start + 7200.0 - 3600.5) + seconds) << start;
  }
}

TEST(VirtualClock, WallClockMovesAloneAndMayGoBack) {
  VirtualClock clock(1000.0);
  clock.advanceFrame(1.0);
  clock.moveWallClock(3600.0);
  EXPECT_EQ(clock.frameTime(), 1.0);
  // 1000 + 1 + 3600 = 4601, and the move of -5000 below takes it under zero to -399.
  EXPECT_EQ(clock.wallClock(), 4601.0);
  clock.moveWallClock(-5000.0);
  EXPECT_EQ(clock.frameTime(), 1.0);
  EXPECT_EQ(clock.wallClock(), -399.0);
}

TEST(VirtualClock, RefusesBackwardOrNonFiniteSteps) {
  VirtualClock clock;
  EXPECT_THROW(clock.advanceFrame(-0.1), std::invalid_argument);
  EXPECT_THROW(clock.advanceFrame(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(clock.moveWallClock(std::numeric_limits<double>::infinity()), std::invalid_argument);
  // A refused step must leave both times as they were.
  EXPECT_EQ(clock.frameTime(), 0.0);
  EXPECT_EQ(clock.wallClock(), 0.0);
}

TEST(Clock, TimeRoundsTheWallClockDownLikeLibcTime) {
  struct Case {
    double wall;
    std::time_t expected;
  };
  // The case -0.5 tells rounding down from truncation, which would give 0 instead of -1.
  for (const Case& c :
       {Case{1.0, 1}, Case{1.999, 1}, Case{0.0, 0}, Case{-0.5, -1}, Case{1.7e9 + 0.5, 1700000000}}) {
    EXPECT_EQ(VirtualClock(c.wall).time(), c.expected) << c.wall;
  }
}

TEST(Clock, SharedClockCanBeReplacedAndRestored) {
  auto virtualClock = std::make_shared<VirtualClock>(500.0);
  Clock::setShared(virtualClock);
  EXPECT_EQ(&Clock::shared(), virtualClock.get());
  virtualClock->moveWallClock(10.0);
  EXPECT_EQ(Clock::shared().wallClock(), 510.0);
  EXPECT_EQ(Clock::shared().time(), 510);

  // Null brings back a system clock; without this, later tests in the process would still read the
  // virtual one.
  Clock::setShared(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::shared()), nullptr);
}

TEST(SystemClock, FollowsTheSystemTime) {
  SystemClock clock;
  const std::time_t before = std::time(nullptr);
  const std::time_t now = clock.time();
  const std::time_t after = std::time(nullptr);
  // The reading is bracketed by two libc calls, so a second that turns over in between doesn't
  // fail the test.
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
  const double t0 = clock.frameTime();
  EXPECT_GE(clock.frameTime(), t0);
  EXPECT_GE(t0, 0.0);
}

}  // namespace
}  // namespace pelmira
