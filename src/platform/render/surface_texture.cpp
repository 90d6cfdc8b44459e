/*
 * Keeps one picture's texels in an SDL surface and derives two things from them on demand: colours
 * premultiplied by alpha, and the visible span of each row. Both read texels as 32-bit words with
 * alpha in the top byte. The opacity check and the spans are worked out once and kept, so the
 * surface's pixels must not change after the first request.
 */
#include "platform/render/surface_texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace pelmira {

SurfaceTexture::SurfaceTexture(SurfacePtr surface, float pixelsPerPoint)
    : surface_(std::move(surface)), pixelsPerPoint_(pixelsPerPoint), lifetime_(std::make_shared<char>()) {}

namespace {

const std::uint32_t* texelRow(const SDL_Surface* surface, int y) {
  // Steps in bytes, because the pitch counts bytes and may include padding after the last texel of
  // a row.
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Every texel fully opaque, rows without padding: multiplying by the alpha changes nothing.
bool isOwnPremultipliedCopy(const SDL_Surface* surface) {
  // Callers walk the result without a pitch, so a padded surface cannot be handed out directly: 3
  // texels across needs a pitch of exactly 12.
  if (surface->pitch != surface->w * 4) return false;
  for (int y = 0; y < surface->h; ++y) {
    const std::uint32_t* row = texelRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

}  // namespace

const std::uint32_t* SurfaceTexture::premultiplied(std::vector<std::uint32_t>& store) const {
  // Cleared first, so that a store reused from another picture ends up empty on the paths that
  // return early.
  store.clear();
  if (surface_->w == 0 || surface_->h == 0) return nullptr;
  if (!opaque_) opaque_ = isOwnPremultipliedCopy(surface_.get());
  // This pointer goes into the surface itself and is good only as long as the surface lives,
  // whatever happens to the store.
  if (*opaque_) return static_cast<const std::uint32_t*>(surface_->pixels);
  store.resize(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h));
  std::uint32_t* out = store.data();
  for (int y = 0; y < surface_->h; ++y) {
    const std::uint32_t* row = texelRow(surface_.get(), y);
    for (int x = 0; x < surface_->w; ++x) {
      const std::uint32_t texel = row[x];
      const std::uint32_t a = texel >> 24;
      // Adding 127 rounds to the nearest value instead of down: colour 101 at alpha 128 gives
      // 13055 / 255 = 51, where plain division gives 50. Alpha 255 returns the colour unchanged.
      const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      *out++ = (a << 24) | (times((texel >> 16) & 0xff) << 16) | (times((texel >> 8) & 0xff) << 8) |
               times(texel & 0xff);
    }
  }
  return store.data();
}

const std::vector<SurfaceTexture::VisibleRun>& SurfaceTexture::visibleRuns() const {
  if (!visibleRuns_.empty()) return visibleRuns_;
  // Starting from first = width and last = -1 leaves a clear row with first > last. In a row of 4
  // with alphas 0, 9, 0, 255 the run becomes 1 to 3, clear texel inside included.
  visibleRuns_.assign(static_cast<std::size_t>(surface_->h), VisibleRun{surface_->w, -1});
  for (int y = 0; y < surface_->h; ++y) {
    const std::uint32_t* row = texelRow(surface_.get(), y);
    VisibleRun& run = visibleRuns_[static_cast<std::size_t>(y)];
    for (int x = 0; x < surface_->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      run.first = std::min(run.first, x);
      run.last = x;
    }
  }
  return visibleRuns_;
}

std::unique_ptr<SurfaceTexture> SurfaceTexture::fromImage(const RgbaImage& image) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, kPixelFormat));
  // The test for a null surface must come first, since the conversion writes through its pixels.
  // Source rows are tightly packed at 4 bytes a pixel; the surface keeps its own pitch.
  if (!surface ||
      SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                        image.width() * 4, kPixelFormat, surface->pixels, surface->pitch) != 0) {
    throw std::runtime_error(std::string("cannot copy a picture of ") + std::to_string(image.width()) +
                             " x " + std::to_string(image.height()) + " pixels: " + SDL_GetError());
  }
  return std::make_unique<SurfaceTexture>(std::move(surface), 1);
}

}  // namespace pelmira
