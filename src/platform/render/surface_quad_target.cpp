/*
 * Rasterises textured and plain quads into a 32-bit picture on the CPU. draw inverts the quad's
 * corners into a mapping from pixel centres to fractions s and t of the quad, then takes one of
 * four ways: filtered or nearest, each upright or turned. Nearest drawing blends straight colour,
 * filtered drawing premultiplied colour. An upright filtered quad is drawn in place the first time
 * and from a stored copy once the same key comes back. endFrame advances the frame number by which
 * those copies and keys age, so it belongs after the last draw of each frame.
 */
#include "platform/render/surface_quad_target.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace pelmira {

namespace {

// The product of two 0 to 255 fractions, rounded to the nearest: 200 and 128 give (25600 + 127) /
// 255 = 100. A factor of 255 returns the other one unchanged, so white tint and full opacity lose
// nothing.
std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
  return (a * b + 127) / 255;
}

// Blends one colour into a 0x00RRGGBB pixel.
struct Blender {
  BlendMode mode;
  // Takes straight colour, not premultiplied: r, g and b are multiplied by a in here, so callers
  // must not have faded them already.
  std::uint32_t apply(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a) const {
    const std::uint32_t dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    // Additive light leaves the old pixel at full strength, so a sum can pass 255 and has to be
    // cut off before it spills into the next channel.
    if (mode == BlendMode::Additive) {
      return (std::min<std::uint32_t>(255, dr + mul255(r, a)) << 16) |
             (std::min<std::uint32_t>(255, dg + mul255(g, a)) << 8) |
             std::min<std::uint32_t>(255, db + mul255(b, a));
    }
    // The two weights add up to 255, so the result stays within a byte without a clamp. White at a
    // = 128 over black gives (32640 + 127) / 255 = 128.
    const std::uint32_t keep = 255 - a;
    return (((r * a + dr * keep + 127) / 255) << 16) | (((g * a + dg * keep + 127) / 255) << 8) |
           ((b * a + db * keep + 127) / 255);
  }
};

// Blends one premultiplied 0xAARRGGBB colour, tinted and faded, into a 0x00RRGGBB pixel.
struct PremultipliedBlender {
  BlendMode mode;
  std::uint32_t tintR, tintG, tintB, opacity;
  bool plain;  // normal blend, opaque, untinted

  // apply, with the common opaque copy first.
  void put(std::uint32_t& pixel, std::uint32_t src) const {
    // Alpha sits in the top byte, so this one comparison means alpha 255. The mask then clears
    // that byte, which the target keeps at 0.
    if (plain && src >= 0xff000000u) {
      pixel = src & 0xffffff;
    } else {
      apply(pixel, src);
    }
  }

  // `src` tinted and faded, still premultiplied.
  std::uint32_t tinted(std::uint32_t src) const {
    // Premultiplied colour has to fade together with its alpha, so opacity scales all four
    // channels while the tint scales only the colours. Half-opaque white 0x80808080 at opacity 128
    // becomes 0x40404040.
    const std::uint32_t r = mul255(mul255((src >> 16) & 0xff, tintR), opacity);
    const std::uint32_t g = mul255(mul255((src >> 8) & 0xff, tintG), opacity);
    const std::uint32_t b = mul255(mul255(src & 0xff, tintB), opacity);
    return (mul255(src >> 24, opacity) << 24) | (r << 16) | (g << 8) | b;
  }

