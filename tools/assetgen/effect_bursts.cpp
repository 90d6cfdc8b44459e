// The bursting effects: the tap flash, the mage's flame and the sorcerer's charged explosion.
#include <algorithm>
#include <cmath>

#include "effect_trail.h"
#include "picture_painters.h"
#include "random.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Starts fast and settles: 0 gives 0, 0.5 gives about 0.82 and 1 gives 1. Keep t at or below 1,
// since a negative base with this exponent yields NaN.
double EaseOut(double t) {
  return 1 - std::pow(1 - t, 2.5);
}

void TapFlashFrame(cairo_t* cr, int frame) {
  const double t = frame / 10.0;  // the last frame still shows the dying sparks
  const double grow = EaseOut(t);
  const double fade = std::pow(1 - t, 0.8);
  const double cx = 60, cy = 60;
  Glow(cr, cx, cy, 16 + 26 * grow, Hex(0xFFB42E), 0.9 * fade);
  Glow(cr, cx, cy, 10 + 12 * (1 - t), Rgb{1, 1, 0.85}, fade);
  // A ring running outwards.
  cairo_arc(cr, cx, cy, 10 + 42 * grow, 0, 2 * kPi);
  // The ring grows from radius 10 to about 52 in frame 9 while its line thins from 7 to 1.6, so it
  // stays within the 60 from centre to cell edge.
  SetColour(cr, Hex(0xFFE27A), fade);
  cairo_set_line_width(cr, 1 + 6 * (1 - t));
  cairo_stroke(cr);
  // Rays of a star that opens and fades.
  double ray = (16 + 30 * grow) * (1 - 0.35 * t);
  // The ray length is a growing factor times a shrinking one, so it starts at 16, peaks near 34 in
  // frame 6 and is back to about 31 in frame 9.
  PathStar(cr, cx, cy, ray, ray * 0.18, 8, frame * 0.015);
  SetColour(cr, Rgb{1, 1, 0.9}, fade);
  cairo_fill(cr);
  // Sparks thrown out.
  for (int k = 0; k < 12; ++k) {
    double a = k * kPi / 6 + 0.26;
    // Every second spark flies only 80% as far, which breaks up the circle.
    double r = 12 + 44 * grow * (k % 2 == 0 ? 1.0 : 0.8);
    Sparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 0.8 + 3.5 * (1 - t), Hex(0xFFD04A), fade);
  }
}

// One tongue of fire: a teardrop from a base on the ground up to a swaying tip.
void Tongue(cairo_t* cr, double x, double base, double width, double height, double sway) {
  // Only builds the path; the caller sets the colour and fills. The y axis points down, so the tip
  // lies at base - height.
  cairo_move_to(cr, x - width / 2, base);
  cairo_curve_to(cr, x - width * 0.75, base - height * 0.45, x + sway * 0.4 - width * 0.2,
                 base - height * 0.75, x + sway, base - height);
  cairo_curve_to(cr, x + sway * 0.4 + width * 0.25, base - height * 0.7, x + width * 0.75,
                 base - height * 0.4, x + width / 2, base);
  cairo_close_path(cr);
}

