/*
 * Draws the body parts and shading that monster painters combine. Most functions build their own
 * path and paint it at once, while ShadedFill paints the path its caller has already laid down.
 * Colour and line settings are changed without being restored, so callers must set their own
 * before drawing on.
 */
#include "monster_kit.h"

#include <cmath>

namespace pelmira::assetgen::monster {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Eye(cairo_t* cr, double x, double y, double radius, Rgb iris, double look_x, double look_y, bool angry) {
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  FillOutlined(cr, Rgb{1, 1, 1}, Hex(0x202020), std::fmax(0.8, radius * 0.15));
  // A full look along one axis moves the iris by 0.35 of the radius; with its own 0.58 it reaches
  // 0.93 and stays inside the white.
  double ix = x + look_x * radius * 0.35, iy = y + look_y * radius * 0.35;
  cairo_arc(cr, ix, iy, radius * 0.58, 0, 2 * kPi);
  SetColour(cr, iris);
  cairo_fill(cr);
  cairo_arc(cr, ix, iy, radius * 0.3, 0, 2 * kPi);
  SetColour(cr, Hex(0x101010));
  cairo_fill(cr);
  // The glint is placed from the iris, not the eye, so it follows the gaze.
  cairo_arc(cr, ix - radius * 0.2, iy - radius * 0.25, radius * 0.16, 0, 2 * kPi);
  SetColour(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  if (angry) {
    cairo_move_to(cr, x - radius * 1.2, y - radius * 1.25);
    cairo_line_to(cr, x + radius * 1.1, y - radius * 0.55);
    SetColour(cr, Hex(0x202020));
    cairo_set_line_width(cr, std::fmax(1.2, radius * 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void GlowEye(cairo_t* cr, double x, double y, double radius, Rgb colour) {
  Glow(cr, x, y, radius * 2.6, colour, 0.6);
  PathEllipse(cr, x, y, radius, radius * 0.75);
  SetColour(cr, Shade(colour, 0.6));
  cairo_fill(cr);
}

void Fang(cairo_t* cr, double x, double y, double width, double length) {
  cairo_move_to(cr, x - width / 2, y);
  cairo_line_to(cr, x, y + length);
  cairo_line_to(cr, x + width / 2, y);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xFFFBEA), Hex(0x505050), 0.6);
}

void Horn(cairo_t* cr, double x, double y, double tx, double ty, double base_width, double bend, Rgb colour) {
  double mx = (x + tx) / 2, my = (y + ty) / 2;
  // A vector at right angles to the horn, which sets the side it bows to. For a tip straight above
  // the base it points right, so a positive `bend` curves right and a negative one left.
  double nx = -(ty - y), ny = tx - x;
  double length = std::hypot(nx, ny);
  // With the tip on the base there is no direction, and the division below would fail.
  if (length <= 0) return;
  nx /= length;
  ny /= length;
  cairo_move_to(cr, x - base_width / 2, y);
  // The second control point lies on the tip itself, which draws the horn out to a sharp point.
  cairo_curve_to(cr, mx + nx * bend - base_width * 0.3, my + ny * bend, tx, ty, tx, ty);
  cairo_curve_to(cr, tx, ty, mx + nx * bend + base_width * 0.3, my + ny * bend + base_width * 0.2,
                 x + base_width / 2, y);
  cairo_close_path(cr);
  FillOutlined(cr, colour, 0.9);
}

void ShadedFill(cairo_t* cr, Rgb fill, double outline) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // For a 100 x 60 shape this gives 62, a little beyond the corners at about 58, so the shade
  // deepens right up to the edge.
  double r = std::fmax(x1 - x0, y1 - y0) * 0.62;
  SetColour(cr, fill);
  // Both fills keep the path because the outline still needs it; the final stroke uses it up.
  cairo_fill_preserve(cr);
  cairo_pattern_t* light =
      cairo_pattern_create_radial(cx - (x1 - x0) * 0.2, cy - (y1 - y0) * 0.25, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.32);
  cairo_pattern_add_color_stop_rgba(light, 0.45, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 0.75, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  SetColour(cr, Shade(fill, -0.65));
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void GroundShadow(cairo_t* cr, double cx, double y, double rx) {
  PathEllipse(cr, cx, y, rx, rx * 0.16);
  SetColour(cr, Rgb{0, 0, 0}, 0.28);
  cairo_fill(cr);
}

}  // namespace pelmira::assetgen::monster
