/*
 * Turns the JSON of the runner's game dump into a typed GameSnapshot. snapshotGame() takes one
 * dump and reads each field through small helpers that go by way of the value's text and turn null
 * into zero. The battle fields are set only when the dump holds them, which is what battle()
 * tests. The item queries then work on the copied flags alone and ask the game nothing more.
 */
#include "tools/play/game_snapshot.h"

#include <string>

#include "platform/system/json.h"
#include "tools/headless/dumps.h"

namespace pelmira::play {
namespace {

// The dumps' values are written as JSON numbers and booleans; their text reads back exactly.
int64_t integer(const Json& value) {
  if (value.isNull()) return 0;
  // Reading the printed text lets one helper take booleans, whole numbers and numbers written with
  // a fraction or exponent: true gives 1, 2e3 gives 2000, and 7.9 is cut to 7.
  const std::string text = value.dump();
  if (text == "true") return 1;
  if (text == "false") return 0;
  if (text.find_first_of(".eE") != std::string::npos) return static_cast<int64_t>(std::stod(text));
  return std::stoll(text);
}

double real(const Json& value) {
  return value.isNull() ? 0.0 : std::stod(value.dump());
}

template <std::size_t N>
std::array<int32_t, N> integers(const Json& list) {
  // Starts zero-filled, so a short list leaves zeros at the end; entries past N are ignored.
  std::array<int32_t, N> out{};
  if (!list.isArray()) return out;
  for (std::size_t i = 0; i < N && i < list.asArray().size(); ++i) {
    out[i] = static_cast<int32_t>(integer(list.asArray()[i]));
  }
  return out;
}

}  // namespace

int GameSnapshot::itemsOwned() const {
  int owned = 0;
  for (const auto& [line, flags] : items) {
    for (const int32_t flag : flags) owned += flag == 1 ? 1 : 0;
  }
  return owned;
}

// Tiers count from 1, so tier 3 reads index 2. The index is not checked: callers must pass 1 to
// kItemTiers. An unknown line counts as not owned.
bool GameSnapshot::ownsItem(const std::string& line, int tier) const {
  const auto found = items.find(line);
  return found != items.end() && found->second[static_cast<std::size_t>(tier - 1)] == 1;
}

GameSnapshot snapshotGame() {
  const Json game = headless::dumpGame();
  GameSnapshot s;
  s.scene = game["scene"].isNull() ? "none" : game["scene"].dump();
  // dump() keeps a string's quotes: "game" arrives as six characters and the middle four are kept.
  if (s.scene.size() >= 2 && s.scene.front() == '"') s.scene = s.scene.substr(1, s.scene.size() - 2);
  s.transition = integer(game["transition"]) != 0;
  s.enemy_no = static_cast<int32_t>(integer(game["enemy_no"]));
  s.enemy_hp = integer(game["enemy_hp"]);
  s.all_damage = integer(game["all_damage"]);
  s.goald = integer(game["goald"]);
  s.tap_cnt = static_cast<int32_t>(integer(game["tap_cnt"]));
  s.bonus_cnt = static_cast<int32_t>(integer(game["bonus_cnt"]));
  s.ferver_cnt = static_cast<int32_t>(integer(game["ferver_cnt"]));
  s.cnt = integers<kKindCount>(game["cnt"]);
  s.lv = integers<kKindCount>(game["lv"]);
  // Null must be caught here, because integer() would turn it into 0 and battle() would then see a
  // page.
  if (!game["page_no"].isNull()) s.page_no = static_cast<int32_t>(integer(game["page_no"]));
  if (!game["speed"].isNull()) s.speed = static_cast<float>(real(game["speed"]));
  if (!game["syouri_flg"].isNull()) s.syouri_flg = integer(game["syouri_flg"]) != 0;
  const Json& items = game["items"];
  if (items.isObject()) {
    for (const auto& [line, flags] : items.asObject()) s.items[line] = integers<kItemTiers>(flags);
  }
  return s;
}

}  // namespace pelmira::play
