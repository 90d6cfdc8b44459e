// The treasure chest: its sprite, the reward of the chest on show and the time between draws.
//
// The chest is a child of the battle layer; the field is a plain pointer, null until created.
// Units: points, seconds. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"

namespace pelmira {

class Layer;
class Sprite;

class Chest {
 public:
  explicit Chest(Layer& layer) : layer_(layer) {}

  // The chest sprite, hidden.
  void createChest();

  // One chest draw.
  void bonusHantei();
  // A tap inside the shown chest at `p`.
  void bonusClick(Point p);

  Sprite* bonus_enemy = nullptr;  // treasure chest; host of the chest timer
  int32_t bonus_kbn = 0;          // reward of the chest on show
  float bonus_time = 0.0f;        // seconds between chest draws

 private:
  Layer& layer_;
};

}  // namespace pelmira
