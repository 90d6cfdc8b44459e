#include "platform/render/draw_list_painter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/texture.h"

namespace pelmira {
namespace {

// Text shown upright at its own pixel size is moved by less than a pixel onto whole pixels: the
// window's filtering would otherwise blur every glyph of a label whose half size ends in a half
// pixel, and both renderers then put each text pixel in the same place.
void snapUprightToPixels(std::array<SDL_FPoint, 4>& corners, float pixelWidth, float pixelHeight) {
  constexpr float kTolerance = 1e-3f;
  auto near = [](float a, float b) { return std::abs(a - b) < kTolerance; };
  const SDL_FPoint& bottomLeft = corners[0];
  const SDL_FPoint& bottomRight = corners[1];
  const SDL_FPoint& topRight = corners[2];
  const SDL_FPoint& topLeft = corners[3];
  const bool upright = near(bottomLeft.x, topLeft.x) && near(bottomRight.x, topRight.x) &&
                       near(bottomLeft.y, bottomRight.y) && near(topLeft.y, topRight.y);
  const bool ownSize =
      near(bottomRight.x - bottomLeft.x, pixelWidth) && near(bottomLeft.y - topLeft.y, pixelHeight);
  if (!upright || !ownSize) return;
  const float dx = std::round(topLeft.x) - topLeft.x;
  const float dy = std::round(topLeft.y) - topLeft.y;
  for (SDL_FPoint& corner : corners) {
    corner.x += dx;
    corner.y += dy;
  }
}

}  // namespace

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
  const auto scale = static_cast<float>(scale_);
  snapUprightToPixels(quad.corners, image.size.width * scale, image.size.height * scale);
  quad.picture = image.picture;
  if (command.flipX) std::swap(quad.u0, quad.u1);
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
