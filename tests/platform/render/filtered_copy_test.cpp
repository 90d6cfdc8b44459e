// The software target's filtered copies: a picture drawn the same way again is blitted from a copy
// with the pixels filtering in place gives (tint and opacity included), and copies nobody drew
// for SurfaceQuadTarget::kKeepFrames frames are dropped.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/rgba_image.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/surface_quad_target.h"
#include "platform/render/surface_texture.h"

namespace pelmira {
namespace {

constexpr int kSize = 64;

std::unique_ptr<SurfaceTexture> stripes() {
  RgbaImage image(20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const auto v = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
      image.set(
          x, y,
          {v, static_cast<std::uint8_t>(255 - v), 90, static_cast<std::uint8_t>(x < 3 ? 0 : 40 + 10 * x)});
    }
  }
  return SurfaceTexture::fromImage(image);
}

// The picture at 0.94 of its size, at a corner that is not on whole pixels.
Quad reducedQuad(const SurfaceTexture& picture, SDL_Color color) {
  Quad quad;
  const float left = 10.3f, top = 12.6f, side = 20 * 0.94f;
  quad.corners = {SDL_FPoint{left, top + side}, {left + side, top + side}, {left + side, top}, {left, top}};
  quad.picture = &picture;
  quad.color = color;
  quad.sampling = Sampling::Filtered;
  return quad;
}

struct Frame {
  SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888)};
  SurfaceQuadTarget target{pixels.get()};

  // Draws the quad over a grey ground (or only the ground) and ends the frame.
  void draw(const Quad* quad) {
    target.clearToBlack();
    for (int y = 0; y < kSize; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < kSize; ++x) row[x] = 0x506070;
    }
    if (quad) target.draw(*quad);
    target.endFrame();
  }
  bool samePixels(const Frame& other) const {
    for (int y = 0; y < kSize; ++y) {
      if (std::memcmp(static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch,
                      static_cast<const std::uint8_t*>(other.pixels->pixels) + y * other.pixels->pitch,
                      kSize * 4) != 0) {
        return false;
      }
    }
    return true;
  }
};

TEST(FilteredCopyTest, ACopyGivesThePixelsOfFilteringInPlaceTintAndOpacityIncluded) {
  const auto picture = stripes();
  for (const SDL_Color color : {SDL_Color{255, 255, 255, 255}, SDL_Color{90, 70, 255, 255},
                                SDL_Color{255, 255, 255, 120}, SDL_Color{200, 40, 160, 77}}) {
    SCOPED_TRACE(::testing::Message()
                 << int{color.r} << " " << int{color.g} << " " << int{color.b} << " " << int{color.a});
    const Quad quad = reducedQuad(*picture, color);
    Frame inPlace;
    inPlace.draw(&quad);
    ASSERT_EQ(inPlace.target.resampledCount(), 0u);
    Frame fromCopy;
    fromCopy.draw(&quad);
    fromCopy.draw(&quad);
    ASSERT_EQ(fromCopy.target.resampledCount(), 1u);
    fromCopy.draw(&quad);
    EXPECT_TRUE(fromCopy.samePixels(inPlace));
  }
}

TEST(FilteredCopyTest, ACopyOutlivesFramesWithoutItsPictureForAWhileOnly) {
  const auto picture = stripes();
  const Quad quad = reducedQuad(*picture, {255, 255, 255, 255});
  Frame frame;
  frame.draw(&quad);
  frame.draw(&quad);
  for (long i = 1; i < SurfaceQuadTarget::kKeepFrames; ++i) frame.draw(nullptr);
  EXPECT_EQ(frame.target.resampledCount(), 1u) << "kept while the animation comes round";
  frame.draw(&quad);  // used again: kept for as long once more
  for (long i = 1; i < SurfaceQuadTarget::kKeepFrames; ++i) frame.draw(nullptr);
  EXPECT_EQ(frame.target.resampledCount(), 1u);
  frame.draw(nullptr);
  EXPECT_EQ(frame.target.resampledCount(), 0u) << "dropped after kKeepFrames frames unused";
}

}  // namespace
}  // namespace pelmira
