/*
 * Rebuilds one draw list from the scene on each call, starting at the identity transform, then
 * renders it and returns the pixels.
 */
#include "platform/render/render_texture.h"

namespace pelmira {

RenderTexture::RenderTexture(int width, int height, int scale)
    : target_({static_cast<float>(width), static_cast<float>(height)}, scale) {}

RgbaImage RenderTexture::drawScene(const Node& scene) {
  list_.clear();
  list_.winSize = target_.sizeInPoints();
  scene.visit(list_, AffineTransform::identity(), 1.0f);
  target_.render(list_);
  return target_.image();
}

}  // namespace pelmira
