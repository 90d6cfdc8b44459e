#include "platform/render/draw_list_painter.h"

#include <stdexcept>
#include <string>

#include "platform/engine/texture.h"

namespace pelmira {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, Size sizeInPoints, int scale)
    : renderer_(renderer),
      size_(sizeInPoints),
      scale_(scale),
      pictures_(renderer),
      labels_(renderer, scale) {}

void DrawListPainter::paint(const DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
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
  pictures_.dropExpired();
}

void DrawListPainter::drawSprite(const DrawCommand& command) {
  const auto* picture = dynamic_cast<const SurfaceTexture*>(command.texture->backend());
  if (!picture) {
    throw std::logic_error("picture \"" + command.texture->file() + "\" was not loaded by SdlTextureLoader");
  }
  const Size whole = command.texture->size();
  const Rect& rect = command.textureRect;
  float u0 = rect.origin.x / whole.width;
  float u1 = (rect.origin.x + rect.size.width) / whole.width;
  const float v0 = rect.origin.y / whole.height;
  const float v1 = (rect.origin.y + rect.size.height) / whole.height;
  if (command.flipX) std::swap(u0, u1);
  const SDL_Color tint{command.color.r, command.color.g, command.color.b, command.opacity};
  drawQuad(pictures_.get(*picture), command.corners, {u0, u1, v0, v1}, tint, command.blend);
}

void DrawListPainter::drawLabel(const DrawCommand& command) {
  const LabelImage& image = labels_.get(command);
  if (!image.texture) return;
  const auto corners = boxCorners(command.transform, command.anchor, image.size);
  drawQuad(image.texture, corners, {0.0f, 1.0f, 0.0f, 1.0f}, {255, 255, 255, command.opacity}, command.blend);
}

void DrawListPainter::drawColorQuad(const DrawCommand& command) {
  const SDL_Color fill{command.color.r, command.color.g, command.color.b, command.opacity};
  drawQuad(nullptr, command.corners, {0.0f, 1.0f, 0.0f, 1.0f}, fill, command.blend);
}

void DrawListPainter::drawQuad(SDL_Texture* texture, const std::array<Point, 4>& corners,
                               std::array<float, 4> uv, SDL_Color color, BlendMode blend) {
  const auto [u0, u1, v0, v1] = uv;
  const SDL_FPoint texCoords[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  // Four triangles around the centre rather than two across a diagonal: SDL's software renderer
  // turns a two-triangle rectangle into a blit that misplaces pixels when scaled and swaps the
  // picture's axes at quarter turns. The general triangle path samples each pixel correctly.
  SDL_Vertex vertices[5];
  SDL_FPoint centre{0.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    vertices[i] = {toPixels(corners[i]), color, texCoords[i]};
    centre.x += vertices[i].position.x / 4.0f;
    centre.y += vertices[i].position.y / 4.0f;
  }
  vertices[4] = {centre, color, {(u0 + u1) / 2.0f, (v0 + v1) / 2.0f}};
  static constexpr int kIndices[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};

  if (texture) {
    SDL_SetTextureBlendMode(texture, sdlBlend(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
  }
  if (SDL_RenderGeometry(renderer_, texture, vertices, 5, kIndices, 12) != 0) {
    throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  }
}

SDL_FPoint DrawListPainter::toPixels(Point world) const {
  const auto scale = static_cast<float>(scale_);
  return {world.x * scale, (size_.height - world.y) * scale};
}

}  // namespace pelmira
