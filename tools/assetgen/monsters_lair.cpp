// The last eight enemies, the bosses among them (the dragon, the demon knight, the demon king).
#include <cmath>

#include "monster_kit.h"
#include "monsters.h"

namespace pelmira::assetgen::monster {
namespace {

// Besides full circles, this scales the angles fed to std::cos and std::sin when spines are placed
// around a body.
constexpr double kPi = 3.14159265358979323846;

// Draws a limb or stick in one colour and derives the outline from it. The outline is 2.4 wider,
// so a width of 8 is rimmed at 10.4, or 1.2 on each side. Round caps reach half the width past
// each end, which lets two segments sharing an end point join without a notch.
void ThickLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeOutlined(cr, Shade(colour, -0.6), width + 2.4, colour, width);
}

// Places three claws at x - spread, x and x + spread, each 3 wide at the root and hanging down
// from y. The tips always lean right by 0.4 of the length and are not mirrored: with x 132, y 122
// and length 6, the middle tip is at (134.4, 128).
void Claws(cairo_t* cr, double x, double y, double spread, double length) {
  for (int k = -1; k <= 1; ++k) {
    Polygon(
        cr,
        {{x + k * spread - 1.5, y}, {x + k * spread + length * 0.4, y + length}, {x + k * spread + 1.5, y}});
    FillOutlined(cr, Hex(0xFFF6E0), Hex(0x404040), 0.6);
  }
}

// A bat wing spreading from the shoulder at (x, y) to the tips, `side` -1 left or 1 right.
void BatWing(cairo_t* cr, double x, double y, double side, double span, double height, Rgb membrane) {
  // Points are fractions of span and height measured from the shoulder, so one outline serves
  // wings of different sizes and sides. For x 100, y 70, side 1, span 72 and height 64, the upper
  // bend is at (125.2, 6) and the tip at (172, 18.8).
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + side * span * 0.35, y - height);
  cairo_line_to(cr, x + side * span, y - height * 0.8);
  // From the tip the lower edge returns in three scallops, meeting at 0.75, 0.48 and 0.18 of the
  // span. Closing the path then runs from the last of these to the shoulder.
  cairo_curve_to(cr, x + side * span * 0.85, y - height * 0.4, x + side * span * 0.8, y - height * 0.1,
                 x + side * span * 0.75, y + height * 0.25);
  cairo_curve_to(cr, x + side * span * 0.65, y, x + side * span * 0.55, y, x + side * span * 0.48,
                 y + height * 0.3);
  cairo_curve_to(cr, x + side * span * 0.38, y + height * 0.05, x + side * span * 0.25, y + height * 0.1,
                 x + side * span * 0.18, y + height * 0.3);
  cairo_close_path(cr);
  ShadedFill(cr, membrane, 1.8);
  // The ribs fan out from the upper bend to the tip and to the scallop points at 0.75 and 0.48.
  // The fractions and the heights chosen below repeat those of the outline, so change both
  // together or the ribs will miss the edge.
  for (double f : {1.0, 0.75, 0.48}) {
    cairo_move_to(cr, x + side * span * 0.35, y - height);
    cairo_line_to(cr, x + side * span * f,
                  f == 1.0 ? y - height * 0.8 : y + height * (f == 0.75 ? 0.25 : 0.3));
  }
  SetColour(cr, Shade(membrane, -0.6));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

}  // namespace

