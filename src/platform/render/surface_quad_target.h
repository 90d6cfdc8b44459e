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
#include <map>
#include <memory>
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
  // Drops the filtered copies no quad used in the last kKeepFrames frames, and the oldest ones
  // while they take more than kCopyBytes.
  void endFrame() override;
  static constexpr long kKeepFrames = 120;
  static constexpr std::size_t kCopyBytes = 32u << 20;
  std::size_t resampledCount() const { return resampled_.size(); }

 private:
  struct Span;  // what one quad's drawing needs, worked out once
  // An upright filtered quad: from a filtered copy of its picture made at its size (when it was
  // drawn the same way in the last frame too), else filtered in place.
  void drawUprightFiltered(const Quad& quad, const Span& span, float minX, float maxX, float minY,
                           float maxY);
  // The area filter over the span's pixels: blended into the target, or (kStore) the premultiplied
  // colours written to `store`, a picture `storeWidth` wide whose first pixel is (x0, y0).
  template <bool kStore>
  void resampleUpright(const Span& span, std::uint32_t* store, int storeWidth);
  void drawTurnedFiltered(const Span& span);
  struct CachedRow {
    int texelRow = -1;
    bool clear = false;    // nothing but transparent texels
    int from = 0, to = 0;  // the pixel columns [from, to) outside which the lanes are 0
    std::vector<std::uint64_t> lanes;
  };
  // The horizontal pass of the area filter over texel row `texelRow`, for the pixel columns of
  // the quad being drawn (columns the quad does not cover stay 0); kept for the next pixel rows
  // that need it.
  const CachedRow& filteredTexelRow(const Span& span, int texelRow);

  // The premultiplied texels of `picture` (SurfaceTexture::premultiplied), kept while the picture
  // lives. They belong to this target, so a target made for one picture of the scene (a
  // screenshot) leaves no copies behind.
  const std::uint32_t* premultipliedTexels(const SurfaceTexture& picture);

  SDL_Surface* target_;
  std::vector<int> columnTexels_;            // scratch: texel column of each pixel column, -1 outside
  std::vector<std::uint64_t> spreadTexels_;  // scratch: one texel row spread to lanes
  AxisTaps columnTaps_;
  AxisTaps rowTaps_;
  std::array<CachedRow, 8> rowCache_;
  std::size_t nextCacheSlot_ = 0;

  // A picture's part filtered at one size and one start within a pixel, tinted and faded when
  // drawn in normal blend (so a tinted picture is blitted as an untinted one).
  struct ResampledKey {
    const SurfaceTexture* picture;
    float u0, u1, v0, v1;
    double quadPerPixelX, quadPerPixelY;  // the steps of the quad's coordinates per pixel
    float phaseX, phaseY;                 // where in its pixel the quad's corner is
    // The tint and opacity baked into the copy (normal blend), else white and opaque.
    std::uint32_t bakedColour;
    bool operator<(const ResampledKey& other) const;
  };
  struct Resampled {
    std::weak_ptr<const void> lifetime;
    int left, top, width, height;        // pixels, from the whole pixel of the quad's corner
    std::vector<std::uint32_t> colours;  // premultiplied 0xAARRGGBB
    // Per row: the first and last pixel with colour (first > last: none) and whether every pixel
    // between them is opaque, so a row of an opaque picture is copied straight.
    struct Row {
      int first, last;
      bool opaque;
    };
    std::vector<Row> rows;
    long lastUsed = 0;  // frame
  };
  struct Premultiplied {
    std::weak_ptr<const void> lifetime;
    const std::uint32_t* texels = nullptr;  // into `store`, or the picture's own opaque texels
    std::vector<std::uint32_t> store;
  };
  std::map<const SurfaceTexture*, Premultiplied> premultiplied_;
  std::map<ResampledKey, Resampled> resampled_;
  std::size_t resampledBytes_ = 0;
  // The frame each quad filtered in place was last drawn in: drawn so again within kKeepFrames
  // (a unit's animation coming round, a picture stopping), it gets a copy.
  std::map<ResampledKey, long> filteredInPlace_;
  long frame_ = 0;
};

}  // namespace pelmira
