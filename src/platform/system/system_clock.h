// The real time: a monotonic frame time and the system's wall clock. Main thread only.
#pragma once

#include <chrono>

#include "platform/system/clock.h"

namespace pelmira {

class SystemClock : public Clock {
 public:
  SystemClock();

  double frameTime() const override;  // seconds since this clock was made (steady clock)
  double wallClock() const override;  // seconds since the epoch (system clock)

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace pelmira
