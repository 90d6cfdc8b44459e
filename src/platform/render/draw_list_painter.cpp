#include "platform/render/draw_list_painter.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/texture.h"

namespace pelmira {

DrawListPainter::DrawListPainter(QuadTarget& target, Size sizeInPoints, int scale)
    : target_(target), size_(sizeInPoints), scale_(scale), labels_(scale) {}

void DrawListPainter::paint(const DrawList& list) {
  target_.clearToBlack();
  for (const DrawCommand& command : list.commands) {
    switch (command.kind) {
      case DrawKind::Sprite:
        drawSprite(command);
        break;
      case DrawKind::Label:
        drawLabel(command);
        break;
      case DrawKind::ColorQuad:
        drawColorQuad(command);
        break;
    }
  }
  labels_.endFrame();
  target_.endFrame();
}

void DrawListPainter::drawSprite(const DrawCommand& command) {
  const auto* picture = dynamic_cast<const SurfaceTexture*>(command.texture->backend());
  if (!picture) {
    throw std::logic_error("picture \"" + command.texture->file() + "\" was not loaded by SdlTextureLoader");
  }
  const Size whole = command.texture->size();
  const Rect& rect = command.textureRect;
  Quad quad;
  quad.corners = toPixels(command.corners);
  quad.picture = picture;
  quad.u0 = rect.origin.x / whole.width;
  quad.u1 = (rect.origin.x + rect.size.width) / whole.width;
  quad.v0 = rect.origin.y / whole.height;
  quad.v1 = (rect.origin.y + rect.size.height) / whole.height;
  if (command.flipX) std::swap(quad.u0, quad.u1);
  quad.color = {command.color.r, command.color.g, command.color.b, command.opacity};
  quad.blend = command.blend;
  target_.draw(quad);
}

void DrawListPainter::drawLabel(const DrawCommand& command) {
  const LabelImage& image = labels_.get(command);
  if (!image.picture) return;
  Quad quad;
  quad.corners = toPixels(boxCorners(command.transform, command.anchor, image.size));
  quad.picture = image.picture;
  quad.color = {255, 255, 255, command.opacity};
  quad.blend = command.blend;
  target_.draw(quad);
}

void DrawListPainter::drawColorQuad(const DrawCommand& command) {
  Quad quad;
  quad.corners = toPixels(command.corners);
  quad.color = {command.color.r, command.color.g, command.color.b, command.opacity};
  quad.blend = command.blend;
  target_.draw(quad);
}

std::array<SDL_FPoint, 4> DrawListPainter::toPixels(const std::array<Point, 4>& world) const {
  const auto scale = static_cast<float>(scale_);
  std::array<SDL_FPoint, 4> pixels;
  for (std::size_t i = 0; i < 4; ++i) pixels[i] = {world[i].x * scale, (size_.height - world[i].y) * scale};
  return pixels;
}

}  // namespace pelmira
