// What one attack of each unit kind shows at chosen moments: the unit's sheet and cell, the hit
// effect's cell, the weapon's picture, and the height of the jumps. The moments lie inside a cell,
// away from the frames in which one cell gives way to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "battle/formation/formation_fixture.h"

namespace pelmira {
namespace {

constexpr double kJumpHeight = 72.0;
// The frame in which the attack is built, at speed 1: after the stance of 0.8 s.
constexpr int kAttackFrame = 49;

Rect unitCell(float x, float y) {
  return {{x, y}, {32, 32}};
}

// One attack of the kind, from the idle phase before it to its end, recorded frame by frame.
class AttackPicturesTest : public FormationTest {
 protected:
  std::vector<SlotFrame> recordAttack(int slotKind) {
    restart();
    const bool hero = slotKind == 1;
    Game& game = buildWithHeroWait(hero ? kDrawOne : kDrawZero);
    slot_ = hero ? 27 : 32;
    if (!hero) {
      // A wait of the whole idle period: the stance starts at once.
      Random::script({kDrawOne});
      game.formation.addKorvel(slotKind - 1);
      EXPECT_EQ(game.formation.korvel_kbn[static_cast<std::size_t>(slot_)], slotKind);
    }
    home_ = game.formation.korvel[static_cast<std::size_t>(slot_)]->position();
    // The landing point draws 0.5 and 0.25; the draws of the effects and hits are not looked at.
    Random::script({kDrawHalf, kDrawQuarter});
    return record(game, slot_, kAttackFrame + 9 * 60);
  }

  // The frame recorded t seconds after the attack starts.
  static const SlotFrame& at(const std::vector<SlotFrame>& rec, double t) {
    return rec.at(static_cast<std::size_t>(std::floor(kAttackFrame + t * 60.0 + 1e-6)) - 1);
  }

  // How far the unit stands above the straight line from `from` to `to`, where it is now.
  static double aboveTheLine(Point unit, Point from, Point to) {
    const double along = (unit.x - from.x) / (to.x - from.x);
    return unit.y - (from.y + (to.y - from.y) * along);
  }

  int slot_ = 0;
  Point home_;
};

struct UnitCellAt {
  int slotKind;
  double t;
  const char* sheet;
  Rect cell;
};

struct EffectCellAt {
  int slotKind;
  double t;
  const char* picture;
  Rect cell;
};

struct WeaponAt {
  int slotKind;
  double t;
  const char* picture;
};

TEST_F(AttackPicturesTest, EachKindShowsItsCellsPicturesAndJumpsAtTheirMoments) {
  const UnitCellAt unitCells[] = {
      {1, 0.95, "korvel1_4.png", unitCell(32, 0)},   // strike
      {3, 1.25, "korvel3_4.png", unitCell(32, 96)},  // cast, second round
      {3, 2.45, "korvel3_4.png", unitCell(32, 64)},  // release
      {4, 1.25, "korvel4_3.png", unitCell(64, 32)},  // lunge
      {4, 1.45, "korvel4_4.png", unitCell(32, 64)},  // lunge, on the attack sheet
      {4, 1.65, "korvel4_4.png", unitCell(64, 64)},  // lunge end
      {6, 3.9, "korvel6_1.png", unitCell(32, 96)},   // spin
      {6, 4.1, "korvel6_1.png", unitCell(32, 0)},    // spin
      {6, 4.2, "korvel6_4.png", unitCell(64, 64)},   // spin, last cell
  };
  const EffectCellAt effectCells[] = {
      {4, 2.04, "kiru3.png", {{540, 120}, {180, 120}}},  // sweep A, second row
      {4, 2.57, "kiru3.png", {{900, 0}, {180, 120}}},    // sweep B, one long row
  };
  const WeaponAt weapons[] = {
      {1, 1.2, "sord.png"},  {2, 1.2, "sord2.png"},   {3, 1.8, "eisyou.png"},
      {4, 1.8, "sord3.png"}, {5, 1.8, "eisyou2.png"}, {6, 1.8, "eisyou3.png"},
  };
  // The middle of the way out, and of the way home from where the unit stood before it.
  const std::map<int, double> homeJumpMiddle = {{1, 1.95}, {2, 1.95}, {3, 3.85},
                                                {4, 3.35}, {5, 4.15}, {6, 7.8}};

  for (int kind = 1; kind <= 6; ++kind) {
    SCOPED_TRACE("slot kind " + std::to_string(kind));
    const std::vector<SlotFrame> rec = recordAttack(kind);
    for (const UnitCellAt& c : unitCells) {
      if (c.slotKind != kind) continue;
      EXPECT_EQ(at(rec, c.t).unitSheet, c.sheet) << "unit at " << c.t;
      EXPECT_EQ(at(rec, c.t).unitRect, c.cell) << "unit at " << c.t;
    }
    for (const EffectCellAt& c : effectCells) {
      if (c.slotKind != kind) continue;
      EXPECT_TRUE(at(rec, c.t).effectShown) << "effect at " << c.t;
      EXPECT_EQ(at(rec, c.t).effectPicture, c.picture) << "effect at " << c.t;
      EXPECT_EQ(at(rec, c.t).effectRect, c.cell) << "effect at " << c.t;
    }
    for (const WeaponAt& w : weapons) {
      if (w.slotKind != kind) continue;
      EXPECT_TRUE(at(rec, w.t).weaponShown) << "weapon at " << w.t;
      EXPECT_EQ(at(rec, w.t).weaponPicture, w.picture) << "weapon at " << w.t;
    }
    // Both jumps take 0.5 s; halfway the unit stands the jump's height above the line of its ends.
    const Point landing = at(rec, 0.65).unit;
    EXPECT_NEAR(aboveTheLine(at(rec, 0.35).unit, home_, landing), kJumpHeight, 0.5) << "way out";
    const double middle = homeJumpMiddle.at(kind);
    const Point leaving = at(rec, middle - 0.3).unit;
    EXPECT_NEAR(aboveTheLine(at(rec, middle).unit, leaving, home_), kJumpHeight, 0.5) << "way home";
  }
}

}  // namespace
}  // namespace pelmira
