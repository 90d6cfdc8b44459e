/*
 * Draws blade trails and sparkles as layers of filled shapes. Crescent only lays down a path;
 * Trail colours and fills it after each call, because cairo_fill uses the path up. The layers go
 * from the wide faint glow to the narrow white core, so the order matters.
 */
#include "effect_trail.h"

#include <cmath>

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Crescent(cairo_t* cr, const Arc& arc, double tail, double head, double width) {
  constexpr int kSteps = 48;
  // The sine's argument stays between 0.04 and 0.94 pi, so its base is positive and the fractional
  // power is defined. The last factor thins the tail: at s = 0.5 the half width is about 0.33 of
  // `width`.
  auto half_width = [&](double s) {
    return width * 0.5 * std::pow(std::sin(kPi * (0.04 + 0.9 * s)), 0.7) * (0.3 + 0.7 * s);
  };
  for (int i = 0; i <= kSteps; ++i) {
    double s = static_cast<double>(i) / kSteps;
    double a = tail + (head - tail) * s;
    double r = arc.radius + half_width(s);
    double x = arc.cx + r * std::cos(a), y = arc.cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  // Returns along the inner edge at 0.6 of the thickness, so the crescent bulges outwards.
  for (int i = kSteps; i >= 0; --i) {
    double s = static_cast<double>(i) / kSteps;
    double a = tail + (head - tail) * s;
    double r = arc.radius - half_width(s) * 0.6;
    cairo_line_to(cr, arc.cx + r * std::cos(a), arc.cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace

void Trail(cairo_t* cr, const Arc& arc, double tail, double head, double width, Rgb glow, double alpha) {
  if (width <= 0 || alpha <= 0) return;
  Crescent(cr, arc, tail, head, width * 1.9);
  SetColour(cr, glow, 0.25 * alpha);
  cairo_fill(cr);
  Crescent(cr, arc, tail, head, width);
  SetColour(cr, glow, 0.85 * alpha);
  cairo_fill(cr);
  Arc core{arc.cx, arc.cy, arc.radius + width * 0.12};
  // The core starts 15% along the arc, leaving the tail to the glow colour.
  Crescent(cr, core, tail + (head - tail) * 0.15, head, width * 0.42);
  SetColour(cr, Rgb{1, 1, 1}, alpha);
  cairo_fill(cr);
}

void Sparkle(cairo_t* cr, double x, double y, double size, Rgb colour, double alpha) {
  Glow(cr, x, y, size * 1.4, colour, 0.5 * alpha);
  PathStar(cr, x, y, size, size * 0.22, 4, 0);
  SetColour(cr, Rgb{1, 1, 1}, alpha);
  cairo_fill(cr);
}

}  // namespace pelmira::assetgen
