// A unit's cycle on its slot: the idle loop with its wait, the stance, the dispatch to the attack of
// its kind, and the point where each of its hits shows. Every step is handed the slot text and
// first stops what the unit sprite was running; each duration takes the speed of the moment the
// step is built.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/forever.h"
#include "battle/formation/formation.h"
#include "battle/formation/formation_tables.h"
#include "battle/formation/unit_animation.h"
#include "battle/hits/hits.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

// A unit's damage numbers rise this far above its hit effect.
constexpr Point kNumberAboveEffect{0.0f, 24.0f};

// The victory pose: cells 0, 1, 2, 1 of the top row of the kind's pose sheet.
const std::vector<Rect> kPoseCells = {{{0.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{32.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{64.0f, 0.0f}, {32.0f, 32.0f}},
                                      {{32.0f, 0.0f}, {32.0f, 32.0f}}};
constexpr double kPoseFrame = 0.2;

}  // namespace

std::optional<int> Formation::occupiedSlot(const SlotText& text) const {
  const std::optional<int> s = readSlot(text);
  if (!s) return std::nullopt;
  const auto i = static_cast<std::size_t>(*s);
  if (!isSlotKind(korvel_kbn[i]) || !korvel[i]) return std::nullopt;
  return s;
}

FiniteActionPtr Formation::callWith(Step step, const SlotText& text) {
  return CallFuncWithObject<const std::string>::create([this, step](const SlotText& t) { (this->*step)(t); },
                                                       text);
}

void Formation::addKorvel(int k) {
  // A formation already full (only from saved counts above the caps) or a kind that is no hired
  // kind places nothing.
  if (k < 1 || k >= kKindCount || korvel_cnt < 0 || korvel_cnt >= kSlotCount) return;
  const int s = placement_order[static_cast<std::size_t>(korvel_cnt)];
  const auto i = static_cast<std::size_t>(s);
  korvel_kbn[i] = k + 1;
  korvel_wait[i] = idle_time[static_cast<std::size_t>(k)] * Random::uniform();
  setKorvelTex(s);
  korvel_cnt += 1;
}

void Formation::setAnm(const SlotText& text) {
  // An empty slot has no sprite: nothing to stop.
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  const int slotKind = korvel_kbn[i];
  Sprite* unit = korvel[i];
  unit->stopAllActions();
  const float speed = battle_.speed;
  const float wait = (idle_time[static_cast<std::size_t>(slotKind - 1)] - korvel_wait[i]) / speed;
  unit->runAction(Spawn::create({
      Animate::create(unitAnimation(slotKind, kIdleCells, kIdleFrame / speed, kForever)),
      Sequence::create({DelayTime::create(wait), callWith(&Formation::kamaeAnm, text)}),
  }));
}

void Formation::kamaeAnm(const SlotText& text) {
  // After the defeat the unit keeps its idle loop until the victory poses.
  if (battle_.syouri_flg) return;
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  const int slotKind = korvel_kbn[i];
  Sprite* unit = korvel[i];
  unit->stopAllActions();
  std::array<SheetCell, kStanceTurnCells.size() + kStanceReadyFrames> cells{};
  std::copy(kStanceTurnCells.begin(), kStanceTurnCells.end(), cells.begin());
  const SheetCell ready = slotKind == kCurseUserSlotKind ? kCurseStanceReadyCell : kStanceReadyCell;
  std::fill(cells.begin() + kStanceTurnCells.size(), cells.end(), ready);
  unit->runAction(Sequence::create({
      Animate::create(unitAnimation(slotKind, cells, kStanceFrame / battle_.speed)),
      callWith(&Formation::attackAnm, text),
  }));
}

void Formation::attackAnm(const SlotText& text) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  korvel[i]->stopAllActions();
  // Without an enemy to jump at, the unit goes back to its idle phase.
  if (!battle_.enemy) {
    setAnm(text);
    return;
  }
  switch (korvel_kbn[i]) {
    case 1:
      AttackAnm1(text);
      break;
    case 2:
      AttackAnm2(text);
      break;
    case 3:
      AttackAnm3(text);
      break;
    case 4:
      AttackAnm4(text);
      break;
    case 5:
      AttackAnm5(text);
      break;
    default:
      AttackAnm6(text);
      break;
  }
}

void Formation::drawDamage2(const SlotText& text) {
  const std::optional<int> s = occupiedSlot(text);
  if (!s) return;
  const auto i = static_cast<std::size_t>(*s);
  hits_.drawDamage(korvel_kbn[i], effect[i]->position() + kNumberAboveEffect);
}

void Formation::strikeVictoryPoses() {
  for (int s = 0; s < kSlotCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const int slotKind = korvel_kbn[i];
    if (!isSlotKind(slotKind) || !korvel[i]) continue;
    korvel[i]->stopAllActions();
    const Animation pose =
        Animation::fromCells(unitSheetFile(slotKind, UnitSheet::Pose), kPoseCells, kPoseFrame);
    korvel[i]->runAction(RepeatForever::create(Animate::create(pose)));
  }
}

}  // namespace pelmira
