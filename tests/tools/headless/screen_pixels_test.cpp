// What a player sees of the battle screen, checked on the pixels of runner screenshots on both
// screen heights.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"
#include "support/headless_run.h"
#include "support/lit_mask.h"

namespace pelmira {
namespace {

using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::LitMask;

constexpr int kHeights[] = {480, 568};
// Launched, past the splash and its fade, with the help picture of the first launch closed.
constexpr const char* kOnTheBattleScreen = "launch\nwait 2.5\ntap 160 300\nwait 0.5\n";

struct Shot {
  RgbaImage image;
  HeadlessRun run;
};

// Runs `script` on a first launch at `height` and takes a screenshot at its end.
Shot screenshotAfter(const std::string& script, int height) {
  HeadlessRunner runner;
  const std::filesystem::path file = runner.scratchFile("shot.png");
  HeadlessOptions options;
  options.screenHeight = height;
  options.clock = 1700000000.0;
  options.tz = "UTC";
  Shot shot;
  shot.run = runner.run(script + "screenshot " + file.string() + "\n", options);
  if (shot.run.exitCode == 0) shot.image = RgbaImage::loadPng(file.string());
  return shot;
}

// --scale 1.9: the screenshot is the view at 1.9 pixels per point, rounded to whole pixels.
TEST(ScreenPixels, ScreenshotsAtAFractionalScale) {
  for (const int height : kHeights) {
    SCOPED_TRACE(height);
    HeadlessRunner runner;
    const std::filesystem::path file = runner.scratchFile("shot.png");
    HeadlessOptions options;
    options.screenHeight = height;
    options.clock = 1700000000.0;
    options.extraArgs = {"--scale", "1.9"};
    const HeadlessRun run = runner.run("launch\nwait 2.5\nscreenshot " + file.string() + "\n", options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const RgbaImage image = RgbaImage::loadPng(file.string());
    EXPECT_EQ(image.width(), 608);
    EXPECT_EQ(image.height(), static_cast<int>(std::lround(height * 1.9)));
  }
}

// On the second item page both arrows show; the right one is the left one flipped, so it must
// draw as the left one's mirror image (it once kept its flip on the node only and pointed left).
TEST(ScreenPixels, TheRightItemPageArrowIsTheMirrorImageOfTheLeft) {
  for (const int height : kHeights) {
    // Open the items tab and turn to the second page.
    const Shot shot = screenshotAfter(
        std::string(kOnTheBattleScreen) + "tap 133 65\nwait 0.5\ntap 290 260\nwait 0.5\ndump game\n", height);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.run.dump(0)["page_no"].asInt(), 11) << height;
    const int y = height - 260;  // both arrows' centre, in pixels from the top
    const LitMask left = LitMask::of(shot.image, {30 - 24, y - 24, 30 + 24, y + 24});
    const LitMask right = LitMask::of(shot.image, {290 - 24, y - 24, 290 + 24, y + 24});
    ASSERT_GT(left.litCount(), 40) << height;
    EXPECT_EQ(right, left.mirrored()) << height;
    EXPECT_NE(right, left) << height << ": the arrow's own shape is symmetric, so this proves nothing";
  }
}

bool isBlack(Rgba p) {
  return p.r == 0 && p.g == 0 && p.b == 0;
}

// Black pixels (nothing drawn: the window's clear colour) in pixel rows [top, bottom) of column x.
int blackInColumn(const RgbaImage& image, int x, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) count += isBlack(image.at(x, y)) ? 1 : 0;
  return count;
}

int blackInRow(const RgbaImage& image, int y) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += isBlack(image.at(x, y)) ? 1 : 0;
  return count;
}

// "a, b, c ... (n in all)" of a list of pixel rows or columns, for a failure message.
std::string listed(const std::vector<int>& where) {
  std::string text;
  for (size_t i = 0; i < where.size() && i < 8; ++i) text += (i ? ", " : "") + std::to_string(where[i]);
  return text + (where.size() > 8 ? " ... (" + std::to_string(where.size()) + " in all)" : "");
}

// The background covers everything between the header and the tab bar and shows between the
// tabs: a picture too short for its place once left a black band above the tab bar (568-point
// screen) or between the tabs (480-point screen). The few black pixels of the life bar's frame
// are all that may show.
TEST(ScreenPixels, NoBlackBandOrColumnShowsBetweenTheHeaderAndTheTabBar) {
  constexpr int kLifeBarWidth = 52, kLifeBarHeight = 6;
  for (const int height : kHeights) {
    const Shot shot = screenshotAfter(kOnTheBattleScreen, height);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    const RgbaImage& image = shot.image;
    ASSERT_EQ(image.height(), height);
    // Engine points 80 (the tab bar's top) to 456 (the header strip's bottom), as pixel rows.
    const int top = height - 456, bottom = height - 80;
    std::vector<int> rows, columns, besideTabs;
    for (int y = top; y < bottom; ++y) {
      if (blackInRow(image, y) > kLifeBarWidth) rows.push_back(y);
    }
    for (int x = 0; x < image.width(); ++x) {
      if (blackInColumn(image, x, top, bottom) > kLifeBarHeight) columns.push_back(x);
    }
    // Between and beside the tabs (each 50 points wide from x = 2 + 53i), from the banner's top
    // (engine 50) to the tab bar's top.
    for (int x = 0; x < image.width(); ++x) {
      const bool underATab = x >= 2 && x < 2 + 53 * 5 + 50 && (x - 2) % 53 < 50;
      if (!underATab && blackInColumn(image, x, height - 80, height - 50) > 0) besideTabs.push_back(x);
    }
    EXPECT_TRUE(rows.empty()) << height << ": black rows " << listed(rows);
    EXPECT_TRUE(columns.empty()) << height << ": black columns " << listed(columns);
    EXPECT_TRUE(besideTabs.empty()) << height << ": black between the tabs in columns " << listed(besideTabs);
  }
}

}  // namespace
}  // namespace pelmira
