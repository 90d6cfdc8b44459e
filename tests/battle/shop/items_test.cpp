// The owned item flags and what the battle screen derives from them, without a screen.
#include "battle/shop/items.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace pelmira {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Items, ChestIntervalAndStockMinutesFollowTheOwnedTiers) {
  struct Case {
    std::array<int32_t, 3> bonus;
    std::array<int32_t, 3> ksk;
    float seconds;
    int32_t minutes;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 60.0f, 30},
      {{1, 1, 1}, {1, 1, 1}, 30.0f, 15},
      {{0, 1, 0}, {0, 0, 1}, 50.0f, 22},
      // Flags no purchase writes: the cuts are taken in 64 bits and each step is kept in 32 bits.
      {{kMax, 0, 0}, {kMax, kMax, kMax}, 60.0f - 5.0f * static_cast<float>(kMax), kMin},
      {{-1, 0, 0}, {kMin, 0, 0}, 65.0f, kMax},
  };
  for (const Case& c : cases) {
    Items items;
    items.item_bonus = c.bonus;
    items.item_ksk = c.ksk;
    EXPECT_EQ(items.chestInterval(), c.seconds);
    EXPECT_EQ(items.stockMinutes(), c.minutes);
  }
}

}  // namespace
}  // namespace pelmira
