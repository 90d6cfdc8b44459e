/*
 * Holds a picture as unpadded rows of four bytes per pixel, in the order red, green, blue, alpha.
 * Surfaces and loaded files are converted to that layout on the way in, so pixel access is plain
 * indexing. Saving encodes the whole PNG in memory first, so a failed encoding never reaches the
 * file.
 */
#include "platform/render/rgba_image.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/system/private_file.h"

namespace pelmira {

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {}

RgbaImage RgbaImage::fromSurface(SDL_Surface* surface) {
  RgbaImage image(surface->w, surface->h);
  // Source rows advance by the surface's own pitch, which may include padding; the copy's rows are
  // exactly width * 4 bytes.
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
  // x and y must lie inside the picture. At width 10, the pixel x = 3, y = 2 starts at byte (2 *
  // 10 + 3) * 4 = 92.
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

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* appendingStream(std::string& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  // -1 means an unknown size here and a failed seek below: the stream only takes writes, in order.
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::string RgbaImage::pngBytes() const {
  // SDL only reads the pixels here; the surface does not own them.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_,
                                                     height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops* stream = view ? appendingStream(png) : nullptr;
  // The final 1 makes SDL_image close the stream, which frees it through the close callback.
  if (stream == nullptr || IMG_SavePNG_RW(view.get(), stream, 1) != 0) {
    throw std::runtime_error(std::string("cannot encode the picture as PNG: ") + IMG_GetError());
  }
  return png;
}

void RgbaImage::savePng(const std::string& path) const {
  const FileWriteResult written = writePrivateFile(path, pngBytes(), FileWriteMode::Replace);
  if (!written.written) throw std::runtime_error(written.error);
}

}  // namespace pelmira