// Layers the figure from back to front: wings, tail, legs and spines go in before the body so that
// it covers their roots, while neck, head and the one foreleg go over it. Moving a block changes
// what hides what.
void Dragon(cairo_t* cr) {
  const Rgb scale = Hex(0xD6302A);
  GroundShadow(cr, 88, 174, 70);
  BatWing(cr, 70, 78, -1, 66, 62, Hex(0x8A1A1A));
  BatWing(cr, 100, 70, 1, 72, 64, Hex(0xA02020));
  cairo_move_to(cr, 58, 150);
  cairo_curve_to(cr, 20, 170, 6, 150, 10, 124);
  SetColour(cr, Shade(scale, -0.6));
  cairo_set_line_width(cr, 17);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is kept for a second, narrower stroke: 17 under 14 leaves an outline of 1.5 on each
  // side of the tail.
  cairo_stroke_preserve(cr);
  SetColour(cr, scale);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // The tail line ends at (10, 124), on the base of this triangle, so the tip must move with it.
  Polygon(cr, {{10, 106}, {2, 124}, {18, 122}});
  ShadedFill(cr, Hex(0x8A1A1A), 1.4);
  for (double x : {62.0, 104.0}) {
    PathEllipse(cr, x, 150, 16, 20);
    ShadedFill(cr, Shade(scale, -0.1), 1.8);
    PathEllipse(cr, x + 6, 168, 14, 6);
    ShadedFill(cr, Shade(scale, -0.1), 1.4);
    // The foot is set 6 to the right of the thigh and the claws 6 further, so the legs point the
    // way the head faces. For x 62 the claws are centred on 69, 74 and 79.
    Claws(cr, x + 12, 170, 5, 6);
  }
  // Spines along the back, their roots under the body.
  for (int k = 0; k < 6; ++k) {
    // The angles run from 0.95 to 1.5 pi. With y growing downwards, that goes from just below the
    // middle of the left side up to the very top of the body.
    double a = kPi * (0.95 + 0.11 * k);
    // The roots lie on an ellipse 2 smaller than the body's radii of 44 and 46, so the body
    // painted next covers them. If the body is resized, change these radii too.
    double bx = 84 + 42 * std::cos(a), by = 116 + 44 * std::sin(a);
    double nx = std::cos(a), ny = std::sin(a);
    // (nx, ny) points outwards and (-ny, nx) is at right angles to it, giving a base 10 wide and a
    // tip 12 out. The last spine has its root at (84, 72) and its tip at (84, 60), of which 10
    // units show above the body's top at y 70.
    Polygon(cr, {{bx - ny * 5, by + nx * 5}, {bx + nx * 12, by + ny * 12}, {bx + ny * 5, by - nx * 5}});
    ShadedFill(cr, Hex(0xF2C060), 1.2);
  }
  PathEllipse(cr, 84, 116, 44, 46);
  ShadedFill(cr, scale, 2.0);
  PathEllipse(cr, 94, 120, 24, 38);
  ShadedFill(cr, Hex(0xF2C060), 1.4);
  for (int k = 0; k < 6; ++k) {
    double y = 92 + k * 10;
    // Each band opens with its own move, so the six stay separate in one path and the single
    // stroke after the loop draws them together.
    cairo_move_to(cr, 74, y);
    cairo_curve_to(cr, 86, y + 3, 104, y + 3, 114, y);
  }
  SetColour(cr, Hex(0xB07A2A));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Neck rising to the head.
  cairo_move_to(cr, 84, 86);
  cairo_curve_to(cr, 90, 60, 108, 50, 124, 52);
  // The neck starts inside the body and ends inside the head. It is painted after the first and
  // before the second, so its lower end overlaps the chest and its upper end is hidden.
  StrokeOutlined(cr, Shade(scale, -0.6), 27, scale, 24);
  Horn(cr, 118, 32, 96, 4, 9, -6, Hex(0xF3EAD2));
  Horn(cr, 128, 30, 116, 2, 8, -5, Hex(0xE0D6BE));
  cairo_move_to(cr, 108, 48);
  cairo_curve_to(cr, 110, 28, 140, 24, 170, 40);
  cairo_curve_to(cr, 178, 44, 178, 52, 170, 56);
  cairo_line_to(cr, 136, 60);
  cairo_curve_to(cr, 124, 64, 110, 62, 108, 48);
  cairo_close_path(cr);
  ShadedFill(cr, scale, 1.8);
  // Open jaw with fire glowing inside.
  cairo_move_to(cr, 126, 60);
  cairo_line_to(cr, 170, 58);
  cairo_curve_to(cr, 166, 70, 146, 76, 128, 72);
  cairo_close_path(cr);
  ShadedFill(cr, Shade(scale, -0.1), 1.6);
  Glow(cr, 168, 60, 14, Hex(0xFFB030), 0.9);
  // The fangs come after the jaw and the glow; painted earlier, they would be covered by the jaw
  // or tinted by the fire.
  for (double x : {136.0, 146.0, 156.0, 164.0}) Fang(cr, x, 57, 3.6, 5);
  Eye(cr, 134, 40, 6.5, Hex(0xFFD020), 0.6, 0.0, true);
  cairo_arc(cr, 172, 44, 1.6, 0, 2 * kPi);
  SetColour(cr, Hex(0x3A0A0A));
  cairo_fill(cr);
  // This foreleg is painted last so that it crosses in front of the chest and belly.
  ThickLine(cr, 112, 112, 130, 122, 8, scale);
  Claws(cr, 132, 122, 3.5, 6);
}

