/*
 * Pins the damage numbers of the battle: growth by level, the random spread, the amount of each
 * hit kind, damage per second, damage while away and the raises bought with items. The tests hand
 * the model a Roster and compare exact integers, because the order of truncations decides the last
 * digit. Random draws and the clock are process-wide, so tests script the draw or install a
 * virtual clock before calling the model. Limits of 64 and 32 bits are tried alongside ordinary
 * values, and those results must saturate.
 */
#include "battle/rules/damage_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/rules/amount_math.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/system/virtual_clock.h"

namespace pelmira {
namespace {

constexpr long kDrawZero = 0;          // u = 0
constexpr long kDrawHalf = 1L << 30;   // u = 0.5
constexpr long kDrawOne = 2147483647;  // u = 1.0 (the largest raw value rounds up)
// The cap is 10^18 - 1, well below kMax, so a sum can pass the cap without overflowing.
constexpr int64_t kCap = 999999999999999999;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The default roster gives a tap base of 20 with every level at 1; tests change single entries of
// it.
Roster firstLaunch() {
  return Roster{};
}

// Counts 0, 3, 1, 0, 0, 0 and levels 2, 2, 1, 1, 1, 1: tap base 25, 73 damage per second.
Roster threeWarriorsAndAMage() {
  Roster r;
  r.cnt = {0, 3, 1, 0, 0, 0};
  r.lv = {2, 2, 1, 1, 1, 1};
  return r;
}

class DamageModelTest : public ::testing::Test {
 protected:
  // Scripted draws and the shared clock are static and would leak into the next test, so both are
  // reset around each one.
  void SetUp() override { Random::reset(); }
  void TearDown() override {
    Random::reset();
    Clock::setShared(nullptr);
  }
  DamageModel model;
};

TEST(DamageModelGrowth, GrowsInSinglePrecisionStepByStep) {
  struct Case {
    int64_t d;
    int lv;
    int64_t expected;
  };
  // Each level above 1 multiplies by 1.15 and drops the fraction before the next: 100, 115, 132
  // (from 132.25), 151 (from 151.8). Raising 1.15 to a power first would give 152 at level 4.
  const Case cases[] = {
      // clang-format off
      {100, 1, 100}, {100, 2, 115}, {100, 3, 132}, {100, 4, 151}, {100, 5, 173}, {100, 6, 198}, {100, 7, 227},
      {20, 1, 20},   {20, 2, 23},   {20, 3, 26},   {20, 4, 29},   {20, 5, 33},   {20, 6, 37},   {20, 7, 42},
      // clang-format on
      {100, 0, 100},
      {100, -4, 100},  // levels of 1 or less leave the value ungrown
      {18, 2, 20},
      {36, 2, 41},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DamageModel::getDamage(c.d, c.lv), c.expected) << c.d << " lv " << c.lv;
}

// INT_MAX levels would mean about two billion steps, so growth has to stop once the value no
// longer changes. The lowest value saturates downward and stays there.
TEST(DamageModelGrowth, SaturatesAndEndsForAnyLevel) {
  EXPECT_EQ(DamageModel::getDamage(kMax / 2, 10), kMax);
  EXPECT_EQ(DamageModel::getDamage(100, INT_MAX), kMax);
  EXPECT_EQ(DamageModel::getDamage(kMax, INT_MAX), kMax);
  EXPECT_EQ(DamageModel::getDamage(std::numeric_limits<int64_t>::min(), INT_MAX),
            std::numeric_limits<int64_t>::min());
}

TEST_F(DamageModelTest, SpreadLiesBetweenNineAndElevenTenthsOfTheBase) {
  struct Case {
    int64_t b;
    long raw;
    int64_t expected;
  };
  // The result runs from 0.9 b at u = 0 to 1.1 b at u = 1 and is truncated: 45 gives 40 from 40.5
  // and 49 from 49.5.
  const Case cases[] = {
      {20, kDrawZero, 18},
      {20, kDrawOne, 22},
      {45, kDrawZero, 40},
      {45, kDrawOne, 49},
      {3500, kDrawHalf, 3500},
      {25, kDrawHalf, 25},
      {20000, kDrawZero, 18000},
      {20000, kDrawOne, 22000},
      // Draws where the mixed precision shows: all in single precision gives 160271 for the first,
      // b * u in double precision 160319 for the second.
      {150000, 1808968103, 160270},
      {150000, 1812476220, 160320},
  };
  for (const Case& c : cases) {
    Random::script({c.raw});
    EXPECT_EQ(DamageModel::spread(c.b, Random::uniform()), c.expected) << c.b << " raw " << c.raw;
  }
}

TEST_F(DamageModelTest, HitAmountPerHitKindAndSpeed) {
  // Roster index 3 is the swordsman, whose hit kind is 4: companions' hit kinds are one above
  // their roster index, since 0 is the tap and 1 the hero's own hit.
  Roster swordsmanLv3;
  swordsmanLv3.cnt[3] = 1;
  swordsmanLv3.lv[3] = 3;
  Roster heroLv2 = firstLaunch();
  heroLv2.lv[0] = 2;

  struct Case {
    const char* what;
    Roster roster;
    int hitKind;
    long raw;
    float speed;
    int64_t expected;
  };
  // Spread and speed come before level growth. The tap of 18 at double speed is 36, then 41 at
  // level 2, whereas doubling last would give 40. The hero's hit starts from five times the tap
  // base: 25 x 5 = 125, then 143. A hit carries a share of the base for some kinds: the swordsman
  // half of 3500, so 1750, 2012, 2313; the curse-user a fifth of 20000; the sorcerer a third of
  // 150000.
  const Case cases[] = {
      {"tap at first launch, lowest", firstLaunch(), 0, kDrawZero, 1.0f, 18},
      {"tap at first launch, highest", firstLaunch(), 0, kDrawOne, 1.0f, 22},
      {"tap at first launch x2, lowest", firstLaunch(), 0, kDrawZero, 2.0f, 36},
      {"tap at first launch x2, highest", firstLaunch(), 0, kDrawOne, 2.0f, 44},
      {"tap, pre-amount 18 at level 2", heroLv2, 0, kDrawZero, 1.0f, 20},
      {"tap, pre-amount 18 x2 at level 2", heroLv2, 0, kDrawZero, 2.0f, 41},
      {"hero, tap base 25, level 2", threeWarriorsAndAMage(), 1, kDrawHalf, 1.0f, 143},
      {"hero, tap base 25, level 2, x2", threeWarriorsAndAMage(), 1, kDrawHalf, 2.0f, 287},
      {"warrior, level 2", threeWarriorsAndAMage(), 2, kDrawZero, 1.0f, 103},
      {"mage, level 1", threeWarriorsAndAMage(), 3, kDrawOne, 1.0f, 660},
      {"swordsman, level 3", swordsmanLv3, 4, kDrawHalf, 1.0f, 2313},
      {"swordsman, level 3, x2", swordsmanLv3, 4, kDrawHalf, 2.0f, 4628},
      {"curse-user, level 1, lowest", firstLaunch(), 5, kDrawZero, 1.0f, 3600},
      {"curse-user, level 1, highest", firstLaunch(), 5, kDrawOne, 1.0f, 4400},
      {"sorcerer, level 1, lowest", firstLaunch(), 6, kDrawZero, 1.0f, 45000},
      {"sorcerer, level 1, highest", firstLaunch(), 6, kDrawOne, 1.0f, 55000},
  };
  for (const Case& c : cases) {
    Random::script({c.raw});
    EXPECT_EQ(model.hitAmount(c.hitKind, c.roster, c.speed), c.expected) << c.what;
    // A hit that took a second draw would shift the scripted sequences of other tests, which count
    // on one draw each.
    EXPECT_EQ(Random::scriptedLeft(), 0u) << c.what << ": one draw per hit";
  }
}

// Uses seeded draws instead of a script, so values between the two ends are covered too.
TEST_F(DamageModelTest, TapAtFirstLaunchStaysInItsRangeForLibcDraws) {
  Random::seed(12345);
  for (int i = 0; i < 2000; ++i) {
    const int64_t amount = model.hitAmount(0, firstLaunch(), 1.0f);
    ASSERT_GE(amount, 18);
    ASSERT_LE(amount, 22);
  }
}

TEST_F(DamageModelTest, RefusesUnknownHitKinds) {
  // Hit kinds run from 0 to 6; these are the nearest values outside.
  for (int hitKind : {-1, 7}) EXPECT_THROW(model.hitAmount(hitKind, firstLaunch(), 1.0f), std::out_of_range);
}

TEST(DamageModelCaps, HitsCapCoinsAndTotalButOtherGainsDoNot) {
  struct Case {
    int64_t goald, all_damage, amount, goald_after, all_damage_after;
  };
  // Coins and total are clamped separately after a saturating sum, so a balance already above the
  // cap is pulled down to it by the next hit. There is no lower bound: a hit of -1 takes a total
  // of 0 to -1.
  const Case cases[] = {
      {kCap - 9, kCap - 9, 20, kCap, kCap},
      {kCap - 20, kCap - 20, 20, kCap, kCap},  // exactly 10^18 - 1 stays
      {kCap - 21, 5, 20, kCap - 1, 25},        // each capped on its own
      {kMax, kMax - 3, 20, kCap, kCap},        // above the cap after uncapped rewards: no overflow
      {kCap, 0, -1, kCap - 1, -1},
      {kCap + 1 - 19, kCap + 1 - 19, 19, kCap, kCap},  // exactly 10^18 is capped too
  };
  for (const Case& c : cases) {
    int64_t goald = c.goald;
    int64_t all_damage = c.all_damage;
    DamageModel::addHit(c.amount, goald, all_damage);
    EXPECT_EQ(goald, c.goald_after) << c.goald << " + " << c.amount;
    EXPECT_EQ(all_damage, c.all_damage_after) << c.all_damage << " + " << c.amount;
  }
  // A chest reward added after a capped hit goes above the cap.
  EXPECT_GT(saturatingAdd(kCap, saturatingMul(7, 300)), kCap);
}

// Companions also raise the hero's tap base, so the hero's share moves with the roster: 25 x 5 /
// 13.7 gives 9 here, against 20 x 5 / 13.7 = 7 at first launch.
TEST_F(DamageModelTest, DamagePerSecond) {
  Roster oneWarrior;
  oneWarrior.cnt[1] = 1;
  Roster threeWarriorsAtLevel67;
  threeWarriorsAtLevel67.cnt[1] = 3;
  threeWarriorsAtLevel67.lv[1] = 67;
  Roster idleHeroCount = threeWarriorsAndAMage();
  idleHeroCount.cnt[0] = 99;  // kind 0's count is not a number of heroes

  struct Case {
    const char* what;
    Roster roster;
    int64_t expected;
  };
  const Case cases[] = {
      {"first launch", firstLaunch(), 7},
      {"one warrior at level 1", oneWarrior, 14},
      {"counts 0,3,1,0,0,0 levels 2,2,1,1,1,1", threeWarriorsAndAMage(), 73},
      {"kind 0's count does not count", idleHeroCount, 73},
      // The warriors' 984861 x 3 over 13.7 s is 215663 in single precision (215662 in double),
      // the hero's tap base 89 x 5 over 13.7 s is 32.
      {"three warriors at level 67", threeWarriorsAtLevel67, 215663 + 32},
  };
  for (const Case& c : cases) EXPECT_EQ(model.getSecDamage(c.roster), c.expected) << c.what;
}

// The sign is enough to check, since a wrapped product or sum could come out on the wrong side of
// zero.
TEST_F(DamageModelTest, DamagePerSecondOfExtremeCountsDoesNotOverflow) {
  Roster huge;
  huge.cnt.fill(INT32_MAX);
  huge.lv.fill(INT32_MAX);
  EXPECT_GT(model.getSecDamage(huge), 0);
  Roster negative;
  negative.cnt.fill(INT32_MIN);
  EXPECT_LT(model.getSecDamage(negative), 0);
}

// While away, kind 0's count does matter: counts 0, 1 and 2 give rates 0, 7 and 14. The same
// roster's warriors and mage, which bring getSecDamage to 73, add nothing here.
TEST_F(DamageModelTest, DamageWhileAway) {
  constexpr double kEndDate = 1.7e9;
  Roster none = threeWarriorsAndAMage();
  Roster one = none;
  one.cnt[0] = 1;
  Roster two = none;
  two.cnt[0] = 2;

  struct Case {
    const char* what;
    Roster roster;
    double away;
    int64_t rate;
    int64_t amount;
  };
  const Case cases[] = {
      {"rate 7, one hour", one, 3600.0, 7, 25200},
      {"rate 14, one hour", two, 3600.0, 14, 50400},
      {"kind 0's count 0", none, 3600.0, 0, 0},
      {"kind 0's count 0, long away", none, 1e9, 0, 0},
      {"clock set back an hour", one, -3600.0, 7, -25200},
      {"no time away", one, 0.0, 7, 0},
      {"absurdly long away", one, 1e300, 7, kMax},
      // 7 x 2592000.5 rounds to 18144004 in single precision; in double it truncates to 18144003.
      {"rate 7, 30 days and half a second", one, 30 * 86400.0 + 0.5, 7, 18144004},
  };
  for (const Case& c : cases) {
    // The time away is the shared clock's now minus kEndDate, so a clock set back yields negative
    // seconds and a negative amount.
    Clock::setShared(std::make_shared<VirtualClock>(kEndDate + c.away));
    // A value the model would not produce here, so the check below shows that the rate is written
    // in every case, including rate 0.
    int64_t sec_damage = -12345;
    EXPECT_EQ(model.getOfflineDamage(c.roster, kEndDate, sec_damage), c.amount) << c.what;
    EXPECT_EQ(sec_damage, c.rate) << c.what;
  }
}

TEST(DamageModelAway, AppliedAtStartUpWithoutEverDefeating) {
  struct Case {
    const char* what;
    int64_t d, enemy_hp;
    int64_t hp_after, amount;
  };
  // Damage equal to the hit points leaves 0. Larger or negative damage leaves 1 and counts hit
  // points minus 1 as the amount, so -25200 against 1000 still pays 999. With 0 hit points saved,
  // the same rule gives 0 - 1 = -1 and the enemy is back at 1.
  const Case cases[] = {
      {"equal to the hit points", 1000, 1000, 0, 1000}, {"above the hit points", 1500, 1000, 1, 999},
      {"below the hit points", 400, 1000, 600, 400},    {"negative", -25200, 1000, 1, 999},
      {"enemy saved at 0 hit points", 5, 0, 1, -1},
  };
  for (const Case& c : cases) {
    const auto result = DamageModel::applyAwayDamage(c.d, c.enemy_hp, 5000, 70000);
    // The result is an optional; asserting first keeps the reads below from touching an empty one.
    ASSERT_TRUE(result.has_value()) << c.what;
    EXPECT_EQ(result->enemy_hp, c.hp_after) << c.what;
    EXPECT_EQ(result->amount, c.amount) << c.what;
    EXPECT_EQ(result->goald, 5000 + c.amount) << c.what;
    EXPECT_EQ(result->all_damage, 70000 + c.amount) << c.what;
  }
}

TEST(DamageModelAway, NothingHappensForZeroAndNothingOverflows) {
  // Zero damage returns no result at all, which callers must tell apart from a result with
  // unchanged values.
  EXPECT_FALSE(DamageModel::applyAwayDamage(0, 1000, 5, 5).has_value());

  const auto uncapped = DamageModel::applyAwayDamage(100, 1000, kMax - 5, kCap);
  ASSERT_TRUE(uncapped.has_value());
  EXPECT_EQ(uncapped->goald, kMax);
  EXPECT_EQ(uncapped->all_damage, kCap + 100);  // no cap here

  const int64_t lowest = std::numeric_limits<int64_t>::min();
  // One less than the lowest value would overflow, so the amount saturates at the lowest while the
  // hit points still become 1.
  const auto corrupt = DamageModel::applyAwayDamage(5, lowest, 0, 0);
  ASSERT_TRUE(corrupt.has_value());
  EXPECT_EQ(corrupt->enemy_hp, 1);
  EXPECT_EQ(corrupt->amount, lowest);
}

DamageItemFlags warriorTiers(int32_t t1, int32_t t2, int32_t t3) {
  DamageItemFlags flags{};
  flags[0] = {t1, t2, t3};
  return flags;
}

TEST_F(DamageModelTest, RebuildAppliesTheOwnedTiersInOrder) {
  struct Case {
    const char* what;
    DamageItemFlags owned;
    int32_t warrior;
  };
  // The tiers multiply by 1.2, 1.5 and 1.8: 100 becomes 120, 180, then 324. Tiers 1 and 2 together
  // equal tier 3 alone, and tiers 1 and 3 give 216.
  const Case cases[] = {
      {"no item", warriorTiers(0, 0, 0), 100},   {"tiers 1 and 2", warriorTiers(1, 1, 0), 180},
      {"tier 3", warriorTiers(0, 0, 1), 180},    {"tiers 1 and 3", warriorTiers(1, 0, 1), 216},
      {"all tiers", warriorTiers(1, 1, 1), 324},
  };
  for (const Case& c : cases) {
    // The same model serves all rows, so a rebuild must start from the base values; otherwise
    // raises from the previous row would pile up.
    model.rebuildUnitDamage(c.owned);
    EXPECT_EQ(model.unitDamage()[1], c.warrior) << c.what;
    EXPECT_EQ(model.unitDamage()[0], 20) << c.what;
  }
}

TEST_F(DamageModelTest, EveryDamageItemGivesThreePointTwoFourTimesTheBase) {
  DamageItemFlags all{};
  for (auto& line : all) line = {1, 1, 1};
  model.rebuildUnitDamage(all);
  EXPECT_EQ(model.unitDamage(), (std::array<int32_t, kKindCount>{20, 324, 1944, 11340, 64800, 486000}));
  // Rebuilding with no flags set drops every raise and returns to the base table.
  model.rebuildUnitDamage(DamageItemFlags{});
  EXPECT_EQ(model.unitDamage(), base_damage);
}

TEST_F(DamageModelTest, PurchaseStepRaisesTheCurrentEntryInAnyOrder) {
  const std::array<int, 3> orders[] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
  for (const auto& order : orders) {
    DamageModel fresh;
    // Unlike a rebuild, each call multiplies the entry as it stands, hence a fresh model per
    // order. Order 2, 3, 1 runs 150, 270, 324.
    for (int tier : order) fresh.applyDamageItem(1, tier);
    EXPECT_EQ(fresh.unitDamage()[1], 324);
  }
  model.applyDamageItem(1, 1);
  EXPECT_EQ(model.unitDamage()[1], 120);
  model.applyDamageItem(1, 2);
  EXPECT_EQ(model.unitDamage()[1], 180);

  // The raised entry counts in the damage per second: the warrior's 180 / 13.7 plus the hero's 7.
  Roster oneWarrior;
  oneWarrior.cnt[1] = 1;
  // The hero's 7 comes from a tap base of 21 with one warrior: 105 / 13.7 is 7.66, truncated.
  EXPECT_EQ(model.getSecDamage(oneWarrior), 13 + 7);
}

TEST_F(DamageModelTest, PurchaseStepRefusesOtherKindsAndTiers) {
  // Kinds 1 to 5 and tiers 1 to 3 are accepted; each pair steps just outside one of those bounds.
  for (auto [kind, tier] : {std::pair{0, 1}, std::pair{6, 1}, std::pair{1, 0}, std::pair{1, 4}}) {
    EXPECT_THROW(model.applyDamageItem(kind, tier), std::out_of_range) << kind << "/" << tier;
  }
  // A refused purchase must leave the whole table untouched.
  EXPECT_EQ(model.unitDamage(), base_damage);
}

TEST_F(DamageModelTest, FlagsOutsideZeroAndOneSaturateTheEntry) {
  DamageItemFlags odd{};
  // The flag scales the raise linearly: 2 gives 140, not the 144 of applying the tier twice.
  odd[0] = {2, 0, 0};          // 100 + 200 x 0.2
  odd[3] = {INT32_MAX, 0, 0};  // far beyond 32 bits
  odd[4] = {-1000000, 0, 0};   // far below
  model.rebuildUnitDamage(odd);
  EXPECT_EQ(model.unitDamage()[1], 140);
  EXPECT_EQ(model.unitDamage()[4], INT32_MAX);
  EXPECT_EQ(model.unitDamage()[5], INT32_MIN);
}

}  // namespace
}  // namespace pelmira
