// A small reproducible random source (xorshift64*): the same numbers on every platform and
// library, unlike the standard distributions, so the generated files are the same on every build.
// A plain value; one per user, not shared between threads.
#pragma once

#include <cstdint>

namespace pelmira::assetgen {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

  double Uniform() {  // [0, 1)
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
  }
  double Signed() { return Uniform() * 2 - 1; }  // [-1, 1)
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  uint64_t state_;
};

}  // namespace pelmira::assetgen
