#include "platform/render/offscreen_renderer.h"

#include <stdexcept>
#include <string>

namespace pelmira {

OffscreenRenderer::OffscreenRenderer(Size sizeInPoints, int scale) {
  if (scale < 1) throw std::invalid_argument("offscreen renderer scale must be 1 or more");
  const int width = static_cast<int>(sizeInPoints.width) * scale;
  const int height = static_cast<int>(sizeInPoints.height) * scale;
  // Opaque like a window: blending never makes the picture partly transparent.
  target_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!target_) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
  if (!renderer_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  painter_ = std::make_unique<DrawListPainter>(renderer_.get(), sizeInPoints, scale);
  painter_->paint(DrawList{sizeInPoints, {}});
}

void OffscreenRenderer::render(const DrawList& list) {
  painter_->paint(list);
  SDL_RenderFlush(renderer_.get());
}

RgbaImage OffscreenRenderer::image() const {
  return RgbaImage::fromSurface(target_.get());
}

}  // namespace pelmira
