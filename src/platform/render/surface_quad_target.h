// Draws quads into an opaque 32-bit picture in memory: the same pixels on every run, no display
// needed. Nearest sampling takes the texel at each pixel centre; filtered sampling averages the
// texels a pixel covers (upright quads: an area filter) or the four around its centre (turned
// quads: bilinear), in premultiplied colour.
//
// SDL's own software renderer is not used for this: it draws SDL_RenderGeometry with whole-pixel
// vertices and texel coordinates, which moves picture edges by up to two pixels, bends the seams
// inside scaled pictures and swaps a picture's axes on quarter turns. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "platform/render/area_filter.h"
#include "platform/render/quad_target.h"

namespace pelmira {

class SurfaceQuadTarget : public QuadTarget {
 public:
  // `target` must be SDL_PIXELFORMAT_RGB888 and outlive this object.
  explicit SurfaceQuadTarget(SDL_Surface* target);

  void clearToBlack() override;
  void draw(const Quad& quad) override;

 private:
  struct Span;  // what one quad's drawing needs, worked out once
  void drawUprightFiltered(const Span& span);
  void drawTurnedFiltered(const Span& span);
  // The horizontal pass of the area filter over texel row `texelRow`, for the pixel columns of
  // the quad being drawn; kept for the next pixel rows that need it.
  const std::uint64_t* filteredTexelRow(const Span& span, int texelRow);

  SDL_Surface* target_;
  std::vector<int> columnTexels_;  // scratch: texel column of each pixel column, -1 outside
  AxisTaps columnTaps_;
  AxisTaps rowTaps_;
  struct CachedRow {
    int texelRow = -1;
    std::vector<std::uint64_t> lanes;
  };
  std::array<CachedRow, 8> rowCache_;
  std::size_t nextCacheSlot_ = 0;
};

}  // namespace pelmira
