// The hit effect and the weapon animation of each slot kind as data: pictures, cells, where they
// play, their steps and their sounds. Cells are rectangles in points from the picture's top left;
// durations are seconds at speed 1 in single precision, divided by the speed when a call builds them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/engine/geometry.h"

namespace pelmira {

// The picture's top-left point, kept transparent: a sprite shows nothing on it before it hides.
inline constexpr Rect kBlankCell{{0.0f, 0.0f}, {1.0f, 1.0f}};

namespace effect_cells {
constexpr Rect cell(float x, float y, float w, float h) {
  return {{x, y}, {w, h}};
}

// Slash of the hero and the warrior ("kiru.png"): five cells of the top row.
inline constexpr std::array<Rect, 6> kSlash = {{cell(0, 0, 120, 120), cell(120, 0, 120, 120),
                                                cell(240, 0, 120, 120), cell(360, 0, 120, 120),
                                                cell(480, 0, 120, 120), kBlankCell}};

// Flame of the mage ("honoo.png"): seven cells of the top row.
inline constexpr std::array<Rect, 8> kFlame = {
    {cell(0, 0, 120, 120), cell(120, 0, 120, 120), cell(240, 0, 120, 120), cell(360, 0, 120, 120),
     cell(480, 0, 120, 120), cell(600, 0, 120, 120), cell(720, 0, 120, 120), kBlankCell}};

// Cross slash of the swordsman ("kiru3.png"): sweep A reads the picture as five columns (five cells
// of the top row, four of the second), sweep B as nine cells along the top row.
inline constexpr std::array<Rect, 10> kSweepA = {
    {cell(0, 0, 180, 120), cell(180, 0, 180, 120), cell(360, 0, 180, 120), cell(540, 0, 180, 120),
     cell(720, 0, 180, 120), cell(0, 120, 180, 120), cell(180, 120, 180, 120), cell(360, 120, 180, 120),
     cell(540, 120, 180, 120), kBlankCell}};
inline constexpr std::array<Rect, 10> kSweepB = {
    {cell(0, 0, 180, 120), cell(180, 0, 180, 120), cell(360, 0, 180, 120), cell(540, 0, 180, 120),
     cell(720, 0, 180, 120), cell(900, 0, 180, 120), cell(1080, 0, 180, 120), cell(1260, 0, 180, 120),
     cell(1440, 0, 180, 120), kBlankCell}};

// Dark magic of the curse-user ("yamimahou.png"): three rows of five; it stays on its last cell.
inline constexpr std::array<Rect, 15> kDarkMagic = {{
    cell(0, 0, 96, 96),
    cell(96, 0, 96, 96),
    cell(192, 0, 96, 96),
    cell(288, 0, 96, 96),
    cell(384, 0, 96, 96),
    cell(0, 96, 96, 96),
    cell(96, 96, 96, 96),
    cell(192, 96, 96, 96),
    cell(288, 96, 96, 96),
    cell(384, 96, 96, 96),
    cell(0, 192, 96, 96),
    cell(96, 192, 96, 96),
    cell(192, 192, 96, 96),
    cell(288, 192, 96, 96),
    cell(384, 192, 96, 96),
}};

// Explosion of the sorcerer ("bakuhatu.png"): the charge is the top three rows of five, each burst
// the bottom two rows; only the charge and the last burst end on the blank cell.
inline constexpr std::array<Rect, 16> kCharge = {{
    cell(0, 0, 96, 96),
    cell(96, 0, 96, 96),
    cell(192, 0, 96, 96),
    cell(288, 0, 96, 96),
    cell(384, 0, 96, 96),
    cell(0, 96, 96, 96),
    cell(96, 96, 96, 96),
    cell(192, 96, 96, 96),
    cell(288, 96, 96, 96),
    cell(384, 96, 96, 96),
    cell(0, 192, 96, 96),
    cell(96, 192, 96, 96),
    cell(192, 192, 96, 96),
    cell(288, 192, 96, 96),
    cell(384, 192, 96, 96),
    kBlankCell,
}};
inline constexpr std::array<Rect, 10> kBurst = {{
    cell(0, 288, 96, 96),
    cell(96, 288, 96, 96),
    cell(192, 288, 96, 96),
    cell(288, 288, 96, 96),
    cell(384, 288, 96, 96),
    cell(0, 384, 96, 96),
    cell(96, 384, 96, 96),
    cell(192, 384, 96, 96),
    cell(288, 384, 96, 96),
    cell(384, 384, 96, 96),
}};
inline constexpr std::array<Rect, 11> kLastBurst = {{
    cell(0, 288, 96, 96),
    cell(96, 288, 96, 96),
    cell(192, 288, 96, 96),
    cell(288, 288, 96, 96),
    cell(384, 288, 96, 96),
    cell(0, 384, 96, 96),
    cell(96, 384, 96, 96),
    cell(192, 384, 96, 96),
    cell(288, 384, 96, 96),
    cell(384, 384, 96, 96),
    kBlankCell,
}};

// Spell circle of the mage, the curse-user and the sorcerer ("eisyou*.png"): two rows of five.
inline constexpr std::array<Rect, 11> kSpellCircle = {{
    cell(0, 0, 120, 120),
    cell(120, 0, 120, 120),
    cell(240, 0, 120, 120),
    cell(360, 0, 120, 120),
    cell(480, 0, 120, 120),
    cell(0, 120, 120, 120),
    cell(120, 120, 120, 120),
    cell(240, 120, 120, 120),
    cell(360, 120, 120, 120),
    cell(480, 120, 120, 120),
    kBlankCell,
}};
}  // namespace effect_cells

// --- Hit effects ---------------------------------------------------------------------------------

// Where an effect plays: beside the unit (its position at the call plus an offset) or at a random
// point of the enemy box (centre and unscaled picture size: x = E.x - W/2 + W u1, y likewise with u2).
enum class EffectPlace : std::uint8_t { BesideUnit, InEnemyBox };

enum class EffectOp : std::uint8_t {
  Animate,     // the cells at the effect's delay per cell
  Turn,        // rotate to `degrees` (clockwise) in `seconds`
  Delay,       // `seconds`
  PlaceBurst,  // place at burst spot `burst` (0..3), drawn at the call around the first point
};

struct EffectStep {
  EffectOp op;
  std::span<const Rect> cells{};
  float seconds = 0.0f;
  float degrees = 0.0f;
  int burst = 0;
};

struct HitEffect {
  const char* picture;
  EffectPlace place;
  Point offset;  // from the unit, for BesideUnit
  float perCell;
  std::span<const EffectStep> body;  // run between a show and a hide
  const char* sound;                 // played at the call, or null
  bool additive;                     // set additive blending at every call
};

namespace effect_steps {
constexpr EffectStep animate(std::span<const Rect> cells) {
  return {EffectOp::Animate, cells};
}
constexpr EffectStep turn(float degrees, float seconds) {
  return {EffectOp::Turn, {}, seconds, degrees};
}
constexpr EffectStep wait(float seconds) {
  return {EffectOp::Delay, {}, seconds};
}
constexpr EffectStep placeBurst(int burst) {
  return {EffectOp::PlaceBurst, {}, 0.0f, 0.0f, burst};
}

inline constexpr std::array<EffectStep, 1> kSlash = {{animate(effect_cells::kSlash)}};  // 0.6 s
inline constexpr std::array<EffectStep, 1> kFlame = {{animate(effect_cells::kFlame)}};  // 0.8 s
// Upright from whatever turn the last run left, sweep A, a quarter turn counter-clockwise, sweep B.
inline constexpr std::array<EffectStep, 5> kCrossSlash = {{
    turn(0.0f, 0.02f),
    animate(effect_cells::kSweepA),
    turn(-90.0f, 0.02f),
    wait(0.1f),
    animate(effect_cells::kSweepB),
}};                                                                                             // 1.34 s
inline constexpr std::array<EffectStep, 1> kDarkMagic = {{animate(effect_cells::kDarkMagic)}};  // 1.5 s
// The charge at the first point, then three bursts, each at its own spot; bursts at 1.6, 2.6, 3.6 s.
inline constexpr std::array<EffectStep, 8> kExplosion = {{
    animate(effect_cells::kCharge),
    placeBurst(0),
    animate(effect_cells::kBurst),
    placeBurst(1),
    animate(effect_cells::kBurst),
    placeBurst(2),
    animate(effect_cells::kLastBurst),
    placeBurst(3),
}};  // 4.7 s
}  // namespace effect_steps

// Burst spots: (P.x - 32 + 64 u, P.y - 32 + 64 u), x drawn first, four spots drawn at the call.
inline constexpr int kBurstSpots = 4;
inline constexpr float kBurstJitter = 32.0f;
inline constexpr float kBurstSpread = 64.0f;

// Indexed by slot kind - 1.
inline constexpr std::array<HitEffect, 6> kHitEffects = {{
    {"kiru.png", EffectPlace::BesideUnit, {-32.0f, 32.0f}, 0.1f, effect_steps::kSlash, nullptr, false},
    {"kiru.png", EffectPlace::BesideUnit, {-32.0f, 32.0f}, 0.1f, effect_steps::kSlash, nullptr, false},
    {"honoo.png", EffectPlace::InEnemyBox, {}, 0.1f, effect_steps::kFlame, nullptr, false},
    {"kiru3.png", EffectPlace::BesideUnit, {-64.0f, 16.0f}, 0.06f, effect_steps::kCrossSlash, nullptr, false},
    {"yamimahou.png", EffectPlace::InEnemyBox, {}, 0.1f, effect_steps::kDarkMagic, "se_yami.mp3", false},
    {"bakuhatu.png", EffectPlace::InEnemyBox, {}, 0.1f, effect_steps::kExplosion, "se_tameru.mp3", true},
}};

// --- Weapon animations ---------------------------------------------------------------------------

enum class WeaponOp : std::uint8_t {
  Delay,  // `seconds`
  Show,
  Hide,
  Place,  // at the unit's position at the call plus `offset`
  FlipOn,
  FlipOff,
  Circle,  // the spell circle's cells, 0.1 s each
};

struct WeaponStep {
  WeaponOp op;
  float seconds = 0.0f;
  Point offset{};
};

struct WeaponAnimation {
  std::span<const WeaponStep> steps;
  bool spellCircle;           // additive blending and the chant sound at the call
  const char* circlePicture;  // the picture of the circle's cells, for a spell circle
};

inline constexpr float kSpellCircleFrame = 0.1f;
inline constexpr const char* kChantSound = "se_eisyou.mp3";

namespace weapon_steps {
using enum WeaponOp;
constexpr WeaponStep place(float dx, float dy) {
  return {Place, 0.0f, {dx, dy}};
}
constexpr WeaponStep wait(float seconds) {
  return {Delay, seconds};
}

// Two steps of a swing; the sword stays shown until the attack hides it.
inline constexpr std::array<WeaponStep, 5> kSwordSwing = {{
    wait(0.1f),
    {Show},
    place(-14.0f, 16.0f),
    wait(0.1f),
    place(-20.0f, 2.0f),
}};
// A slash on the unit's left, then one mirrored on its right, which stays shown.
inline constexpr std::array<WeaponStep, 11> kDoubleSlash = {{
    {FlipOff},
    {Show},
    place(-20.0f, 6.0f),
    wait(0.58f),
    {Hide},
    wait(0.1f),
    place(16.0f, 4.0f),
    {FlipOn},
    {Show},
    wait(0.2f),
    place(18.0f, 2.0f),
}};
// Over the unit's head; hides itself 1.6 s after the call.
inline constexpr std::array<WeaponStep, 5> kSpellCircle = {{
    wait(0.5f),
    {Show},
    place(0.0f, 32.0f),
    {Circle},
    {Hide},
}};
}  // namespace weapon_steps

// Indexed by slot kind - 1.
inline constexpr std::array<WeaponAnimation, 6> kWeaponAnimations = {{
    {weapon_steps::kSwordSwing, false, nullptr},
    {weapon_steps::kSwordSwing, false, nullptr},
    {weapon_steps::kSpellCircle, true, "eisyou.png"},
    {weapon_steps::kDoubleSlash, false, nullptr},
    {weapon_steps::kSpellCircle, true, "eisyou2.png"},
    {weapon_steps::kSpellCircle, true, "eisyou3.png"},
}};

}  // namespace pelmira
