// The blade effects: the slash of the hero and the warrior and the swordsman's cross slash.
#include <cmath>

#include "effect_trail.h"
#include "picture_painters.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct SlashFrame {
  double tail;  // fractions of pi, cairo's direction
  double head;
  double width;
  double alpha;
};

}  // namespace

void PaintSlash(cairo_t* cr) {
  // An overhead cut: the blade comes over the top from the right and down to the lower left.
  static constexpr SlashFrame kFrames[] = {{-0.22, -0.5, 9, 0.9},
                                           {-0.25, -0.9, 15, 1.0},
                                           {-0.3, -1.28, 20, 1.0},
                                           {-0.8, -1.32, 12, 0.7},
                                           {-1.15, -1.34, 6, 0.4}};
  const Rgb glow = Hex(0x8FE3FF);
  for (int i = 0; i < 5; ++i) {
    const SlashFrame& f = kFrames[i];
    EnterCell(cr, i * 120, 0, 120, 120);
    Arc arc{64, 60, 38};
    Trail(cr, arc, f.tail * kPi, f.head * kPi, f.width, glow, f.alpha);
    double head = f.head * kPi;
    if (i <= 2) Sparkle(cr, 64 + 38 * std::cos(head), 60 + 38 * std::sin(head), 6 + 3 * i, glow, 1.0);
    if (i >= 3)
      for (int k = 0; k < 5; ++k) {
        double a = (-0.4 - 0.2 * k) * kPi;
        double r = 38 + (k % 2 == 0 ? 9 : -7) + 4 * (i - 3);
        Sparkle(cr, 64 + r * std::cos(a), 60 + r * std::sin(a), 3.5 - (i - 3), glow, f.alpha + 0.2);
      }
    LeaveCell(cr);
  }
}

void PaintCrossSlash(cairo_t* cr) {
  // A long, nearly straight cut from left to right. Sweep A reads the nine frames as five of the
  // top row and four of the second; sweep B as nine of the top row. Both readings show the same cut.
  static constexpr SlashFrame kFrames[] = {
      {-0.585, -0.555, 8, 0.9},  {-0.585, -0.52, 14, 1.0},  {-0.585, -0.48, 18, 1.0},
      {-0.585, -0.445, 22, 1.0}, {-0.585, -0.418, 24, 1.0}, {-0.54, -0.418, 17, 0.85},
      {-0.5, -0.418, 12, 0.7},   {-0.47, -0.418, 9, 0.55},  {-0.445, -0.418, 6, 0.4}};
  const Rgb glow = Hex(0xA8FFD8);
  const Arc arc{90, 360, 300};
  auto frame = [&](int i) {
    const SlashFrame& f = kFrames[i];
    Trail(cr, arc, f.tail * kPi, f.head * kPi, f.width, glow, f.alpha);
    double head = f.head * kPi;
    double hx = arc.cx + arc.radius * std::cos(head), hy = arc.cy + arc.radius * std::sin(head);
    if (i <= 4) Sparkle(cr, hx, hy, 7 + 1.5 * i, glow, 1.0);
    if (i == 4) Sparkle(cr, 90, 60, 16, glow, 0.9);
    if (i >= 5)
      for (int k = 0; k < 6; ++k)
        Sparkle(cr, 30 + 24 * k + 4 * (i - 5), 60 + (k % 2 == 0 ? -10 : 9) - 6 * (i - 5), 5 - 0.7 * (i - 5),
                glow, f.alpha + 0.2);
  };
  for (int i = 0; i < 9; ++i) {
    EnterCell(cr, i * 180, 0, 180, 120);
    frame(i);
    LeaveCell(cr);
  }
  for (int i = 5; i < 9; ++i) {
    EnterCell(cr, (i - 5) * 180, 120, 180, 120);
    frame(i);
    LeaveCell(cr);
  }
}

}  // namespace pelmira::assetgen
