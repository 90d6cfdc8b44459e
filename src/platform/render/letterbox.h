// Where the game's picture of `points` sits in a target of some pixels: at the largest scale that
// fits (any fraction), centred on whole pixels, the rest left black. The window's drawing and its
// touches go through the same one, so a tap lands on what is drawn under it.
#pragma once

#include <SDL.h>

#include "platform/engine/geometry.h"

namespace pelmira {

struct Letterbox {
  Size points;          // the game's view
  float scale = 1.0f;   // pixels per point
  SDL_FPoint offset{};  // pixels from the target's top left to the view's top left

  // The view at `scale`, filling a target of exactly its size.
  static Letterbox exact(Size points, float scale) { return {points, scale, {}}; }
  // The view fitted into `pixelWidth` x `pixelHeight`, keeping its shape.
  static Letterbox fit(Size points, int pixelWidth, int pixelHeight);

  // View points (origin top left, y down) to target pixels, and back.
  SDL_FPoint toPixels(Point viewPoint) const {
    return {offset.x + viewPoint.x * scale, offset.y + viewPoint.y * scale};
  }
  Point toPoints(float pixelX, float pixelY) const {
    return {(pixelX - offset.x) / scale, (pixelY - offset.y) / scale};
  }
};

}  // namespace pelmira