// Growth and alpha are looked up by frame, offset and height by tongue. All four tables happen to
// have seven entries, so frame must stay within 0 to 6, and a change to the number of frames must
// not touch the tongue tables.
void FlameFrame(cairo_t* cr, int frame) {
  static constexpr double kGrowth[] = {0.35, 0.7, 1.0, 1.0, 0.85, 0.6, 0.3};
  static constexpr double kAlpha[] = {1.0, 1.0, 1.0, 0.95, 0.8, 0.6, 0.35};
  static constexpr double kOffset[] = {-26, -14, -4, 6, 16, 27, 0};
  static constexpr double kHeight[] = {44, 62, 78, 70, 58, 40, 84};
  const double g = kGrowth[frame];
  const double alpha = kAlpha[frame];
  const double base = 104;
  // Seeding from the frame number gives each frame its own flicker yet the same picture on every
  // run.
  Random random(static_cast<uint64_t>(frame) + 31);
  Glow(cr, 60, base - 12, 18 + 32 * g, Hex(0xFF5A1A), 0.55 * alpha);
  struct Layer {
    Rgb colour;
    double size;
  };
  static constexpr Layer kLayers[] = {
      {Hex(0xE8261A), 1.0}, {Hex(0xFF7A1A), 0.78}, {Hex(0xFFC23A), 0.55}, {Hex(0xFFF4B0), 0.3}};
  // The layers go from the large red one to the small pale one, so each hotter core is painted
  // over the cooler fire around it.
  for (const Layer& layer : kLayers) {
    for (int k = 0; k < 7; ++k) {
      // Smaller layers also pull their tongues towards the middle: at full growth the offset 27
      // stays 27 in the red layer but becomes 17.55 in the palest.
      double x = 60 + kOffset[k] * (0.6 + 0.4 * g) * (layer.size * 0.5 + 0.5);
      double width = (k == 6 ? 34 : 22) * layer.size * (0.6 + 0.4 * g);
      double height = kHeight[k] * g * layer.size;
      // The fixed part flips sides on every frame, so the fire sways even where the random part is
      // small. The draw is made per layer, so the layers of one tongue lean differently.
      double sway = (random.Signed() * 8 + (frame % 2 == 0 ? 4 : -4)) * g;
      Tongue(cr, x, base, width, height, sway);
      SetColour(cr, layer.colour, alpha * (layer.size < 0.5 ? 0.95 : 0.85));
      cairo_fill(cr);
    }
  }
  // Embers rising once the fire is up.
  for (int k = 0; k < 8 && frame >= 2; ++k) {
    double x = 60 + random.Signed() * 40;
    double y = base - 30 - (frame - 1) * 9 - random.Uniform() * 45;
    // In frame 6 an ember starts from y 29 before its random rise, so the limit of 6 keeps it from
    // leaving through the top of the cell.
    cairo_arc(cr, x, std::max(6.0, y), 1.2 + random.Uniform() * 1.5, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFD060), alpha);
    cairo_fill(cr);
  }
}

