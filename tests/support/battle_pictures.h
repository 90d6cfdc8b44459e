// Every picture a battle screen loads, with sizes in points for test texture loaders that keep no
// pixels. Enemy n's picture is 60 + 4n points wide and 50 + 2n high, so every enemy measures
// differently; the unit sheets and effect pictures have the sizes their cells need.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"

namespace pelmira::testing {

inline Size enemyPictureSize(int n) {
  return {60.0f + 4.0f * static_cast<float>(n), 50.0f + 2.0f * static_cast<float>(n)};
}

inline std::vector<std::pair<std::string, Size>> battlePictures() {
  static const char* const kEnemyFiles[16] = {"mon_013.png",  "mon_043.png", "mon_228r.png", "mon_160r.png",
                                              "mon_251r.png", "mon_140.png", "mon_170r.png", "mon_110.png",
                                              "mon_240.png",  "mon_256.png", "mon_270r.png", "mon_239r.png",
                                              "mon_259.png",  "mon_264.png", "mon_257r.png", "mon_260.png"};
  std::vector<std::pair<std::string, Size>> pictures = {
      {"dot_white.png", {1, 1}},      {"bg.png", {320, 656}},         {"banner.png", {320, 50}},
      {"mon_019.png", {40, 36}},      {"tap_effect.png", {600, 240}}, {"coin_s.png", {16, 16}},
      {"twitter.png", {32, 32}},      {"twitter_rank.png", {32, 32}}, {"star.png", {32, 32}},
      {"title_sound1.png", {32, 32}}, {"title_sound2.png", {32, 32}}, {"othergame.png", {32, 32}},
      {"ferver.png", {22, 22}},       {"ksk.png", {22, 22}},          {"setumei.png", {300, 400}},
      {"korekara.png", {320, 568}},   {"korekara2.png", {320, 480}},  {"sord.png", {120, 24}},
      {"sord2.png", {120, 24}},       {"sord3.png", {120, 24}},       {"kiru.png", {600, 120}},
      {"kiru3.png", {1620, 240}},     {"honoo.png", {840, 120}},      {"yamimahou.png", {480, 288}},
      {"bakuhatu.png", {480, 480}},   {"eisyou.png", {600, 240}},     {"eisyou2.png", {600, 240}},
      {"eisyou3.png", {600, 240}},
  };
  for (int n = 1; n <= 16; ++n) pictures.emplace_back(kEnemyFiles[n - 1], enemyPictureSize(n));
  for (int kind = 1; kind <= 6; ++kind) {
    for (int sheet = 1; sheet <= 4; ++sheet) {
      pictures.emplace_back("korvel" + std::to_string(kind) + "_" + std::to_string(sheet) + ".png",
                            Size{96, 128});
    }
  }
  return pictures;
}

}  // namespace pelmira::testing
