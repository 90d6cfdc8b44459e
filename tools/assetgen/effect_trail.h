// Bright tapered trails along circular arcs, the stroke of a blade through the air, and small
// four-pointed sparkles. Shared by the slash effects.
#pragma once

#include <cairo.h>

#include "paint.h"

namespace pelmira::assetgen {

struct Arc {
  double cx;
  double cy;
  double radius;
};

// A crescent from angle `tail` to `head` (radians, cairo's direction), widest near the head: a
// wide soft glow in `glow`, a body in `glow` and a white core.
void Trail(cairo_t* cr, const Arc& arc, double tail, double head, double width, Rgb glow, double alpha);
void Sparkle(cairo_t* cr, double x, double y, double size, Rgb colour, double alpha);

}  // namespace pelmira::assetgen
