/*
 * Draws frames into a surface held in memory. Each draw list goes through the painter to the quad
 * target, which works on that surface, and reading the image copies the pixels out.
 */
#include "platform/render/offscreen_renderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace pelmira {

OffscreenRenderer::OffscreenRenderer(Size sizeInPoints, float scale) {
  // Negated so that NaN, which fails both comparisons, is refused as well.
  if (!(scale > 0.0f && scale <= 16.0f))
    throw std::invalid_argument("offscreen renderer scale must be above 0 and at most 16");
  // For example, 320 x 568 points at 1.3 make 416 x 738 pixels (738.4 rounded).
  const int width = static_cast<int>(std::lround(sizeInPoints.width * scale));
  const int height = static_cast<int>(std::lround(sizeInPoints.height * scale));
  // Opaque like a window: blending never makes the picture partly transparent.
  frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!frame_) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  target_ = std::make_unique<SurfaceQuadTarget>(frame_.get());
  painter_ = std::make_unique<DrawListPainter>(*target_, Letterbox::exact(sizeInPoints, scale));
  target_->clearToBlack();
}

void OffscreenRenderer::render(const DrawList& list) {
  painter_->paint(list);
}

RgbaImage OffscreenRenderer::image() const {
  return RgbaImage::fromSurface(frame_.get());
}

}  // namespace pelmira
