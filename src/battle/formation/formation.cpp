// The formation: which slot each owned unit takes and the sprites of an occupied slot.
#include <array>
#include <string>

#include "battle/battle_layout.h"
#include "battle/formation/formation.h"
#include "battle/formation/formation_tables.h"
#include "battle/screen_metrics.h"
#include "platform/engine/node_factory.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"
#include "progress/progress.h"

namespace pelmira {
namespace {

// Wait offsets of units placed when the screen is built start up to 3 s late.
constexpr float kBuiltUnitLateness = 3.0f;
constexpr Rect kUnitCell{{32.0f, 32.0f}, {32.0f, 32.0f}};
constexpr Rect kSmallCell{{0.0f, 0.0f}, {24.0f, 24.0f}};
constexpr Rect kSpellCircleCell{{0.0f, 0.0f}, {120.0f, 120.0f}};

// What the three sprites of a slot kind (1..6) show.
struct SlotLook {
  const char* weapon;
  Rect weaponCell;
  bool spellCircle;  // drawn over the unit with additive blending; a sword lies under it
  const char* effect;
  int effectZ;
  float effectScale;
};

constexpr std::array<SlotLook, 6> kSlotLook = {{
    {"sord.png", kSmallCell, false, "kiru.png", 13, 1.0f},
    {"sord2.png", kSmallCell, false, "kiru.png", 13, 1.0f},
    {"eisyou.png", kSpellCircleCell, true, "honoo.png", 11, 1.0f},
    {"sord3.png", kSmallCell, false, "kiru.png", 13, 1.0f},
    {"eisyou2.png", kSmallCell, true, "yamimahou.png", 12, 1.5f},
    {"eisyou3.png", kSmallCell, true, "bakuhatu.png", 12, 1.5f},
}};

}  // namespace

void Formation::setKorvel() {
  korvel_kbn[static_cast<std::size_t>(placement_order[0])] = 1;
  korvel_wait[static_cast<std::size_t>(placement_order[0])] = idle_time[0] * Random::uniform();
  int n = 1;
  for (int k = 1; k < kKindCount; ++k) {
    // A saved count beyond the caps still stops at the last slot.
    for (int placed = 0; placed < progress_.getCnt(k) && n < kSlotCount; ++placed, ++n) {
      const auto slot = static_cast<std::size_t>(placement_order[static_cast<std::size_t>(n)]);
      korvel_kbn[slot] = k + 1;
      korvel_wait[slot] = idle_time[static_cast<std::size_t>(k)] * Random::uniform() - kBuiltUnitLateness;
    }
  }
  korvel_cnt = n;
}

void Formation::setKorvelTex(int s) {
  const auto i = static_cast<std::size_t>(s);
  const int slotKind = korvel_kbn[i];
  if (slotKind >= 1 && slotKind <= 6) createSlotSprites(s);
  setAnm(makeSlotText(s));
}

void Formation::createSlotSprites(int s) {
  const auto i = static_cast<std::size_t>(s);
  const int slotKind = korvel_kbn[i];
  const SlotLook& look = kSlotLook[static_cast<std::size_t>(slotKind - 1)];
  const Point base = layout::slotBasePoint(s);
  const std::string attackSheet = "korvel" + std::to_string(slotKind) + "_4.png";

  auto makeUnit = [&] {
    korvel[i] = setSp(attackSheet, layout::slotUnitPoint(s), kUnitCell, 10, &layer_, fieldName("korvel", s));
  };
  auto makeWeapon = [&] {
    buki[i] = setSp(look.weapon, base, look.weaponCell, 10, &layer_, fieldName("buki", s));
    if (look.spellCircle) buki[i]->setBlend(BlendMode::Additive);
  };
  // Swords are made before their unit so that they lie under it; spell circles after it.
  if (look.spellCircle) {
    makeUnit();
    makeWeapon();
  } else {
    makeWeapon();
    makeUnit();
  }
  effect[i] = setSp(look.effect, base, kSmallCell, look.effectZ, &layer_, fieldName("effect", s));
  effect[i]->setScale(look.effectScale);
  buki[i]->setVisible(false);
  effect[i]->setVisible(false);
}

}  // namespace pelmira
