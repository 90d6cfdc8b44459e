// The process's own cost, measured from inside: wall time, processor time and peak memory.
#pragma once

#include <chrono>
#include <cstdint>

namespace pelmira::longplay {

// The largest resident set the process has had so far, in KiB.
int64_t peakMemoryKiB();
// The process's resident set now, in KiB.
int64_t currentMemoryKiB();
// The part of the resident set that is the process's own memory (heap, stacks, anonymous
// mappings), in KiB: the pages of the program and its shared libraries, which vary between
// identical runs, are left out.
int64_t privateMemoryKiB();
// Bytes the allocator has handed out and not had back, in KiB (growth here, not only in the resident
// set, means memory that is still held).
int64_t heapInUseKiB();

// The process's memory and the game's, read together.
struct MemoryReading {
  int64_t peakKiB = 0;      // the process's largest resident set so far
  int64_t residentKiB = 0;  // the process's resident set now
  int64_t privateKiB = 0;   // of that, the process's own pages (no file's)
  // What the game holds: the heap in use (the player's own records in it are drained as it
  // plays, and the allocator's free space, code and files are not counted).
  int64_t gameHeapKiB = 0;
};
MemoryReading readMemory();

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
