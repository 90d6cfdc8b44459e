// The formation: the 55 slots, the kind each holds and the three sprites of an occupied slot
// (unit, weapon or spell circle, hit effect), and every unit's endless cycle on them: an idle
// phase, a stance, the attack of its kind with its hit effect, weapon and hits, and idle again.
// The cycle is chains of engine actions on the unit sprite; each step is handed the slot text
// (slot_text.h) and reads the slot back from it. Files: formation.cpp (placing, sprites),
// formation_cycle.cpp (idle, stance, dispatch, hits, hiring), formation_attacks.cpp (the attacks),
// formation_effects.cpp (hit effects and weapons).
//
// The sprites are children of the battle layer; the fields are plain pointers, null for an empty
// slot. The chains hold a pointer to this component: they live on children of the layer that owns
// it and end with them. Units: points, seconds. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "battle/formation/slot_text.h"
#include "platform/engine/composite_actions.h"
#include "platform/engine/geometry.h"

namespace pelmira {

struct AttackStep;
struct BattleState;
class Hits;
class Layer;
class Progress;
class Sprite;

class Formation {
 public:
  static constexpr int kSlotCount = 55;

  // The hits land through `hits`, which may be built after this component (it is used only once
  // the cycles run).
  Formation(Layer& layer, const Progress& progress, BattleState& battle, Hits& hits)
      : layer_(layer), progress_(progress), battle_(battle), hits_(hits) {}

  // Fills korvel_kbn, korvel_wait and korvel_cnt from the counts owned.
  void setKorvel();
  // Creates the sprites of slot s (0..54) from its kind (an empty slot gets none), then makes the
  // slot's text and starts its idle phase at once.
  void setKorvelTex(int s);
  // A unit of kind index k (1..5) hired during the battle: it takes the next free slot whatever its
  // kind and its cycle starts at once. A full formation or another kind places nothing.
  void addKorvel(int k);

  // --- The unit cycle (formation_cycle.cpp) ------------------------------------------------------
  // Each step does nothing for a text that names no occupied slot.
  // The idle loop and, after (idle_time - korvel_wait) / speed, the stance.
  void setAnm(const SlotText& text);
  // The stance (0.8 s / speed), then the attack; nothing once the enemy is defeated.
  void kamaeAnm(const SlotText& text);
  // The attack of the slot's kind; back to the idle phase when there is no enemy to attack.
  void attackAnm(const SlotText& text);
  // One hit of the unit, its number 24 points above the slot's effect sprite.
  void drawDamage2(const SlotText& text);

  // --- Attacks (formation_attacks.cpp), one per slot kind 1..6 ----------------------------------
  void AttackAnm1(const SlotText& text);
  void AttackAnm2(const SlotText& text);
  void AttackAnm3(const SlotText& text);
  void AttackAnm4(const SlotText& text);
  void AttackAnm5(const SlotText& text);
  void AttackAnm6(const SlotText& text);

  // --- Hit effects and weapons (formation_effects.cpp) -------------------------------------------------
  // The slot kind's hit effect on effect[s]; its place is where the unit's next hits show.
  void AttackEffect(const SlotText& text);
  // The slot kind's weapon animation on buki[s]; nothing running on it is stopped first.
  void showBuki(const SlotText& text);
  // Stops and hides buki[s]; its flip, place, blend and cell stay.
  void hideBuki(const SlotText& text);

  std::array<Sprite*, kSlotCount> korvel{};      // unit sprite of each slot
  std::array<Sprite*, kSlotCount> buki{};        // weapon or spell-circle sprite of each slot
  std::array<Sprite*, kSlotCount> effect{};      // hit-effect sprite of each slot
  std::array<int32_t, kSlotCount> korvel_kbn{};  // 0 empty, k + 1 for kind index k
  std::array<float, kSlotCount> korvel_wait{};   // wait offset of each slot, seconds
  int32_t korvel_cnt = 0;                        // occupied slots

 private:
  using Step = void (Formation::*)(const SlotText&);
  // The two ends of an attack's jumps.
  struct Route {
    Point target;
    Point home;
  };

  // The three sprites of occupied slot s.
  void createSlotSprites(int s);
  // The slot the text names, if it holds a unit with its sprites.
  std::optional<int> occupiedSlot(const SlotText& text) const;
  // An action that calls `step` with the text.
  FiniteActionPtr callWith(Step step, const SlotText& text);
  // The attack of `slotKind` (1..6), shared by AttackAnm1..6.
  void attack(const SlotText& text, int slotKind);
  std::vector<FiniteActionPtr> attackSteps(std::span<const AttackStep> steps, const SlotText& text,
                                           int slotKind, const Route& route);

  Layer& layer_;
  const Progress& progress_;
  BattleState& battle_;
  Hits& hits_;
};

}  // namespace pelmira
