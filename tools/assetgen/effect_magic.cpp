// The magic effects: the curse-user's dark cloud and the spell circles the casters raise.
#include <cmath>

#include "effect_trail.h"
#include "picture_painters.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Each of the 28 pieces is stroked on its own, because one cairo stroke has a single width and
// colour, while the arm has to taper from about 6 to 0.8 and fade to 40% of alpha. The round caps
// hide the joints.
void Spiral(cairo_t* cr, double cx, double cy, double start_angle, double reach, Rgb colour, double alpha) {
  constexpr int kSteps = 28;
  double last_x = cx, last_y = cy;
  for (int i = 1; i <= kSteps; ++i) {
    double s = static_cast<double>(i) / kSteps;
    double r = 4 + reach * s;
    double a = start_angle + s * 2.6;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    cairo_move_to(cr, last_x, last_y);
    cairo_line_to(cr, x, y);
    SetColour(cr, colour, alpha * (1 - 0.6 * s));
    cairo_set_line_width(cr, 5.5 * (1 - s) + 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    last_x = x;
    last_y = y;
  }
}

void Skull(cairo_t* cr, double cx, double cy, double size, double alpha) {
  // Head and jaw are filled as one path, so their overlap does not turn denser at this partial
  // alpha.
  PathEllipse(cr, cx, cy - size * 0.15, size, size * 0.9);
  PathRoundedRect(cr, cx - size * 0.55, cy + size * 0.45, size * 1.1, size * 0.55, size * 0.15);
  SetColour(cr, Hex(0xE6C8FF), 0.55 * alpha);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    PathEllipse(cr, cx + side * size * 0.4, cy - size * 0.1, size * 0.27, size * 0.3);
    SetColour(cr, Hex(0x12001C), 0.9 * alpha);
    cairo_fill(cr);
    Glow(cr, cx + side * size * 0.4, cy - size * 0.1, size * 0.22, Hex(0xFF4AE0), alpha);
  }
  // Three lines split the jaw into teeth; their width follows size so that the skull keeps its
  // look as it grows.
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, cx + k * size * 0.25, cy + size * 0.5);
    cairo_line_to(cr, cx + k * size * 0.25, cy + size * 0.95);
  }
  SetColour(cr, Hex(0x12001C), 0.8 * alpha);
  cairo_set_line_width(cr, size * 0.08);
  cairo_stroke(cr);
}

void DarkMagicFrame(cairo_t* cr, int frame) {
  // The cloud grows from 0.4 to full size in frame 4, holds through frame 9, then swells to 1.3 in
  // frame 14. Alpha starts to drop in frame 10 and is still about 0.29 in the last frame, so no
  // frame is empty.
  const double size = frame < 5 ? 0.4 + 0.15 * frame : (frame < 10 ? 1.0 : 1.0 + 0.06 * (frame - 9));
  const double alpha = frame < 10 ? 1.0 : 1.0 - (frame - 9) / 7.0;
  const double cx = 48, cy = 50;
  const Rgb violet = Hex(0xA040FF);
  for (int k = 0; k < 6; ++k) {
    double a = k * kPi / 3 + frame * 0.2;
    Glow(cr, cx + 14 * size * std::cos(a), cy + 12 * size * std::sin(a), 22 * size, Hex(0x2A0838),
         0.85 * alpha);
  }
  Glow(cr, cx, cy, 36 * size, Hex(0x5A1A7A), 0.5 * alpha);
  // The arms turn 0.45 a frame against 0.2 for the dark lobes behind them, so the spiral appears
  // to stir the cloud.
  for (int arm = 0; arm < 3; ++arm)
    Spiral(cr, cx, cy, frame * 0.45 + arm * 2 * kPi / 3, 34 * size, violet, alpha);
  cairo_arc(cr, cx, cy, 9 * size, 0, 2 * kPi);
  SetColour(cr, Hex(0x0A0010), alpha);
  // The path is kept so that the same circle can be outlined next.
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0xFF4AE0), 0.8 * alpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The skull has its own alpha instead of the cloud's: full through frame 9, then half for two
  // frames. Its size goes from 13 to 17.8.
  if (frame >= 5 && frame <= 11) Skull(cr, cx, cy - 4, 13 + (frame - 5) * 0.8, frame <= 9 ? 1.0 : 0.5);
  // Wisps of smoke curling up as the curse spends itself.
  for (int k = 0; k < 5 && frame >= 8; ++k) {
    double x = cx - 28 + k * 14;
    // The wisps climb 5 a frame, with the odd ones 6 higher. In frame 14 the tip of an odd wisp is
    // at y 0, the very top of the cell, so a faster climb or more frames would run out of it.
    double y = cy - 8 - (frame - 8) * 5 - (k % 2) * 6;
    cairo_move_to(cr, x, y + 10);
    cairo_curve_to(cr, x - 5, y + 5, x + 5, y, x, y - 6);
    SetColour(cr, Hex(0x8A3AB8), 0.7 * alpha);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 6; ++k) {
    double a = k * kPi / 3 + frame * 0.7;
    // Adding k inside the sine puts neighbours at different distances, between 12 and 28 times
    // size.
    double r = (20 + 8 * std::sin(frame + k)) * size;
    Sparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 2.5, Hex(0xFF6ADF), 0.8 * alpha);
  }
}

// The first colour serves the wide glow and the outer and inner rings, the second the middle ring,
// the star and the sparkles. The turn is counted in whole turns, so the caller multiplies it by
// two pi.
struct CircleLook {
  Rgb line;
  Rgb light;
  int star_points;   // 5 pentagram, 6 hexagram
  double star_turn;  // 0.5 turns the pentagram upside down
};