void IceWolf(cairo_t* cr) {
  const Rgb fur = Hex(0xC4E6FF);
  GroundShadow(cr, 70, 108, 54);
  cairo_move_to(cr, 30, 62);
  cairo_curve_to(cr, 10, 60, 4, 40, 10, 24);
  cairo_curve_to(cr, 16, 36, 24, 46, 36, 54);
  cairo_close_path(cr);
  ShadedFill(cr, fur, 1.4);
  for (double x : {38.0, 52.0, 84.0, 98.0}) {
    // The legs at 52 and 98 take a shaded fur to set them behind the other two. All four start at
    // y 70, inside the body, which is painted next and hides their tops.
    bool back = x == 52.0 || x == 98.0;
    ThickLine(cr, x, 70, x + 2, 102, 8, back ? Shade(fur, -0.2) : fur);
    Claws(cr, x + 3, 102, 2.6, 4);
  }
  PathEllipse(cr, 66, 66, 42, 22);
  ShadedFill(cr, fur, 1.8);
  PathEllipse(cr, 70, 78, 30, 8);
  SetColour(cr, Rgb{1, 1, 1}, 0.9);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    double x = 38 + k * 12;
    double h = 12 + (k % 2) * 8;
    // Unlike the legs, the ice spikes are painted over the body, so their roots lie on the fur.
    // Heights alternate between 12 and 20, putting the peaks at y 38 and 30.
    Polygon(cr, {{x - 5, 50}, {x + 1, 50 - h}, {x + 5, 49}});
    FillOutlined(cr, Hex(0x7AD8FF), Hex(0x2A7AB0), 1.0);
    // A thin highlight inside the spike that stops at three quarters of its height: for h 20 it
    // ends at y 35, below the peak at 30.
    Polygon(cr, {{x - 1.5, 48}, {x + 1, 50 - h * 0.75}, {x + 1.5, 48}});
    SetColour(cr, Rgb{1, 1, 1}, 0.8);
    cairo_fill(cr);
  }
  Polygon(cr, {{94, 36}, {98, 10}, {108, 30}});
  ShadedFill(cr, fur, 1.4);
  Polygon(cr, {{108, 32}, {118, 10}, {120, 34}});
  ShadedFill(cr, Shade(fur, -0.1), 1.4);
  cairo_move_to(cr, 90, 52);
  cairo_curve_to(cr, 90, 30, 116, 26, 124, 40);
  cairo_line_to(cr, 134, 50);
  cairo_curve_to(cr, 136, 56, 130, 60, 120, 62);
  cairo_curve_to(cr, 108, 68, 92, 66, 90, 52);
  cairo_close_path(cr);
  // The head is filled after the ears, so their lower corners are tucked behind it.
  ShadedFill(cr, fur, 1.8);
  cairo_move_to(cr, 112, 56);
  cairo_line_to(cr, 133, 54);
  SetColour(cr, Hex(0x1A3A5A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double x : {118.0, 125.0, 130.0}) Fang(cr, x, 54.5, 2.6, 4);
  cairo_arc(cr, 133, 47, 2.2, 0, 2 * kPi);
  SetColour(cr, Hex(0x1A2A3A));
  cairo_fill(cr);
  Eye(cr, 112, 42, 4.8, Hex(0x2A8AFF), 0.6, 0, true);
  for (int k = 0; k < 3; ++k) {
    // Each puff is 2 further left and 5 lower than the last: (136, 64), (134, 69) and (132, 74).
    // They trail from below the muzzle.
    Glow(cr, 136 - k * 2, 64 + k * 5, 5, Hex(0xE0F6FF), 0.7);
  }
}

