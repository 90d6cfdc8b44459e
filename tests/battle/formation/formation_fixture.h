// Playing formation slots in-process: a screen whose hero's wait is scripted, and a frame-by-frame
// record of one slot's three sprites, the total damage, the effects heard and the damage numbers.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/tap_fixture.h"

namespace pelmira {

inline constexpr long kDrawQuarter = 1L << 29;
inline constexpr long kDrawThreeQuarters = 3L << 29;
inline constexpr Rect kBlank{{0, 0}, {1, 1}};

// Cells in failure messages as (x, y, width, height).
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << ")";
}

// What one frame leaves on a slot's three sprites, the totals, and what was heard and shown.
struct SlotFrame {
  Point unit;
  bool unitFlip = false;
  std::string unitSheet;
  Rect unitRect;  // the cell of the sheet shown
  bool effectShown = false;
  Point effectPos;
  std::string effectPicture;
  Rect effectRect;
  float effectTurn = 0.0f;
  BlendMode effectBlend = BlendMode::Normal;
  bool weaponShown = false;
  Point weaponPos;
  bool weaponFlip = false;
  std::string weaponPicture;
  Rect weaponRect;
  BlendMode weaponBlend = BlendMode::Normal;
  int64_t allDamage = 0;
  std::vector<std::string> sounds;                     // effects played in this frame
  std::vector<std::pair<std::string, Point>> numbers;  // damage numbers started in this frame
};

class FormationTest : public TapTest {
 protected:
  // A later launch's first enemy with the hero's wait drawn from `heroWait` (kDrawZero: idle 10 s).
  Game& buildWithHeroWait(long heroWait) {
    withoutHelp();
    // Hit points that no attack here uses up.
    writeSavedPair(store(), keys::kEnemyHpPair, 1000000000000);
    Random::script({heroWait, kDrawZero /* battle track */});
    Game& g = build();
    EXPECT_EQ(Random::scriptedLeft(), 0u) << "the screen drew other values while it was built";
    heard.clear();
    return g;
  }

  // Plays `frames` frames and records slot s after each; frame f is record[f - 1].
  std::vector<SlotFrame> record(Game& game, int s, int frames) {
    const auto i = static_cast<std::size_t>(s);
    std::vector<SlotFrame> out;
    for (int f = 0; f < frames; ++f) {
      const std::size_t soundsBefore = heard.size();
      const int32_t numberBefore = game.hits.damage_no;
      frame();
      SlotFrame r;
      const Sprite& unit = *game.formation.korvel[i];
      const Sprite& fx = *game.formation.effect[i];
      const Sprite& weapon = *game.formation.buki[i];
      r.unit = unit.position();
      r.unitFlip = unit.isFlipX();
      r.unitSheet = unit.textureFile();
      r.unitRect = unit.textureRect();
      r.effectShown = fx.isVisible();
      r.effectPos = fx.position();
      r.effectPicture = fx.textureFile();
      r.effectRect = fx.textureRect();
      r.effectTurn = fx.rotation();
      r.effectBlend = fx.blend();
      r.weaponShown = weapon.isVisible();
      r.weaponPos = weapon.position();
      r.weaponFlip = weapon.isFlipX();
      r.weaponPicture = weapon.textureFile();
      r.weaponRect = weapon.textureRect();
      r.weaponBlend = weapon.blend();
      r.allDamage = AppController::shared().progress().all_damage();
      for (std::size_t h = soundsBefore; h < heard.size(); ++h) {
        if (heard[h].rfind("effect ", 0) == 0) r.sounds.push_back(heard[h].substr(7));
      }
      for (int32_t n = numberBefore; n != game.hits.damage_no; n = (n + 1) % Hits::kDamageLabelCount) {
        const Label& label = *game.hits.lbl_damage[static_cast<std::size_t>(n)];
        r.numbers.emplace_back(label.string(), label.position());
      }
      out.push_back(std::move(r));
    }
    return out;
  }
};

}  // namespace pelmira
