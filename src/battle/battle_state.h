// What every part of the battle screen shares about the fight itself: the enemy, its full hit
// points, the speed, the defeat flag, and the background, the full-screen tint and the closing
// picture. The battle screen owns it; components that need it get a reference.
//
// Node fields are plain pointers to children of the battle layer, null until the screen creates
// them (the enemy stays null for a number outside 1..16). Main thread only.
#pragma once

#include <cstdint>

namespace pelmira {

class Sprite;

struct BattleState {
  Sprite* enemy = nullptr;     // the current enemy; null for a number outside 1..16, so every use tests it
  int64_t enemy_max_hp = 0;    // full hit points of the current enemy
  float speed = 0.0f;          // 1.0, or 2.0 while acceleration runs
  bool syouri_flg = false;     // the enemy has been defeated: the common stop signal
  Sprite* bg = nullptr;        // background; host of the 60 s timer and the next-enemy wait
  Sprite* taosu_bg = nullptr;  // full-screen tint
  Sprite* korekara = nullptr;  // closing picture after the sixteenth enemy
};

}  // namespace pelmira
