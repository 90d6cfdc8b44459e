/*
 * Turns base damage, owned items, counts and levels into amounts for single hits, for damage per
 * second and for time away. The working table is the one piece of state: it has to be rebuilt from
 * the owned flags before the amounts reflect them, and a purchase then raises one entry in place.
 * Hits and the per-second rate both start from that table and pass through the same level growth,
 * and the away damage is derived from the per-second rate. The coin and damage totals belong to
 * the caller.
 */
#include "battle/rules/damage_model.h"

#include <stdexcept>

#include "battle/rules/amount_math.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr float kLevelGrowth = 1.15f;
constexpr float kAwayFactor = 0.1f;
constexpr int kHeroHitMultiplier = 5;  // the hero's hit and its share of the damage per second

// Divisor of the pre-amount per hit kind: the number of hits in one attack of that kind.
constexpr std::array<int64_t, 7> kHitDivisor = {1, 1, 1, 1, 2, 5, 3};

// One tier step: d + p * factor in double, truncated to 32 bits, with p = flag * d.
int32_t raiseByTier(int32_t d, int64_t flag, double factor) {
  const int64_t p = flag * static_cast<int64_t>(d);  // cannot overflow: both factors fit in 32 bits
  // With d = 100, a flag of 1 and a factor of 0.5 this gives 150; a flag of 0 leaves d unchanged.
  return truncateToInt32(static_cast<double>(d) + static_cast<double>(p) * factor);
}

// Sum over kinds 1..5 of count + level - 1, in 64 bits.
int64_t hiredAndLevelsBought(const Roster& roster) {
  int64_t sum = 0;
  for (int k = 1; k < kKindCount; ++k) sum += int64_t{roster.cnt[k]} + roster.lv[k] - 1;
  return sum;
}

}  // namespace

DamageModel::DamageModel() : unit_damage_(base_damage) {}

// Starts again from base_damage, so repeated calls do not stack. Within a kind the tiers compound:
// each one raises the truncated result of the tier before. Kind 0 has no item line and keeps its
// base value.
void DamageModel::rebuildUnitDamage(const DamageItemFlags& owned) {
  unit_damage_ = base_damage;
  for (int kind = 1; kind < kKindCount; ++kind) {
    for (int tier = 0; tier < 3; ++tier) {
      unit_damage_[kind] = raiseByTier(unit_damage_[kind], owned[kind - 1][tier], damage_item_factor[tier]);
    }
  }
}

void DamageModel::applyDamageItem(int kind, int tier) {
  if (kind < 1 || kind >= kKindCount || tier < 1 || tier > 3) {
    throw std::out_of_range("applyDamageItem: kind must be 1..5 and tier 1..3");
  }
  // Raises the current entry, so a second call for the same tier would raise it again.
  unit_damage_[kind] = raiseByTier(unit_damage_[kind], 1, damage_item_factor[tier - 1]);
}

int64_t DamageModel::getDamage(int64_t d, int lv) {
  return growStepwise(d, kLevelGrowth, int64_t{lv} - 1);
}

int64_t DamageModel::spread(int64_t b, float u) {
  const float x = static_cast<float>(b) * u;
  // For b = 100 a draw of 0.5 gives 90 + 10 = 100. A base of 1 can truncate to 0, as a draw of
  // 0.25 gives 0.95.
  const double y = 0.9 * static_cast<double>(b) + 0.2 * static_cast<double>(x);
  return truncateToInt64(y);
}

int64_t DamageModel::tapBase(const Roster& roster) const {
  return unit_damage_[0] + hiredAndLevelsBought(roster);
}

int64_t DamageModel::hitAmount(int hitKind, const Roster& roster, float speed) const {
  if (hitKind < 0 || hitKind > kKindCount) throw std::out_of_range("hitAmount: hit kind must be 0..6");
  // Hit kinds 0 and 1 both use kind 0, so the tap and the hero share one base and one level; hit
  // kind 4 belongs to kind 3.
  const int kind = hitKind == 0 ? 0 : hitKind - 1;
  const int64_t base = kind == 0 ? tapBase(roster) : int64_t{unit_damage_[kind]};
  int64_t preAmount = spread(base, Random::uniform());
  if (hitKind == 1) preAmount = saturatingMul(preAmount, kHeroHitMultiplier);
  // Integer division drops the remainder: 101 split over 2 hits gives 50. Speed and level growth
  // come afterwards, and since each stage truncates, changing their order would change the
  // amounts.
  preAmount /= kHitDivisor[hitKind];
  const int64_t sped = truncateToInt64(static_cast<float>(preAmount) * speed);
  return getDamage(sped, roster.lv[kind]);
}

int64_t DamageModel::getSecDamage(const Roster& roster) const {
  const int64_t tap = tapBase(roster);
  int64_t total = 0;
  for (int k = 0; k < kKindCount; ++k) {
    const int64_t grown = getDamage(k == 0 ? tap : int64_t{unit_damage_[k]}, roster.lv[k]);
    // Kind 0's count is the away factor, not a number of units, so the hero's fixed multiplier
    // stands in for it.
    const int64_t perCycle = saturatingMul(grown, k == 0 ? kHeroHitMultiplier : int64_t{roster.cnt[k]});
    total = saturatingAdd(total, truncateToInt64(static_cast<float>(perCycle) / cycle_time[k]));
  }
  return total;
}

int64_t DamageModel::getOfflineDamage(const Roster& roster, double end_date, int64_t& sec_damage) const {
  const float perSecond = static_cast<float>(getSecDamage(roster));
  // A rate of 1000 with a count of 2 for kind 0 gives 1000 x 0.2 = 200 per second.
  const int64_t rate = truncateToInt64(perSecond * (static_cast<float>(roster.cnt[0]) * kAwayFactor));
  sec_damage = rate;
  const double away = Clock::shared().wallClock() - end_date;
  if (rate <= 0) return rate;
  return truncateToInt64(static_cast<float>(rate) * toFloat(away));
}

void DamageModel::addHit(int64_t amount, int64_t& goald, int64_t& all_damage) {
  goald = saturatingAdd(goald, amount);
  all_damage = saturatingAdd(all_damage, amount);
  // Even a saturated sum lies above the cap, so it is still brought down to it here.
  if (goald >= kHitTotalCap + 1) goald = kHitTotalCap;
  if (all_damage >= kHitTotalCap + 1) all_damage = kHitTotalCap;
}

std::optional<AwayDamage> DamageModel::applyAwayDamage(int64_t d, int64_t enemy_hp, int64_t goald,
                                                       int64_t all_damage) {
  if (d == 0) return std::nullopt;
  AwayDamage result{};
  // With 50 hit points, damage of 80 leaves 1 and counts 49, while damage of exactly 50 takes the
  // other branch and leaves 0.
  if (d > enemy_hp || d < 0) {
    result.enemy_hp = 1;
    result.amount = saturatingSub(enemy_hp, 1);
  } else {
    result.enemy_hp = enemy_hp - d;
    result.amount = d;
  }
  result.goald = saturatingAdd(goald, result.amount);
  result.all_damage = saturatingAdd(all_damage, result.amount);
  return result;
}

}  // namespace pelmira
