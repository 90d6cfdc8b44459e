// The saved form of a 64-bit amount (coins, total damage, hit points): two 32-bit integer keys,
// "<prefix>_1" holding the amount modulo 1000000000 and "<prefix>_2" the quotient, both truncated
// toward zero so that each carries the amount's sign. Plain functions; main thread only where they
// touch the store.
#pragma once

#include <cstdint>
#include <string>

namespace pelmira {

class UserDefaults;

struct SavedPair {
  int32_t low = 0;   // "_1": amount % 1000000000
  int32_t high = 0;  // "_2": amount / 1000000000

  bool operator==(const SavedPair&) const = default;
};

inline constexpr int64_t kSavedPairBase = 1000000000;
// The widest amounts a pair can hold: the quotient must fit in 32 bits.
inline constexpr int64_t kSavedPairMax = INT32_MAX * kSavedPairBase + (kSavedPairBase - 1);
inline constexpr int64_t kSavedPairMin = INT32_MIN * kSavedPairBase - (kSavedPairBase - 1);

// Splits an amount; one beyond kSavedPairMin..kSavedPairMax is first clamped to the nearer bound,
// so a save never wraps into a wrong amount of the other sign.
SavedPair encodeSavedPair(int64_t amount);
// low + high * 1000000000 in 64 bits (exact for every pair of 32-bit parts).
int64_t decodeSavedPair(SavedPair pair);

// Writes "<prefix>_1", then "<prefix>_2" (no synchronize).
void writeSavedPair(UserDefaults& defaults, const std::string& prefix, int64_t amount);
// Reads the two keys (absent ones as 0) and joins them.
int64_t readSavedPair(const UserDefaults& defaults, const std::string& prefix);

}  // namespace pelmira
