// The attack of each slot kind: one chain of actions on the unit sprite, built in full when the
// stance ends. The unit jumps to a point beside the enemy, plays its kind's moves while the hit
// effect, the weapon and the hits are called at their moments, is mirrored, jumps back home and
// starts its idle phase again. Every duration is divided by the speed of the moment the chain is
// built, so a chain keeps its pace even when the speed changes while it runs.
#include <vector>

#include "battle/battle_state.h"
#include "battle/formation/attack_tables.h"
#include "battle/formation/formation.h"
#include "battle/formation/unit_animation.h"
#include "battle/rules/amount_math.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

// Whole points beside the enemy (centre e, picture height h) for the draws u1, u2.
Point landingPoint(const Landing& landing, Point e, float h, float u1, float u2) {
  const auto x = static_cast<float>(truncateToInt64((kLandingSpread * u1 + kLandingNearest) + landing.reach));
  const float bottom = e.y - h / 2.0f - landing.margin;
  const auto y = static_cast<float>(truncateToInt64(u2 * (h + 2.0f * landing.margin)));
  return {e.x + x, bottom + y};
}

}  // namespace

void Formation::AttackAnm1(const SlotText& text) {
  attack(text, 1);
}
void Formation::AttackAnm2(const SlotText& text) {
  attack(text, 2);
}
void Formation::AttackAnm3(const SlotText& text) {
  attack(text, 3);
}
void Formation::AttackAnm4(const SlotText& text) {
  attack(text, 4);
}
void Formation::AttackAnm5(const SlotText& text) {
  attack(text, 5);
}
void Formation::AttackAnm6(const SlotText& text) {
  attack(text, 6);
}

void Formation::attack(const SlotText& text, int slotKind) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s || !battle_.enemy) return;
  const auto i = static_cast<std::size_t>(*s);
  Sprite* unit = korvel[i];
  const Point e = battle_.enemy->position();
  const float h = battle_.enemy->textureRect().size.height;
  const Point home = unit->position();
  const AttackPlan& plan = kAttackPlans[static_cast<std::size_t>(slotKind - 1)];
  const float u1 = Random::uniform();
  const float u2 = Random::uniform();
  const Route route{landingPoint(plan.landing, e, h, u1, u2), home};

  FiniteActionPtr chain = Sequence::create(attackSteps(plan.motion, text, slotKind, route));
  if (!plan.hits.empty()) {
    chain = Spawn::create({chain, Sequence::create(attackSteps(plan.hits, text, slotKind, route))});
  }
  unit->runAction(chain);

  // The wait of the idle phase that follows this attack: single product, double sum, stored single.
  const float idle = idle_time[static_cast<std::size_t>(slotKind - 1)];
  const float drawn = idle * Random::uniform();
  korvel_wait[i] = static_cast<float>(static_cast<double>(drawn) * kRedrawSpread +
                                      static_cast<double>(idle) * kRedrawShift);
}

std::vector<FiniteActionPtr> Formation::attackSteps(std::span<const AttackStep> steps, const SlotText& text,
                                                    int slotKind, const Route& route) {
  const float speed = battle_.speed;
  std::vector<FiniteActionPtr> actions;
  actions.reserve(steps.size());
  for (const AttackStep& step : steps) {
    switch (step.op) {
      case AttackOp::Move: {
        const UnitMoveCells& move = kUnitMoves[static_cast<std::size_t>(step.move)];
        actions.push_back(
            Animate::create(unitAnimation(slotKind, move.cells, kAttackFrame / speed, move.loops)));
        break;
      }
      case AttackOp::JumpToTarget:
        actions.push_back(JumpTo::create(kJumpTime / speed, route.target, kJumpHeight, kJumps));
        break;
      case AttackOp::JumpHome:
        actions.push_back(JumpTo::create(kJumpTime / speed, route.home, kJumpHeight, kJumps));
        break;
      case AttackOp::Delay:
        actions.push_back(DelayTime::create(step.seconds / speed));
        break;
      case AttackOp::Dash:
        actions.push_back(MoveBy::create(step.seconds / speed, kDash));
        break;
      case AttackOp::FlipOn:
      case AttackOp::FlipOff:
        actions.push_back(FlipX::create(step.op == AttackOp::FlipOn));
        break;
      case AttackOp::Effect:
        actions.push_back(callWith(&Formation::AttackEffect, text));
        break;
      case AttackOp::ShowWeapon:
        actions.push_back(callWith(&Formation::showBuki, text));
        break;
      case AttackOp::HideWeapon:
        actions.push_back(callWith(&Formation::hideBuki, text));
        break;
      case AttackOp::Hit:
        actions.push_back(callWith(&Formation::drawDamage2, text));
        break;
      case AttackOp::Idle:
        actions.push_back(callWith(&Formation::setAnm, text));
        break;
    }
  }
  return actions;
}

}  // namespace pelmira