  // Repeats the opaque test of put because drawTurnedFiltered calls apply directly.
  void apply(std::uint32_t& pixel, std::uint32_t src) const {
    if (plain) {
      if (src >= 0xff000000u) {
        pixel = src & 0xffffff;
        return;
      }
    } else {
      src = tinted(src);
    }
    const std::uint32_t a = src >> 24;
    const std::uint32_t r = (src >> 16) & 0xff, g = (src >> 8) & 0xff, b = src & 0xff;
    // In additive blend alpha takes no part in the sum, so a colour with alpha 0 still adds light
    // and only an all-zero one may be skipped.
    if (a == 0 && (mode == BlendMode::Normal || (r | g | b) == 0)) return;
    const std::uint32_t dr = (pixel >> 16) & 0xff, dg = (pixel >> 8) & 0xff, db = pixel & 0xff;
    if (mode == BlendMode::Additive) {
      pixel = (std::min<std::uint32_t>(255, dr + r) << 16) | (std::min<std::uint32_t>(255, dg + g) << 8) |
              std::min<std::uint32_t>(255, db + b);
      return;
    }
    // The source already carries its alpha, so only the old pixel is weighted. With r no greater
    // than a the sum is at most a + keep = 255; the clamp matters only for a channel above its
    // alpha.
    const std::uint32_t keep = 255 - a;
    pixel = (std::min<std::uint32_t>(255, r + mul255(dr, keep)) << 16) |
            (std::min<std::uint32_t>(255, g + mul255(dg, keep)) << 8) |
            std::min<std::uint32_t>(255, b + mul255(db, keep));
  }
};

// v clamped to [lo, hi] before it becomes an int: a corner far off the picture (a life bar scaled
// past any screen) must not overflow the conversion. NaN counts as lo.
int clampedPixel(double v, int lo, int hi) {
  // Negated because a comparison with NaN is false: written as v < lo it would let NaN through to
  // the cast.
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return static_cast<int>(v);
}

// The texel range [first, last] a span of fractions [from, to] of `size` texels covers.
void texelRange(float from, float to, int size, int& first, int& last) {
  // Mirrored quads pass from greater than to, hence the min and max. Fractions 0.25 to 0.75 of 8
  // texels give 2 and 6, so first is 2 and last is 5.
  const double lo = std::min(from, to) * static_cast<double>(size);
  const double hi = std::max(from, to) * static_cast<double>(size);
  // The small margin absorbs float error: a start of 2.99999 counts as texel 3, where a bare floor
  // would let in texel 2 of the neighbouring picture part.
  first = std::clamp(static_cast<int>(std::floor(lo + 1e-4)), 0, size - 1);
  // Never below first, so even an empty span keeps one texel to read.
  last = std::clamp(static_cast<int>(std::ceil(hi - 1e-4)) - 1, first, size - 1);
}

// Narrows [first, last) to the pixels x where f0 + k * (x - base) may lie in [0, 1), with a pixel
// to spare on each side; the exact test is made per pixel.
void narrowSpan(double f0, double k, int base, int& first, int& last) {
  // The fraction hardly changes along the row, so the whole row is in or out, and dividing by k
  // below would blow up.
  if (std::abs(k) < 1e-12) {
    if (f0 < 0.0 || f0 >= 1.0) last = first;
    return;
  }
  double a = base + (0.0 - f0) / k;
  double b = base + (1.0 - f0) / k;
  // A negative k meets 1 before 0. With f0 = -0.5, k = 0.1 and base = 10 the crossings are 15 and
  // 25, so a wide enough row is cut to [14, 26).
  if (a > b) std::swap(a, b);
  first = clampedPixel(std::floor(a) - 1.0, first, last);
  // Clamped from the new first up, so the range can become empty but not reversed, and a second
  // call for the other axis narrows it further.
  last = clampedPixel(std::ceil(b) + 1.0, first, last);
}

}  // namespace

// Lives for one draw call; its pointers lead into the picture's data and this target's stores. The
// pixel bounds are kept apart from the mapping, so drawUprightFiltered can move the bounds and
// origin for a copy and keep every other field.
struct SurfaceQuadTarget::Span {
  int x0, x1, y0, y1;  // the pixels the quad may touch
  SDL_FPoint origin;   // the quad's top-left corner
  double dsdx, dsdy, dtdx, dtdy;
  double uStart, uScale, vStart, vScale;  // texel coordinates of s = 0 and their run to s = 1
  // Both ends belong to the range. The filters stay within it, so texels beside the drawn part do
  // not bleed in.
  int texFirstX, texLastX, texFirstY, texLastY;
  const std::uint32_t* texels;                // premultiplied
  const SurfaceTexture::VisibleRun* visible;  // per texel row
  // Also the step from one row of texels to the next; there is no separate pitch.
  int texelsWide;
  PremultipliedBlender blender;
};

