/*
 * Builds shapes as cairo paths and paints them with fills, strokes and gradients. The Path
 * functions only add a closed sub-path and leave the painting to the caller, whereas FillOutlined
 * and StrokeOutlined consume whatever path is current. Colours, line widths, joins and caps set by
 * the painting helpers stay on the context afterwards, so a caller that needs the old ones must
 * save and restore around the call.
 */
#include "paint.h"

#include <cmath>

namespace pelmira::assetgen {

namespace {
constexpr double kTau = 6.283185307179586;
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Shade(Rgb c, double amount) {
  // An amount of -0.6 mixes 60 % of the way to black, so a channel of 0.5 becomes 0.2.
  return amount < 0 ? Mix(c, Rgb{0, 0, 0}, -amount) : Mix(c, Rgb{1, 1, 1}, amount);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void FillOutlined(cairo_t* cr, Rgb fill, double outline) {
  FillOutlined(cr, fill, Shade(fill, -0.6), outline);
}

void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double outline) {
  SetColour(cr, fill);
  // The path has to survive the fill because the stroke follows the same edge; half the line's
  // width then covers the fill.
  cairo_fill_preserve(cr);
  SetColour(cr, line);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The scale applies only while the path is built. Restoring it before the caller strokes keeps
  // the line equally wide all round a flat ellipse. Both radii must be non-zero, or cairo gets a
  // matrix it cannot invert.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void PathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped at half the shorter side so that opposite corners never overlap: a 40 by 10 box with
  // radius 8 gets 5.
  double r = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
  cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
  cairo_arc(cr, x + r, y + r, r, kTau / 2, kTau * 3 / 4);
  cairo_close_path(cr);
}

void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double radius = i % 2 == 0 ? outer : inner;
    // `turn` counts whole turns. The y axis points down, so taking off a quarter turn puts the
    // first outer tip straight up.
    double angle = turn * kTau + i * kTau / (points * 2) - kTau / 4;
    double x = cx + radius * std::cos(angle);
    double y = cy + radius * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void StrokeOutlined(cairo_t* cr, Rgb outline, double outline_width, Rgb colour, double width) {
  SetColour(cr, outline);
  cairo_set_line_width(cr, outline_width);
  // The wide stroke goes first; the narrower one covers its middle and leaves a rim of half the
  // difference on each side, 0.6 points for Limb.
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  StrokeOutlined(cr, Shade(colour, -0.6), width + 1.2, colour, width);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double centre_alpha) {
  if (radius <= 0) return;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, centre_alpha);
  cairo_pattern_add_color_stop_rgba(glow, 0.4, colour.r, colour.g, colour.b, centre_alpha * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius, 0, kTau);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void EnterCell(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  // The clip rectangle is in the outer coordinates, so it has to be set before the origin moves.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
}

void LeaveCell(cairo_t* cr) {
  cairo_restore(cr);
}

}  // namespace pelmira::assetgen
