// The saved state as play can leave it: every key the game stores with its type, and the ranges of
// values that playing from a first launch can produce. Shared by the scripted player, the store
// check and the saved-state fuzzing, which all reason about the store from outside the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/store_value.h"

namespace pelmira::play {

inline constexpr int kKindCount = 6;  // unit kinds, the hero first
inline constexpr int kEnemyCount = 16;
inline constexpr int kLevelCap = 50;
inline constexpr int kStockCap = 5;
// Units of each kind a player can own; the hero's count is the away-damage factor, never raised.
inline constexpr std::array<int32_t, kKindCount> kCountCap = {0, 14, 10, 10, 10, 10};
// Full hit points of enemies 1..16.
inline constexpr std::array<int64_t, kEnemyCount> kEnemyHp = {
    200000,     520000,     3000000,    9999999,     30000000,    77777777,     350000000,    720000000,
    1500000000, 3000000000, 9999999999, 35000000000, 99999999999, 400000000000, 999999999999, 2222222222222};
// The eight item lines, three tiers each: "key_item_<line>_<tier>".
inline constexpr std::array<const char*, 8> kItemLines = {"sensi", "mahou", "kensi", "jujutu",
                                                          "madou", "tap",   "ksk",   "bonus"};
inline constexpr int kItemTiers = 3;

struct SavedKey {
  std::string name;
  StoreType type;
};

// Every key the game writes (the 24 item keys last), with the type it writes.
const std::vector<SavedKey>& savedKeys();

std::string itemKey(const char* line, int tier);
std::string countKey(int kind);  // "key_korvel_kbn_cnt_<kind + 1>"
std::string levelKey(int kind);  // "key_korvel_kbn_lv_<kind + 1>"

}  // namespace pelmira::play
