// The process's own cost, measured from inside: wall time, processor time and peak memory.
#pragma once

#include <chrono>
#include <cstdint>

namespace pelmira::longplay {

// The largest resident set the process has had so far, in KiB.
int64_t peakMemoryKiB();
// The process's resident set now, in KiB.
int64_t currentMemoryKiB();
// Bytes the allocator has handed out and not had back, in KiB (growth here, not only in the resident
// set, means memory that is still held).
int64_t heapInUseKiB();
// User and system processor time of the process so far, in seconds.
double processorSeconds();

class WallTimer {
 public:
  WallTimer() : start_(std::chrono::steady_clock::now()) {}
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace pelmira::longplay
