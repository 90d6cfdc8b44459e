// The four sheets of each unit kind: a 3 x 4 grid of 32-point cells, each cell one pose.
#include <cmath>
#include <optional>

#include "paint.h"
#include "picture_painters.h"
#include "unit_figure.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Kinds 3, 5 and 6 are posed with staffs and magic; every other number, even one outside 1 to 6,
// is posed as a fighter.
bool IsCaster(int kind) {
  return kind == 3 || kind == 5 || kind == 6;
}

// Direction a weapon is held when at rest: swords point up and forward, staffs stand upright.
double ReadyWeapon(int kind) {
  // Measured from hanging straight down, 2.85 is about 163 degrees, nearly upright, and 2.25 about
  // 129 degrees, between forward and up.
  return IsCaster(kind) ? 2.85 : 2.25;
}

// Turn sheet: rows face left, back, front and right; columns are the steps of a walk.
Pose TurnPose(int kind, int row, int column) {
  // Indexed by row without a check, so row must stay within 0 to 3.
  static constexpr Facing kRows[] = {Facing::kLeft, Facing::kBack, Facing::kFront, Facing::kRight};
  Pose pose;
  pose.facing = kRows[row];
  // Columns 0, 1 and 2 give strides of -1, 0 and 1; the middle frame, with the feet level, is the
  // one raised.
  pose.stride = column - 1.0;
  pose.lift = column == 1 ? 0.6 : 0;
  // The arms swing against the legs: at stride 1 the front arm is at 0.05 and the back arm at
  // 0.65, and at stride -1 they trade places.
  pose.front_arm = 0.35 - 0.3 * pose.stride;
  pose.back_arm = 0.35 + 0.3 * pose.stride;
  pose.weapon = ReadyWeapon(kind);
  return pose;
}

// Idle: breathing, the weight sinking and the weapon dipping, facing the enemy.
std::optional<Pose> IdlePose(int kind, int row, int column) {
  // Only the top row is used; an empty result makes PaintUnitSheet leave the cell undrawn.
  if (row != 0) return std::nullopt;
  Pose pose;
  // Column 0 is the rest pose and the others move on in equal steps: a sword goes 2.25, 2.05, 1.85
  // while the crouch goes 0, 0.38, 0.76.
  pose.crouch = 0.38 * column;
  pose.front_arm = 0.9 + 0.14 * column;
  pose.back_arm = 0.25 + 0.12 * column;
  pose.weapon = ReadyWeapon(kind) - 0.2 * column;
  pose.flutter = 0.4 * column;
  pose.glow = IsCaster(kind) ? 0.12 * column : 0;
  return pose;
}

// Lunge of the swordsman: a crouch, the dash and the thrust.
Pose LungePose(int column) {
  Pose pose;
  switch (column) {
    case 0:
      // Fields not named keep the Pose defaults, such as facing left, and the named ones must
      // follow its declaration order. The negative lean tips the body back, and the weapon at -0.8
      // points behind it.
      pose = Pose{.crouch = 0.95, .lean = -0.15, .front_arm = 0.2, .back_arm = 0.4, .weapon = -0.8};
      break;
    case 1:
      pose =
          Pose{.crouch = 0.6, .stride = 0.8, .lean = 0.45, .front_arm = 0.7, .back_arm = -0.5, .weapon = 0.2};
      break;
    default:
      pose =
          Pose{.crouch = 0.7, .stride = 1.0, .lean = 0.6, .front_arm = 1.5, .back_arm = -0.7, .weapon = 1.6};
      break;
  }
  // Set after the switch because each case replaces the whole Pose.
  pose.flutter = 0.5 * column;
  return pose;
}

// Victory: facing the player, arms going up, a hop at the top.
std::optional<Pose> VictoryPose(int kind, int row, int column) {
  // Must come before the row check below, which would otherwise leave row 1 empty for kind 4 too.
  if (row == 1 && kind == 4) return LungePose(column);
  if (row != 0) return std::nullopt;
  Pose pose;
  pose.facing = Facing::kFront;
  switch (column) {
    case 0:
      pose.front_arm = 0.45;
      pose.back_arm = 0.45;
      pose.weapon = 1.6;
      break;
    case 1:
      pose.front_arm = 2.3;
      pose.back_arm = 0.7;
      pose.weapon = 3.0;
      pose.lift = 1.0;
      pose.cheer = true;
      break;
    default:
      pose.front_arm = 2.75;
      pose.back_arm = 2.6;
      pose.weapon = 3.1;
      pose.lift = 3.2;
      pose.cheer = true;
      pose.flutter = 0.8;
      break;
  }
  return pose;
}

