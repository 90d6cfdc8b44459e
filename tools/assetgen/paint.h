// Drawing helpers shared by the painters: colours, common shapes and glows on a cairo context.
// Coordinates are points of the picture being drawn.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace pelmira::assetgen {

struct Rgb {
  double r;
  double g;
  double b;
};

constexpr Rgb Hex(uint32_t rgb) {
  return Rgb{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double amount);  // amount < 0 darkens towards black, > 0 lightens towards white

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path in `fill` and strokes it with a darker outline of `outline` points.
void FillOutlined(cairo_t* cr, Rgb fill, double outline = 0.8);
void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double outline);

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void PathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);
// Strokes the current path twice, wide in `outline` and then narrower in `colour`, and clears it.
void StrokeOutlined(cairo_t* cr, Rgb outline, double outline_width, Rgb colour, double width);
// A thick line with round ends.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour);
// A soft disc fading from `centre_alpha` at the middle to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double centre_alpha);
// A vertical gradient over a rectangle.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);

// Saves the state, clips to the cell and moves the origin to its corner; Leave restores.
void EnterCell(cairo_t* cr, double x, double y, double w, double h);
void LeaveCell(cairo_t* cr);

}  // namespace pelmira::assetgen
