// The battle screen's number fields for inspection dumps.
#include "battle/game.h"
#include "battle/item_lines.h"

namespace pelmira {
namespace {

template <typename T, std::size_t N>
Json list(const std::array<T, N>& values) {
  Json out = Json::array();
  for (const T& v : values) out.push(v);
  return out;
}

}  // namespace

void Game::appendFields(Json& out) const {
  out.set("enemy_max_hp", enemy_max_hp);
  out.set("korvel_kbn", list(korvel_kbn));
  out.set("korvel_wait", list(korvel_wait));
  out.set("speed", speed);
  out.set("damage_no", damage_no);
  out.set("page_no", page_no);
  out.set("korvel_cnt", korvel_cnt);
  out.set("syouri_flg", syouri_flg);
  out.set("tap_anm_cnt", tap_anm_cnt);
  out.set("bonus_kbn", bonus_kbn);
  Json items = Json::object();
  for (const ItemLine& line : kItemLines) items.set(line.name, list(this->*line.flags));
  out.set("items", std::move(items));
  out.set("bonus_time", bonus_time);
  out.set("unit_damage", list(damage_model.unitDamage()));
}

}  // namespace pelmira
