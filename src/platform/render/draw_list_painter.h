// Turns the engine's draw lists into quads for a QuadTarget: sprites and labels as pictures
// (any rotation, scale, anchor and flip; tint and opacity as the quad's colour), the fade of a
// transition as a solid quad, each in normal or additive blend. Upright labels at their own size
// land on whole pixels. A picture is sampled at the nearest texel where each of its texels covers
// a whole number of pixels (the pixel art stays crisp at whole-number scales), filtered where it
// does not. Shared by the offscreen and window renderers. Main thread only.
#pragma once

#include "platform/engine/draw_list.h"
#include "platform/render/label_image_cache.h"
#include "platform/render/letterbox.h"
#include "platform/render/quad_target.h"

namespace pelmira {

class DrawListPainter {
 public:
  // `target` shows the view through `view`; it must outlive the painter.
  DrawListPainter(QuadTarget& target, Letterbox view);

  // A new size or place of the view (the window was resized); labels are rendered again at a new
  // scale.
  void setView(Letterbox view);

  // Clears the target to opaque black, draws every command in order and ends the frame (label
  // pictures nobody used are dropped).
  void paint(const DrawList& list);

  float scale() const { return view_.scale; }
  Size sizeInPoints() const { return view_.points; }
  const Letterbox& view() const { return view_; }
  LabelImageCache& labels() { return labels_; }
  const LabelImageCache& labels() const { return labels_; }

 private:
  void drawSprite(const DrawCommand& command);
  void drawLabel(const DrawCommand& command);
  void drawColorQuad(const DrawCommand& command);
  std::array<SDL_FPoint, 4> toPixels(const std::array<Point, 4>& world) const;

  QuadTarget& target_;
  Letterbox view_;
  LabelImageCache labels_;
};

}  // namespace pelmira
