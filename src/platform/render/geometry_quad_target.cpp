#include "platform/render/geometry_quad_target.h"

#include <stdexcept>
#include <string>

namespace pelmira {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

void GeometryQuadTarget::clearToBlack() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void GeometryQuadTarget::draw(const Quad& quad) {
  const SDL_FPoint texCoords[4] = {
      {quad.u0, quad.v1}, {quad.u1, quad.v1}, {quad.u1, quad.v0}, {quad.u0, quad.v0}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {quad.corners[i], quad.color, texCoords[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};

  SDL_Texture* texture = nullptr;
  if (quad.picture) {
    texture = textures_.get(*quad.picture);
    SDL_SetTextureBlendMode(texture, sdlBlend(quad.blend));
    // The GPU's linear filter at a fraction of a texel per pixel is what the software target's
    // area filter does at the scales a window takes (a reduction to no less than half).
    SDL_SetTextureScaleMode(texture,
                            quad.sampling == Sampling::Filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(quad.blend));
  }
  if (SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6) != 0) {
    throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  }
}

}  // namespace pelmira
