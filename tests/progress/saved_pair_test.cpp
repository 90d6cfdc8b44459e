/*
 * Splits 64-bit amounts into two 32-bit halves and joins them again, first as plain values and
 * then through a store. The first half holds the last nine digits and the second the count of
 * 10^9, both with the amount's sign. Amounts in range must survive the round trip exactly, and
 * those outside are clamped to the nearest end.
 */
#include "progress/saved_pair.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>

#include "platform/store/user_defaults.h"
#include "support/temp_folder.h"

namespace pelmira {
namespace {

struct PairCase {
  int64_t amount;
  SavedPair pair;
};

// Lets a failing case be named by its amount instead of by the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.amount;
}

class SavedPairExact : public ::testing::TestWithParam<PairCase> {};

TEST_P(SavedPairExact, SplitsWithTheAmountsSignAndJoinsBackExactly) {
  const PairCase& c = GetParam();
  // For -1500000000 the halves are -500000000 and -1, and -1 * 10^9 - 500000000 gives the amount
  // back.
  EXPECT_EQ(encodeSavedPair(c.amount), c.pair);
  EXPECT_EQ(decodeSavedPair(c.pair), c.amount);
}

INSTANTIATE_TEST_SUITE_P(Amounts, SavedPairExact,
                         ::testing::Values(PairCase{0, {0, 0}}, PairCase{200000, {200000, 0}},
                                           PairCase{999999999999999999,
                                                    {999999999, 999999999}},  // 10^18 - 1, the hit cap
                                           PairCase{-1500000000, {-500000000, -1}}, PairCase{-1, {-1, 0}},
                                           PairCase{1000000000, {0, 1}}, PairCase{-1000000000, {0, -1}},
                                           PairCase{-999999999999999999, {-999999999, -999999999}},
                                           PairCase{kSavedPairMax, {999999999, 2147483647}},
                                           PairCase{kSavedPairMin, {-999999999, -2147483647 - 1}}));

class SavedPairClamp : public ::testing::TestWithParam<PairCase> {};

// There is no round trip to check here, since the clamped pair decodes to another amount than the
// one given.
TEST_P(SavedPairClamp, AmountBeyondThePairsRangeIsSavedAsTheNearestOneThatFits) {
  const PairCase& c = GetParam();
  EXPECT_EQ(encodeSavedPair(c.amount), c.pair);
  // Never wrapped into an amount of the other sign.
  EXPECT_EQ(decodeSavedPair(c.pair) > 0, c.amount > 0);
}

// The range ends near 2.1 * 10^18, well inside int64_t, so adding or subtracting 1 here doesn't
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Amounts, SavedPairClamp,
    ::testing::Values(PairCase{kSavedPairMax + 1, {999999999, 2147483647}},
                      PairCase{std::numeric_limits<int64_t>::max(), {999999999, 2147483647}},
                      PairCase{kSavedPairMin - 1, {-999999999, -2147483647 - 1}},
                      PairCase{std::numeric_limits<int64_t>::min(), {-999999999, -2147483647 - 1}}));

TEST(SavedPairStore, WritesBothKeysAndReadsThemBack) {
  testing::TempFolder folder;
  UserDefaults defaults(folder.path());
  // The given name is a stem: the halves go under it with _1 and _2 appended.
  writeSavedPair(defaults, "key_goald", -1500000000);
  EXPECT_EQ(defaults.integerForKey("key_goald_1"), -500000000);
  EXPECT_EQ(defaults.integerForKey("key_goald_2"), -1);
  EXPECT_EQ(readSavedPair(defaults, "key_goald"), -1500000000);
}

TEST(SavedPairStore, AbsentKeysReadAsZero) {
  testing::TempFolder folder;
  UserDefaults defaults(folder.path());
  EXPECT_EQ(readSavedPair(defaults, "key_damage"), 0);
  // With just the second half present the first counts as 0, so 7 reads as 7 * 10^9.
  defaults.setInteger(7, "key_damage_2");
  EXPECT_EQ(readSavedPair(defaults, "key_damage"), 7000000000);
}

}  // namespace
}  // namespace pelmira
