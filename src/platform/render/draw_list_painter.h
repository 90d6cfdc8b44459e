// Draws the engine's draw lists with an SDL_Renderer: sprites and labels as textured quads
// (SDL_RenderGeometry: any rotation, scale, anchor and flip; tint and opacity as the vertex
// colour), the fade quad as a solid one, in normal or additive blend. Shared by the offscreen
// and window renderers. Main thread only.
#pragma once

#include <array>

#include "platform/engine/draw_list.h"
#include "platform/render/label_texture_cache.h"
#include "platform/render/picture_texture_cache.h"

namespace pelmira {

class DrawListPainter {
 public:
  // `renderer` draws a target of `sizeInPoints` at `scale` pixels per point; it must outlive
  // the painter.
  DrawListPainter(SDL_Renderer* renderer, Size sizeInPoints, int scale);

  // Clears the target to opaque black, draws every command in order and ends the frame (label
  // and picture copies nobody used are dropped).
  void paint(const DrawList& list);

  int scale() const { return scale_; }
  Size sizeInPoints() const { return size_; }
  const LabelTextureCache& labels() const { return labels_; }
  const PictureTextureCache& pictures() const { return pictures_; }

 private:
  void drawSprite(const DrawCommand& command);
  void drawLabel(const DrawCommand& command);
  void drawColorQuad(const DrawCommand& command);
  // Two triangles over `corners` (bottom left, bottom right, top right, top left, world points)
  // showing texture coordinates u0..u1, v0..v1 (v0 at the top).
  void drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners, std::array<float, 4> uv,
                SDL_Color color, BlendMode blend);
  SDL_FPoint toPixels(Point world) const;

  SDL_Renderer* renderer_;
  Size size_;
  int scale_;
  PictureTextureCache pictures_;
  LabelTextureCache labels_;
};

}  // namespace pelmira
