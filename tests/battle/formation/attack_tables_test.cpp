// The attack, hit-effect and weapon tables read as timelines at speed 1: the moment of every call
// of each kind's chain, each effect's and weapon's length, and every cell inside its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/formation/attack_tables.h"
#include "battle/formation/effect_tables.h"

namespace pelmira {
namespace {

// Adds up the durations of the steps in the constant tables, so attack timing is checked without
// building a screen or stepping frames. For attacks, timeline() turns a chain of steps into start
// moments, Timeline::at picks those of one operation, and expectMoments compares them with
// hand-written times. Effects and weapons are summed by their own small loops, since their steps
// have other operations. The last test leaves time aside and compares cell rectangles with picture
// sizes. The tests share no mutable state, so their order does not matter.
constexpr double kMomentTolerance = 1e-5;

double moveLength(UnitMove move) {
  const UnitMoveCells& m = kUnitMoves[static_cast<std::size_t>(move)];
  return static_cast<double>(m.cells.size()) * kAttackFrame * m.loops;
}

// Moments (seconds from the start) at which the steps of `op` begin, and the chain's length.
struct Timeline {
  // Start moments come back in chain order, one per occurrence, and the result is empty when the
  // operation is absent. Comparing with a one-element list therefore also proves that the step
  // occurs exactly once.
  std::vector<double> at(AttackOp op) const {
    std::vector<double> out;
    for (const auto& [o, t] : moments) {
      if (o == op) out.push_back(t);
    }
    return out;
  }
  std::vector<std::pair<AttackOp, double>> moments;
  double length = 0.0;
};

Timeline timeline(std::span<const AttackStep> steps) {
  Timeline line;
  for (const AttackStep& step : steps) {
    // The moment is stored before the step's own duration is added, so it marks the step's start,
    // not its end.
    line.moments.emplace_back(step.op, line.length);
    // Operations that fall to the default take no time, so the step after them starts at the same
    // moment. That is how Effect and ShowWeapon can both stand at 0.8 for slot kind 1. A new
    // operation that lasts some time needs its own case here, or every later moment comes out too
    // early.
    switch (step.op) {
      case AttackOp::Move:
        line.length += moveLength(step.move);
        break;
      case AttackOp::JumpToTarget:
      case AttackOp::JumpHome:
        line.length += kJumpTime;
        break;
      case AttackOp::Delay:
      case AttackOp::Dash:
        line.length += step.seconds;
        break;
      default:
        break;
    }
  }
  return line;
}

void expectMoments(const std::vector<double>& actual, const std::vector<double>& expected,
                   const std::string& what) {
  // A failed size check leaves only this helper, before the loop could index past the shorter
  // list; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], kMomentTolerance) << what;
}

struct KindTimes {
  int slotKind;
  double length;
  std::vector<double> hits;
  double effect, showWeapon, hideWeapon, flipOn, flipOff, jumpHome;
};

TEST(AttackTables, EachKindsChainCallsAtItsMomentsAndLastsItsLength) {
  // Values follow the field order of KindTimes. In the row of kind 4 the jump home starts at 3.1
  // and lasts 0.5, which gives the unflip at 3.6; the chain ends at 4.1.
  const std::vector<KindTimes> kinds = {
      {1, 2.7, {0.8}, 0.8, 0.8, 1.6, 1.6, 2.2, 1.7},
      {2, 2.7, {0.8}, 0.8, 0.8, 1.6, 1.6, 2.2, 1.7},
      {3, 4.6, {2.6}, 2.6, 0.8, 3.5, 3.5, 4.1, 3.6},
      {4, 4.1, {1.5, 2.2}, 1.5, 1.6, 3.0, 2.2, 3.6, 3.1},
      {5, 4.9, {2.7, 2.85, 3.0, 3.15, 3.3}, 2.6, 0.8, 3.8, 3.8, 4.4, 3.9},
      {6, 8.55, {4.25, 5.25, 6.25}, 2.6, 0.8, 7.45, 7.45, 8.05, 7.55},
  };
  for (const KindTimes& k : kinds) {
    const AttackPlan& plan = kAttackPlans[static_cast<std::size_t>(k.slotKind - 1)];
    const std::string what = "slot kind " + std::to_string(k.slotKind);
    const Timeline motion = timeline(plan.motion);
    const Timeline hits = timeline(plan.hits);
    EXPECT_NEAR(motion.length, k.length, kMomentTolerance) << what;
    EXPECT_LE(hits.length, motion.length) << what << ": the motion ends the attack";
    // Hits may sit in the motion chain or in the separate hits chain, both counted from the
    // attack's start. The motion's hits are put first and nothing is sorted, so the expected list
    // must use that order.
    std::vector<double> hitMoments = motion.at(AttackOp::Hit);
    for (double t : hits.at(AttackOp::Hit)) hitMoments.push_back(t);
    expectMoments(hitMoments, k.hits, what + " hits");
    expectMoments(motion.at(AttackOp::JumpToTarget), {0.1}, what + " jump out");
    expectMoments(motion.at(AttackOp::JumpHome), {k.jumpHome}, what + " jump home");
    expectMoments(motion.at(AttackOp::Effect), {k.effect}, what + " effect");
    expectMoments(motion.at(AttackOp::ShowWeapon), {k.showWeapon}, what + " weapon");
    expectMoments(motion.at(AttackOp::HideWeapon), {k.hideWeapon}, what + " weapon hidden");
    expectMoments(motion.at(AttackOp::FlipOn), {k.flipOn}, what + " flip");
    expectMoments(motion.at(AttackOp::FlipOff), {k.flipOff}, what + " unflip");
    // The idle phase comes last, at the very end.
    EXPECT_EQ(plan.motion.back().op, AttackOp::Idle) << what;
    expectMoments(motion.at(AttackOp::Idle), {k.length}, what + " idle");
  }
}

// A burst's moment is taken before any time is added for its step. Moments are appended to the
// caller's vector, which is not cleared; a null pointer skips the collecting.
double effectLength(const HitEffect& effect, std::vector<double>* burstsAt = nullptr) {
  double t = 0.0;
  for (const EffectStep& step : effect.body) {
    if (step.op == EffectOp::PlaceBurst && burstsAt) burstsAt->push_back(t);
    if (step.op == EffectOp::Animate) t += static_cast<double>(step.cells.size()) * effect.perCell;
    if (step.op == EffectOp::Turn || step.op == EffectOp::Delay) t += step.seconds;
  }
  return t;
}

TEST(HitEffectTables, EffectsAndWeaponsLastTheirLengths) {
  const std::vector<double> lengths = {0.6, 0.6, 0.8, 1.34, 1.5, 4.7};
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    EXPECT_NEAR(effectLength(kHitEffects[k]), lengths[k], kMomentTolerance) << "slot kind " << k + 1;
  }
  std::vector<double> bursts;
  effectLength(kHitEffects[5], &bursts);
  // Each burst is placed as it begins; the fourth place comes after the last one, before the hide.
  expectMoments(bursts, {1.6, 2.6, 3.6, 4.7}, "burst places");

