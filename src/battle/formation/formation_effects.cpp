// The hit effect and the weapon animation of each slot kind, on the slot's effect and weapon
// sprites. Each call places its sprite once, from the unit's position at that moment or from a
// random point of the enemy box, and starts a chain whose durations take the speed of the call.
#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "battle/formation/effect_tables.h"
#include "battle/formation/formation.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

// A point of the enemy's unscaled picture box: x drawn first.
Point pointInBox(const Sprite& enemy) {
  const Point e = enemy.position();
  const Size size = enemy.textureRect().size;
  const float u1 = Random::uniform();
  const float u2 = Random::uniform();
  return {e.x - size.width / 2.0f + size.width * u1, e.y - size.height / 2.0f + size.height * u2};
}

// The four places of the explosion's bursts around its first point p, each drawn x first.
std::array<Point, kBurstSpots> burstSpots(Point p) {
  std::array<Point, kBurstSpots> spots{};
  for (Point& q : spots) {
    const float ux = Random::uniform();
    q.x = p.x - kBurstJitter + kBurstSpread * ux;
    const float uy = Random::uniform();
    q.y = p.y - kBurstJitter + kBurstSpread * uy;
  }
  return spots;
}

}  // namespace

void Formation::AttackEffect(const SlotText& text) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  const HitEffect& look = kHitEffects[static_cast<std::size_t>(korvel_kbn[i] - 1)];
  if (look.place == EffectPlace::InEnemyBox && !battle_.enemy) return;
  Sprite* fx = effect[i];
  // A new effect cuts off anything still running on the sprite.
  fx->stopAllActions();
  if (look.additive) fx->setBlend(BlendMode::Additive);
  fx->setPosition(look.place == EffectPlace::BesideUnit ? korvel[i]->position() + look.offset
                                                        : pointInBox(*battle_.enemy));
  const float speed = battle_.speed;
  std::array<Point, kBurstSpots> spots{};
  bool bursts = false;
  for (const EffectStep& step : look.body) bursts = bursts || step.op == EffectOp::PlaceBurst;
  if (bursts) spots = burstSpots(fx->position());

  std::vector<FiniteActionPtr> actions{Show::create()};
  for (const EffectStep& step : look.body) {
    switch (step.op) {
      case EffectOp::Animate:
        actions.push_back(Animate::create(Animation::fromCells(
            look.picture, std::vector<Rect>(step.cells.begin(), step.cells.end()), look.perCell / speed)));
        break;
      case EffectOp::Turn:
        actions.push_back(RotateTo::create(step.seconds / speed, step.degrees));
        break;
      case EffectOp::Delay:
        actions.push_back(DelayTime::create(step.seconds / speed));
        break;
      case EffectOp::PlaceBurst:
        actions.push_back(Place::create(spots[static_cast<std::size_t>(step.burst)]));
        break;
    }
  }
  actions.push_back(Hide::create());
  if (look.sound) SoundEngine::shared().playEffect(look.sound);
  fx->runAction(Sequence::create(std::move(actions)));
}

void Formation::showBuki(const SlotText& text) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  const WeaponAnimation& weapon = kWeaponAnimations[static_cast<std::size_t>(korvel_kbn[i] - 1)];
  const Point unit = korvel[i]->position();
  Sprite* w = buki[i];
  if (weapon.spellCircle) {
    w->setBlend(BlendMode::Additive);
    SoundEngine::shared().playEffect(kChantSound);
  }
  const float speed = battle_.speed;
  std::vector<FiniteActionPtr> actions;
  for (const WeaponStep& step : weapon.steps) {
    switch (step.op) {
      case WeaponOp::Delay:
        actions.push_back(DelayTime::create(step.seconds / speed));
        break;
      case WeaponOp::Show:
        actions.push_back(Show::create());
        break;
      case WeaponOp::Hide:
        actions.push_back(Hide::create());
        break;
      case WeaponOp::Place:
        actions.push_back(Place::create(unit + step.offset));
        break;
      case WeaponOp::FlipOn:
      case WeaponOp::FlipOff:
        actions.push_back(FlipX::create(step.op == WeaponOp::FlipOn));
        break;
      case WeaponOp::Circle:
        actions.push_back(Animate::create(Animation::fromCells(
            weapon.circlePicture,
            std::vector<Rect>(effect_cells::kSpellCircle.begin(), effect_cells::kSpellCircle.end()),
            kSpellCircleFrame / speed)));
        break;
    }
  }
  // Whatever the weapon still runs goes on beside the new chain.
  w->runAction(Sequence::create(std::move(actions)));
}

void Formation::hideBuki(const SlotText& text) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  buki[i]->stopAllActions();
  buki[i]->setVisible(false);
}

}  // namespace pelmira