SurfaceQuadTarget::SurfaceQuadTarget(SDL_Surface* target) : target_(target) {
  // Every drawing way writes whole 32-bit words as 0x00RRGGBB, which is this format's layout. The
  // target is dereferenced here, so it must not be null.
  if (target_->format->format != SDL_PIXELFORMAT_RGB888) {
    throw std::invalid_argument("SurfaceQuadTarget draws into RGB888 pictures only");
  }
}

void SurfaceQuadTarget::clearToBlack() {
  // Row by row, because pitch may be larger than the visible width of 4 bytes per pixel.
  for (int y = 0; y < target_->h; ++y) {
    std::memset(static_cast<std::uint8_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch,
                0, static_cast<std::size_t>(target_->w) * 4);
  }
}

void SurfaceQuadTarget::draw(const Quad& quad) {
  if (quad.color.a == 0) return;
  // The quad is the affine image of the unit square: s runs left to right, t top to bottom.
  const SDL_FPoint origin = quad.corners[3];
  // Corner 2 ends the s axis and corner 0 the t axis. Corner 1 only widens the bounding box, so
  // the shape drawn is the parallelogram of the other three.
  const double exX = quad.corners[2].x - origin.x, exY = quad.corners[2].y - origin.y;
  const double eyX = quad.corners[0].x - origin.x, eyY = quad.corners[0].y - origin.y;
  const double det = exX * eyY - exY * eyX;
  // det is the signed area in pixels, negative for a mirrored quad. Near 0 the quad is a line or a
  // point and the divisions below have no meaning.
  if (std::abs(det) < 1e-9) return;

  float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
  for (const SDL_FPoint& c : quad.corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  // Half-open bounds, cut to the target: a quad from 2.3 to 5.1 gives x0 = 2 and x1 = 6. A quad
  // wholly outside ends up with x0 = x1 or y0 = y1.
  const int x0 = clampedPixel(std::floor(minX), 0, target_->w);
  const int x1 = clampedPixel(std::ceil(maxX), 0, target_->w);
  const int y0 = clampedPixel(std::floor(minY), 0, target_->h);
  const int y1 = clampedPixel(std::ceil(maxY), 0, target_->h);
  if (x0 >= x1 || y0 >= y1) return;

  // d(s)/d(x) etc. of the inverse mapping.
  const double dsdx = eyY / det, dsdy = -eyX / det;
  // For an upright quad 50 wide and 20 high det is 1000, so dsdx is 20 / 1000 = 0.02 and dtdy is
  // 50 / 1000 = 0.05: one over the size on each axis.
  const double dtdx = -exY / det, dtdy = exX / det;

  const SDL_Surface* source = quad.picture ? quad.picture->surface() : nullptr;
  int texFirstX = 0, texLastX = 0, texFirstY = 0, texLastY = 0;
  if (source) {
    texelRange(quad.u0, quad.u1, source->w, texFirstX, texLastX);
    texelRange(quad.v0, quad.v1, source->h, texFirstY, texLastY);
  }
  // Negative when u1 is below u0, which mirrors the picture without a case of its own.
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

  // Colours one pixel from one straight-alpha texel, for the nearest ways only.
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
    // Opacity goes into the alpha alone, because blender.apply multiplies the colours by it;
    // fading them here as well would darken the edges twice.
    const std::uint32_t a = mul255(texelAlpha, opacity);
    if (a == 0) return;
    pixel = blender.apply(pixel, mul255((texel >> 16) & 0xff, tintR), mul255((texel >> 8) & 0xff, tintG),
                          mul255(texel & 0xff, tintB), a);
  };

  // A quad without a picture has nothing to filter and goes on to the nearest code, whatever its
  // sampling.
  if (quad.sampling == Sampling::Filtered && source) {
    const Span span{x0,
                    x1,
                    y0,
                    y1,
                    origin,
                    dsdx,
                    dsdy,
                    dtdx,
                    dtdy,
                    uStart,
                    uScale,
                    vStart,
                    vScale,
                    texFirstX,
                    texLastX,
                    texFirstY,
                    texLastY,
                    premultipliedTexels(*quad.picture),
                    quad.picture->visibleRuns().data(),
                    source->w,
                    PremultipliedBlender{quad.blend, tintR, tintG, tintB, opacity, plainCopy}};
    // Exact zeros: the slightest tilt makes s depend on y too, and a quarter turn swaps the axes,
    // so both need the turned way.
    if (exY == 0.0 && eyX == 0.0) {
      drawUprightFiltered(quad, span, minX, maxX, minY, maxY);
    } else {
      drawTurnedFiltered(span);
    }
    return;
  }

  const std::vector<SurfaceTexture::VisibleRun>* visibleRuns =
      source ? &quad.picture->visibleRuns() : nullptr;
  // Upright quads (any scale or mirroring, no turn): s depends on x alone and t on y alone, so
  // the texel of every column and row is worked out once.
  if (exY == 0.0 && eyX == 0.0) {
    std::vector<int>& columns = columnTexels_;
    // The buffer is a member so its memory serves later quads. -1 marks columns outside the quad;
    // a plain quad stores 0 merely to mark the inside.
    columns.assign(static_cast<std::size_t>(x1 - x0), -1);
    for (int x = x0; x < x1; ++x) {
      const double s = (x + 0.5 - origin.x) * dsdx;
      if (s >= 0.0 && s < 1.0) {
        // The clamp catches a rounded product that lands just past the part's edge.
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
      // Only the texels that are not fully transparent are read (outside the quad tx is -1).
      const SurfaceTexture::VisibleRun visible = (*visibleRuns)[static_cast<std::size_t>(ty)];
      // Must come before the subtraction: an empty run would wrap to a huge unsigned span and let
      // every column pass.
      if (visible.first > visible.last) continue;
      const auto span = static_cast<unsigned>(visible.last - visible.first);
      for (int x = x0; x < x1; ++x) {
        const int tx = columns[x - x0];
        // One unsigned comparison checks both ends. For a run 3 to 6 the span is 3: texel 5 gives
        // 2 and passes, while 2 or -1 goes negative, wraps to a huge number and fails.
        if (static_cast<unsigned>(tx - visible.first) <= span) shade(row[x], texelRow[tx]);
      }
    }
    return;
  }

  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    const double cy = y + 0.5 - origin.y;
    const double cx = x0 + 0.5 - origin.x;
    // s and t at the centre of the row's first pixel. Later pixels multiply the step by their
    // distance from x0 instead of adding it up, so rounding errors do not grow along the row.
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

// Consecutive pixel rows of an enlarged picture need the same texel rows, so the result is looked
// up by texel row first. The number alone is the key, which holds only within one resampleUpright
// call.
const SurfaceQuadTarget::CachedRow& SurfaceQuadTarget::filteredTexelRow(const Span& span, int texelRow) {
  for (const CachedRow& cached : rowCache_) {
    if (cached.texelRow == texelRow) return cached;
  }
  CachedRow& slot = rowCache_[nextCacheSlot_];
  nextCacheSlot_ = (nextCacheSlot_ + 1) % rowCache_.size();
  slot.texelRow = texelRow;
  // Zeroed first, since columns that get no colour below are not written.
  slot.lanes.assign(static_cast<std::size_t>(span.x1 - span.x0), 0);
  const SurfaceTexture::VisibleRun visible = span.visible[static_cast<std::size_t>(texelRow)];
  slot.clear = visible.first > visible.last;
  slot.from = span.x0;
  slot.to = slot.clear ? span.x0 : span.x1;
  // Returns only after the zeroing, because the caller may mix this row with a coloured one and
  // read its lanes.
  if (slot.clear) return slot;
  const std::uint32_t* row = span.texels + static_cast<std::ptrdiff_t>(texelRow) * span.texelsWide;
  // Shifted so that it is indexed by pixel column, like columnTaps_.
  std::uint64_t* out = slot.lanes.data() - span.x0;
  // Every texel of the cell the row has colour in is spread once, not once per pixel taking it.
  spreadTexels_.resize(static_cast<std::size_t>(span.texelsWide));
  std::uint64_t* spread = spreadTexels_.data();
  const bool narrow = columnTaps_.widest() <= 2;
  // Pixels taking at most two texels skip those that touch no colour, so only the texels with
  // colour and their neighbours (clear: 0 premultiplied) are needed; wider ones read all.
  const int spreadFrom = narrow ? std::max(span.texFirstX, visible.first) : span.texFirstX;
  const int spreadTo = narrow ? std::min(span.texLastX, visible.last) : span.texLastX;
  for (int k = spreadFrom; k <= spreadTo; ++k) spread[k] = spreadLanes(row[k]);
  // A pixel at the edge of the coloured run also takes the texel next to it. The scratch row still
  // holds older values there, so with colour in 3 to 5 of a part 0 to 9, texels 2 and 6 are set to
  // 0.
  if (spreadFrom > span.texFirstX) spread[spreadFrom - 1] = 0;
  if (spreadTo < span.texLastX) spread[spreadTo + 1] = 0;
  if (narrow) {
    int from = span.x1, to = span.x0;
    for (int x = span.x0; x < span.x1; ++x) {
      const PixelTaps& t = columnTaps_.at(x);
      // Skipped pixels keep their 0, and the texels they would read may not have been spread.
      if (t.count == 0 || t.first > visible.last || t.second < visible.first) continue;
      out[x] = normaliseLanes(t.w0 * spread[t.first] + t.w1 * spread[t.second]);
      from = std::min(from, x);
      to = x + 1;
    }
    slot.from = from;
    // When no pixel took colour, from is still x1; the max makes the range empty instead of
    // reversed.
    slot.to = std::max(from, to);
    return slot;
  }
  for (int x = span.x0; x < span.x1; ++x) {
    const PixelTaps& t = columnTaps_.at(x);
    if (t.count == 0) continue;
    const std::uint16_t* weights = columnTaps_.weights(t);
    std::uint64_t sum = 0;
    // One 64-bit multiplication weighs all channels of a texel at once, each in its own lane.
    for (int k = 0; k < t.count; ++k) sum += weights[k] * spread[t.first + k];
    out[x] = normaliseLanes(sum);
  }
  return slot;
}

// Pixels whose sum is 0 are not written, so a store must be zeroed beforehand. It must also have
// room for y1 - y0 rows of storeWidth.
template <bool kStore>
void SurfaceQuadTarget::resampleUpright(const Span& span, std::uint32_t* store, int storeWidth) {
  // Upright: s follows x alone and t follows y alone, so the filter splits into a pass along the
  // texel rows (kept per row) and one down the columns.
  columnTaps_.build(span.x0, span.x1, span.origin.x, span.dsdx, span.uStart, span.uScale, span.texFirstX,
                    span.texLastX);
  rowTaps_.build(span.y0, span.y1, span.origin.y, span.dtdy, span.vStart, span.vScale, span.texFirstY,
                 span.texLastY);
  // Rows kept from an earlier quad belong to other columns or another picture, and their numbers
  // alone would not tell.
  for (CachedRow& cached : rowCache_) cached.texelRow = -1;
  constexpr int kMaxRows = 64;
  std::array<const std::uint64_t*, kMaxRows> rows{};
  for (int y = span.y0; y < span.y1; ++y) {
    const PixelTaps& t = rowTaps_.at(y);
    if (t.count == 0) continue;
    const int count = std::min(t.count, kMaxRows);
    const std::uint16_t* weights = rowTaps_.weights(t);
    int from = span.x1, to = span.x0;  // the columns any of the rows has colour in
    for (int k = 0; k < count; ++k) {
      const CachedRow& row = filteredTexelRow(span, t.first + k);
      rows[static_cast<std::size_t>(k)] = row.lanes.data() - span.x0;
      from = std::min(from, row.from);
      to = std::max(to, row.to);
    }
    // All rows are clear here, which spares large transparent areas the column loop.
    if (from >= to) continue;
    std::uint32_t* out =
        kStore ? store + static_cast<std::ptrdiff_t>(y - span.y0) * storeWidth - span.x0
               : reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * target_->pitch);
    const auto put = [&](int x, std::uint64_t sum) {
      if (sum == 0) return;
      const std::uint32_t colour = packLanes(normaliseLanes(sum));
      if constexpr (kStore) {
        out[x] = colour;
      } else {
        span.blender.put(out[x], colour);
      }
    };
    if (count <= 2) {
      const std::uint64_t* top = rows[0];
      // With a single row both pointers name it, so bottom can be read in either case.
      const std::uint64_t* bottom = count == 2 ? rows[1] : rows[0];
      const std::uint64_t w0 = t.w0, w1 = t.w1;
      for (int x = from; x < to; ++x) put(x, w0 * top[x] + w1 * bottom[x]);
      continue;
    }
    for (int x = from; x < to; ++x) {
      std::uint64_t sum = 0;
      for (int k = 0; k < count; ++k) sum += weights[k] * rows[static_cast<std::size_t>(k)][x];
      put(x, sum);
    }
  }
}

// Values are compared exactly, so the slightest change of size or phase is another key. Anything
// that alters a copy's pixels has to take part here, or quads would share a wrong copy.
bool SurfaceQuadTarget::ResampledKey::operator<(const ResampledKey& o) const {
  return std::tie(picture, u0, u1, v0, v1, quadPerPixelX, quadPerPixelY, phaseX, phaseY, bakedColour) <
         std::tie(o.picture, o.u0, o.u1, o.v0, o.v1, o.quadPerPixelX, o.quadPerPixelY, o.phaseX, o.phaseY,
                  o.bakedColour);
}

void SurfaceQuadTarget::drawUprightFiltered(const Quad& quad, const Span& span, float minX, float maxX,
                                            float minY, float maxY) {
  // Where the quad starts within its pixel: the filter gives the same colours at every
  // whole-pixel place with the same start, so one copy serves a picture standing still.
  const float phaseX = span.origin.x - std::floor(span.origin.x);
  // Floor rather than truncation: a corner at -0.25 lies in pixel -1 with phase 0.75, the same as
  // one at 4.75.
  const float phaseY = span.origin.y - std::floor(span.origin.y);
  const bool bake = quad.blend == BlendMode::Normal && !span.blender.plain;
  // Red at opacity 128 gives 0x80ff0000. Additive quads of any tint share the white key, since
  // their tint is applied when the copy is drawn.
  const std::uint32_t colour = bake ? (span.blender.opacity << 24) | (span.blender.tintR << 16) |
                                          (span.blender.tintG << 8) | span.blender.tintB
                                    : 0xffffffffu;
  const ResampledKey key{quad.picture, quad.u0, quad.u1, quad.v0, quad.v1,
                         span.dsdx,  // the steps exactly as the filter takes them
                         span.dtdy,    phaseX,  phaseY,  colour};
  auto found = resampled_.find(key);
  // The key holds an address that a new picture may have taken over, so a copy whose picture is
  // gone must go before it is drawn. Its size is subtracted while the entry still exists.
  if (found != resampled_.end() && found->second.lifetime.expired()) {
    resampledBytes_ -= found->second.colours.size() * sizeof(std::uint32_t);
    resampled_.erase(found);
    found = resampled_.end();
  }
  if (found == resampled_.end()) {
    // The box of the whole quad, not just its visible part, counted from the corner's whole pixel.
    // A quad from 10.25 to 20.75 has phase 0.25, left 0 and width 11; mirrored, its corner is at
    // 20.75 and left is -10.
    const int left = static_cast<int>(std::floor(minX - span.origin.x + phaseX));
    const int top = static_cast<int>(std::floor(minY - span.origin.y + phaseY));
    const int width = static_cast<int>(std::ceil(maxX - span.origin.x + phaseX)) - left;
    const int height = static_cast<int>(std::ceil(maxY - span.origin.y + phaseY)) - top;
    // A copy may cover at most four times the target's area. The product is taken in double
    // because two large ints could overflow.
    const bool small = static_cast<double>(width) * height <= 4.0 * target_->w * target_->h;
    // Only for what was drawn so in a recent frame too: a picture that changes its size every
    // frame is filtered where it is drawn.
    const auto seen = filteredInPlace_.find(key);
    // The second draw with a key makes the copy, even within the same frame. Quads too large for
    // one are filtered in place each time, over their visible pixels only.
    if (!small || seen == filteredInPlace_.end()) {
      filteredInPlace_[key] = frame_;
      resampleUpright<false>(span, nullptr, 0);
      return;
    }
    filteredInPlace_.erase(seen);
    Resampled made{
        quad.picture->lifetime(),
        left,
        top,
        width,
        height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
        {}};
    // The same mapping moved to the phase, so each pixel centre meets the same s and t as at the
    // real place, with bounds that take in the whole quad.
    Span local = span;
    local.origin = {phaseX, phaseY};
    local.x0 = left;
    local.x1 = left + width;
    local.y0 = top;
    local.y1 = top + height;
    resampleUpright<true>(local, made.colours.data(), width);
    if (bake) {
      // Tinted after filtering, in the order the blender uses in place, so making the copy does
      // not shift the colours.
      for (std::uint32_t& c : made.colours) c = span.blender.tinted(c);
    }
    made.rows.resize(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
      const std::uint32_t* in = made.colours.data() + static_cast<std::ptrdiff_t>(row) * width;
      Resampled::Row& r = made.rows[static_cast<std::size_t>(row)];
      // Starts as an empty run, first above last, which makes the loops over it do nothing. With
      // colour at 3 and 7 the run is 3 to 7, and a gap at 5 makes it not opaque.
      r = {width, -1, true};
      for (int x = 0; x < width; ++x) {
        if (in[x] == 0) continue;
        r.first = std::min(r.first, x);
        r.last = x;
      }
      for (int x = r.first; x <= r.last; ++x) r.opaque = r.opaque && in[x] >= 0xff000000u;
    }
    // Counted before the move, which takes the colours out of made.
    resampledBytes_ += made.colours.size() * sizeof(std::uint32_t);
    found = resampled_.emplace(key, std::move(made)).first;
  }
  Resampled& copy = found->second;
  copy.lastUsed = frame_;
  // A baked copy already holds its tint and opacity; drawing it with the span's blender would
  // apply them twice.
  const PremultipliedBlender blender =
      bake ? PremultipliedBlender{BlendMode::Normal, 255, 255, 255, 255, true} : span.blender;
  const int offsetX = static_cast<int>(std::floor(span.origin.x));
  const int offsetY = static_cast<int>(std::floor(span.origin.y));
  // The copy is cut to the target here; one wholly outside leaves the loops empty.
  const int fromX = std::max(0, offsetX + copy.left);
  const int toX = std::min(target_->w, offsetX + copy.left + copy.width);
  const int fromY = std::max(0, offsetY + copy.top);
  const int toY = std::min(target_->h, offsetY + copy.top + copy.height);
  for (int y = fromY; y < toY; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    const int row = y - offsetY - copy.top;
    // Shifted so that in and out share the target's column x.
    const std::uint32_t* in =
        copy.colours.data() + static_cast<std::ptrdiff_t>(row) * copy.width - offsetX - copy.left;
    const Resampled::Row& r = copy.rows[static_cast<std::size_t>(row)];
    const int first = std::max(fromX, offsetX + copy.left + r.first);
    const int last = std::min(toX, offsetX + copy.left + r.last + 1);
    if (blender.plain && r.opaque) {
      // Needs both conditions: a tint or additive blend changes even opaque pixels.
      for (int x = first; x < last; ++x) out[x] = in[x] & 0xffffff;
      continue;
    }
    for (int x = first; x < last; ++x) {
      if (in[x] != 0) blender.put(out[x], in[x]);
    }
  }
}

// The pointer stays good while the picture lives: map entries do not move when others come and go,
// and only those of destroyed pictures are erased.
const std::uint32_t* SurfaceQuadTarget::premultipliedTexels(const SurfaceTexture& picture) {
  auto found = premultiplied_.find(&picture);
  if (found != premultiplied_.end() && !found->second.lifetime.expired()) return found->second.texels;
  // A new picture (perhaps where a destroyed one was): first forget the copies of those gone.
  std::erase_if(premultiplied_, [](const auto& item) { return item.second.lifetime.expired(); });
  Premultiplied& copy = premultiplied_[&picture];
  copy.lifetime = picture.lifetime();
  // Filled inside the map entry, because texels may point into that very store.
  copy.texels = picture.premultiplied(copy.store);
  return copy.texels;
}

void SurfaceQuadTarget::endFrame() {
  // At frame 500 this is 380: a copy last used in frame 380 goes, one used in 381 stays.
  const long oldest = frame_ - kKeepFrames;
  const auto drop = [this](auto it) {
    resampledBytes_ -= it->second.colours.size() * sizeof(std::uint32_t);
    return resampled_.erase(it);
  };
  for (auto it = resampled_.begin(); it != resampled_.end();) {
    it = it->second.lastUsed <= oldest || it->second.lifetime.expired() ? drop(it) : std::next(it);
  }
  // resampledBytes_ is the sum over all stored copies, so it reaches 0 when the map is empty and
  // min_element always has an entry to find. Even copies used in this frame can go.
  while (resampledBytes_ > kCopyBytes) {
    drop(std::min_element(resampled_.begin(), resampled_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    }));
  }
  std::erase_if(filteredInPlace_, [oldest](const auto& item) { return item.second <= oldest; });
  ++frame_;
}

