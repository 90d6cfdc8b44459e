// The owned flags of the shop's 24 items, eight lines of three tiers, and what is derived from
// them when a battle screen is built: the damage items' flags, the chest interval and the stock
// refill period. A flag holds what its saved key holds: 1 once bought, 0 before. No nodes.
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/damage_model.h"

namespace pelmira {

class UserDefaults;

class Items {
 public:
  // Reads the 24 flags from their saved keys, line by line, tiers 1..3 within each line.
  void loadOwnedFlags(const UserDefaults& d);

  // The owned flags of the five damage item lines, for rebuilding unit_damage.
  DamageItemFlags damageItemFlags() const;
  // Seconds between chest draws: 60 less 5, 10 and 15 for the owned tiers, in single precision.
  float chestInterval() const;
  // Minutes per stock refill: 30 less 2, 5 and 8 for the owned tiers, each step kept in 32 bits.
  int32_t stockMinutes() const;

  // The cut of tier t (1..3) of the chest line, 5, 10 or 15 s, taken `times` times off `seconds`
  // in single precision; and of the stock line, 2, 5 or 8 minutes, off `minutes`, kept in 32 bits.
  // Start-up takes each owned tier's cut flag times, a purchase once.
  static float cutChestInterval(float seconds, int tier, int64_t times = 1);
  static int32_t cutStockMinutes(int32_t minutes, int tier, int64_t times = 1);

  // The owned flag of shop item n (0..23): entry tier - 1 of its line's field. Throws
  // std::out_of_range for another index.
  int32_t& flagOf(int n);
  int32_t flagOf(int n) const;

  // Owned flags of each line, tier t at index t - 1.
  std::array<int32_t, 3> item_sensi{};   // warrior damage
  std::array<int32_t, 3> item_mahou{};   // mage damage
  std::array<int32_t, 3> item_kensi{};   // swordsman damage
  std::array<int32_t, 3> item_jujutu{};  // curse-user damage
  std::array<int32_t, 3> item_madou{};   // sorcerer damage
  std::array<int32_t, 3> item_tap{};     // support attack
  std::array<int32_t, 3> item_ksk{};     // acceleration refill time (ksk: acceleration)
  std::array<int32_t, 3> item_bonus{};   // treasure-chest interval (bonus: the chest)
};

}  // namespace pelmira
