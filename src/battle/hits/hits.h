// Hits on the enemy and what shows them: the tap and the support attack, the rings of damage
// numbers and tap flashes, the life bar and the rising message.
//
// A hit reaches two things outside the hit display: the open menu page, refreshed as the coins
// change and closed by the killing hit, and the defeat, which the battle screen runs and passes in
// as `defeat`. The nodes are children of the battle layer; the fields are plain pointers, null
// until created. Units: points, seconds. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/geometry.h"

namespace pelmira {

class AppController;
struct BattleState;
class DamageModel;
class Header;
class Label;
class Layer;
class Menus;
class Progress;
class Sprite;

class Hits {
 public:
  static constexpr int kDamageLabelCount = 65;  // ring of damage numbers
  static constexpr int kTapEffectCount = 30;    // ring of tap flashes
  // The effect of a tap, a support attack and a tap on the chest.
  static constexpr const char* kHitSound = "se_bakuha2.mp3";

  // `app` for the menu icon grids that the killing hit hides.
  Hits(Layer& layer, Progress& progress, AppController& app, BattleState& battle, DamageModel& damage_model,
       Header& header, Menus& menus, std::function<void()> defeat)
      : layer_(layer),
        progress_(progress),
        app_(app),
        battle_(battle),
        damage_model_(damage_model),
        header_(header),
        menus_(menus),
        defeat_(std::move(defeat)) {}

  // Node creation, in the screen's creation order.
  void createDamageLabels();
  void createLifeBar();
  void createTapEffects();
  void createComment();

  // A tap on the enemy at `p` (scene points): squash, tap flash, one hit of kind 0.
  void enemyClick(Point p);
  // The tap flash of the ring's next sprite at `at`, and one hit of kind 0 whose number rises
  // from just above it: what a tap on the enemy (at a jittered point) and on the chest share.
  void tapFlashHit(Point at);
  // One support attack: a tap at a random point of the enemy's picture, not counted as a tap.
  void autoTap();
  // One hit of hit kind `kind` (0..6) shown from `pos`: amount, sound, number, hit points, coins.
  void drawDamage(int kind, Point pos);
  // Places and colours the hit-point bar; starts the defeat once the hit points are below 0.
  // It can run inside the screen's start-up, when the saved hit points are below 0; only the
  // nodes made before the life bar exist then.
  void setLifeBar();
  // A message rising from the lower middle of the screen; replaces one still on show.
  void showComment(const std::string& t);

  std::array<Label*, kDamageLabelCount> lbl_damage{};
  int32_t damage_no = 0;  // next label of the damage ring, 0..64
  std::array<Sprite*, kTapEffectCount> tap_effect{};
  int32_t tap_anm_cnt = 0;  // next sprite of the tap-flash ring, 0..29
  Label* lbl_comment = nullptr;
  std::array<Sprite*, 2> life_bar{};  // [0] black frame, [1] coloured fill

 private:
  Layer& layer_;
  Progress& progress_;
  AppController& app_;
  BattleState& battle_;
  DamageModel& damage_model_;
  Header& header_;
  Menus& menus_;
  std::function<void()> defeat_;
};

}  // namespace pelmira