void EvilEye(cairo_t* cr) {
  const Rgb hide = Hex(0x7A3FB0);
  Glow(cr, 60, 58, 60, Hex(0xB060FF), 0.3);
  for (int k = 0; k < 5; ++k) {
    double x = 36 + k * 12;
    // The sign alternates so that neighbouring tentacles bend opposite ways. The two control
    // points also lie on opposite sides of x, which makes an S: for k 0 they are at 42 and 30.
    double sway = (k % 2 == 0 ? 6 : -6);
    cairo_move_to(cr, x, 80);
    cairo_curve_to(cr, x + sway, 92, x - sway, 104, x + sway * 0.6, 116);
    SetColour(cr, Shade(hide, -0.6));
    // The remainder is taken before the subtraction, so widths alternate between 7.5 and 6.5. The
    // inner stroke drops by the same amount, which keeps the rim at 1 on each side.
    cairo_set_line_width(cr, 7.5 - k % 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Shade(hide, 0.1));
    cairo_set_line_width(cr, 5.5 - k % 2);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 3; ++k) {
    // The stalks start at x 40, 60 and 80 and the outer two lean away by 6. The tops are 10, 4 and
    // 10, so the middle eye stands highest. Each small eyeball is painted over the end of its
    // stalk.
    double x = 40 + k * 20, top = 8 + (k == 1 ? -4 : 2);
    ThickLine(cr, x, 24, x + (k - 1) * 6, top + 6, 3, hide);
    cairo_arc(cr, x + (k - 1) * 6, top + 4, 5, 0, 2 * kPi);
    ShadedFill(cr, Rgb{1, 1, 1}, 1.0);
    cairo_arc(cr, x + (k - 1) * 6 + 1.5, top + 4, 2.2, 0, 2 * kPi);
    SetColour(cr, Hex(0xE02040));
    cairo_fill(cr);
  }
  for (int k = 0; k < 7; ++k) {
    // Angles from 1.05 to 1.95 pi keep the seven spikes on the upper half of the ball. Their roots
    // lie on its radius of 40 and their tips at 50, and the ball painted next hides the inner part
    // of each base.
    double a = kPi * (1.05 + k * 0.15);
    double x = 60 + 40 * std::cos(a), y = 56 + 40 * std::sin(a);
    Polygon(cr, {{x - 4 * std::sin(a), y + 4 * std::cos(a)},
                 {60 + 50 * std::cos(a), 56 + 50 * std::sin(a)},
                 {x + 4 * std::sin(a), y - 4 * std::cos(a)}});
    FillOutlined(cr, Hex(0xE8D8F8), Hex(0x3A1A50), 0.8);
  }
  cairo_arc(cr, 60, 56, 40, 0, 2 * kPi);
  ShadedFill(cr, hide, 2.0);
  // The white is centred 4 right of the ball, the iris 6 right of the white and the pupil 1 more.
  // These growing offsets turn the gaze to the right.
  PathEllipse(cr, 64, 56, 25, 20);
  FillOutlined(cr, Hex(0xFFF8F0), Hex(0x3A1A50), 1.6);
  for (int k = 0; k < 5; ++k) {
    // Steps of 1.3 radians spread five veins almost evenly, since 5 * 1.3 is a little over a full
    // turn. They start 1 inside the edge of the white, and the iris painted later covers the inner
    // ends that reach it.
    double a = k * 1.3 + 0.4;
    cairo_move_to(cr, 64 + 24 * std::cos(a), 56 + 19 * std::sin(a));
    cairo_line_to(cr, 64 + 16 * std::cos(a + 0.2), 56 + 12 * std::sin(a + 0.2));
  }
  SetColour(cr, Hex(0xE04050), 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, 70, 56, 13, 0, 2 * kPi);
  SetColour(cr, Hex(0xE02040));
  cairo_fill(cr);
  PathEllipse(cr, 71, 56, 3.5, 10);
  SetColour(cr, Hex(0x100008));
  cairo_fill(cr);
  cairo_arc(cr, 66, 51, 3, 0, 2 * kPi);
  SetColour(cr, Rgb{1, 1, 1}, 0.9);
  cairo_fill(cr);
  // A heavy lid frowning over it.
  cairo_move_to(cr, 38, 46);
  // The lid's two edges share their end points. It hides the white from its top at y 36 down to
  // about 41, so it has to be painted after the eye.
  cairo_curve_to(cr, 52, 30, 76, 30, 90, 44);
  cairo_curve_to(cr, 74, 40, 56, 40, 38, 46);
  cairo_close_path(cr);
  ShadedFill(cr, Shade(hide, -0.2), 1.4);
}

