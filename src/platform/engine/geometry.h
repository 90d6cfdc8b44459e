// Plain geometry of the engine: points, sizes, rectangles and 2D affine transforms.
// Units are points. Engine space has its origin at the bottom left with y up, unless a comment
// says otherwise (texture rectangles are measured from a picture's top left, y down).
#pragma once

namespace pelmira {

struct Point {
  float x = 0.0f;
  float y = 0.0f;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Point a, Point b) = default;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  friend bool operator==(Size a, Size b) = default;
};

struct Rect {
  Point origin;
  Size size;

  friend bool operator==(const Rect& a, const Rect& b) = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  static AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
  // Clockwise rotation by `degrees` in a y-up space.
  static AffineTransform clockwiseRotation(float degrees);

  // Composition: (outer * inner).apply(p) == outer.apply(inner.apply(p)).
  friend AffineTransform operator*(const AffineTransform& outer, const AffineTransform& inner);
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  friend bool operator==(const AffineTransform& l, const AffineTransform& r) = default;
};

}  // namespace pelmira
