// An off-screen picture of a scene, cleared to opaque black before drawing: the screenshot the
// game attaches to its tweet. Main thread only.
#pragma once

#include "platform/engine/node.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/rgba_image.h"

namespace pelmira {

class RenderTexture {
 public:
  // `width` x `height` points at `scale` pixels per point (use the window's scale for a
  // picture as sharp as the window).
  RenderTexture(int width, int height, int scale = 1);

  // Draws `scene` and its subtree (as the director would draw it alone, without the overlay
  // or a transition's colour) and returns the picture.
  RgbaImage drawScene(const Node& scene);

 private:
  OffscreenRenderer target_;
  DrawList list_;
};

}  // namespace pelmira
