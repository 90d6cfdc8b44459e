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

// True when `pixels` is a whole number (1 or more) of `texels`: nearest sampling then keeps every
// texel, each the same number of pixels wide.
bool wholeMultiple(float pixels, float texels) {
  constexpr float kTolerance = 1e-3f;
  if (texels <= 0.0f) return true;
  const float ratio = pixels / texels;
  return ratio > 1.0f - kTolerance && std::abs(ratio - std::round(ratio)) < kTolerance * ratio;
}

float length(SDL_FPoint a, SDL_FPoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Nearest when every texel of the shown part covers a whole number of pixels along both edges.
Sampling samplingFor(const Quad& quad) {
  const SDL_Surface* picture = quad.picture->surface();
  const float texelsWide = std::abs(quad.u1 - quad.u0) * static_cast<float>(picture->w);
  const float texelsHigh = std::abs(quad.v1 - quad.v0) * static_cast<float>(picture->h);
  const bool whole = wholeMultiple(length(quad.corners[0], quad.corners[1]), texelsWide) &&
                     wholeMultiple(length(quad.corners[3], quad.corners[0]), texelsHigh);
  return whole ? Sampling::Nearest : Sampling::Filtered;
}

}  // namespace

DrawListPainter::DrawListPainter(QuadTarget& target, Letterbox view)
    : target_(target), view_(view), labels_(view.scale) {}

void DrawListPainter::setView(Letterbox view) {
  view_ = view;
  labels_.setScale(view.scale);
}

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
  quad.sampling = samplingFor(quad);
  target_.draw(quad);
}

void DrawListPainter::drawLabel(const DrawCommand& command) {
  const LabelImage& image = labels_.get(command);
  if (!image.picture) return;
  Quad quad;
  quad.corners = toPixels(boxCorners(command.transform, command.anchor, image.size));
  const SDL_Surface* pixels = image.picture->surface();
  snapUprightToPixels(quad.corners, static_cast<float>(pixels->w), static_cast<float>(pixels->h));
  quad.picture = image.picture;
  if (command.flipX) std::swap(quad.u0, quad.u1);
  quad.color = {255, 255, 255, command.opacity};
  quad.blend = command.blend;
  quad.sampling = samplingFor(quad);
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
  std::array<SDL_FPoint, 4> pixels;
  for (std::size_t i = 0; i < 4; ++i)
    pixels[i] = view_.toPixels({world[i].x, view_.points.height - world[i].y});
  return pixels;
}

}  // namespace pelmira
