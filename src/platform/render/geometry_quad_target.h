// Draws quads with an SDL renderer's SDL_RenderGeometry (the window's GPU renderer): two
// textured triangles per quad, tint and opacity as the vertex colour, SDL's blend or add mode,
// the texture's nearest or linear scale mode for the quad's sampling.
// Main thread only.
#pragma once

#include "platform/render/picture_texture_cache.h"
#include "platform/render/quad_target.h"

namespace pelmira {

class GeometryQuadTarget : public QuadTarget {
 public:
  // `renderer` must outlive this object.
  explicit GeometryQuadTarget(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

  void clearToBlack() override;
  // Throws std::runtime_error when SDL cannot draw.
  void draw(const Quad& quad) override;
  void endFrame() override { textures_.dropExpired(); }
  const PictureTextureCache& textures() const { return textures_; }

 private:
  SDL_Renderer* renderer_;
  PictureTextureCache textures_;
};

}  // namespace pelmira