void ChargeFrame(cairo_t* cr, int frame) {
  const double t = frame / 14.0;
  const double cx = 48, cy = 48;
  const Rgb colour = Mix(Hex(0x7FE8FF), Hex(0xFFA03A), t);
  // Motes and a ring drawn in from the edge.
  for (int k = 0; k < 12; ++k) {
    // The fraction of the phase runs each mote inwards and then sends it back to the edge, with k
    // / 12 spreading the motes along the way. For k = 0, frame 7 has phase 0.9 and r 4.4; frame 8
    // has phase 1.03 and r about 43.
    double phase = t * 1.8 + k / 12.0;
    double r = 44 * (1 - (phase - std::floor(phase)));
    double a = k * kPi / 6 + t * 1.5;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    double tail_x = cx + (r + 7) * std::cos(a), tail_y = cy + (r + 7) * std::sin(a);
    cairo_move_to(cr, tail_x, tail_y);
    cairo_line_to(cr, x, y);
    SetColour(cr, colour, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Sparkle(cr, x, y, 2.2, colour, 0.9);
  }
  double ring_phase = t * 2.0;
  cairo_arc(cr, cx, cy, 6 + 38 * (1 - (ring_phase - std::floor(ring_phase))), 0, 2 * kPi);
  SetColour(cr, colour, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The orb swells and throbs.
  double radius = 4 + 13 * t + 2 * std::sin(frame * 1.3);
  Glow(cr, cx, cy, radius * 2.2, colour, 0.8);
  Glow(cr, cx, cy, radius, Rgb{1, 1, 1}, 1.0);
  // For the last six frames three zigzag bolts leave the orb, about a third of a turn apart; the
  // alternating wiggle bends them.
  if (frame >= 9)
    for (int k = 0; k < 3; ++k) {
      double a = frame * 0.9 + k * 2.1;
      cairo_move_to(cr, cx, cy);
      for (int j = 1; j <= 4; ++j) {
        double r = radius * 0.6 + j * 5;
        double wiggle = (j % 2 == 0 ? 0.35 : -0.35);
        cairo_line_to(cr, cx + r * std::cos(a + wiggle), cy + r * std::sin(a + wiggle));
      }
      SetColour(cr, Rgb{1, 1, 0.9}, 0.9);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
}

void BurstFrame(cairo_t* cr, int frame) {
  const double t = frame / 10.0;
  const double grow = EaseOut(t);
  const double fade = 1 - std::pow(t, 1.3) * 0.9;
  const double cx = 48, cy = 48;
  // Billows of fire thrown out from the centre; each keeps its direction from frame to frame.
  Random random(77);
  // The seed is the same for every frame, so a billow, ember or streak keeps its place only while
  // each frame makes the same draws in the same order. The three loops draw twice per item, and
  // the ring, which some frames skip, draws nothing.
  for (int k = 0; k < 9; ++k) {
    double a = k * 2 * kPi / 9 + random.Signed() * 0.3;
    double reach = 0.6 + 0.4 * random.Uniform();
    double d = (5 + 30 * grow + 10 * t) * reach;
    double radius = (9 + 13 * grow * (0.7 + 0.3 * reach)) * (1 - 0.55 * t);
    // Billows that reach further cool sooner. With reach 0.8, t = 0.2 gives 0.4, still between
    // pale yellow and orange, and t = 0.5 gives 0.7, halfway from orange to red. Both branches
    // give the same orange at 0.45, so the colour does not jump.
    Rgb fire = t + 0.25 * reach < 0.45
                   ? Mix(Hex(0xFFF4B0), Hex(0xFFB030), (t + 0.25 * reach) / 0.45)
                   : Mix(Hex(0xFFB030), Hex(0xE83A1A), std::min(1.0, (t + 0.25 * reach - 0.45) / 0.5));
    Glow(cr, cx + d * std::cos(a), cy + d * std::sin(a), radius, fire, 0.85 * fade);
  }
  Glow(cr, cx, cy, (12 + 18 * grow) * (1 - 0.55 * t), Rgb{1, 1, 0.85}, fade);
  // Embers flying out keep the dying frames moving.
  for (int k = 0; k < 14; ++k) {
    double a = k * kPi / 7 + 0.5 + random.Signed() * 0.2;
    double r = 12 + 40 * t * (0.75 + 0.25 * random.Uniform());
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.8 + 1.2 * (1 - t), 0, 2 * kPi);
    SetColour(cr, Hex(0xFFE070), 0.95 - 0.4 * t);
    cairo_fill(cr);
  }
  // The ring ends here because its alpha, 0.15 in frame 5, would fall below zero in frame 6.
  if (frame <= 5) {
    cairo_arc(cr, cx, cy, 14 + 34 * grow, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFE7A0), 1 - t * 1.7);
    cairo_set_line_width(cr, 3.5 * (1 - t * 1.5));
    cairo_stroke(cr);
  }
  for (int k = 0; k < 12; ++k) {
    double a = k * kPi / 6 + 0.2 + random.Signed() * 0.2;
    double r0 = 10 + 36 * grow * (0.8 + 0.2 * random.Uniform()), r1 = r0 + 10 * (1 - t);
    cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    SetColour(cr, Hex(0xFFF0C0), fade);
    cairo_set_line_width(cr, 2.2 * (1 - t) + 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

}  // namespace

void PaintTapFlash(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    // The frame painters use coordinates within one cell, so each must run between EnterCell and
    // LeaveCell. Frame 7 goes to column 2 of the second row, at 240, 120.
    EnterCell(cr, (i % 5) * 120, (i / 5) * 120, 120, 120);
    TapFlashFrame(cr, i);
    LeaveCell(cr);
  }
}

void PaintFlame(cairo_t* cr) {
  for (int i = 0; i < 7; ++i) {
    EnterCell(cr, i * 120, 0, 120, 120);
    FlameFrame(cr, i);
    LeaveCell(cr);
  }
}

void PaintExplosion(cairo_t* cr) {
  for (int i = 0; i < 15; ++i) {
    EnterCell(cr, (i % 5) * 96, (i / 5) * 96, 96, 96);
    ChargeFrame(cr, i);
    LeaveCell(cr);
  }
  for (int i = 0; i < 10; ++i) {
    // The burst follows the three rows of charge frames, hence the start at 3 * 96 = 288.
    EnterCell(cr, (i % 5) * 96, 288 + (i / 5) * 96, 96, 96);
    BurstFrame(cr, i);
    LeaveCell(cr);
  }
}

}  // namespace pelmira::assetgen
