// The formation's constant tables: the slot each placed unit takes, in placing order (the hero
// first, in the middle), the idle period of each kind in seconds, and the cells and timings of the
// idle loop and the stance that every unit's cycle plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/rules/unit_tables.h"

namespace pelmira {

inline constexpr std::array<int32_t, 55> placement_order = {
    27, 32, 22, 31, 21, 26, 28, 37, 17, 36, 16, 38, 18, 30, 20, 33, 23, 41, 11,
    42, 12, 40, 10, 43, 13, 47, 7,  46, 6,  48, 8,  51, 1,  52, 2,  50, 0,  53,
    3,  49, 39, 29, 19, 9,  54, 44, 34, 24, 14, 4,  35, 15, 45, 5,  25};

// A slot's kind: 0 empty, k + 1 for a unit of kind index k.
inline constexpr bool isSlotKind(int slotKind) {
  return slotKind >= 1 && slotKind <= kKindCount;
}

inline constexpr std::array<float, kKindCount> idle_time = {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f};

// --- Unit sheets ---------------------------------------------------------------------------------

// The four pictures of a slot kind, "korvel<slot kind>_<sheet>.png", each a grid of 32-point cells.
enum class UnitSheet : int { Turn = 1, Idle = 2, Pose = 3, Attack = 4 };

inline std::string unitSheetFile(int slotKind, UnitSheet sheet) {
  return "korvel" + std::to_string(slotKind) + "_" + std::to_string(static_cast<int>(sheet)) + ".png";
}

inline constexpr float kUnitCellSide = 32.0f;

// One 32 x 32 cell of a unit sheet, its top-left corner measured from the picture's top left.
struct SheetCell {
  UnitSheet sheet;
  float x;
  float y;
};

// --- Idle loop -----------------------------------------------------------------------------------

// Standing on the slot: a step to the side and back, looped kForever times (battle/forever.h).
inline constexpr std::array<SheetCell, 4> kIdleCells = {{
    {UnitSheet::Idle, 0.0f, 0.0f},
    {UnitSheet::Idle, 32.0f, 0.0f},
    {UnitSheet::Idle, 64.0f, 0.0f},
    {UnitSheet::Idle, 32.0f, 0.0f},
}};
inline constexpr float kIdleFrame = 0.3f;  // seconds per cell at speed 1

// --- Stance --------------------------------------------------------------------------------------

// The unit turns towards the enemy, then holds its ready cell for five frames: 0.8 s at speed 1.
inline constexpr std::array<SheetCell, 3> kStanceTurnCells = {{
    {UnitSheet::Turn, 32.0f, 96.0f},
    {UnitSheet::Turn, 32.0f, 64.0f},
    {UnitSheet::Turn, 32.0f, 0.0f},
}};
inline constexpr SheetCell kStanceReadyCell{UnitSheet::Attack, 32.0f, 32.0f};
// The curse-user (slot kind 5) readies its staff in the next cell.
inline constexpr SheetCell kCurseStanceReadyCell{UnitSheet::Attack, 64.0f, 32.0f};
inline constexpr int kCurseUserSlotKind = 5;
inline constexpr int kStanceReadyFrames = 5;
inline constexpr float kStanceFrame = 0.1f;

// --- Wait offset redrawn at every attack ---------------------------------------------------------

// korvel_wait = kRedrawSpread * (idle_time[k] * u) + idle_time[k] * kRedrawShift, in double, stored
// in single precision: -2 to 2 s, so the idle phase after an attack lasts 8 to 12 s at speed 1.
inline constexpr double kRedrawSpread = 0.4;
inline constexpr double kRedrawShift = -0.2;

}  // namespace pelmira
