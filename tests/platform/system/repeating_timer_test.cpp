// System timers on the run loop: ticks by the frame clock, user information, invalidation and a
// new process.
#include "platform/system/repeating_timer.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shell/application.h"
#include "platform/system/clock.h"
#include "platform/system/run_loop.h"
#include "platform/system/virtual_clock.h"
#include "system_fixture.h"

namespace pelmira {
namespace {

// Puts a virtual clock behind the shared one, so timers tick when a test advances frames and no
// real time has to pass.
class RepeatingTimerTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    Clock::setShared(clock);
  }
  void TearDown() override {
    // The shared clock outlives the fixture, so the system one is put back before the base class
    // resets the application.
    Clock::setShared(nullptr);
    SystemTest::TearDown();
  }
  // Frames of 1/60 s, the run loop ticked after each as the application loop does.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the run loop looks at it, so a timer due on this frame fires on
      // this frame.
      clock->advanceFrame(1.0 / 60.0);
      Application::shared().runLoop().fireDue();
    }
  }
  // A timer that notes the frame clock at each tick.
  std::shared_ptr<RepeatingTimer> noting(double interval, std::any info = {}) {
    // Callers may drop the returned pointer and the timer still ticks. The callback uses the
    // fixture, so the timer must not fire after the fixture is gone.
    return RepeatingTimer::scheduled(
        interval, [this](RepeatingTimer&) { ticks.push_back(clock->frameTime()); }, std::move(info));
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(1700000000.0);
  std::vector<double> ticks;
};

TEST_F(RepeatingTimerTest, TicksOnTheFrameThatCompletesEachIntervalOfFramesOfASixtiethSecond) {
  // Seven frames shift the grid off whole seconds: the first tick is due at frame 67, about 1.117
  // s.
  frames(7);  // scheduled a little after the start
  noting(1.0);
  frames(59);
  EXPECT_TRUE(ticks.empty());
  frames(1);
  ASSERT_EQ(ticks.size(), 1u);
  frames(60 * 9);
  ASSERT_EQ(ticks.size(), 10u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i], (7.0 + 60.0 * static_cast<double>(i + 1)) / 60.0, 1e-9) << i;
  }
}

TEST_F(RepeatingTimerTest, ALongFrameFiresOnceAndTheNextTickStaysOnTheGrid) {
  noting(1.0);
  // The intervals ending at 1, 2 and 3 s have all passed, yet one tick comes, not three. The next
  // is due at 4 s, not one interval after the late tick at 4.5 s.
  clock->advanceFrame(3.5);
  Application::shared().runLoop().fireDue();
  EXPECT_EQ(ticks.size(), 1u);
  clock->advanceFrame(0.4);  // 3.9 s
  Application::shared().runLoop().fireDue();
  EXPECT_EQ(ticks.size(), 1u);
  clock->advanceFrame(0.1);  // 4 s
  Application::shared().runLoop().fireDue();
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(RepeatingTimerTest, TheTargetReadsTheUserInformationAndInvalidatingEndsTheTicks) {
  std::vector<std::string> seen;
  int ticksLeft = 3;
  auto timer = RepeatingTimer::scheduled(
      1.0,
      [&](RepeatingTimer& t) {
        seen.push_back(std::any_cast<std::string>(t.userInfo()));
        // The timer is invalidated from inside its own callback, at the third tick; the run loop
        // must cope with that and drop it, so the remaining seven seconds add nothing.
        if (--ticksLeft == 0) t.invalidate();
      },
      std::string("agent"));
  frames(60 * 10);
  EXPECT_EQ(seen, (std::vector<std::string>{"agent", "agent", "agent"}));
  EXPECT_FALSE(timer->isValid());
  EXPECT_EQ(Application::shared().runLoop().size(), 0u);
}

TEST_F(RepeatingTimerTest, TheWallClockDoesNotMoveTheTicks) {
  noting(1.0);
  // The wall clock jumps an hour ahead and then two back, but 30 + 30 frames are still one second
  // of frame time, hence one tick.
  clock->moveWallClock(3600);
  frames(30);
  clock->moveWallClock(-7200);
  frames(30);
  EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(RepeatingTimerTest, ANewProcessHasNoTimers) {
  noting(1.0);
  // Resetting the application empties the run loop, so the two seconds of frames that follow tick
  // nothing.
  Application::shared().reset();
  frames(120);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(Application::shared().runLoop().size(), 0u);
}

TEST_F(RepeatingTimerTest, RefusesAnIntervalThatIsNotAPositiveNumberOfSeconds) {
  // NaN needs its own case because it compares false with everything: a plain test for interval <=
  // 0 would let it through.
  for (double interval : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_THROW(noting(interval), std::invalid_argument) << interval;
  }
}

}  // namespace
}  // namespace pelmira
