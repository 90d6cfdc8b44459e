#include "platform/render/surface_quad_target.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace pelmira {

namespace {

std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
  return (a * b + 127) / 255;
}

// Blends one colour into a 0x00RRGGBB pixel.
struct Blender {
  BlendMode mode;
  std::uint32_t apply(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a) const {
    const std::uint32_t dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    if (mode == BlendMode::Additive) {
      return (std::min<std::uint32_t>(255, dr + mul255(r, a)) << 16) |
             (std::min<std::uint32_t>(255, dg + mul255(g, a)) << 8) |
             std::min<std::uint32_t>(255, db + mul255(b, a));
    }
    const std::uint32_t keep = 255 - a;
    return (((r * a + dr * keep + 127) / 255) << 16) | (((g * a + dg * keep + 127) / 255) << 8) |
           ((b * a + db * keep + 127) / 255);
  }
};

// v clamped to [lo, hi] before it becomes an int: a corner far off the picture (a life bar scaled
// past any screen) must not overflow the conversion. NaN counts as lo.
int clampedPixel(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return static_cast<int>(v);
}

// The texel range [first, last] a span of fractions [from, to] of `size` texels covers.
void texelRange(float from, float to, int size, int& first, int& last) {
  const double lo = std::min(from, to) * static_cast<double>(size);
  const double hi = std::max(from, to) * static_cast<double>(size);
  first = std::clamp(static_cast<int>(std::floor(lo + 1e-4)), 0, size - 1);
  last = std::clamp(static_cast<int>(std::ceil(hi - 1e-4)) - 1, first, size - 1);
}

// Narrows [first, last) to the pixels x where f0 + k * (x - base) may lie in [0, 1), with a pixel
// to spare on each side; the exact test is made per pixel.
void narrowSpan(double f0, double k, int base, int& first, int& last) {
  if (std::abs(k) < 1e-12) {
    if (f0 < 0.0 || f0 >= 1.0) last = first;
    return;
  }
  double a = base + (0.0 - f0) / k;
  double b = base + (1.0 - f0) / k;
  if (a > b) std::swap(a, b);
  first = clampedPixel(std::floor(a) - 1.0, first, last);
  last = clampedPixel(std::ceil(b) + 1.0, first, last);
}

}  // namespace

SurfaceQuadTarget::SurfaceQuadTarget(SDL_Surface* target) : target_(target) {
  if (target_->format->format != SDL_PIXELFORMAT_RGB888) {
    throw std::invalid_argument("SurfaceQuadTarget draws into RGB888 pictures only");
  }
}

void SurfaceQuadTarget::clearToBlack() {
  for (int y = 0; y < target_->h; ++y) {
    std::memset(static_cast<std::uint8_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch,
                0, static_cast<std::size_t>(target_->w) * 4);
  }
}

