#include "platform/render/window_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/render/offscreen_renderer.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

TEST(WindowScaleTest, LargestScaleThatFitsTheDisplayLessItsDecorations) {
  struct Case {
    SDL_Rect usable;
    float height;
    SDL_Point decorations;
    float scale;
  };
  const std::vector<Case> cases = {
      {{0, 0, 1920, 1080}, 568, {}, 1080.0f / 568.0f},       // the 568-point window 1080 pixels high
      {{0, 0, 1920, 1053}, 568, {2, 37}, 1016.0f / 568.0f},  // a panel and a title bar: 1016 high
      {{0, 0, 1920, 1080}, 480, {}, 2.25f},
      {{0, 0, 1024, 768}, 568, {}, 768.0f / 568.0f},
      {{0, 0, 3840, 2100}, 568, {}, 2100.0f / 568.0f},
      {{0, 0, 639, 2100}, 480, {}, 639.0f / 320.0f},  // narrow: the width decides
      {{0, 0, 60, 100}, 568, {}, 0.25f},              // too small for any sensible size: a quarter
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(WindowRenderer::fittingScale(c.usable, {320, c.height}, c.decorations), c.scale)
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

TEST_F(WindowRendererTest, OpensResizableAtTheScaleAskedOrTheLargestThatFits) {
  for (int height : {480, 568}) {
    SCOPED_TRACE(height);
    const float asked = 1.9f;
    WindowRenderer window({.screenHeight = height, .scale = asked});
    EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "Pelmira");
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(window.sizeInPoints(), (Size{320, static_cast<float>(height)}));
    int width = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window.window(), &width, &pixelsHigh);
    EXPECT_EQ(width, 608);
    EXPECT_EQ(pixelsHigh, static_cast<int>(std::lround(height * asked)));

    WindowRenderer fitted({.screenHeight = height});
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    SDL_GetWindowSize(fitted.window(), &width, &pixelsHigh);
    EXPECT_LE(width, usable.w);
    EXPECT_LE(pixelsHigh, usable.h);
    EXPECT_TRUE(width >= usable.w - 1 || pixelsHigh >= usable.h - 1) << width << " x " << pixelsHigh;
    EXPECT_NEAR(static_cast<float>(pixelsHigh) / static_cast<float>(width), height / 320.0f, 0.005f);
  }
}

// At a whole-number scale the quads sample the nearest texel, at a fraction they are filtered
// (the GPU's linear filter, the software target's area filter): both must agree with the
// offscreen renderer.
TEST_F(WindowRendererTest, ShowsWhatTheOffscreenRendererDraws) {
  for (const float scale : {2.0f, 1.9f}) {
    SCOPED_TRACE(scale);
    WindowRenderer window({.scale = scale});
    if (const char* driver = std::getenv("PELMIRA_EXPECT_VIDEO_DRIVER")) {
      ASSERT_STREQ(SDL_GetCurrentVideoDriver(), driver);
    }
    ASSERT_FLOAT_EQ(window.scale(), scale);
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
      const std::string suffix = scale == 2.0f ? "" : "-1.9";
      shown.savePng(std::string(dir) + "/window" + suffix + ".png");
      expected.savePng(std::string(dir) + "/offscreen" + suffix + ".png");
      std::printf("window renderer %s at scale %g: %d of %d pixels differ\n", window.backendName(), scale,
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
}

// A window made wider than its shape shows the same picture between black bars.
TEST_F(WindowRendererTest, ResizedWindowLetterboxesThePicture) {
  WindowRenderer window({.scale = 1.0f});
  DirectorFixture fixture(folder, 1.0f);
  buildTestScene(fixture.scene());
  const DrawList list = fixture.drawList();
  SDL_SetWindowSize(window.window(), 400, 568);
  // An X server resizes in its own time: frames until the renderer has the new size.
  RgbaImage shown;
  for (int frame = 0; frame < 200 && shown.width() != 400; ++frame) {
    SDL_PumpEvents();
    shown = window.renderAndCapture(list);
    if (shown.width() != 400) SDL_Delay(10);
  }
  for (int frame = 0; frame < 2; ++frame) shown = window.renderAndCapture(list);
  ASSERT_EQ(shown.width(), 400) << "the renderer did not follow the window's new size";
  EXPECT_FLOAT_EQ(window.scale(), 1.0f);
  EXPECT_FLOAT_EQ(window.view().offset.x, 40.0f);

  OffscreenRenderer offscreen({320, 568}, 1.0f);
  offscreen.render(list);
  const RgbaImage expected = offscreen.image();
  int differing = 0;
  for (int y = 0; y < 568; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Rgba p = shown.at(x, y);
      const Rgba q = x < 40 || x >= 360 ? kBlackPixel : expected.at(x - 40, y);
      if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differing;
    }
  }
  EXPECT_LT(differing, 400 * 568 / 200);
}

}  // namespace
}  // namespace pelmira
