// Draws quads into an opaque 32-bit picture in memory, sampling the nearest texel at each pixel
// centre: the same pixels on every run, no display needed.
//
// SDL's own software renderer is not used for this: it draws SDL_RenderGeometry with whole-pixel
// vertices and texel coordinates, which moves picture edges by up to two pixels, bends the seams
// inside scaled pictures and swaps a picture's axes on quarter turns. Main thread only.
#pragma once

#include <vector>

#include "platform/render/quad_target.h"

namespace pelmira {

class SurfaceQuadTarget : public QuadTarget {
 public:
  // `target` must be SDL_PIXELFORMAT_RGB888 and outlive this object.
  explicit SurfaceQuadTarget(SDL_Surface* target);

  void clearToBlack() override;
  void draw(const Quad& quad) override;

 private:
  SDL_Surface* target_;
  std::vector<int> columnTexels_;  // scratch: texel column of each pixel column, -1 outside
};

}  // namespace pelmira
