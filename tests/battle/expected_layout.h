// The places of every node of a fresh battle screen as the layout gives them: name, position,
// z order and visibility when init ends. Shared by the in-process and the runner's layout tests.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace pelmira {

// Where a node of the battle screen should stand when the screen is built. Not "Place": the
// engine's action of that name lives in the same namespace.
struct ExpectedPlace {
  std::string name;
  Point pos;
  int z;
  bool visible;
};

inline std::string at(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

inline float rowY(int i) {
  return 410.0f - 60.0f * static_cast<float>(i);
}

// Every node of a screen of enemy 1 without help, effects volume 0.5 and an empty stock, in the
// order created, for a screen of height h and an enemy picture enemyH points high.
inline std::vector<ExpectedPlace> expectedPlaces(float h, float enemyH) {
  const float cx = 160.0f;
  const float halfH = h / 2.0f;
  const float barY = 280.0f - enemyH / 2.0f - 16.0f;
  std::vector<ExpectedPlace> p = {
      {"banner", {cx, 25}, 100, true},
      {"bg", {cx, h == 568.0f ? 328.0f : 306.0f}, 1, true},
      {"taosu_bg", {cx, halfH}, 2, false},
      {"enemy", {50, 280}, 3, true},
      {"bonus_enemy", {140, 260}, 11, false},
      // The hero in slot 27: its unit 16 points left of the base point (236, 268).
      {"buki[27]", {236, 268}, 10, false},
      {"korvel[27]", {220, 268}, 10, true},
      {"effect[27]", {236, 268}, 13, false},
  };
  for (int i = 0; i < 65; ++i) p.push_back({at("lbl_damage", i), {0, 0}, 20, false});
  p.push_back({"life_bar[0]", {50, barY}, 21, true});
  p.push_back({"life_bar[1]", {50, barY}, 22, true});
  const std::vector<ExpectedPlace> header = {
      {"coin_bg", {cx, 468}, 2, true},          {"coin", {12, 468}, 102, true},
      {"lbl_gold", {24, 468}, 102, true},       {"twitter", {305, 468}, 20, true},
      {"twitter_freand", {273, 468}, 20, true}, {"star", {241, 468}, 20, true},
      {"sound[0]", {209, 468}, 20, true},       {"sound[1]", {209, 468}, 20, false},
      {"othergame", {177, 468}, 20, true},
  };
  p.insert(p.end(), header.begin(), header.end());
  const float tabX[6] = {27, 80, 133, 186, 239, 292};
  for (int i = 0; i < 12; ++i) p.push_back({at("menu_bg", i), {tabX[i % 6], 65}, 100, true});
  for (int i = 0; i < 6; ++i) p.push_back({at("menu_lbl", i), {tabX[i], 65}, 100, true});
  const std::vector<ExpectedPlace> frame = {
      {"bg2", {cx, halfH}, 101, false},         {"modoru[0]", {cx, 65}, 102, false},
      {"modoru[1]", {cx, 65}, 102, false},      {"lbl_modoru", {cx, 65}, 102, false},
      {"lbl_menu_name", {cx, 444}, 101, false},
  };
  p.insert(p.end(), frame.begin(), frame.end());
  for (int i = 0; i < 12; ++i) p.push_back({at("menu2_bg", i), {cx, rowY(i % 6)}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("menu_kyara", i), {80, rowY(i)}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("lbl_syouhinmei", i), {120, rowY(i) + 12}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("menu_coin", i), {124, rowY(i)}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("lbl_nedan", i), {132, rowY(i)}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("lbl_sec", i), {120, rowY(i) - 12}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("menu2_bg2", i), {cx, rowY(i)}, 102, false});
  for (int i = 0; i < 6; ++i) p.push_back({at("urikire_lbl", i), {cx, rowY(i)}, 103, false});
  p.push_back({"menu_yajirusi[0]", {30, 260}, 102, false});
  p.push_back({"menu_yajirusi[1]", {290, 260}, 102, false});
  const float cellX[4] = {40, 120, 200, 280};
  const float cellY[4] = {390, 310, 230, 150};
  for (int i = 0; i < 32; ++i) p.push_back({at("zukan", i), {cellX[i % 4], cellY[(i % 16) / 4]}, 102, false});
  for (int i = 0; i < 16; ++i) p.push_back({at("zukan_enemy", i), {cellX[i % 4], cellY[i / 4]}, 102, false});
  p.push_back({"setumei", {cx, 265}, 105, false});
  for (int i = 0; i < 30; ++i) p.push_back({at("tap_effect", i), {0, 0}, 13, true});
  p.push_back({"lbl_comment", {160, 240}, 105, false});
  const float stockX[5] = {14, 38, 62, 86, 110};
  for (int i = 0; i < 5; ++i) p.push_back({at("sp_ferver", i), {stockX[i], 442}, 99, false});
  p.push_back({"ksk", {62, 442}, 99, false});
  p.push_back({"korekara", {cx, halfH}, 200, false});
  return p;
}

}  // namespace pelmira
