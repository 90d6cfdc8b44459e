/*
 * Places a box around its anchor point and maps its four corners to the world, so a turned or
 * scaled box keeps its true shape.
 */
#include "platform/engine/draw_list.h"

namespace pelmira {

std::array<Point, 4> boxCorners(const AffineTransform& transform, Point anchor, Size size) {
  // Anchor x 0.5 and width 100 give left -50 and right 50.
  const float left = -anchor.x * size.width;
  const float bottom = -anchor.y * size.height;
  const float right = left + size.width;
  const float top = bottom + size.height;
  return {transform.apply({left, bottom}), transform.apply({right, bottom}), transform.apply({right, top}),
          transform.apply({left, top})};
}

}  // namespace pelmira
