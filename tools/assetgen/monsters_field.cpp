// The first eight enemies: creatures of the fields, caves and ruins.
#include <cmath>

#include "monster_kit.h"
#include "monsters.h"

namespace pelmira::assetgen::monster {
namespace {
// Cairo takes angles in radians, so a full circle is 2 * kPi. The unnamed namespace keeps the
// constant local, so one of the same name in another source file cannot clash with it.
constexpr double kPi = 3.14159265358979323846;
}

// Adds a closed outline to the current path and leaves the painting to the caller. It does not
// start a new path, so several calls can build one path for a single fill, and anything still
// pending is painted along with it.
void Polygon(cairo_t* cr, std::initializer_list<Vertex> points) {
  bool first = true;
  for (const Vertex& p : points) {
    // The first point has to be a move: a line here would join this shape to an earlier subpath.
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  // Closing draws the edge from the last point back to the first, so callers list each corner
  // once.
  cairo_close_path(cr);
}

// Works from back to front, since each fill covers what is already there. Coordinates are fixed
// and y grows downwards, so 6 is near the top and 77 is the base.
void Slime(cairo_t* cr) {
  GroundShadow(cr, 48, 75, 40);
  cairo_move_to(cr, 10, 74);
  cairo_curve_to(cr, 2, 52, 20, 18, 42, 13);
  // This curve and the next form the curl on top: the outline rises to a tip at (56, 6), then
  // hooks back to (56, 13) before going down the right side.
  cairo_curve_to(cr, 46, 6, 52, 2, 56, 6);
  cairo_curve_to(cr, 52, 8, 52, 11, 56, 13);
  cairo_curve_to(cr, 78, 18, 94, 44, 88, 70);
  cairo_curve_to(cr, 86, 76, 70, 77, 48, 77);
  cairo_curve_to(cr, 30, 77, 14, 77, 10, 74);
  cairo_close_path(cr);
  ShadedFill(cr, Hex(0x4CD964), 1.6);
  PathEllipse(cr, 30, 32, 8, 4.5);
  SetColour(cr, Rgb{1, 1, 1}, 0.65);
  cairo_fill(cr);
  Eye(cr, 46, 44, 8, Hex(0x2A6A2A), 0.5, 0.1, false);
  Eye(cr, 68, 44, 8, Hex(0x2A6A2A), 0.5, 0.1, false);
  cairo_move_to(cr, 50, 58);
  cairo_curve_to(cr, 54, 66, 64, 66, 68, 58);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x8A1A2A), Hex(0x1A4A1A), 1.2);
  // The mouth curve is deepest at y 64, three quarters of the way from 58 to its control points at
  // 66. The tongue's lower edge, 62 + 2, just reaches that, so a larger radius would spill over
  // the lip.
  PathEllipse(cr, 59, 62, 4, 2);
  SetColour(cr, Hex(0xFF7A8A));
  cairo_fill(cr);
  for (double x : {22.0, 80.0}) {
    PathEllipse(cr, x, 70, 3, 4.5);
    SetColour(cr, Hex(0x7CFF94), 0.8);
    cairo_fill(cr);
  }
}

