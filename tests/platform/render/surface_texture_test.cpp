// What filtered drawing averages: colour times alpha, and an opaque picture (a screenshot) shown
// reduced without a second copy of its texels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/rgba_image.h"
#include "platform/render/surface_texture.h"

namespace pelmira {
namespace {

std::vector<std::uint32_t> premultipliedTexels(const SurfaceTexture& picture) {
  const SDL_Surface* surface = picture.surface();
  std::vector<std::uint32_t> store;
  const std::uint32_t* texels = picture.premultiplied(store);
  return {texels, texels + static_cast<std::ptrdiff_t>(surface->w) * surface->h};
}

TEST(SurfaceTextureTest, PremultipliesColourByAlphaAndAnOpaquePictureIsItsOwnCopy) {
  struct Case {
    const char* what;
    Rgba corner;  // the last texel; the others are opaque
    std::uint32_t premultipliedCorner;
    bool ownCopy;
  };
  const std::vector<Case> cases = {
      {"opaque", {200, 100, 50, 255}, 0xffc86432u, true},
      {"one texel half transparent", {255, 1, 3, 128}, 0x80800102u, false},
      {"one texel clear", {200, 100, 50, 0}, 0x00000000u, false},
  };
  for (const Case& c : cases) {
    RgbaImage image(3, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) image.set(x, y, {10, 20, 30, 255});
    }
    image.set(2, 1, c.corner);
    const auto picture = SurfaceTexture::fromImage(image);
    const std::vector<std::uint32_t> texels = premultipliedTexels(*picture);
    EXPECT_EQ(texels.front(), 0xff0a141eu) << c.what;
    EXPECT_EQ(texels.back(), c.premultipliedCorner) << c.what;
    std::vector<std::uint32_t> store;
    EXPECT_EQ(picture->premultiplied(store) == picture->surface()->pixels, c.ownCopy) << c.what;
    EXPECT_EQ(store.empty(), c.ownCopy) << c.what;
  }
}

}  // namespace
}  // namespace pelmira
