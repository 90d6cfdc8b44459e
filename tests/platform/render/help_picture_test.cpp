// The help picture, drawn at 0.94 at scale 1 where the battle screen shows it, against an area
// reduction of setumei.png worked out here: every stroke of its 10-pixel text keeps its share.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_layout.h"
#include "platform/engine/sprite.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_texture_loader.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

// Colour channels run from 0 to 255 already multiplied by alpha, and alpha runs from 0 to 1.
// Weighted sums of such values are directly the colour seen over black.
struct Premultiplied {
  double r, g, b, a;
};

// The texels of `file`, premultiplied, row by row.
std::vector<Premultiplied> readPicture(const std::string& file, int& width, int& height) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) throw std::runtime_error("cannot read " + file);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which the
  // indexing below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  width = rgba->w;
  height = rgba->h;
  std::vector<Premultiplied> texels;
  for (int y = 0; y < height; ++y) {
    // Rows are found through the pitch because a surface may pad them beyond four bytes per pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width; ++x) {
      const double a = row[4 * x + 3] / 255.0;
      texels.push_back({row[4 * x] * a, row[4 * x + 1] * a, row[4 * x + 2] * a, a});
    }
  }
  SDL_FreeSurface(rgba);
  return texels;
}

// Length shared by the intervals [a0, a1] and [b0, b1], or 0 when they are apart. For example,
// [0.5, 1.5] and [1, 2] share 0.5.
double overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

TEST(HelpPictureTest, DrawnAtZeroPointNineFourItMatchesAnAreaReduction) {
  int width = 0;
  int height = 0;
  const std::vector<Premultiplied> texels =
      readPicture(std::string(PELMIRA_RESOURCE_DIR) + "/setumei.png", width, height);

  const PictureFolder unused;
  DirectorFixture fixture(unused, 1.0f);
  // The loader has to be replaced before the sprite is created, since creating it loads the
  // picture. The empty folder only satisfies the fixture's constructor.
  fixture.director().textureCache().setLoader(std::make_unique<SdlTextureLoader>(PELMIRA_RESOURCE_DIR, 1.0f));
  auto help = Sprite::create("setumei.png");
  help->setPosition({160, layout::kHelpPictureY});
  help->setScale(layout::kHelpPictureScale);
  fixture.scene().addChild(help);
  OffscreenRenderer renderer({320, 568}, 1.0f);
  renderer.render(fixture.drawList());
  const RgbaImage shown = renderer.image();

  // The picture's place in pixels (origin top left), as the painter puts it.
  const double scale = layout::kHelpPictureScale;
  const double left = 160.0 - width * scale / 2.0;
  // Engine y grows upwards from the bottom of the 568-point window and image rows grow downwards,
  // so the centre is mirrored before half the drawn height is taken off.
  const double top = (568.0 - layout::kHelpPictureY) - height * scale / 2.0;
  int compared = 0;
  int worst = 0;
  // Only pixels lying wholly inside the picture are compared. Those its edges cut through also mix
  // in the background, which the reduction here does not model.
  for (int y = static_cast<int>(std::ceil(top)); y + 1 <= top + height * scale; ++y) {
    for (int x = static_cast<int>(std::ceil(left)); x + 1 <= left + width * scale; ++x) {
      // Texels under the pixel, each by the share of the pixel it covers (over black).
      const double u0 = (x - left) / scale, u1 = (x + 1 - left) / scale;
      // Maps the pixel back to texels. At scale 0.94 it spans about 1.064 texels, so it touches
      // two or three along each axis.
      const double v0 = (y - top) / scale, v1 = (y + 1 - top) / scale;
      Premultiplied sum{0, 0, 0, 0};
      // The start is not negative, so the cast rounds it down. The upper limit is capped at the
      // height so that rounding at the last row cannot index past the texels.
      for (int ty = static_cast<int>(v0); ty < std::min<int>(height, static_cast<int>(std::ceil(v1))); ++ty) {
        for (int tx = static_cast<int>(u0); tx < std::min<int>(width, static_cast<int>(std::ceil(u1)));
             ++tx) {
          const double w = overlap(u0, u1, tx, tx + 1) * overlap(v0, v1, ty, ty + 1);
          const Premultiplied& t = texels[static_cast<std::size_t>(ty * width + tx)];
          sum = {sum.r + w * t.r, sum.g + w * t.g, sum.b + w * t.b, sum.a + w * t.a};
        }
      }
      // Dividing by the covered area turns the weighted sum into a mean. At 0.94 the area is about
      // 1.064 * 1.064 = 1.13 texels.
      const double area = (u1 - u0) * (v1 - v0);
      const Rgba p = shown.at(x, y);
      const int off = std::max({std::abs(p.r - static_cast<int>(std::lround(sum.r / area))),
                                std::abs(p.g - static_cast<int>(std::lround(sum.g / area))),
                                std::abs(p.b - static_cast<int>(std::lround(sum.b / area)))});
      worst = std::max(worst, off);
      ++compared;
    }
  }
  // Guards against passing on too little: a picture of the wrong size or place would leave few
  // pixels or none to compare, and `worst` would stay 0.
  EXPECT_GT(compared, 280 * 360);
  EXPECT_LE(worst, 3) << "the largest difference from the area reduction in any channel";
}

}  // namespace
}  // namespace pelmira
