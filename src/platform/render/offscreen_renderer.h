// Draws frames into an opaque picture in memory (SurfaceQuadTarget): needs no display and gives
// the same pixels on every run. The headless runner's renderer and the base of RenderTexture.
// Main thread only.
#pragma once

#include <memory>

#include "platform/engine/renderer.h"
#include "platform/render/draw_list_painter.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/surface_quad_target.h"

namespace pelmira {

class OffscreenRenderer : public Renderer {
 public:
  // A target of `sizeInPoints` (320 x 568 by default) at `scale` pixels per point (any fraction;
  // the picture is the points times the scale, rounded to whole pixels).
  // Throws std::runtime_error when SDL cannot make it.
  explicit OffscreenRenderer(Size sizeInPoints = {320.0f, 568.0f}, float scale = 1.0f);

  // Clears to opaque black and draws the list; the picture stays until the next render.
  void render(const DrawList& list) override;

  // The last frame drawn (opaque black before the first); alpha is 255 everywhere.
  RgbaImage image() const;
  float scale() const { return painter_->scale(); }
  Size sizeInPoints() const { return painter_->sizeInPoints(); }
  DrawListPainter& painter() { return *painter_; }

 private:
  SurfacePtr frame_;
  std::unique_ptr<SurfaceQuadTarget> target_;
  std::unique_ptr<DrawListPainter> painter_;
};

}  // namespace pelmira