// Row 0: a downward chop. The weapon starts at 3.45, past straight up (pi) and so tipped
// backwards, passes 2.25 and ends at 0.85, below the level of pi/2, while crouch, stride and lean
// grow to carry the weight forward.
Pose StrikePose(int column) {
  switch (column) {
    case 0:
      return Pose{.crouch = 0.2, .lean = -0.15, .front_arm = 2.75, .back_arm = 0.5, .weapon = 3.45};
    case 1:
      return Pose{.crouch = 0.3,
                  .stride = 0.5,
                  .lean = 0.12,
                  .front_arm = 1.95,
                  .back_arm = 0.4,
                  .weapon = 2.25,
                  .flutter = 0.4};
    default:
      return Pose{.crouch = 0.6,
                  .stride = 0.9,
                  .lean = 0.35,
                  .front_arm = 1.0,
                  .back_arm = 0.3,
                  .weapon = 0.85,
                  .flutter = 0.8};
  }
}

// Row 1: the jump, the ready stance and the arms-forward stance.
Pose StancePose(int kind, int column) {
  Pose pose;
  switch (column) {
    case 0:
      pose.tucked = true;
      pose.lift = 3.0;
      pose.front_arm = 1.9;
      pose.back_arm = 1.3;
      pose.weapon = 2.6;
      pose.flutter = 0.9;
      break;
    case 1:
      pose.crouch = 0.3;
      pose.front_arm = 0.95;
      pose.weapon = ReadyWeapon(kind);
      break;
    default:
      pose.crouch = 0.2;
      pose.lean = 0.1;
      pose.front_arm = 1.6;
      pose.back_arm = 1.25;
      pose.weapon = IsCaster(kind) ? 2.4 : 2.0;
      pose.glow = IsCaster(kind) ? 0.55 : 0;
      pose.flutter = 0.3;
      break;
  }
  return pose;
}

// Row 2: casters push their magic out; fighters dash, cut upwards and land low.
Pose ReleasePose(int kind, int column) {
  // Each path in this block returns, so the second switch is reached by fighters only.
  if (IsCaster(kind)) {
    switch (column) {
      case 0:
        return Pose{.crouch = 0.1,
                    .lean = -0.2,
                    .front_arm = 2.25,
                    .back_arm = 1.0,
                    .weapon = 2.8,
                    .glow = 0.6,
                    .flutter = 0.2};
      case 1:
        // The push peaks here: glow goes 0.6, 1.0, 0.35 over the columns as the staff drops from
        // 2.8 to 1.75, a little above level.
        return Pose{.crouch = 0.2,
                    .stride = 0.6,
                    .lean = 0.25,
                    .front_arm = 1.5,
                    .back_arm = 0.5,
                    .weapon = 1.75,
                    .glow = 1.0,
                    .flutter = 0.7};
      default:
        return Pose{.crouch = 0.35,
                    .stride = 0.6,
                    .lean = 0.12,
                    .front_arm = 1.25,
                    .back_arm = 0.4,
                    .weapon = 1.5,
                    .glow = 0.35,
                    .flutter = 0.4};
    }
  }
  switch (column) {
    case 0:
      return Pose{.crouch = 0.8,
                  .stride = 1.0,
                  .lean = 0.6,
                  .front_arm = 1.4,
                  .back_arm = -0.6,
                  .weapon = 1.55,
                  .flutter = 1.0};
    case 1:
      return Pose{.crouch = 0.5,
                  .stride = 0.8,
                  .lean = 0.35,
                  .front_arm = 2.3,
                  .back_arm = -0.3,
                  .weapon = 2.9,
                  .flutter = 0.8};
    default:
      // The deepest crouch, with the blade swung from 2.9 in the upward cut to -0.6, behind the
      // body.
      return Pose{.crouch = 1.0,
                  .stride = 1.0,
                  .lean = 0.5,
                  .front_arm = 0.6,
                  .back_arm = 0.3,
                  .weapon = -0.6,
                  .flutter = 0.3};
  }
}

