// The damage arithmetic of the battle screen: level growth, the amount of one hit, damage per second,
// damage done while away and the working damage table unit_damage with the owned items applied.
// No nodes, no timers: inputs are the counts and levels (Roster), `speed`, uniform draws through
// Random and the wall clock through Clock::shared(). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/roster.h"
#include "battle/rules/unit_tables.h"

namespace pelmira {

// Owned flags of the five damage item lines (sensi, mahou, kensi, jujutu, madou), [kind - 1][tier - 1];
// a flag holds what its saved key holds: 1 when owned, 0 before.
using DamageItemFlags = std::array<std::array<int32_t, 3>, 5>;

// What applying the damage done while away leaves behind, for the battle screen to store and show.
struct AwayDamage {
  int64_t enemy_hp;    // hit points left (0 when the damage equalled them; never a defeat)
  int64_t goald;       // coins with the amount added, without the cap
  int64_t all_damage;  // total damage with the amount added, without the cap
  int64_t amount;      // the amount counted, for the message "%@ 的伤害"
};

class DamageModel {
 public:
  // Coins and total damage are capped at this after each hit.
  static constexpr int64_t kHitTotalCap = 999999999999999999;  // 10^18 - 1

  // unit_damage starts as a copy of base_damage.
  DamageModel();

  // The working table: base_damage with the owned damage items applied.
  const std::array<int32_t, kKindCount>& unitDamage() const { return unit_damage_; }

  // Rebuilds unit_damage from base_damage and the owned flags (when a battle screen is built).
  void rebuildUnitDamage(const DamageItemFlags& owned);
  // Applies one damage item tier (1..3) of kind 1..5 to the current entry, as a purchase does.
  // Throws std::out_of_range for another kind or tier.
  void applyDamageItem(int kind, int tier);

  // Level growth of damage d to level lv: lv - 1 steps of x1.15 in single precision, each truncated.
  static int64_t getDamage(int64_t d, int lv);
  // Spread of base b for the uniform draw u: 0.9 b + 0.2 (b * u in single precision), in double,
  // truncated; between 0.9 b and 1.1 b.
  static int64_t spread(int64_t b, float u);

  // The tap base T: unit_damage[0] plus, for kinds 1..5, count + level - 1.
  int64_t tapBase(const Roster& roster) const;
  // Amount of one hit of hit kind 0..6 (0 tap or support attack, 1 the hero, k + 1 a unit of kind k)
  // at `speed` (1.0 or 2.0); takes one uniform draw. Throws std::out_of_range for another hit kind.
  int64_t hitAmount(int hitKind, const Roster& roster, float speed) const;

  // Damage per second of the whole party.
  int64_t getSecDamage(const Roster& roster) const;
  // Damage done while away since end_date (seconds since the epoch) until Clock::shared()'s wall clock;
  // sets sec_damage to the rate per second first. A rate of 0 or below is returned as it is.
  int64_t getOfflineDamage(const Roster& roster, double end_date, int64_t& sec_damage) const;

  // Adds a hit's amount to the coins and then to the total damage, then caps each at kHitTotalCap.
  static void addHit(int64_t amount, int64_t& goald, int64_t& all_damage);
  // Applies the damage done while away, d, when a battle screen is built: nothing when d is 0;
  // d above the hit points, or below 0, leaves 1 hit point and counts as the old hit points less 1.
  static std::optional<AwayDamage> applyAwayDamage(int64_t d, int64_t enemy_hp, int64_t goald,
                                                   int64_t all_damage);

 private:
  std::array<int32_t, kKindCount> unit_damage_;
};

}  // namespace pelmira
