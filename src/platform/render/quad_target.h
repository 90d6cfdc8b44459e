// Where the draw-list painter sends its quads: a picture in memory (SurfaceQuadTarget) or an
// SDL renderer (GeometryQuadTarget). Main thread only.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/engine/color.h"
#include "platform/render/surface_texture.h"

namespace pelmira {

enum class Sampling { Nearest, Filtered };

// A parallelogram showing a rectangle of a picture (or a solid colour).
struct Quad {
  // Target pixels (origin top left, y down), in the order bottom left, bottom right, top right,
  // top left of the picture as shown.
  std::array<SDL_FPoint, 4> corners{};
  const SurfaceTexture* picture = nullptr;  // null: a solid colour
  // The picture's part as fractions of its size: u0 at the left corners, u1 at the right ones
  // (u0 > u1 mirrors), v0 at the top corners, v1 at the bottom ones.
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  SDL_Color color{255, 255, 255, 255};  // multiplied into the picture, or the fill; a is the opacity
  BlendMode blend = BlendMode::Normal;
  // Nearest texel, or filtered (an average over what each pixel covers) so that a picture drawn at
  // a fractional size keeps every row and column.
  Sampling sampling = Sampling::Nearest;
};

class QuadTarget {
 public:
  virtual ~QuadTarget() = default;
  virtual void clearToBlack() = 0;
  virtual void draw(const Quad& quad) = 0;
  // After the last quad of a frame.
  virtual void endFrame() {}
};

}  // namespace pelmira
