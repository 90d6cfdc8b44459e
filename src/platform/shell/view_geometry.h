// Geometry of the system views laid over the engine's view: points, origin at the top left of the
// screen, y growing downward (the engine's own nodes use the bottom left, y up).
#pragma once

#include <cstdint>

#include "platform/system/json.h"

namespace pelmira {

struct ViewPoint {
  float x = 0;
  float y = 0;
};

struct ViewRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Closed rectangle: a point on an edge is inside.
  bool contains(ViewPoint p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const ViewRect&) const = default;
};

struct ViewColor {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  bool operator==(const ViewColor&) const = default;
};

// [x, y, width, height] and [r, g, b] for the call record.
Json toJson(const ViewRect& r);
Json toJson(const ViewColor& c);

}  // namespace pelmira
