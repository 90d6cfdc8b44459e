/*
 * Writes rectangles as [x, y, width, height] and colours as [r, g, b] arrays.
 */
#include "platform/shell/view_geometry.h"

namespace pelmira {

Json toJson(const ViewRect& r) {
  return Json::array().push(r.x).push(r.y).push(r.width).push(r.height);
}

Json toJson(const ViewColor& c) {
  return Json::array().push(c.r).push(c.g).push(c.b);
}

}  // namespace pelmira
