// The treasure chest: its sprite, the draws that show it, the tap on it with its reward, and the
// time between draws.
//
// One draw timer at a time lives on the chest sprite; every draw stops it and starts the next.
// The chest is a child of the battle layer; the field is a plain pointer, null until created.
// Units: points, seconds. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"

namespace pelmira {

class Acceleration;
struct BattleState;
class DamageModel;
class Header;
class Hits;
class Layer;
class Progress;
class Sprite;

class Chest {
 public:
  // `battle`: the defeat flag; `acceleration`: no chest while one runs, and reward 2 starts one;
  // `hits`: the tap's flash, hit and message; `header` and `damage_model`: the coin rewards.
  Chest(Layer& layer, Progress& progress, BattleState& battle, Acceleration& acceleration, Hits& hits,
        Header& header, DamageModel& damage_model)
      : layer_(layer),
        progress_(progress),
        battle_(battle),
        acceleration_(acceleration),
        hits_(hits),
        header_(header),
        damage_model_(damage_model) {}

  // The chest sprite, hidden.
  void createChest();
  // The first draw, bonus_time seconds from now.
  void startDraws();

  // One chest draw: one in five shows the chest for 13 s with a reward drawn for it, unless an
  // acceleration runs or the enemy is defeated; the next draw follows bonus_time seconds after
  // this one, or after the 13 s.
  void bonusHantei();
  // A tap inside the shown chest at `p`: it hides, the tap's flash and hit land at `p`, and the
  // chest's reward is paid. The draw timer goes on as if it had not been tapped.
  void bonusClick(Point p);

  Sprite* bonus_enemy = nullptr;  // treasure chest; host of the chest timer
  int32_t bonus_kbn = 0;          // reward of the chest on show: 1..4, 5 after a draw of exactly 1.0
  float bonus_time = 0.0f;        // seconds between chest draws

 private:
  // The reward of bonus_kbn (chest_reward.cpp).
  void payReward();
  void addCoins(int64_t coins);

  Layer& layer_;
  Progress& progress_;
  BattleState& battle_;
  Acceleration& acceleration_;
  Hits& hits_;
  Header& header_;
  DamageModel& damage_model_;
};

}  // namespace pelmira
