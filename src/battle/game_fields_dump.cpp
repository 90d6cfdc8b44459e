// The battle screen's number fields for inspection dumps.
#include "battle/game.h"
#include "battle/shop/item_lines.h"

namespace pelmira {
namespace {

// Copies selected battle, formation, hit, menu, chest and item values into a JSON object the
// caller supplies, under fixed string keys. Fixed-size arrays pass through one helper that keeps
// their index order.
template <typename T, std::size_t N>
Json list(const std::array<T, N>& values) {
  Json out = Json::array();
  for (const T& v : values) out.push(v);
  return out;
}

}  // namespace

void Game::appendFields(Json& out) const {
  out.set("enemy_max_hp", battle.enemy_max_hp);
  out.set("korvel_kbn", list(formation.korvel_kbn));
  out.set("korvel_wait", list(formation.korvel_wait));
  out.set("speed", battle.speed);
  out.set("damage_no", hits.damage_no);
  out.set("page_no", menus.page_no);
  out.set("korvel_cnt", formation.korvel_cnt);
  out.set("syouri_flg", battle.syouri_flg);
  out.set("tap_anm_cnt", hits.tap_anm_cnt);
  out.set("bonus_kbn", chest.bonus_kbn);
  Json flags = Json::object();
  // Each line reaches its flag array through a member pointer, so an entry added to kItemLines
  // appears in the dump without a change here.
  for (const ItemLine& line : kItemLines) flags.set(line.name, list(items.*line.flags));
  out.set("items", std::move(flags));
  out.set("bonus_time", chest.bonus_time);
  out.set("unit_damage", list(damage_model.unitDamage()));
}

}  // namespace pelmira