void SurfaceQuadTarget::draw(const Quad& quad) {
  if (quad.color.a == 0) return;
  // The quad is the affine image of the unit square: s runs left to right, t top to bottom.
  const SDL_FPoint origin = quad.corners[3];
  const double exX = quad.corners[2].x - origin.x, exY = quad.corners[2].y - origin.y;
  const double eyX = quad.corners[0].x - origin.x, eyY = quad.corners[0].y - origin.y;
  const double det = exX * eyY - exY * eyX;
  if (std::abs(det) < 1e-9) return;

  float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
  for (const SDL_FPoint& c : quad.corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  const int x0 = clampedPixel(std::floor(minX), 0, target_->w);
  const int x1 = clampedPixel(std::ceil(maxX), 0, target_->w);
  const int y0 = clampedPixel(std::floor(minY), 0, target_->h);
  const int y1 = clampedPixel(std::ceil(maxY), 0, target_->h);
  if (x0 >= x1 || y0 >= y1) return;

  // d(s)/d(x) etc. of the inverse mapping.
  const double dsdx = eyY / det, dsdy = -eyX / det;
  const double dtdx = -exY / det, dtdy = exX / det;

  const SDL_Surface* source = quad.picture ? quad.picture->surface() : nullptr;
  int texFirstX = 0, texLastX = 0, texFirstY = 0, texLastY = 0;
  if (source) {
    texelRange(quad.u0, quad.u1, source->w, texFirstX, texLastX);
    texelRange(quad.v0, quad.v1, source->h, texFirstY, texLastY);
  }
  const double uScale = static_cast<double>(quad.u1 - quad.u0) * (source ? source->w : 0);
  const double vScale = static_cast<double>(quad.v1 - quad.v0) * (source ? source->h : 0);
  const double uStart = static_cast<double>(quad.u0) * (source ? source->w : 0);
  const double vStart = static_cast<double>(quad.v0) * (source ? source->h : 0);

  const Blender blender{quad.blend};
  const std::uint32_t tintR = quad.color.r, tintG = quad.color.g, tintB = quad.color.b,
                      opacity = quad.color.a;
  const bool plainCopy =
      quad.blend == BlendMode::Normal && opacity == 255 && tintR == 255 && tintG == 255 && tintB == 255;
  const std::uint32_t* texels =
      source ? static_cast<const std::uint32_t*>(source->pixels) : nullptr;  // ARGB8888
  const std::ptrdiff_t texelStride = source ? source->pitch / 4 : 0;

  const auto shade = [&](std::uint32_t& pixel, std::uint32_t texel) {
    const std::uint32_t texelAlpha = texel >> 24;
    if (plainCopy) {
      if (texelAlpha == 255) {
        pixel = texel & 0xffffff;
      } else if (texelAlpha != 0) {
        pixel = blender.apply(pixel, (texel >> 16) & 0xff, (texel >> 8) & 0xff, texel & 0xff, texelAlpha);
      }
      return;
    }
    const std::uint32_t a = mul255(texelAlpha, opacity);
    if (a == 0) return;
    pixel = blender.apply(pixel, mul255((texel >> 16) & 0xff, tintR), mul255((texel >> 8) & 0xff, tintG),
                          mul255(texel & 0xff, tintB), a);
  };

  // Upright quads (any scale or mirroring, no turn): s depends on x alone and t on y alone, so
  // the texel of every column and row is worked out once.
  if (exY == 0.0 && eyX == 0.0) {
    std::vector<int>& columns = columnTexels_;
    columns.assign(static_cast<std::size_t>(x1 - x0), -1);
    for (int x = x0; x < x1; ++x) {
      const double s = (x + 0.5 - origin.x) * dsdx;
      if (s >= 0.0 && s < 1.0) {
        columns[x - x0] = texels ? std::clamp(static_cast<int>(uStart + s * uScale), texFirstX, texLastX) : 0;
      }
    }
    for (int y = y0; y < y1; ++y) {
      const double t = (y + 0.5 - origin.y) * dtdy;
      if (t < 0.0 || t >= 1.0) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * target_->pitch);
      if (!texels) {
        for (int x = x0; x < x1; ++x) {
          if (columns[x - x0] >= 0) row[x] = blender.apply(row[x], tintR, tintG, tintB, opacity);
        }
        continue;
      }
      const int ty = std::clamp(static_cast<int>(vStart + t * vScale), texFirstY, texLastY);
      const std::uint32_t* texelRow = texels + ty * texelStride;
      for (int x = x0; x < x1; ++x) {
        const int tx = columns[x - x0];
        if (tx >= 0) shade(row[x], texelRow[tx]);
      }
    }
    return;
  }

  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    const double cy = y + 0.5 - origin.y;
    const double cx = x0 + 0.5 - origin.x;
    const double sRow = cx * dsdx + cy * dsdy;
    const double tRow = cx * dtdx + cy * dtdy;
    int first = x0;
    int last = x1;
    narrowSpan(sRow, dsdx, x0, first, last);
    narrowSpan(tRow, dtdx, x0, first, last);
    for (int x = first; x < last; ++x) {
      const double s = sRow + (x - x0) * dsdx;
      const double t = tRow + (x - x0) * dtdx;
      // Half-open on both axes, so quads that share an edge neither overlap nor leave a gap.
      if (s < 0.0 || s >= 1.0 || t < 0.0 || t >= 1.0) continue;
      if (!texels) {
        row[x] = blender.apply(row[x], tintR, tintG, tintB, opacity);
        continue;
      }
      // Inside the quad both values are at least the rectangle's first texel: truncation floors.
      const int tx = std::clamp(static_cast<int>(uStart + s * uScale), texFirstX, texLastX);
      const int ty = std::clamp(static_cast<int>(vStart + t * vScale), texFirstY, texLastY);
      shade(row[x], texels[ty * texelStride + tx]);
    }
  }
}

}  // namespace pelmira
