// Turns the engine's draw lists into quads for a QuadTarget: sprites and labels as pictures
// (any rotation, scale, anchor and flip; tint and opacity as the quad's colour), the fade of a
// transition as a solid quad, each in normal or additive blend. Upright labels at their own size
// land on whole pixels. Shared by the offscreen and window renderers. Main thread only.
#pragma once

#include "platform/engine/draw_list.h"
#include "platform/render/label_image_cache.h"
#include "platform/render/quad_target.h"

namespace pelmira {

class DrawListPainter {
 public:
  // `target` is `sizeInPoints` at `scale` pixels per point; it must outlive the painter.
  DrawListPainter(QuadTarget& target, Size sizeInPoints, int scale);

  // Clears the target to opaque black, draws every command in order and ends the frame (label
  // pictures nobody used are dropped).
  void paint(const DrawList& list);

  int scale() const { return scale_; }
  Size sizeInPoints() const { return size_; }
  LabelImageCache& labels() { return labels_; }
  const LabelImageCache& labels() const { return labels_; }

 private:
  void drawSprite(const DrawCommand& command);
  void drawLabel(const DrawCommand& command);
  void drawColorQuad(const DrawCommand& command);
  std::array<SDL_FPoint, 4> toPixels(const std::array<Point, 4>& world) const;

  QuadTarget& target_;
  Size size_;
  int scale_;
  LabelImageCache labels_;
};

}  // namespace pelmira
