// The progress a player must never lose, as the running game holds it and as its store holds it,
// and the comparisons that find a loss across a background save or a relaunch.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/store/store_value.h"
#include "tools/play/game_snapshot.h"
#include "tools/play/saved_state.h"

namespace pelmira::play {

struct SavedProgress {
  int32_t enemy_no = 0;
  int64_t enemy_hp = 0;
  int64_t all_damage = 0;
  int64_t goald = 0;
  int32_t tap_cnt = 0;
  int32_t bonus_cnt = 0;
  int32_t ferver_cnt = 0;
  std::array<int32_t, kKindCount> cnt{};
  std::array<int32_t, kKindCount> lv{};
  std::map<std::string, std::array<int32_t, kItemTiers>> items;  // 1 where owned
};

SavedProgress progressOf(const GameSnapshot& game);
SavedProgress progressOf(const std::map<std::string, StoreValue>& store);

// What the store does not hold of the game's progress right after the game saved everything (on
// entering the background). One line per difference.
std::vector<std::string> unsavedProgress(const SavedProgress& game, const SavedProgress& store);

// What a relaunch lost: `before` is the game just before it was dropped, `store` what its store held at
// that moment and `after` the relaunched battle screen. Purchases are saved at once, so units, levels
// and items must all come back; amounts come back at least as saved (the time away only adds).
std::vector<std::string> lostAcrossRelaunch(const SavedProgress& before, const SavedProgress& store,
                                            const SavedProgress& after);

}  // namespace pelmira::play
