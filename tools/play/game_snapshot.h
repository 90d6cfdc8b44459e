// What the game holds at one moment, read through the runner's `dump game` fields (the names the
// dumps keep), so that it does not depend on where the game keeps each field. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/play/saved_state.h"

namespace pelmira::play {

struct GameSnapshot {
  std::string scene = "none";  // "game", "intro" or "none"
  bool transition = false;
  int32_t enemy_no = 0;
  int64_t enemy_hp = 0;
  int64_t all_damage = 0;
  int64_t goald = 0;
  int32_t tap_cnt = 0;
  int32_t bonus_cnt = 0;
  int32_t ferver_cnt = 0;
  std::array<int32_t, kKindCount> cnt{};
  std::array<int32_t, kKindCount> lv{};
  // The battle screen's own fields; absent while no battle screen runs.
  std::optional<int32_t> page_no;
  std::optional<float> speed;
  std::optional<bool> syouri_flg;
  std::map<std::string, std::array<int32_t, kItemTiers>> items;  // line -> owned flags by tier

  bool battle() const { return scene == "game" && page_no.has_value(); }
  int itemsOwned() const;
  bool ownsItem(const std::string& line, int tier) const;
};

GameSnapshot snapshotGame();

}  // namespace pelmira::play
