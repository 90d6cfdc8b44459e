#include "platform/render/window_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/render/offscreen_renderer.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

TEST(WindowScaleTest, LargestIntegerScaleThatFitsTheDisplay) {
  struct Case {
    SDL_Rect usable;
    float height;
    int scale;
  };
  const std::vector<Case> cases = {
      {{0, 0, 1024, 768}, 568, 1},  {{0, 0, 1920, 1160}, 568, 2}, {{0, 0, 1920, 1135}, 568, 1},
      {{0, 0, 1920, 1160}, 480, 2}, {{0, 0, 3840, 2100}, 568, 3}, {{0, 0, 639, 2100}, 480, 1},
      {{0, 0, 200, 300}, 568, 1},  // too small for even one: still 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowRenderer::fittingScale(c.usable, {320, c.height}), c.scale)
        << c.usable.w << " x " << c.usable.h << " for 320 x " << c.height;
  }
}

TEST(WindowSettingsTest, HeightIsFourHundredEightyOrFiveHundredSixtyEight) {
  EXPECT_THROW(WindowRenderer({.screenHeight = 500}), std::invalid_argument);
}

// Runs on SDL's dummy video driver in the ordinary suite and on a real X display under Xvfb
// (scripts/check-window), which also keeps both pictures for a person to look at.
class WindowRendererTest : public ::testing::Test {
 protected:
  WindowRendererTest() { folder.writeStandardPictures(); }
  PictureFolder folder;
};

TEST_F(WindowRendererTest, OpensThePelmiraWindowAtAnIntegerScale) {
  for (int height : {480, 568}) {
    WindowRenderer window({.screenHeight = height});
    EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "Pelmira");
    EXPECT_EQ(window.sizeInPoints(), (Size{320, static_cast<float>(height)}));
    int width = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window.window(), &width, &pixelsHigh);
    EXPECT_GE(window.scale(), 1);
    EXPECT_EQ(width, 320 * window.scale());
    EXPECT_EQ(pixelsHigh, height * window.scale());
  }
}

TEST_F(WindowRendererTest, ShowsWhatTheOffscreenRendererDraws) {
  WindowRenderer window;
  if (const char* driver = std::getenv("PELMIRA_EXPECT_VIDEO_DRIVER")) {
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), driver);
  }
  const int scale = window.scale();
  DirectorFixture fixture(folder, scale);
  buildTestScene(fixture.scene());
  const DrawList list = fixture.drawList();

  RgbaImage shown;
  for (int frame = 0; frame < 3; ++frame) shown = window.renderAndCapture(list);
  OffscreenRenderer offscreen({320, 568}, scale);
  offscreen.render(list);
  const RgbaImage expected = offscreen.image();
  ASSERT_EQ(shown.width(), expected.width());
  ASSERT_EQ(shown.height(), expected.height());

  // A GPU renderer may place an edge or round a blend differently; the picture must agree.
  const int differing = countDifferingPixels(shown, expected);
  const int total = shown.width() * shown.height();
  const bool software = std::strcmp(window.backendName(), "software") == 0;
  if (const char* dir = std::getenv("PELMIRA_WINDOW_SHOT_DIR")) {
    shown.savePng(std::string(dir) + "/window.png");
    expected.savePng(std::string(dir) + "/offscreen.png");
    std::printf("window renderer %s at scale %d: %d of %d pixels differ\n", window.backendName(), scale,
                differing, total);
  }
  if (software) {
    EXPECT_EQ(differing, 0);
  } else {
    EXPECT_LT(differing, total / 200) << window.backendName();
  }
  // The menu-blue box of the test scene, well inside it.
  const Rgba blue = pixelAt(shown, 30, 500, 568, scale);
  EXPECT_NEAR(blue.r, 90, 2);
  EXPECT_NEAR(blue.g, 70, 2);
  EXPECT_NEAR(blue.b, 255, 2);
}

}  // namespace
}  // namespace pelmira
