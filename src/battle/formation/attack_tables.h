// The attack of each slot kind as data: the unit's moves (cells of its sheets), where it lands
// beside the enemy, and the steps of its chain in order. A chain is built from these steps when
// the attack starts, every duration divided by the speed of that moment; the steps are listed in
// the order the engine runs them, so calls that share a moment keep this order.
//
// Durations are seconds at speed 1 in single precision; the moves last their cells x 0.1 s x loops.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/formation/formation_tables.h"
#include "platform/engine/geometry.h"

namespace pelmira {

// --- The unit's moves ----------------------------------------------------------------------------

enum class UnitMove : std::uint8_t { JumpFrame, Strike, Cast, Release, Lunge, LungeEnd, Spin };

inline constexpr float kAttackFrame = 0.1f;  // seconds per cell of every move at speed 1

struct UnitMoveCells {
  std::span<const SheetCell> cells;
  std::uint32_t loops;
};

namespace attack_cells {
using S = UnitSheet;
inline constexpr std::array<SheetCell, 1> kJumpFrame = {{{S::Attack, 0, 32}}};
inline constexpr std::array<SheetCell, 3> kStrike = {
    {{S::Attack, 0, 0}, {S::Attack, 32, 0}, {S::Attack, 64, 0}}};
// Played five times: 1.5 s.
inline constexpr std::array<SheetCell, 3> kCast = {
    {{S::Attack, 0, 96}, {S::Attack, 32, 96}, {S::Attack, 64, 96}}};
inline constexpr std::array<SheetCell, 3> kRelease = {
    {{S::Attack, 0, 64}, {S::Attack, 32, 64}, {S::Attack, 64, 64}}};
// The swordsman's lunge starts on its pose sheet and ends on its attack sheet.
inline constexpr std::array<SheetCell, 7> kLunge = {{{S::Pose, 0, 32},
                                                     {S::Pose, 32, 32},
                                                     {S::Pose, 64, 32},
                                                     {S::Pose, 64, 32},
                                                     {S::Pose, 64, 32},
                                                     {S::Attack, 0, 64},
                                                     {S::Attack, 32, 64}}};
inline constexpr std::array<SheetCell, 1> kLungeEnd = {{{S::Attack, 64, 64}}};
// The sorcerer turns round once and raises its staff.
inline constexpr std::array<SheetCell, 4> kSpin = {
    {{S::Turn, 32, 96}, {S::Turn, 32, 64}, {S::Turn, 32, 0}, {S::Attack, 64, 64}}};
}  // namespace attack_cells

// Indexed by UnitMove.
inline constexpr std::array<UnitMoveCells, 7> kUnitMoves = {{
    {attack_cells::kJumpFrame, 1},
    {attack_cells::kStrike, 1},
    {attack_cells::kCast, 5},
    {attack_cells::kRelease, 1},
    {attack_cells::kLunge, 1},
    {attack_cells::kLungeEnd, 1},
    {attack_cells::kSpin, 1},
}};

// --- Jumps and the landing point -----------------------------------------------------------------

inline constexpr float kJumpTime = 0.5f;
inline constexpr float kJumpHeight = 72.0f;
inline constexpr int kJumps = 1;

// The swordsman's dash to the left after its first hit.
inline constexpr Point kDash{-96.0f, 0.0f};

// Landing point beside the enemy (centre E, picture height H), for the draws u1, u2:
//   x = E.x + trunc((32 u1 + 32) + reach)
//   y = (E.y - H/2 - margin) + trunc(u2 (H + 2 margin))
// in single precision, each truncation toward zero added back as a float.
struct Landing {
  float reach;   // 0: 32 to 64 points right of the centre; 32: 64 to 96
  float margin;  // 0: within the picture's height; 64: up to 64 points beyond either edge
};
inline constexpr float kLandingSpread = 32.0f;
inline constexpr float kLandingNearest = 32.0f;

// --- The chain -----------------------------------------------------------------------------------

enum class AttackOp : std::uint8_t {
  Move,          // play `move` on the unit
  JumpToTarget,  // kJumpTime to the landing point
  JumpHome,      // kJumpTime back to the unit's position when the attack started
  Delay,         // `seconds`
  Dash,          // move by kDash in `seconds`
  FlipOn,        // mirror the unit for the way back
  FlipOff,
  Effect,      // the slot's hit effect
  ShowWeapon,  // the slot's weapon or spell circle
  HideWeapon,
  Hit,   // one hit of the unit
  Idle,  // the idle phase starts again
};

struct AttackStep {
  AttackOp op;
  float seconds = 0.0f;
  UnitMove move = UnitMove::JumpFrame;
};

struct AttackPlan {
  Landing landing;
  std::span<const AttackStep> motion;  // run on the unit sprite
  std::span<const AttackStep> hits;    // run side by side with the motion; empty for most kinds
};

namespace attack_steps {
constexpr AttackStep play(UnitMove m) {
  return {AttackOp::Move, 0.0f, m};
}
constexpr AttackStep wait(float seconds) {
  return {AttackOp::Delay, seconds};
}
constexpr AttackStep op(AttackOp o) {
  return {o};
}
using enum UnitMove;
using enum AttackOp;

// Each line: the step and, in the comment, its moment in seconds at speed 1.

// Hero and warrior: one slash beside the enemy, 2.7 s.
inline constexpr std::array<AttackStep, 15> kSlash = {{
    play(JumpFrame),   // 0.0
    op(JumpToTarget),  // 0.1
    wait(0.2f),        // 0.6
    op(Effect),        // 0.8
    op(ShowWeapon),    // 0.8
    op(Hit),           // 0.8
    play(Strike),      // 0.8
    wait(0.5f),        // 1.1
    op(HideWeapon),    // 1.6
    op(FlipOn),        // 1.6
    play(JumpFrame),   // 1.6
    op(JumpHome),      // 1.7
    op(FlipOff),       // 2.2
    wait(0.5f),        // 2.2
    op(Idle),          // 2.7
}};

// Mage: a spell, one flame, 4.6 s.
inline constexpr std::array<AttackStep, 16> kFlame = {{
    play(JumpFrame),   // 0.0
    op(JumpToTarget),  // 0.1
    wait(0.2f),        // 0.6
    op(ShowWeapon),    // 0.8
    play(Cast),        // 0.8
    play(Release),     // 2.3
    op(Effect),        // 2.6
    op(Hit),           // 2.6
    wait(0.9f),        // 2.6
    op(HideWeapon),    // 3.5
    op(FlipOn),        // 3.5
    play(JumpFrame),   // 3.5
    op(JumpHome),      // 3.6
    op(FlipOff),       // 4.1
    wait(0.5f),        // 4.1
    op(Idle),          // 4.6
}};

// Swordsman: a lunge and a hit, a dash through the enemy, a second hit facing back, 4.1 s.
inline constexpr std::array<AttackStep, 20> kCrossSlash = {{
    play(JumpFrame),   // 0.0
    op(JumpToTarget),  // 0.1
    wait(0.2f),        // 0.6
    play(Lunge),       // 0.8
    op(Effect),        // 1.5
    op(Hit),           // 1.5
    {Dash, 0.1f},      // 1.5
    op(ShowWeapon),    // 1.6
    play(LungeEnd),    // 1.6
    wait(0.5f),        // 1.7
    op(FlipOn),        // 2.2
    op(Hit),           // 2.2
    play(Strike),      // 2.2
    wait(0.5f),        // 2.5
    op(HideWeapon),    // 3.0
    play(JumpFrame),   // 3.0
    op(JumpHome),      // 3.1
    op(FlipOff),       // 3.6
    wait(0.5f),        // 3.6
    op(Idle),          // 4.1
}};

// Curse-user: a spell whose dark cloud lands five hits, 4.9 s.
inline constexpr std::array<AttackStep, 15> kDarkMagic = {{
    play(JumpFrame),   // 0.0
    op(JumpToTarget),  // 0.1
    wait(0.2f),        // 0.6
    op(ShowWeapon),    // 0.8
    play(Cast),        // 0.8
    play(Release),     // 2.3
    op(Effect),        // 2.6
    wait(1.2f),        // 2.6
    op(HideWeapon),    // 3.8
    op(FlipOn),        // 3.8
    play(JumpFrame),   // 3.8
    op(JumpHome),      // 3.9
    op(FlipOff),       // 4.4
    wait(0.5f),        // 4.4
    op(Idle),          // 4.9
}};

// Beside the curse-user's motion: its five hits.
inline constexpr std::array<AttackStep, 10> kDarkMagicHits = {{
    wait(2.7f),   // 0.0
    op(Hit),      // 2.7
    wait(0.15f),  // 2.7
    op(Hit),      // 2.85
    wait(0.15f),  // 2.85
    op(Hit),      // 3.0
    wait(0.15f),  // 3.0
    op(Hit),      // 3.15
    wait(0.15f),  // 3.15
    op(Hit),      // 3.3
}};

// Sorcerer: a spell that charges an explosion, three spins each ending in a hit, 8.55 s.
inline constexpr std::array<AttackStep, 24> kExplosion = {{
    play(JumpFrame),   // 0.0
    op(JumpToTarget),  // 0.1
    wait(0.2f),        // 0.6
    op(ShowWeapon),    // 0.8
    play(Cast),        // 0.8
    play(Release),     // 2.3
    op(Effect),        // 2.6
    wait(1.25f),       // 2.6
    play(Spin),        // 3.85
    op(Hit),           // 4.25
    wait(0.6f),        // 4.25
    play(Spin),        // 4.85
    op(Hit),           // 5.25
    wait(0.6f),        // 5.25
    play(Spin),        // 5.85
    op(Hit),           // 6.25
    wait(1.2f),        // 6.25
    op(HideWeapon),    // 7.45
    op(FlipOn),        // 7.45
    play(JumpFrame),   // 7.45
    op(JumpHome),      // 7.55
    op(FlipOff),       // 8.05
    wait(0.5f),        // 8.05
    op(Idle),          // 8.55
}};
}  // namespace attack_steps

inline constexpr Landing kNearLanding{0.0f, 0.0f};
inline constexpr Landing kFarLanding{32.0f, 0.0f};
inline constexpr Landing kCasterLanding{32.0f, 64.0f};

// Indexed by slot kind - 1.
inline constexpr std::array<AttackPlan, 6> kAttackPlans = {{
    {kNearLanding, attack_steps::kSlash, {}},
    {kNearLanding, attack_steps::kSlash, {}},
    {kCasterLanding, attack_steps::kFlame, {}},
    {kFarLanding, attack_steps::kCrossSlash, {}},
    {kCasterLanding, attack_steps::kDarkMagic, attack_steps::kDarkMagicHits},
    {kCasterLanding, attack_steps::kExplosion, {}},
}};

}  // namespace pelmira