// Row 3: the weapon raised while power gathers, brighter each frame.
Pose CastPose(int kind, int column) {
  Pose pose;
  pose.front_arm = 2.4 + 0.15 * column;
  pose.back_arm = 0.9 + 0.35 * column;
  pose.weapon = 2.9 + 0.1 * column;
  pose.lift = 0.5 * column;
  // Casters go 0.30, 0.63, 0.96 and fighters 0.15, 0.35, 0.55, so three columns stay within the 0
  // to 1 range of glow; a fourth would take casters to 1.29.
  pose.glow = IsCaster(kind) ? 0.3 + 0.33 * column : 0.15 + 0.2 * column;
  pose.flutter = 0.25 * column;
  return pose;
}

// Always yields a pose, so all twelve cells are drawn; a row other than 0 to 2 gets the cast pose.
std::optional<Pose> AttackPose(int kind, int row, int column) {
  switch (row) {
    case 0:
      return StrikePose(column);
    case 1:
      return StancePose(kind, column);
    case 2:
      return ReleasePose(kind, column);
    default:
      return CastPose(kind, column);
  }
}

// A sheet other than the three named gets the attack poses, so a new kind of unit sheet needs its
// own case here.
std::optional<Pose> PoseFor(Art sheet, int kind, int row, int column) {
  switch (sheet) {
    case Art::kUnitTurn:
      return TurnPose(kind, row, column);
    case Art::kUnitIdle:
      return IdlePose(kind, row, column);
    case Art::kUnitVictory:
      return VictoryPose(kind, row, column);
    default:
      return AttackPose(kind, row, column);
  }
}

}  // namespace

void PaintUnitSheet(cairo_t* cr, Art sheet, int kind) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column) {
      std::optional<Pose> pose = PoseFor(sheet, kind, row, column);
      if (!pose) continue;
      // DrawUnit works in a box at the origin, so the cell is entered first. Row 3, column 2
      // starts at (64, 96); the whole sheet covers 96 x 128 points.
      EnterCell(cr, column * 32, row * 32, 32, 32);
      DrawUnit(cr, kind, *pose);
      LeaveCell(cr);
    }
}

// Builds the sword upright around a local origin and turns it as a whole. Kind 2 gets a broad
// blade, kind 4 a longer, thin one with a round guard, and the rest a middle width with a bar
// guard.
void PaintSword(cairo_t* cr, int kind) {
  // The blade runs from the hilt at the bottom right to the tip at the top left.
  Rgb steel = kind == 2 ? Hex(0xCBD3DC) : (kind == 4 ? Hex(0xF2F8FF) : Hex(0xE3ECF5));
  Rgb guard = kind == 2 ? Hex(0x8B5A2B) : (kind == 4 ? Hex(0x2A2A2A) : Hex(0xF2C230));
  double width = kind == 2 ? 4.2 : (kind == 4 ? 2.0 : 3.0);
  cairo_save(cr);
  cairo_translate(cr, 12, 12);
  // Negative y is the tip side: after the turn about (12, 12), a tip at -10.5 lands near (4.6,
  // 4.6) and the pommel at 10.6 near (19.5, 19.5).
  cairo_rotate(cr, -kPi / 4);
  double tip = kind == 4 ? -11.5 : -10.5;
  cairo_move_to(cr, -width / 2, 4);
  cairo_line_to(cr, -width / 2, tip + 2.5);
  cairo_line_to(cr, 0, tip);
  cairo_line_to(cr, width / 2, tip + 2.5);
  cairo_line_to(cr, width / 2, 4);
  cairo_close_path(cr);
  FillOutlined(cr, steel, Hex(0x3A4450), 0.8);
  // Drawn after the fill so it shows as a highlight; it stops at tip + 3, just short of where the
  // blade starts to narrow.
  Limb(cr, 0, 3, 0, tip + 3, 0.6, Rgb{1, 1, 1});
  if (kind == 4) {
    cairo_arc(cr, 0, 4.5, 2.2, 0, 2 * kPi);
    FillOutlined(cr, Hex(0xC9A227), 0.6);
  } else {
    Limb(cr, -4.5, 4.5, 4.5, 4.5, 1.6, guard);
  }
  Limb(cr, 0, 5.5, 0, 10, 2.0, kind == 4 ? Hex(0x222222) : Hex(0x5A3A1F));
  cairo_arc(cr, 0, 10.6, 1.4, 0, 2 * kPi);
  // The only use of the guard colour for kind 4, whose round guard has a fixed fill.
  FillOutlined(cr, guard, 0.5);
  cairo_restore(cr);
}

}  // namespace pelmira::assetgen
