// The arithmetic of filtered sampling for the software quad target: which texels each pixel of
// a scaled picture covers along one axis and by how much (an area filter: a reduced picture keeps
// every row and column, an enlarged one blends only where a pixel straddles two texels), and
// premultiplied colours packed four 16-bit lanes to a word, so one multiply weighs all channels.
#pragma once

#include <cstdint>
#include <vector>

namespace pelmira {

// The weights of one pixel sum to this.
inline constexpr std::uint32_t kFilterOne = 256;

// 0xAARRGGBB spread to 0x00AA00RR00GG00BB and back.
inline std::uint64_t spreadLanes(std::uint32_t argb) {
  std::uint64_t x = argb;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}
inline std::uint32_t packLanes(std::uint64_t lanes) {
  lanes &= 0x00FF00FF00FF00FFull;
  lanes = (lanes | (lanes >> 8)) & 0x0000FFFF0000FFFFull;
  return static_cast<std::uint32_t>(lanes | (lanes >> 16));
}
// A weighted sum of spread colours (weights summing to kFilterOne) back to 8 bits a lane, rounded.
inline std::uint64_t normaliseLanes(std::uint64_t sum) {
  return ((sum + 0x0080008000800080ull) >> 8) & 0x00FF00FF00FF00FFull;
}

// What one pixel takes along one axis. Pixels covering at most two texels (any reduction down to
// half, any enlargement) keep their weights here: `first` weighed `w0`, `second` weighed `w1`
// (the same texel with weight 0 when only one is covered); others read `weights()`.
struct PixelTaps {
  int first = 0;
  int second = 0;
  int count = 0;  // 0: the pixel's centre is outside the quad
  std::uint16_t w0 = 0;
  std::uint16_t w1 = 0;
  std::size_t offset = 0;
};

// Per pixel of a run along one axis: the texels it covers and their weights.
class AxisTaps {
 public:
  // Pixel p of [begin, end) covers texel coordinates from T(p) to T(p + 1), where
  // T(q) = texelStart + (q - origin) * quadPerPixel * texelSpan: the quad runs over [0, 1) of its
  // own coordinate and shows texelSpan texels from texelStart (negative: mirrored). Only texels
  // [firstTexel, lastTexel] are read (a cell of a sheet never takes colour from its neighbours).
  // A pixel whose centre lies outside the quad gets no texel.
  void build(int begin, int end, double origin, double quadPerPixel, double texelStart, double texelSpan,
             int firstTexel, int lastTexel);

  const PixelTaps& at(int pixel) const { return taps_[index(pixel)]; }
  const std::uint16_t* weights(const PixelTaps& taps) const { return &weights_[taps.offset]; }
  // The most texels any pixel of the run covers.
  int widest() const { return widest_; }

 private:
  std::size_t index(int pixel) const { return static_cast<std::size_t>(pixel - begin_); }

  int begin_ = 0;
  int widest_ = 0;
  std::vector<PixelTaps> taps_;
  std::vector<std::uint16_t> weights_;
};

}  // namespace pelmira
