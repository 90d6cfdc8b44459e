// The game's desktop icon: the hero mid-swing on a sky-and-grass tile with a coin beside him.
#include "app_icon.h"

#include <cairo.h>

#include "canvas.h"
#include "paint.h"
#include "picture_painters.h"
#include "unit_figure.h"

namespace pelmira::assetgen {

namespace {

constexpr double kIconPoints = 64;  // drawn in points on a 64-point tile, written 4 pixels a point

void PaintAppIcon(cairo_t* cr) {
  PathRoundedRect(cr, 2, 2, 60, 60, 12);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  VerticalGradient(cr, 0, 0, 64, 40, Hex(0x6EC6FF), Hex(0xCFEFFF));
  VerticalGradient(cr, 0, 40, 64, 24, Hex(0x6CC24A), Hex(0x3E8E2E));
  PathEllipse(cr, 32, 52, 18, 3.5);
  SetColour(cr, Hex(0x2E6B22), 0.45);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 4, 2);
  cairo_scale(cr, 1.65, 1.65);
  Pose swing;
  swing.facing = Facing::kLeft;
  swing.stride = 0.6;
  swing.lean = 0.15;
  swing.front_arm = 2.2;
  swing.weapon = 2.9;
  swing.flutter = 0.6;
  swing.cheer = true;
  DrawUnit(cr, 1, swing);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 42, 38);
  PaintCoin(cr, 18);
  cairo_restore(cr);
  cairo_reset_clip(cr);
  PathRoundedRect(cr, 2, 2, 60, 60, 12);
  SetColour(cr, Hex(0x1F3B5A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

}  // namespace

bool WriteAppIcon(const std::string& file, std::string* error) {
  Canvas canvas(static_cast<int>(kIconPoints), static_cast<int>(kIconPoints), kAppIconPixels / 64);
  PaintAppIcon(canvas.context());
  return canvas.WritePng(file, error);
}

}  // namespace pelmira::assetgen
