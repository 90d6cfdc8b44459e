/*
 * Brings the running game and its store into one common form, SavedProgress, and lists where two
 * such records disagree. One progressOf() copies a snapshot; the other rebuilds the amounts from
 * the store's keys, joining those that are split over two. The comparisons feed a Differences
 * collector, which keeps going after a mismatch so that a single call reports every loss it finds.
 * An empty result means that nothing was lost.
 */
#include "tools/play/saved_progress.h"

namespace pelmira::play {
namespace {

// A key the store lacks reads as 0, so a value that was not saved shows up as a difference unless
// the game also holds 0.
int64_t integer(const std::map<std::string, StoreValue>& store, const std::string& key) {
  const auto found = store.find(key);
  return found != store.end() ? found->second.toInteger() : 0;
}

// Joins an amount stored as remainder and quotient by 10^9: "_1" = 222222222 and "_2" = 2222 give
// 2222222222222.
int64_t pair(const std::map<std::string, StoreValue>& store, const std::string& prefix) {
  return integer(store, prefix + "_1") + integer(store, prefix + "_2") * 1000000000;
}

// Collects one line per failed comparison. The reference value comes first and the value under
// test second; swapping them would turn the messages and the two bounds around.
class Differences {
 public:
  template <typename T>
  void equal(const std::string& what, T expected, T found) {
    if (expected != found)
      lines_.push_back(what + ": " + std::to_string(found) + " where " + std::to_string(expected));
  }
  template <typename T>
  void atLeast(const std::string& what, T least, T found) {
    if (found < least)
      lines_.push_back(what + ": " + std::to_string(found) + " below " + std::to_string(least));
  }
  template <typename T>
  void atMost(const std::string& what, T most, T found) {
    if (found > most)
      lines_.push_back(what + ": " + std::to_string(found) + " above " + std::to_string(most));
  }
  // Compares what can be bought: units, levels and items. It walks the fixed kItemLines instead of
  // either map, so a line missing on one side is still compared.
  void purchases(const std::string& where, const SavedProgress& expected, const SavedProgress& found) {
    for (std::size_t k = 0; k < expected.cnt.size(); ++k) {
      equal(where + " units of kind " + std::to_string(k), expected.cnt[k], found.cnt[k]);
      equal(where + " level of kind " + std::to_string(k), expected.lv[k], found.lv[k]);
    }
    for (const char* line : kItemLines) {
      const auto& e = flags(expected, line);
      const auto& f = flags(found, line);
      for (std::size_t t = 0; t < e.size(); ++t) {
        // Both flags are reduced to owned or not before comparing, so 0 against any other value
        // than 1 is no difference.
        equal(where + " item " + line + " tier " + std::to_string(t + 1), e[t] == 1 ? 1 : 0,
              f[t] == 1 ? 1 : 0);
      }
    }
  }
  // Moves the lines out, so it is the last call made on a collector.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  static const std::array<int32_t, kItemTiers>& flags(const SavedProgress& p, const char* line) {
    // Stands in for a line the map lacks. It is static because the function returns a reference,
    // which must outlive the call.
    static const std::array<int32_t, kItemTiers> none{};
    const auto found = p.items.find(line);
    return found != p.items.end() ? found->second : none;
  }
  std::vector<std::string> lines_;
};

}  // namespace

SavedProgress progressOf(const GameSnapshot& game) {
  SavedProgress p;
  p.enemy_no = game.enemy_no;
  p.enemy_hp = game.enemy_hp;
  p.all_damage = game.all_damage;
  p.goald = game.goald;
  p.tap_cnt = game.tap_cnt;
  p.bonus_cnt = game.bonus_cnt;
  p.ferver_cnt = game.ferver_cnt;
  p.cnt = game.cnt;
  p.lv = game.lv;
  p.items = game.items;
  return p;
}

SavedProgress progressOf(const std::map<std::string, StoreValue>& store) {
  SavedProgress p;
  p.enemy_no = static_cast<int32_t>(integer(store, "key_enemy_no"));
  p.enemy_hp = pair(store, "key_enemy_hp");
  p.all_damage = pair(store, "key_damage");
  p.goald = pair(store, "key_goald");
  p.tap_cnt = static_cast<int32_t>(integer(store, "key_tap_cnt"));
  p.bonus_cnt = static_cast<int32_t>(integer(store, "key_bonus_cnt"));
  p.ferver_cnt = static_cast<int32_t>(integer(store, "key_ferver_cnt"));
  for (int k = 0; k < kKindCount; ++k) {
    p.cnt[static_cast<std::size_t>(k)] = static_cast<int32_t>(integer(store, countKey(k)));
    p.lv[static_cast<std::size_t>(k)] = static_cast<int32_t>(integer(store, levelKey(k)));
  }
  for (const char* line : kItemLines) {
    // Creates the entry even when no tier is owned, so a record built from the store has all the
    // lines of kItemLines, while one built from a snapshot has only those in the dump.
    auto& flags = p.items[line];
    for (int t = 1; t <= kItemTiers; ++t) {
      flags[static_cast<std::size_t>(t - 1)] = static_cast<int32_t>(integer(store, itemKey(line, t)));
    }
  }
  return p;
}

// The game is the reference here and everything must match exactly, so both records have to
// describe the same moment; play between the save and the reading would show up as a difference.
std::vector<std::string> unsavedProgress(const SavedProgress& game, const SavedProgress& store) {
  Differences d;
  d.equal("saved enemy", game.enemy_no, store.enemy_no);
  d.equal("saved enemy hit points", game.enemy_hp, store.enemy_hp);
  d.equal("saved total damage", game.all_damage, store.all_damage);
  d.equal("saved coins", game.goald, store.goald);
  d.equal("saved taps", game.tap_cnt, store.tap_cnt);
  d.equal("saved chests", game.bonus_cnt, store.bonus_cnt);
  d.equal("saved stock", game.ferver_cnt, store.ferver_cnt);
  d.purchases("saved", game, store);
  return d.take();
}

// Uses two references: purchases and the enemy number are held against `before`, the amounts
// against `store`, since coins or damage gained after the last save may be gone without counting
// as a loss.
std::vector<std::string> lostAcrossRelaunch(const SavedProgress& before, const SavedProgress& store,
                                            const SavedProgress& after) {
  Differences d;
  d.purchases("relaunched", before, after);
  d.equal("relaunched enemy", before.enemy_no, after.enemy_no);
  d.atLeast("relaunched coins", store.goald, after.goald);
  d.atLeast("relaunched total damage", store.all_damage, after.all_damage);
  // Hit points may only go down: with 200000 saved, 150000 after the relaunch passes and 200001 is
  // reported.
  d.atMost("relaunched enemy hit points", store.enemy_hp, after.enemy_hp);
  d.equal("relaunched taps", store.tap_cnt, after.tap_cnt);
  d.equal("relaunched chests", store.bonus_cnt, after.bonus_cnt);
  return d.take();
}

}  // namespace pelmira::play