// Any kind other than 5 or 6 gets the orange look with an upright pentagram.
CircleLook CircleLookOf(int kind) {
  switch (kind) {
    case 5:
      return {Hex(0xB04DFF), Hex(0xFF6ADF), 5, 0.5};
    case 6:
      return {Hex(0x47E3FF), Hex(0xFFE27A), 6, 0};
    default:
      return {Hex(0xFF7A2A), Hex(0xFFD070), 5, 0};
  }
}

// Only adds to the path; the caller strokes it. Six points need two separate triangles, because
// stepping two points at a time round a hexagon returns to the start after three. Any other count
// is drawn as a pentagram.
void StarLines(cairo_t* cr, double cx, double cy, double r, int points, double turn) {
  if (points == 6) {
    for (int tri = 0; tri < 2; ++tri) {
      for (int k = 0; k <= 3; ++k) {
        double a = turn + tri * kPi / 3 + k * 2 * kPi / 3 - kPi / 2;
        if (k == 0)
          cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
          cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
    }
    return;
  }
  for (int k = 0; k <= 5; ++k) {
    // Stepping two corners at a time visits 0, 2, 4, 1, 3 and 0 again, which draws the star in one
    // closed run. Subtracting a quarter turn puts corner 0 at the top.
    double a = turn + (k * 2 % 5) * 2 * kPi / 5 - kPi / 2;
    if (k == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
}

// Both tables have ten entries, so frame must stay within 0 to 9. The circle opens in two frames,
// holds, and spreads slightly while it fades.
void SpellCircleFrame(cairo_t* cr, int frame, const CircleLook& look) {
  static constexpr double kScale[] = {0.4, 0.7, 1, 1, 1, 1, 1, 1, 1.08, 1.16};
  static constexpr double kAlpha[] = {0.6, 0.85, 1, 1, 1, 1, 1, 0.9, 0.6, 0.3};
  const double s = kScale[frame], alpha = kAlpha[frame];
  const double cx = 60, cy = 60;
  const double turn = frame * 0.22;
  Glow(cr, cx, cy, 50 * s, look.line, 0.35 * alpha * (0.7 + 0.3 * std::sin(frame * 1.4)));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double radius : {50.0, 45.0, 32.0}) {
    cairo_arc(cr, cx, cy, radius * s, 0, 2 * kPi);
    // The radii are compared before scaling, so the exact tests against 45 and 32 hold at any s.
    SetColour(cr, radius == 45.0 ? look.light : look.line, alpha);
    cairo_set_line_width(cr, radius == 32.0 ? 1.6 : 2.0);
    cairo_stroke(cr);
  }
  // Runes between the two outer rings, turning with the circle.
  for (int k = 0; k < 16; ++k) {
    double a = turn + k * kPi / 8;
    double r0 = 46.5 * s, r1 = 48.5 * s;
    double ca = std::cos(a), sa = std::sin(a);
    double tangent = 2.2 * s;
    // Three shapes take turns: a tick, an arrowhead pointing outwards and a small circle. As 16 is
    // not a multiple of 3, runes 15 and 0 are both ticks and stand side by side. All are gathered
    // in one path and stroked after the loop.
    switch (k % 3) {
      case 0:
        cairo_move_to(cr, cx + r0 * ca, cy + r0 * sa);
        cairo_line_to(cr, cx + r1 * ca, cy + r1 * sa);
        break;
      case 1:
        cairo_move_to(cr, cx + r0 * ca - tangent * sa, cy + r0 * sa + tangent * ca);
        cairo_line_to(cr, cx + r1 * ca, cy + r1 * sa);
        cairo_line_to(cr, cx + r0 * ca + tangent * sa, cy + r0 * sa - tangent * ca);
        break;
      default:
        // Without a new sub-path cairo would join the previous rune to the start of this circle
        // with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + (r0 + r1) / 2 * ca, cy + (r0 + r1) / 2 * sa, 1.2 * s, 0, 2 * kPi);
        break;
    }
  }
  SetColour(cr, Rgb{1, 1, 1}, alpha);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // The star's points lie on the inner ring, and it turns against the runes.
  StarLines(cr, cx, cy, 32 * s, look.star_points, look.star_turn * 2 * kPi - frame * 0.3);
  SetColour(cr, look.light, alpha);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  Glow(cr, cx, cy, 12 * s * (1 + 0.25 * std::sin(frame * 1.9)), Rgb{1, 1, 1}, 0.8 * alpha);
  for (int k = 0; k < 4; ++k) {
    // The four sparkles ride the outer ring, also against the runes, at 0.33 a frame.
    double a = -turn * 1.5 + k * kPi / 2;
    Sparkle(cr, cx + 50 * s * std::cos(a), cy + 50 * s * std::sin(a), 4, look.light, alpha);
  }
}

}  // namespace

void PaintDarkMagic(cairo_t* cr) {
  for (int i = 0; i < 15; ++i) {
    // Fifteen frames fill three rows of five; frame 12 lands at 192, 192.
    EnterCell(cr, (i % 5) * 96, (i / 5) * 96, 96, 96);
    DarkMagicFrame(cr, i);
    LeaveCell(cr);
  }
}

void PaintSpellCircle(cairo_t* cr, int kind) {
  // The look is chosen once, so all ten frames share their colours and star.
  CircleLook look = CircleLookOf(kind);
  for (int i = 0; i < 10; ++i) {
    EnterCell(cr, (i % 5) * 120, (i / 5) * 120, 120, 120);
    SpellCircleFrame(cr, i, look);
    LeaveCell(cr);
  }
}

}  // namespace pelmira::assetgen