void Bat(cairo_t* cr) {
  const Rgb wing = Hex(0x6A34A0);
  // Both wings come from the same numbers: horizontal offsets are multiplied by side, so the tips
  // land at 64 - 60 = 4 and 64 + 60 = 124.
  for (double side : {-1.0, 1.0}) {
    double x = 64;
    cairo_move_to(cr, x, 36);
    cairo_curve_to(cr, x + side * 20, 14, x + side * 42, 8, x + side * 60, 10);
    cairo_curve_to(cr, x + side * 56, 24, x + side * 56, 34, x + side * 54, 44);
    cairo_curve_to(cr, x + side * 48, 38, x + side * 42, 40, x + side * 40, 50);
    cairo_curve_to(cr, x + side * 34, 44, x + side * 28, 46, x + side * 26, 56);
    cairo_curve_to(cr, x + side * 20, 50, x + side * 14, 52, x + side * 10, 58);
    cairo_close_path(cr);
    ShadedFill(cr, side < 0 ? Shade(wing, -0.15) : wing, 1.4);
    // Each bone ends on a notch of the wing's lower edge, at offset 40 with y 50 and at offset 26
    // with y 56. If the notches in the outline above move, these must follow.
    for (double tip : {40.0, 26.0}) {
      cairo_move_to(cr, x + side * 8, 36);
      cairo_line_to(cr, x + side * (tip + 14), tip == 40.0 ? 14 : 26);
      cairo_line_to(cr, x + side * tip, tip == 40.0 ? 50 : 56);
    }
    SetColour(cr, Hex(0x3A1458));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  Polygon(cr, {{52, 32}, {48, 12}, {62, 28}});
  ShadedFill(cr, Hex(0x4A2070), 1.2);
  Polygon(cr, {{76, 32}, {82, 12}, {68, 28}});
  ShadedFill(cr, Hex(0x4A2070), 1.2);
  // The body's top is at 46 - 21 = 25, above the ear roots at y 28 and 32, so painting it after
  // the ears hides the roots.
  PathEllipse(cr, 64, 46, 17, 21);
  ShadedFill(cr, Hex(0x4A2070), 1.4);
  Eye(cr, 58, 42, 5.5, Hex(0xE02020), 0.6, 0.2, true);
  Eye(cr, 72, 42, 5.5, Hex(0xE02020), 0.6, 0.2, true);
  cairo_move_to(cr, 57, 53);
  cairo_curve_to(cr, 62, 57, 68, 57, 73, 53);
  SetColour(cr, Hex(0x1A0A2A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  Fang(cr, 60, 54, 3.5, 6);
  Fang(cr, 70, 54, 3.5, 6);
  for (double x : {58.0, 70.0}) {
    Polygon(cr, {{x - 3, 65}, {x, 73}, {x + 3, 65}});
    ShadedFill(cr, Hex(0x2A1040), 1.0);
  }
}

void Mushroom(cairo_t* cr) {
  GroundShadow(cr, 50, 108, 32);
  for (double x : {40.0, 62.0}) {
    PathEllipse(cr, x, 104, 9, 5);
    ShadedFill(cr, Hex(0x7A4A22), 1.2);
  }
  for (double side : {-1.0, 1.0}) {
    // The arms start at x 32 and 68, inside the stem's span of 30 to 70. The stem is painted next
    // and hides their shoulder ends.
    cairo_move_to(cr, 50 + side * 18, 76);
    cairo_curve_to(cr, 50 + side * 28, 80, 50 + side * 30, 86, 50 + side * 31, 92);
    SetColour(cr, Hex(0x5A3A1A));
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  PathRoundedRect(cr, 30, 52, 40, 52, 14);
  ShadedFill(cr, Hex(0xF2E1C0), 1.4);
  cairo_move_to(cr, 4, 60);
  cairo_curve_to(cr, 2, 24, 28, 4, 50, 4);
  cairo_curve_to(cr, 72, 4, 98, 24, 96, 60);
  cairo_curve_to(cr, 72, 68, 28, 68, 4, 60);
  cairo_close_path(cr);
  ShadedFill(cr, Hex(0xE0302A), 1.6);
  struct Spot {
    double x, y, r;
  };
  for (Spot s : {Spot{30, 26, 8}, Spot{58, 16, 6}, Spot{76, 36, 7}, Spot{18, 48, 5}, Spot{50, 44, 6}}) {
    PathEllipse(cr, s.x, s.y, s.r, s.r * 0.8);
    FillOutlined(cr, Hex(0xFFF6E8), Hex(0xB02020), 0.8);
  }
  Eye(cr, 42, 76, 6, Hex(0x6A3A10), 0.5, 0.1, true);
  Eye(cr, 60, 76, 6, Hex(0x6A3A10), 0.5, 0.1, true);
  cairo_move_to(cr, 42, 94);
  // Control points at y 88 lift the middle of the line to 89.5, above its ends at 94, so the mouth
  // turns down.
  cairo_curve_to(cr, 48, 88, 56, 88, 62, 94);
  SetColour(cr, Hex(0x4A2A10));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void Goblin(cairo_t* cr) {
  const Rgb skin = Hex(0x6DBA3A);
  GroundShadow(cr, 55, 120, 34);
  for (double x : {44.0, 66.0}) {
    cairo_move_to(cr, x, 92);
    // The test against 55, the middle of the figure, turns the legs outwards: from 44 to 40 on the
    // left and from 66 to 70 on the right.
    cairo_line_to(cr, x + (x < 55 ? -4 : 4), 116);
    SetColour(cr, Shade(skin, -0.5));
    cairo_set_line_width(cr, 9.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Keeping the path lets the same line be stroked twice. The dark 9.5 stroke stays visible as a
    // rim of 1 on each side of the 7.5 skin stroke; a plain stroke would clear the path and leave
    // the second nothing to draw.
    cairo_stroke_preserve(cr);
    SetColour(cr, skin);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke(cr);
    PathEllipse(cr, x + (x < 55 ? -6 : 7), 118, 8, 4);
    ShadedFill(cr, Hex(0x5A3A1A), 1.0);
  }
  cairo_move_to(cr, 36, 70);
  cairo_line_to(cr, 26, 96);
  StrokeOutlined(cr, Shade(skin, -0.5), 8.5, skin, 6.5);
  Polygon(cr, {{36, 60}, {74, 60}, {82, 98}, {28, 98}});
  ShadedFill(cr, Hex(0x8A5A2A), 1.4);
  Polygon(cr, {{30, 92}, {80, 92}, {84, 104}, {70, 99}, {56, 106}, {42, 99}, {26, 104}});
  ShadedFill(cr, Hex(0x6A3A1A), 1.2);
  // Club raised towards the formation.
  cairo_move_to(cr, 86, 74);
  cairo_line_to(cr, 98, 26);
  SetColour(cr, Hex(0x3A2410));
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0x9A6A3A));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  PathEllipse(cr, 99, 24, 9, 14);
  ShadedFill(cr, Hex(0x9A6A3A), 1.4);
  for (double y : {16.0, 26.0, 34.0}) {
    Polygon(cr, {{107, y}, {112, y - 2}, {107, y + 3}});
    FillOutlined(cr, Hex(0xD0D0D0), 0.6);
  }
  cairo_move_to(cr, 72, 66);
  cairo_line_to(cr, 86, 76);
  StrokeOutlined(cr, Shade(skin, -0.5), 8.5, skin, 6.5);
  // The fist covers the handle's lower end, so it must come after the club. cairo_arc also draws a
  // line from any current point to its start, so the path has to be empty here.
  cairo_arc(cr, 87, 76, 5, 0, 2 * kPi);
  ShadedFill(cr, skin, 1.0);
  // Head with long ears.
  Polygon(cr, {{36, 36}, {4, 24}, {34, 48}});
  ShadedFill(cr, skin, 1.2);
  Polygon(cr, {{74, 34}, {106, 18}, {78, 48}});
  ShadedFill(cr, skin, 1.2);
  PathEllipse(cr, 55, 40, 24, 21);
  ShadedFill(cr, skin, 1.6);
  Eye(cr, 48, 37, 6, Hex(0xF2C230), 0.6, 0.1, true);
  Eye(cr, 66, 37, 6, Hex(0xF2C230), 0.6, 0.1, true);
  cairo_move_to(cr, 60, 44);
  cairo_curve_to(cr, 74, 44, 80, 52, 70, 53);
  cairo_close_path(cr);
  ShadedFill(cr, Shade(skin, -0.1), 1.0);
  cairo_move_to(cr, 44, 54);
  cairo_curve_to(cr, 50, 62, 64, 62, 70, 55);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x3A1010), 1.0);
  for (double x : {49.0, 55.0, 61.0, 66.0}) Fang(cr, x, 55, 3.5, 3.5);
}

void Ghost(cairo_t* cr) {
  Glow(cr, 52, 56, 56, Hex(0x9FE0FF), 0.35);
  cairo_move_to(cr, 18, 40);
  cairo_curve_to(cr, 16, 10, 88, 6, 88, 40);
  cairo_curve_to(cr, 90, 64, 86, 86, 92, 106);
  cairo_curve_to(cr, 84, 100, 80, 112, 72, 104);
  cairo_curve_to(cr, 66, 116, 58, 106, 52, 114);
  cairo_curve_to(cr, 46, 104, 38, 116, 32, 104);
  cairo_curve_to(cr, 24, 110, 20, 96, 10, 100);
  cairo_curve_to(cr, 18, 80, 18, 62, 18, 40);
  cairo_close_path(cr);
  // Slightly transparent, so the glow painted first shows faintly through the body.
  SetColour(cr, Hex(0xDDF4FF), 0.92);
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x5A8FB8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // An arm reaching towards the formation.
  cairo_move_to(cr, 86, 56);
  cairo_curve_to(cr, 96, 52, 100, 62, 98, 70);
  cairo_curve_to(cr, 94, 66, 90, 66, 87, 68);
  SetColour(cr, Hex(0xDDF4FF), 0.92);
  // The arm's path is left open. A fill closes it implicitly but a stroke does not, so no outline
  // cuts across the arm where it meets the body, between (87, 68) and (86, 56).
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x5A8FB8));
  // Uses the line width of 1.6 set for the body outline, which Cairo keeps until it is changed.
  cairo_stroke(cr);
  for (double x : {40.0, 64.0}) {
    PathEllipse(cr, x, 40, 7, 10);
    SetColour(cr, Hex(0x1A2A4A));
    cairo_fill(cr);
    GlowEye(cr, x + 2, 42, 2.2, Hex(0x5AD0FF));
  }
  PathEllipse(cr, 54, 64, 7, 9);
  SetColour(cr, Hex(0x1A2A4A));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    double x = k == 0 ? 8 : (k == 1 ? 96 : 14), y = k == 0 ? 20 : (k == 1 ? 20 : 72);
    Glow(cr, x, y, 7, Hex(0x7AE0FF), 0.8);
    cairo_arc(cr, x, y, 2.5, 0, 2 * kPi);
    SetColour(cr, Rgb{1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
}

// Neighbouring blocks overlap and the later one hides the seam: the torso reaches y 106 over legs
// that start at 98, the fists start at 84 where the arms end at 86, and the head reaches 48 over a
// torso that starts at 44.
void Golem(cairo_t* cr) {
  const Rgb stone = Hex(0x8A8F98);
  GroundShadow(cr, 62, 128, 50);
  PathRoundedRect(cr, 34, 98, 22, 30, 4);
  ShadedFill(cr, Shade(stone, -0.15), 1.4);
  PathRoundedRect(cr, 68, 98, 22, 30, 4);
  ShadedFill(cr, Shade(stone, -0.15), 1.4);
  PathRoundedRect(cr, 22, 44, 80, 62, 10);
  ShadedFill(cr, stone, 1.8);
  for (double x : {40.0, 84.0}) {
    cairo_move_to(cr, x, 52);
    cairo_line_to(cr, x + 6, 64);
    cairo_line_to(cr, x + 2, 74);
  }
  SetColour(cr, Hex(0x4A4E55));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  PathEllipse(cr, 34, 92, 10, 5);
  SetColour(cr, Hex(0x5A9A4A), 0.8);
  cairo_fill(cr);
  // Rune glowing on the chest.
  Glow(cr, 62, 74, 16, Hex(0x5AF0FF), 0.6);
  // The circle goes into the path first and each bar begins with a move. A bar placed before it
  // would gain a stray line, because cairo_arc connects the current point to the start of the
  // circle.
  cairo_arc(cr, 62, 74, 8, 0, 2 * kPi);
  cairo_move_to(cr, 62, 64);
  cairo_line_to(cr, 62, 84);
  cairo_move_to(cr, 54, 78);
  cairo_line_to(cr, 70, 70);
  SetColour(cr, Hex(0xB0FAFF));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (double x : {2.0, 100.0}) {
    PathRoundedRect(cr, x, 50, 22, 36, 6);
    ShadedFill(cr, Shade(stone, -0.05), 1.6);
    PathRoundedRect(cr, x - 2, 84, 26, 26, 7);
    ShadedFill(cr, Shade(stone, 0.05), 1.6);
  }
  PathRoundedRect(cr, 42, 12, 40, 36, 6);
  ShadedFill(cr, Shade(stone, 0.08), 1.6);
  for (double x : {54.0, 72.0}) {
    PathRoundedRect(cr, x - 6, 26, 12, 5, 2);
    SetColour(cr, Hex(0x1A1E25));
    cairo_fill(cr);
    GlowEye(cr, x, 28.5, 3, Hex(0x3AE8FF));
  }
  PathEllipse(cr, 60, 16, 9, 3);
  SetColour(cr, Hex(0x5A9A4A), 0.8);
  cairo_fill(cr);
}

void Salamander(cairo_t* cr) {
  const Rgb skin = Hex(0xFF7A2A);
  GroundShadow(cr, 70, 104, 56);
  // Curling tail with a flame at its tip.
  cairo_move_to(cr, 36, 74);
  cairo_curve_to(cr, 10, 80, 2, 56, 14, 40);
  SetColour(cr, Shade(skin, -0.55));
  cairo_set_line_width(cr, 13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, skin);
  cairo_set_line_width(cr, 10.5);
  cairo_stroke(cr);
  Glow(cr, 14, 32, 16, Hex(0xFFA020), 0.8);
  cairo_move_to(cr, 8, 40);
  cairo_curve_to(cr, 4, 30, 14, 22, 14, 12);
  cairo_curve_to(cr, 22, 22, 24, 32, 20, 40);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xFFD23A), Hex(0xE0401A), 1.2);
  for (double x : {44.0, 60.0, 82.0, 96.0}) {
    // These two legs get a shaded skin and a darker outline, which sets them behind the other
    // pair. The comparison is exact because x comes straight from the loop's literals.
    bool back = x == 60.0 || x == 96.0;
    cairo_move_to(cr, x, 78);
    cairo_line_to(cr, x + 3, 100);
    StrokeOutlined(cr, Shade(skin, back ? -0.7 : -0.55), 9.5, back ? Shade(skin, -0.2) : skin, 7.5);
    for (int c = -1; c <= 1; ++c) {
      // Tips spread by 3.5 per step and bases by 3, so the claws fan out: for x 44 the bases start
      // at 44, 47 and 50 and the tips are at 45.5, 49 and 52.5.
      Polygon(cr, {{x + 3 + c * 3, 100}, {x + 5 + c * 3.5, 104}, {x + 6 + c * 3, 100}});
      FillOutlined(cr, Hex(0xFFF0D0), 0.5);
    }
  }
  // Flames along the back.
  for (int k = 0; k < 6; ++k) {
    double x = 42 + k * 11;
    // Heights alternate between 14 and 20, so from the base at y 56 the first flame peaks at y 42
    // and the second at y 36. The body, painted afterwards, hides the bases near its middle.
    double h = 14 + (k % 2) * 6;
    cairo_move_to(cr, x - 6, 56);
    cairo_curve_to(cr, x - 6, 48, x + 2, 56 - h * 0.6, x + 3, 56 - h);
    cairo_curve_to(cr, x + 6, 56 - h * 0.5, x + 7, 50, x + 6, 56);
    cairo_close_path(cr);
    FillOutlined(cr, k % 2 == 0 ? Hex(0xFFC23A) : Hex(0xFF5A1A), Hex(0xB0300A), 1.0);
  }
  PathEllipse(cr, 68, 70, 40, 19);
  ShadedFill(cr, skin, 1.6);
  PathEllipse(cr, 70, 80, 30, 7);
  SetColour(cr, Hex(0xFFE08A));
  cairo_fill(cr);
  cairo_move_to(cr, 96, 62);
  cairo_curve_to(cr, 104, 40, 126, 38, 136, 50);
  cairo_curve_to(cr, 138, 58, 130, 66, 112, 70);
  cairo_curve_to(cr, 104, 72, 98, 70, 96, 62);
  cairo_close_path(cr);
  ShadedFill(cr, skin, 1.6);
  cairo_move_to(cr, 114, 62);
  cairo_line_to(cr, 135, 56);
  SetColour(cr, Hex(0x6A1A0A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double x : {120.0, 126.0, 131.0}) Fang(cr, x, 58.5, 2.8, 3.5);
  Eye(cr, 116, 48, 5, Hex(0xF2E030), 0.6, 0.0, true);
  cairo_arc(cr, 133, 49, 1.2, 0, 2 * kPi);
  SetColour(cr, Hex(0x4A1A0A));
  cairo_fill(cr);
}

void Skeleton(cairo_t* cr) {
  const Rgb bone = Hex(0xF0EBDC);
  const Rgb dark = Hex(0x6A6458);
  // Draws one bone as a round-ended line with a dark rim of 1 on each side, so a width of 4.5 gets
  // an outline of 6.5. Bones that meet share an end point, as at the knee (36, 112), and the round
  // caps close the joint.
  auto bone_line = [&](double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOutlined(cr, dark, width + 2, bone, width);
  };
  GroundShadow(cr, 50, 136, 32);
  bone_line(42, 92, 36, 112, 4.5);
  bone_line(36, 112, 38, 132, 4);
  bone_line(58, 92, 64, 112, 4.5);
  bone_line(64, 112, 62, 132, 4);
  PathEllipse(cr, 36, 134, 7, 3.5);
  ShadedFill(cr, bone, 1.0);
  PathEllipse(cr, 66, 134, 7, 3.5);
  ShadedFill(cr, bone, 1.0);
  Polygon(cr, {{34, 90}, {66, 90}, {70, 104}, {58, 100}, {50, 108}, {42, 100}, {30, 104}});
  ShadedFill(cr, Hex(0x8A2A2A), 1.2);
  bone_line(50, 44, 50, 90, 4);
  for (int k = 0; k < 4; ++k) {
    double y = 52 + k * 8;
    // Each rib is 2 narrower per side than the one above: half-widths 16, 14, 12 and 10. The curve
    // arches over the spine, painted just before, so the ribs lie in front of it.
    double w = 16 - k * 2;
    cairo_move_to(cr, 50 - w, y + 4);
    cairo_curve_to(cr, 50 - w, y - 2, 50 + w, y - 2, 50 + w, y + 4);
    StrokeOutlined(cr, dark, 5, bone, 3);
  }
  // Shield arm in front, sword arm raised towards the formation.
  bone_line(36, 50, 26, 70, 3.5);
  bone_line(26, 70, 30, 84, 3.2);
  cairo_arc(cr, 28, 80, 15, 0, 2 * kPi);
  ShadedFill(cr, Hex(0x8A5A2A), 1.6);
  // The circle is traced again for the metal rim, so the stroke does not depend on what the shaded
  // fill leaves in the path.
  cairo_arc(cr, 28, 80, 15, 0, 2 * kPi);
  SetColour(cr, Hex(0xA0A0A8));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_arc(cr, 28, 80, 3.5, 0, 2 * kPi);
  ShadedFill(cr, Hex(0xA0A0A8), 1.0);
  bone_line(64, 50, 78, 60, 3.5);
  bone_line(78, 60, 84, 44, 3.2);
  Polygon(cr, {{82, 44}, {88, 44}, {94, 8}, {90, 4}});
  ShadedFill(cr, Hex(0xB8A890), 1.2);
  cairo_move_to(cr, 78, 45);
  cairo_line_to(cr, 93, 47);
  SetColour(cr, Hex(0x6A4A2A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 50, 28, 17, 0, 2 * kPi);
  ShadedFill(cr, bone, 1.6);
  PathRoundedRect(cr, 40, 38, 20, 10, 3);
  ShadedFill(cr, bone, 1.2);
  for (double x : {44.0, 48.0, 52.0, 56.0}) {
    cairo_move_to(cr, x, 39);
    cairo_line_to(cr, x, 47);
  }
  SetColour(cr, dark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {43.0, 58.0}) {
    PathEllipse(cr, x, 27, 5.5, 6);
    SetColour(cr, Hex(0x1A1410));
    cairo_fill(cr);
    GlowEye(cr, x + 1, 28, 2, Hex(0xFF3A2A));
  }
  Polygon(cr, {{50, 32}, {48, 37}, {52, 37}});
  SetColour(cr, Hex(0x1A1410));
  cairo_fill(cr);
}

}  // namespace pelmira::assetgen::monster
