#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace pelmira {

Letterbox Letterbox::fit(Size points, int pixelWidth, int pixelHeight) {
  const float byWidth = static_cast<float>(pixelWidth) / points.width;
  const float byHeight = static_cast<float>(pixelHeight) / points.height;
  // The larger ratio when the view at it, rounded to whole pixels, still fits: a window opened at
  // a scale (320 x 568 at 1.9 is 608 x 1079) shows the view at that very scale.
  const auto fits = [&](float s) {
    return std::lround(points.width * s) <= pixelWidth && std::lround(points.height * s) <= pixelHeight;
  };
  const float larger = std::max(byWidth, byHeight);
  const float scale = std::max(1e-3f, fits(larger) ? larger : std::min(byWidth, byHeight));
  // Whole-pixel bars: a picture drawn one texel to a pixel stays on the pixel grid.
  const float left = std::floor((static_cast<float>(pixelWidth) - points.width * scale) / 2.0f);
  const float top = std::floor((static_cast<float>(pixelHeight) - points.height * scale) / 2.0f);
  return {points, scale, {std::max(0.0f, left), std::max(0.0f, top)}};
}

}  // namespace pelmira