  auto weaponLength = [](const WeaponAnimation& w) {
    double t = 0.0;
    for (const WeaponStep& step : w.steps) {
      if (step.op == WeaponOp::Delay) t += step.seconds;
      if (step.op == WeaponOp::Circle) t += kSpellCircleFrame * effect_cells::kSpellCircle.size();
    }
    return t;
  };
  EXPECT_NEAR(weaponLength(kWeaponAnimations[0]), 0.2, kMomentTolerance);
  EXPECT_NEAR(weaponLength(kWeaponAnimations[3]), 0.88, kMomentTolerance);
  for (int kind : {3, 5, 6}) {
    // Shown at 0.8, these circles are over at 2.4, well before the chain's HideWeapon, which is at
    // 3.5 for kind 3.
    EXPECT_NEAR(weaponLength(kWeaponAnimations[static_cast<std::size_t>(kind - 1)]), 1.6, kMomentTolerance);
  }
}

// Touching the right or bottom edge counts as inside: a 96 by 96 cell at (384, 192) ends exactly
// at (480, 288) and fits a picture of that size.
bool inside(const Rect& cell, Size picture) {
  return cell.origin.x >= 0 && cell.origin.y >= 0 && cell.origin.x + cell.size.width <= picture.width &&
         cell.origin.y + cell.size.height <= picture.height;
}

TEST(HitEffectTables, EveryCellLiesInsideItsPicture) {
  struct Cells {
    std::span<const Rect> cells;
    Size picture;
    bool endsBlank;
  };
  using namespace effect_cells;
  const std::vector<Cells> lists = {
      {kSlash, {600, 120}, true},   {kFlame, {840, 120}, true},      {kSweepA, {900, 240}, true},
      {kSweepB, {1620, 120}, true}, {kDarkMagic, {480, 288}, false}, {kCharge, {480, 480}, true},
      {kBurst, {480, 480}, false},  {kLastBurst, {480, 480}, true},  {kSpellCircle, {600, 240}, true},
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (const Rect& cell : lists[i].cells) EXPECT_TRUE(inside(cell, lists[i].picture)) << "list " << i;
    // Checked in both directions: a list marked false must end on a cell other than the blank one.
    EXPECT_EQ(lists[i].cells.back() == kBlankCell, lists[i].endsBlank) << "list " << i;
  }
  const Size sheet{96, 128};
  // A SheetCell holds only a corner, so the common side length is added to make the rectangle.
  auto sheetCellsInside = [&](std::span<const SheetCell> cells) {
    for (const SheetCell& c : cells) EXPECT_TRUE(inside({{c.x, c.y}, {kUnitCellSide, kUnitCellSide}}, sheet));
  };
  for (const UnitMoveCells& move : kUnitMoves) sheetCellsInside(move.cells);
  sheetCellsInside(kIdleCells);
  sheetCellsInside(kStanceTurnCells);
}

}  // namespace
}  // namespace pelmira
