/*
 * Works out, for each pixel along one axis, the texels it covers and their integer weights.
 * Weights of all pixels lie end to end in one vector, and each PixelTaps records where its own
 * begin.
 */
#include "platform/render/area_filter.h"

#include <algorithm>
#include <cmath>

namespace pelmira {

void AxisTaps::build(int begin, int end, double origin, double quadPerPixel, double texelStart,
                     double texelSpan, int firstTexel, int lastTexel) {
  begin_ = begin;
  widest_ = 0;
  taps_.assign(static_cast<std::size_t>(std::max(0, end - begin)), PixelTaps{});
  weights_.clear();
  const double lo = firstTexel;
  const double hi = lastTexel + 1.0;
  for (int p = begin; p < end; ++p) {
    const double centre = (p + 0.5 - origin) * quadPerPixel;
    // A skipped pixel keeps its default count of 0. The range is half-open: a centre exactly at 0
    // is in, one at 1 is out.
    if (centre < 0.0 || centre >= 1.0) continue;
    double a = texelStart + (p - origin) * quadPerPixel * texelSpan;
    double b = texelStart + (p + 1.0 - origin) * quadPerPixel * texelSpan;
    // A mirrored quad has a negative span, which makes the interval run backwards.
    if (a > b) std::swap(a, b);
    a = std::clamp(a, lo, hi);
    b = std::clamp(b, lo, hi);
    PixelTaps& taps = taps_[index(p)];
    // An index stays valid when `weights_` grows and reallocates; a pointer would not.
    taps.offset = weights_.size();
    const int k0 = std::clamp(static_cast<int>(std::floor(a)), firstTexel, lastTexel);
    // The interval's end is exclusive: from 0 to 2 covers texels 0 and 1, not 2.
    const int k1 = std::clamp(static_cast<int>(std::ceil(b)) - 1, k0, lastTexel);
    const double width = b - a;
    taps.first = k0;
    taps.count = width < 1e-9 ? 1 : k1 - k0 + 1;  // on the last edge: the texel there
    // A single texel takes the full weight, which also avoids dividing by a zero width after
    // clamping.
    if (taps.count == 1) {
      weights_.push_back(static_cast<std::uint16_t>(kFilterOne));
    } else {
      // Rounded running totals, so the weights sum to kFilterOne exactly.
      long given = 0;
      // For an interval from 0 to 3 the running totals are 85, 171 and 256, giving weights 85, 86
      // and 85; rounding each third alone would sum to 255.
      double covered = 0.0;
      for (int k = k0; k <= k1; ++k) {
        covered += std::min(b, k + 1.0) - std::max(a, static_cast<double>(k));
        const long total =
            k == k1 ? static_cast<long>(kFilterOne) : std::lround(covered / width * kFilterOne);
        weights_.push_back(static_cast<std::uint16_t>(total - given));
        given = total;
      }
    }
    taps.second = taps.count >= 2 ? k0 + 1 : k0;
    taps.w0 = weights_[taps.offset];
    taps.w1 = taps.count >= 2 ? weights_[taps.offset + 1] : 0;
    widest_ = std::max(widest_, taps.count);
  }
}

}  // namespace pelmira
