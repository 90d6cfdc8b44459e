/*
 * Splits an amount into two integers around a base of 1000000000, stores them under two keys and
 * joins them again.
 */
#include "progress/saved_pair.h"

#include <algorithm>

#include "platform/store/user_defaults.h"

namespace pelmira {

SavedPair encodeSavedPair(int64_t amount) {
  // Clamping first keeps the quotient within 32 bits for the cast below.
  const int64_t bounded = std::clamp(amount, kSavedPairMin, kSavedPairMax);
  // -2500000001 gives low -500000001 and high -2, which decodeSavedPair adds back exactly.
  return {static_cast<int32_t>(bounded % kSavedPairBase), static_cast<int32_t>(bounded / kSavedPairBase)};
}

int64_t decodeSavedPair(SavedPair pair) {
  return static_cast<int64_t>(pair.low) + static_cast<int64_t>(pair.high) * kSavedPairBase;
}

void writeSavedPair(UserDefaults& defaults, const std::string& prefix, int64_t amount) {
  const SavedPair pair = encodeSavedPair(amount);
  defaults.setInteger(pair.low, prefix + "_1");
  defaults.setInteger(pair.high, prefix + "_2");
}

int64_t readSavedPair(const UserDefaults& defaults, const std::string& prefix) {
  return decodeSavedPair({defaults.integerForKey(prefix + "_1"), defaults.integerForKey(prefix + "_2")});
}

}  // namespace pelmira