// The cape and legs go in first, then the breastplate, the sword and the arms, with shoulder
// plates and helmet last. Each plate covers the joint beneath it, so the order is part of the
// design.
void DemonKnight(cairo_t* cr) {
  const Rgb steel = Hex(0x3A3A4C);
  const Rgb trim = Hex(0xD02A2A);
  GroundShadow(cr, 84, 174, 64);
  Glow(cr, 86, 96, 90, Hex(0xA01020), 0.3);
  cairo_move_to(cr, 58, 56);
  cairo_curve_to(cr, 30, 90, 20, 140, 6, 168);
  cairo_line_to(cr, 40, 160);
  cairo_line_to(cr, 60, 170);
  cairo_line_to(cr, 100, 72);
  cairo_close_path(cr);
  ShadedFill(cr, Hex(0xA01A24), 1.8);
  for (double x : {66.0, 100.0}) {
    PathRoundedRect(cr, x - 11, 118, 22, 44, 5);
    ShadedFill(cr, steel, 1.8);
    Polygon(cr, {{x - 13, 160}, {x + 16, 160}, {x + 18, 174}, {x - 13, 174}});
    ShadedFill(cr, Shade(steel, -0.2), 1.4);
    cairo_move_to(cr, x - 10, 136);
    cairo_line_to(cr, x + 10, 136);
    SetColour(cr, trim);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  Polygon(cr, {{52, 62}, {120, 62}, {112, 124}, {60, 124}});
  ShadedFill(cr, steel, 2.0);
  cairo_move_to(cr, 86, 66);
  cairo_line_to(cr, 86, 120);
  SetColour(cr, Shade(steel, 0.3));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  Glow(cr, 86, 86, 14, Hex(0xFF2A2A), 0.9);
  Polygon(cr, {{86, 78}, {93, 86}, {86, 95}, {79, 86}});
  FillOutlined(cr, Hex(0xFF5A5A), Hex(0x6A0A0A), 1.0);
  // The belt spans y 114 to 124 and covers the seam where the legs, starting at 118, run under the
  // breastplate, ending at 124.
  PathRoundedRect(cr, 56, 114, 60, 10, 3);
  ShadedFill(cr, Hex(0x6A5A2A), 1.2);
  // Giant sword raised towards the formation.
  Polygon(cr, {{128, 80}, {136, 84}, {170, 8}, {164, 4}});
  ShadedFill(cr, Hex(0xAAB0C0), 1.6);
  cairo_move_to(cr, 134, 76);
  cairo_line_to(cr, 164, 12);
  SetColour(cr, trim, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  ThickLine(cr, 122, 76, 142, 88, 4, Hex(0x6A5A2A));
  ThickLine(cr, 130, 86, 124, 100, 4, Hex(0x2A1A1A));
  // This arm ends at (130, 86), where the grip begins, and is painted after it so that the limb
  // closes over the hilt.
  ThickLine(cr, 116, 70, 130, 86, 11, steel);
  ThickLine(cr, 56, 70, 40, 104, 11, steel);
  cairo_arc(cr, 40, 108, 8, 0, 2 * kPi);
  ShadedFill(cr, steel, 1.4);
  for (double side : {-1.0, 1.0}) {
    double x = 86 + side * 36;
    PathEllipse(cr, x, 64, 17, 12);
    ShadedFill(cr, Shade(steel, 0.1), 1.8);
    // Polygon only adds to the path, so the three spikes collect there and one fill after the loop
    // paints them. The heights are written as 40.0 and 44.0 because the choice depends on k, and
    // braces do not allow such an int to narrow to double.
    for (int k = 0; k < 3; ++k)
      Polygon(cr, {{x - 8 + k * 8 - 3, 56}, {x - 8 + k * 8, k == 1 ? 40.0 : 44.0}, {x - 8 + k * 8 + 3, 56}});
    SetColour(cr, Hex(0xC8C8D0));
    cairo_fill(cr);
  }
  // The horns mirror each other about x 86, or nearly so; the number before the colour changes
  // sign with the side. The helmet is painted after both.
  Horn(cr, 70, 30, 44, 2, 10, 10, Hex(0x2A2A30));
  Horn(cr, 102, 30, 130, 2, 10, -10, Hex(0x2A2A30));
  PathRoundedRect(cr, 66, 20, 40, 40, 12);
  ShadedFill(cr, steel, 2.0);
  // Traces a T: a bar from y 36 to 41 and a stem 6 wide, centred on 86. The eyes sit at 38.5, the
  // middle of the bar.
  Polygon(cr, {{72, 36}, {100, 36}, {100, 41}, {89, 41}, {89, 54}, {83, 54}, {83, 41}, {72, 41}});
  SetColour(cr, Hex(0x0A0A10));
  cairo_fill(cr);
  GlowEye(cr, 78, 38.5, 2.8, Hex(0xFF2A2A));
  GlowEye(cr, 95, 38.5, 2.8, Hex(0xFF2A2A));
  cairo_move_to(cr, 86, 20);
  cairo_line_to(cr, 86, 8);
  SetColour(cr, trim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Treant(cairo_t* cr) {
  const Rgb bark = Hex(0x7A4E2A);
  GroundShadow(cr, 62, 140, 50);
  for (int k = 0; k < 5; ++k) {
    double x = 40 + k * 11;
    cairo_move_to(cr, x + 4, 120);
    // The ends spread wider than the starts: from 44 to 24 for the first root and from 88 to 100
    // for the last. The trunk reaches y 126 and covers the starts at 120.
    cairo_curve_to(cr, x, 130, x - 10 + k * 5, 134, x - 16 + k * 8, 140);
    SetColour(cr, Shade(bark, -0.6));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Shade(bark, -0.1));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
  }
  // Each side has one limb and two thinner twigs that start at its end point, so moving a limb's
  // end means moving both twigs. The trunk is painted afterwards and hides the limbs' inner ends.
  ThickLine(cr, 40, 70, 16, 54, 7, bark);
  ThickLine(cr, 16, 54, 6, 38, 4, bark);
  ThickLine(cr, 16, 54, 2, 60, 3.5, bark);
  ThickLine(cr, 84, 72, 108, 64, 7, bark);
  ThickLine(cr, 108, 64, 120, 50, 4, bark);
  ThickLine(cr, 108, 64, 122, 70, 3.5, bark);
  cairo_move_to(cr, 36, 126);
  cairo_curve_to(cr, 30, 90, 34, 60, 44, 44);
  cairo_line_to(cr, 82, 44);
  cairo_curve_to(cr, 92, 62, 94, 96, 88, 126);
  cairo_close_path(cr);
  ShadedFill(cr, bark, 1.8);
  for (double x : {46.0, 62.0, 78.0}) {
    cairo_move_to(cr, x, 60);
    cairo_curve_to(cr, x - 3, 80, x + 3, 100, x - 1, 122);
  }
  SetColour(cr, Shade(bark, -0.45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (double x : {52.0, 72.0}) {
    PathEllipse(cr, x, 74, 6.5, 5);
    SetColour(cr, Hex(0x2A1A0A));
    cairo_fill(cr);
    GlowEye(cr, x + 1, 74, 2.6, Hex(0xFFE03A));
  }
  Polygon(cr, {{50, 90}, {56, 94}, {62, 90}, {68, 95}, {74, 90}, {72, 102}, {52, 102}});
  SetColour(cr, Hex(0x2A1A0A));
  cairo_fill(cr);
  struct Leaf {
    double x, y, r;
  };
  // The crown is painted over the trunk and hides its flat top at y 44. The last disc reaches down
  // to 46 + 18 = 64, still clear of the eyes, whose upper edge is at 69.
  for (Leaf l : {Leaf{36, 40, 22}, Leaf{88, 38, 22}, Leaf{62, 22, 24}, Leaf{46, 14, 16}, Leaf{80, 12, 16},
                 Leaf{62, 46, 18}}) {
    cairo_arc(cr, l.x, l.y, l.r, 0, 2 * kPi);
    // Discs centred above y 30 get the brighter green, so the top of the crown looks lit.
    ShadedFill(cr, l.y < 30 ? Hex(0x5CC050) : Hex(0x3F9A3A), 1.6);
  }
  for (Leaf b : {Leaf{30, 30, 3}, Leaf{70, 14, 3}, Leaf{94, 44, 3}, Leaf{52, 30, 2.6}}) {
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
    FillOutlined(cr, Hex(0xE0303A), 0.8);
  }
}

void Kraken(cairo_t* cr) {
  const Rgb skin = Hex(0x1F9E8F);
  for (int k = 0; k < 6; ++k) {
    double base = 42 + k * 10;
    double side = k < 3 ? -1 : 1;
    // Reach cycles through 18, 30 and 42 on each side while the base moves steadily right, so the
    // sides differ: the left tentacles turn at x 18, 16 and 14, the right ones at 96, 118 and 140.
    double reach = 18 + (k % 3) * 12;
    cairo_move_to(cr, base, 86);
    cairo_curve_to(cr, base + side * 4, 110, base + side * reach, 116, base + side * (reach + 6), 104);
    cairo_curve_to(cr, base + side * (reach + 10), 96, base + side * (reach - 2), 94,
                   base + side * (reach - 4), 100);
    SetColour(cr, Shade(skin, -0.6));
    cairo_set_line_width(cr, 10 - (k % 3));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, k % 2 == 0 ? skin : Shade(skin, -0.15));
    cairo_set_line_width(cr, 7.5 - (k % 3));
    cairo_stroke(cr);
  }
  for (int k = 0; k < 8; ++k) {
    // The suckers follow their own pattern of x and y and are not computed from the tentacles, so
    // they stay put if the tentacles change.
    cairo_arc(cr, 30 + k * 10 + (k % 2) * 3, 108 + (k % 3) * 6, 1.6, 0, 2 * kPi);
    SetColour(cr, Hex(0xF0C8D8));
    cairo_fill(cr);
  }
  // Two long arms reaching up at the sides.
  for (double side : {-1.0, 1.0}) {
    double x = 66 + side * 26;
    cairo_move_to(cr, x, 80);
    // The arms start at y 80, within the body that is painted next. The second curve doubles back
    // to form the hook at the top.
    cairo_curve_to(cr, x + side * 24, 70, x + side * 26, 30, x + side * 14, 22);
    cairo_curve_to(cr, x + side * 6, 18, x + side * 4, 28, x + side * 10, 30);
    StrokeOutlined(cr, Shade(skin, -0.6), 9, skin, 6.5);
  }
  cairo_move_to(cr, 30, 86);
  cairo_curve_to(cr, 22, 40, 40, 4, 66, 4);
  cairo_curve_to(cr, 92, 4, 110, 40, 102, 86);
  cairo_curve_to(cr, 86, 96, 46, 96, 30, 86);
  cairo_close_path(cr);
  ShadedFill(cr, skin, 2.0);
  struct Spot {
    double x, y, r;
  };
  for (Spot s : {Spot{50, 24, 4}, Spot{80, 20, 5}, Spot{66, 36, 3.5}, Spot{44, 44, 3}, Spot{88, 42, 3.5}}) {
    cairo_arc(cr, s.x, s.y, s.r, 0, 2 * kPi);
    SetColour(cr, Shade(skin, -0.3));
    cairo_fill(cr);
  }
  for (double x : {52.0, 80.0}) {
    cairo_arc(cr, x, 64, 9, 0, 2 * kPi);
    FillOutlined(cr, Hex(0xFFE03A), Hex(0x1A3A30), 1.4);
    PathEllipse(cr, x + 1, 64.5, 4.2, 2.2);
    SetColour(cr, Hex(0x101010));
    cairo_fill(cr);
    cairo_arc(cr, x - 3, 61, 1.6, 0, 2 * kPi);
    SetColour(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // The brows slope down towards the middle, from y 52 to 57 on the left and from 51 to 56 on
    // the right, which gives the frown. The test against 66 tells the sides apart.
    cairo_move_to(cr, x - 11, 52 + (x < 66 ? 0 : 4));
    cairo_line_to(cr, x + 10, 52 + (x < 66 ? 5 : -1));
    SetColour(cr, Hex(0x0A3A30));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 3; ++k) {
    double x = 14 + k * 48, y = 30 + (k % 2) * 30;
    PathEllipse(cr, x, y, 2.5, 3.5);
    SetColour(cr, Hex(0x9FE8FF), 0.8);
    cairo_fill(cr);
  }
}

void Lich(cairo_t* cr) {
  const Rgb robe = Hex(0x3A1850);
  const Rgb bone = Hex(0xE8E2CC);
  Glow(cr, 58, 80, 70, Hex(0x4AFF8A), 0.18);
  // The hem's lowest points are at y 134 and this flat shadow begins at 136, so the figure appears
  // to hover.
  PathEllipse(cr, 58, 140, 30, 4);
  SetColour(cr, Rgb{0, 0, 0}, 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, 40, 44);
  cairo_line_to(cr, 76, 44);
  cairo_curve_to(cr, 88, 80, 96, 110, 100, 132);
  // From here the hem zigzags between y 126 and 134, from right to left, before the last curve
  // climbs back to the left shoulder.
  cairo_line_to(cr, 88, 126);
  cairo_line_to(cr, 78, 134);
  cairo_line_to(cr, 66, 126);
  cairo_line_to(cr, 54, 134);
  cairo_line_to(cr, 42, 126);
  cairo_line_to(cr, 30, 134);
  cairo_line_to(cr, 18, 128);
  cairo_curve_to(cr, 24, 100, 30, 76, 40, 44);
  cairo_close_path(cr);
  ShadedFill(cr, robe, 1.8);
  cairo_move_to(cr, 58, 52);
  cairo_line_to(cr, 58, 128);
  SetColour(cr, Hex(0xD4A017));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Staff with a green flame, in the hand towards the formation.
  cairo_move_to(cr, 94, 136);
  cairo_line_to(cr, 100, 22);
  StrokeOutlined(cr, Hex(0x2A1A10), 5, Hex(0x6A4A2A), 3);
  Glow(cr, 100, 16, 16, Hex(0x4AFF8A), 0.9);
  cairo_move_to(cr, 94, 22);
  cairo_curve_to(cr, 92, 12, 100, 8, 100, 0);
  cairo_curve_to(cr, 108, 8, 108, 16, 106, 22);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xB0FFC8), Hex(0x1A8A4A), 1.0);
  for (double side : {-1.0, 1.0}) {
    double x = 58 + side * 22;
    cairo_move_to(cr, 58 + side * 12, 54);
    cairo_line_to(cr, x + side * 8, 82);
    StrokeOutlined(cr, Shade(robe, -0.6), 12, Shade(robe, 0.1), 9.5);
  }
  for (double x : {90.0, 26.0}) {
    for (int k = -1; k <= 1; ++k) {
      // The three fingers share a root and spread by 3 at the tips. They form one path per hand,
      // stroked once the inner loop ends.
      cairo_move_to(cr, x + 2, 84);
      cairo_line_to(cr, x + 2 + k * 3, 92);
    }
    SetColour(cr, bone);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  Glow(cr, 24, 92, 10, Hex(0x4AFF8A), 0.8);
  Polygon(cr, {{32, 48}, {84, 48}, {90, 40}, {72, 52}, {58, 56}, {44, 52}, {26, 40}});
  ShadedFill(cr, Hex(0xD4A017), 1.2);
  cairo_move_to(cr, 34, 48);
  cairo_curve_to(cr, 30, 14, 58, 0, 76, 18);
  cairo_curve_to(cr, 86, 28, 84, 42, 82, 50);
  cairo_close_path(cr);
  ShadedFill(cr, robe, 1.8);
  PathEllipse(cr, 60, 34, 14, 15);
  SetColour(cr, Hex(0x120818));
  cairo_fill(cr);
  // The skull sits 2 right of the dark hood opening, leaving 5.5 of shadow on the left and 1.5 on
  // the right, so the face seems turned to the right.
  PathEllipse(cr, 62, 34, 10.5, 12);
  ShadedFill(cr, bone, 1.2);
  for (double x : {57.0, 67.0}) {
    PathEllipse(cr, x, 32, 3.6, 4);
    SetColour(cr, Hex(0x101010));
    cairo_fill(cr);
    GlowEye(cr, x, 32.5, 1.8, Hex(0x4AFF8A));
  }
  for (double x : {58.0, 62.0, 66.0}) {
    cairo_move_to(cr, x, 41);
    cairo_line_to(cr, x, 45);
  }
  SetColour(cr, Hex(0x3A3428));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Wings and cloak form the backdrop, then come legs, torso, arms, shoulder plates, horns, head and
// crown, each over the last. Most parts mirror about x 90, so a change on one side usually needs
// its twin at 180 minus that x.
void DemonKing(cairo_t* cr) {
  const Rgb skin = Hex(0x9A1A2A);
  GroundShadow(cr, 90, 176, 72);
  Glow(cr, 90, 90, 92, Hex(0x7A1AB0), 0.35);
  BatWing(cr, 66, 76, -1, 66, 70, Hex(0x2A1030));
  BatWing(cr, 114, 76, 1, 66, 70, Hex(0x3A1440));
  cairo_move_to(cr, 56, 70);
  cairo_curve_to(cr, 40, 110, 34, 150, 28, 172);
  cairo_line_to(cr, 152, 172);
  cairo_curve_to(cr, 146, 150, 140, 110, 124, 70);
  cairo_close_path(cr);
  ShadedFill(cr, Hex(0x1A0A20), 1.8);
  for (double x : {72.0, 108.0}) {
    PathRoundedRect(cr, x - 12, 126, 24, 40, 8);
    ShadedFill(cr, Shade(skin, -0.15), 1.8);
    Polygon(cr, {{x - 12, 162}, {x + 14, 162}, {x + 12, 176}, {x - 10, 176}});
    ShadedFill(cr, Hex(0x201018), 1.4);
  }
  cairo_move_to(cr, 58, 64);
  cairo_curve_to(cr, 52, 90, 62, 120, 70, 132);
  cairo_line_to(cr, 110, 132);
  cairo_curve_to(cr, 118, 120, 128, 90, 122, 64);
  cairo_close_path(cr);
  ShadedFill(cr, skin, 2.0);
  for (double y : {88.0, 102.0, 116.0}) {
    cairo_move_to(cr, 78, y);
    cairo_line_to(cr, 102, y);
  }
  cairo_move_to(cr, 90, 72);
  cairo_line_to(cr, 90, 124);
  SetColour(cr, Shade(skin, -0.4));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The belt covers y 124 to 136, hiding both the torso's lower edge at 132 and the tops of the
  // legs at 126.
  PathRoundedRect(cr, 64, 124, 52, 12, 4);
  ShadedFill(cr, Hex(0xD4A017), 1.4);
  cairo_arc(cr, 90, 130, 5, 0, 2 * kPi);
  FillOutlined(cr, Hex(0xB040FF), 1.0);
  // Left arm low with claws; right arm raised with a dark fireball.
  ThickLine(cr, 60, 72, 40, 110, 13, skin);
  // The arm's round cap reaches 110 + 6.5 = 116.5, so claws rooted at y 114 grow out of the hand
  // with no gap.
  Claws(cr, 40, 114, 4, 8);
  ThickLine(cr, 120, 70, 146, 60, 13, skin);
  // The forearm starts at the upper arm's end, (146, 60), and the two round caps form the elbow.
  ThickLine(cr, 146, 60, 154, 36, 12, skin);
  Glow(cr, 158, 22, 24, Hex(0xB040FF), 0.9);
  cairo_move_to(cr, 148, 26);
  cairo_curve_to(cr, 144, 12, 156, 6, 158, 0);
  cairo_curve_to(cr, 170, 8, 172, 20, 166, 28);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xE0A0FF), Hex(0x5A1A8A), 1.2);
  for (double side : {-1.0, 1.0}) {
    // The plates are centred on x 60 and 120, where the arms begin, and are painted later to cover
    // those ends.
    PathEllipse(cr, 90 + side * 30, 66, 16, 12);
    ShadedFill(cr, Hex(0x2A1430), 1.8);
  }
  Horn(cr, 74, 30, 36, 6, 14, 18, Hex(0xE8E0C8));
  Horn(cr, 106, 30, 144, 6, 14, -18, Hex(0xE8E0C8));
  PathEllipse(cr, 90, 42, 22, 24);
  ShadedFill(cr, skin, 2.0);
  Polygon(cr, {{70, 24}, {72, 10}, {80, 18}, {90, 4}, {100, 18}, {108, 10}, {110, 24}});
  ShadedFill(cr, Hex(0xF2C230), 1.4);
  cairo_arc(cr, 90, 17, 2.6, 0, 2 * kPi);
  FillOutlined(cr, Hex(0x5AF0FF), 0.8);
  GlowEye(cr, 81, 40, 3.4, Hex(0xFFE03A));
  GlowEye(cr, 99, 40, 3.4, Hex(0xFFE03A));
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 90 + side * 3, 34);
    // The brows drop from y 30 at the outer ends to 34 near the nose, which makes them scowl.
    cairo_line_to(cr, 90 + side * 15, 30);
  }
  SetColour(cr, Hex(0x200810));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 78, 52);
  cairo_curve_to(cr, 84, 60, 96, 60, 102, 52);
  // Closing adds the straight upper lip at y 52. The fangs start just below it and are painted
  // after the mouth so that they show against the dark fill.
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x200810), 1.0);
  Fang(cr, 83, 53, 3.5, 6);
  Fang(cr, 97, 53, 3.5, 6);
}

}  // namespace pelmira::assetgen::monster
