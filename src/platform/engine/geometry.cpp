/*
 * Builds rotation matrices and composes affine transforms.
 */
#include "platform/engine/geometry.h"

#include <cmath>
#include <numbers>

namespace pelmira {

AffineTransform AffineTransform::clockwiseRotation(float degrees) {
  // Most nodes never turn: skip the trigonometry.
  if (degrees == 0.0f) return identity();
  // Negated because a positive mathematical angle turns counterclockwise with y up: 90 degrees
  // give sine -1, so (1, 0) maps to about (0, -1).
  const double radians = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float cosine = static_cast<float>(std::cos(radians));
  const float sine = static_cast<float>(std::sin(radians));
  return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

// The inner translation passes through the outer linear part, so swapping the operands changes the
// result.
AffineTransform operator*(const AffineTransform& o, const AffineTransform& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

}  // namespace pelmira
