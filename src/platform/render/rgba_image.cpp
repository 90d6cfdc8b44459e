#include "platform/render/rgba_image.h"

#include <SDL_image.h>

#include <stdexcept>

namespace pelmira {

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {}

RgbaImage RgbaImage::fromSurface(SDL_Surface* surface) {
  RgbaImage image(surface->w, surface->h);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, image.bytes_.data(), surface->w * 4) != 0) {
    throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
  }
  return image;
}

RgbaImage RgbaImage::loadPng(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) throw std::runtime_error("cannot load picture " + path + ": " + IMG_GetError());
  return fromSurface(loaded.get());
}

Rgba RgbaImage::at(int x, int y) const {
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::set(int x, int y, Rgba pixel) {
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

void RgbaImage::savePng(const std::string& path) const {
  // SDL only reads the pixels here; the surface does not own them.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_,
                                                     height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
  }
}

}  // namespace pelmira
