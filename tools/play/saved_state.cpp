/*
 * Spells out the names of the store's keys and lists them all with their types. The three name
 * builders are the one place where numbered names are put together, and savedKeys() uses them too,
 * so the list and the code that looks up single keys cannot drift apart.
 */
#include "tools/play/saved_state.h"

namespace pelmira::play {

std::string itemKey(const char* line, int tier) {
  // The tier goes in as it is, counted from 1: line "tap", tier 2 gives "key_item_tap_2".
  return std::string("key_item_") + line + "_" + std::to_string(tier);
}

std::string countKey(int kind) {
  // Kinds count from 0 in code and from 1 in the store, so the hero, kind 0, is "_1".
  return "key_korvel_kbn_cnt_" + std::to_string(kind + 1);
}

std::string levelKey(int kind) {
  return "key_korvel_kbn_lv_" + std::to_string(kind + 1);
}

const std::vector<SavedKey>& savedKeys() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const std::vector<SavedKey> keys = [] {
    using T = StoreType;
    std::vector<SavedKey> k = {
        {"key_init_kbn", T::Integer}, {"key_bgm_vol", T::Float}, {"key_se_vol", T::Float}};
    for (int kind = 0; kind < kKindCount; ++kind) k.push_back({countKey(kind), T::Integer});
    for (int kind = 0; kind < kKindCount; ++kind) k.push_back({levelKey(kind), T::Integer});
    for (const char* name : {"key_tap_cnt", "key_damage_1", "key_damage_2", "key_goald_1", "key_goald_2",
                             "key_enemy_no", "key_enemy_hp_1", "key_enemy_hp_2", "key_ferver_cnt"}) {
      k.push_back({name, T::Integer});
    }
    k.push_back({"key_ferver_date", T::Date});
    k.push_back({"key_end_date", T::Date});
    k.push_back({"key_play_cnt", T::Integer});
    k.push_back({"key_review", T::Integer});
    k.push_back({"key_tweet_date", T::Date});
    k.push_back({"key_bonus_cnt", T::Integer});
    k.push_back({"key_version", T::Float});
    for (const char* line : kItemLines) {
      for (int tier = 1; tier <= kItemTiers; ++tier) k.push_back({itemKey(line, tier), T::Integer});
    }
    return k;
  }();
  return keys;
}

}  // namespace pelmira::play
