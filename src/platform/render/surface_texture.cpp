#include "platform/render/surface_texture.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace pelmira {

SurfaceTexture::SurfaceTexture(SurfacePtr surface, int pixelsPerPoint)
    : surface_(std::move(surface)), pixelsPerPoint_(pixelsPerPoint), lifetime_(std::make_shared<char>()) {}

std::unique_ptr<SurfaceTexture> SurfaceTexture::fromImage(const RgbaImage& image) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, kPixelFormat));
  if (!surface ||
      SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                        image.width() * 4, kPixelFormat, surface->pixels, surface->pitch) != 0) {
    throw std::runtime_error(std::string("cannot copy a picture of ") + std::to_string(image.width()) +
                             " x " + std::to_string(image.height()) + " pixels: " + SDL_GetError());
  }
  return std::make_unique<SurfaceTexture>(std::move(surface), 1);
}

}  // namespace pelmira