// Steps through s and t as the nearest turned way does, but mixes four texels per pixel and keeps
// no copy.
void SurfaceQuadTarget::drawTurnedFiltered(const Span& span) {
  for (int y = span.y0; y < span.y1; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    const double cy = y + 0.5 - span.origin.y;
    const double cx = span.x0 + 0.5 - span.origin.x;
    const double sRow = cx * span.dsdx + cy * span.dsdy;
    const double tRow = cx * span.dtdx + cy * span.dtdy;
    int first = span.x0;
    int last = span.x1;
    narrowSpan(sRow, span.dsdx, span.x0, first, last);
    narrowSpan(tRow, span.dtdx, span.x0, first, last);
    for (int x = first; x < last; ++x) {
      const double s = sRow + (x - span.x0) * span.dsdx;
      const double t = tRow + (x - span.x0) * span.dtdx;
      if (s < 0.0 || s >= 1.0 || t < 0.0 || t >= 1.0) continue;
      // Bilinear between the four texel centres around the pixel centre, within the cell.
      const double u = span.uStart + s * span.uScale - 0.5;
      const double v = span.vStart + t * span.vScale - 0.5;
      // Texel centres lie at halves, hence the 0.5 taken off. Position 3.2 becomes 2.7: texel 2
      // weighs 0.3 and texel 3 weighs 0.7.
      const double uFloor = std::floor(u);
      const double vFloor = std::floor(v);
      const auto fx = static_cast<std::uint32_t>((u - uFloor) * kFilterOne);
      const auto fy = static_cast<std::uint32_t>((v - vFloor) * kFilterOne);
      // At the edge of the part both neighbours clamp to the same texel, so the border colour
      // continues instead of mixing with what lies beside it.
      const int tx0 = std::clamp(static_cast<int>(uFloor), span.texFirstX, span.texLastX);
      const int tx1 = std::clamp(static_cast<int>(uFloor) + 1, span.texFirstX, span.texLastX);
      const int ty0 = std::clamp(static_cast<int>(vFloor), span.texFirstY, span.texLastY);
      const int ty1 = std::clamp(static_cast<int>(vFloor) + 1, span.texFirstY, span.texLastY);
      const std::uint32_t* row0 = span.texels + static_cast<std::ptrdiff_t>(ty0) * span.texelsWide;
      const std::uint32_t* row1 = span.texels + static_cast<std::ptrdiff_t>(ty1) * span.texelsWide;
      // Mixes along x within each of the two rows first, then between them along y. Each pair of
      // weights adds up to kFilterOne.
      const std::uint64_t top =
          normaliseLanes((kFilterOne - fx) * spreadLanes(row0[tx0]) + fx * spreadLanes(row0[tx1]));
      const std::uint64_t bottom =
          normaliseLanes((kFilterOne - fx) * spreadLanes(row1[tx0]) + fx * spreadLanes(row1[tx1]));
      span.blender.apply(out[x], packLanes(normaliseLanes((kFilterOne - fy) * top + fy * bottom)));
    }
  }
}

}  // namespace pelmira
