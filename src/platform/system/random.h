// The game's one source of randomness: libc random()/srandom(), with the uniform draw the game uses.
// Tests may script the next raw values; scripted values are handed out first, in order, then libc's.
// Process-wide state, main thread only.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace pelmira {

class Random {
 public:
  static constexpr long kMaxRaw = 2147483647;  // largest value of random(): 2^31 - 1

  // Next raw value in 0..kMaxRaw: a scripted one if any is queued, else libc random().
  static long random();
  // srandom(seed). The scripted queue is kept.
  static void seed(unsigned seed);
  // One uniform draw: random() converted to single precision times 2^-31, in single precision.
  // Lies in [0, 1]; raw values from 2147483584 up round to 2^31 and give exactly 1.0.
  static float uniform();

  // Queues raw values to be returned by the next calls of random(); each must lie in 0..kMaxRaw.
  static void script(std::initializer_list<long> raws);
  // Number of scripted values not yet consumed.
  static std::size_t scriptedLeft();
  // Drops every scripted value not yet consumed.
  static void reset();
};

}  // namespace pelmira
