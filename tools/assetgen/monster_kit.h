// Parts the monster painters share: eyes, fangs, horns, claws and shading. Coordinates in points
// of the monster's picture; monsters face right, towards the formation.
#pragma once

#include <cairo.h>

#include "paint.h"

namespace pelmira::assetgen::monster {

// An eye: white, iris of `iris` looking along (look_x, look_y) in -1..1, a glint. `angry`
// adds a brow slanting down towards the nose (to the right).
void Eye(cairo_t* cr, double x, double y, double radius, Rgb iris, double look_x, double look_y, bool angry);
// A glowing slit or dot eye with no white, for undead and spirits.
void GlowEye(cairo_t* cr, double x, double y, double radius, Rgb colour);
// A fang pointing down from (x, y).
void Fang(cairo_t* cr, double x, double y, double width, double length);
// A curved horn from a base at (x, y) sweeping to the tip at (tx, ty).
void Horn(cairo_t* cr, double x, double y, double tx, double ty, double base_width, double bend, Rgb colour);
// Fills the current path in `fill` with soft round shading (light at the top left, shade at the
// bottom right) and a dark outline; the path is used up.
void ShadedFill(cairo_t* cr, Rgb fill, double outline = 1.2);
// A ground shadow under the monster.
void GroundShadow(cairo_t* cr, double cx, double y, double rx);

}  // namespace pelmira::assetgen::monster
