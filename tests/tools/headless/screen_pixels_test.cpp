// What a player sees of the battle screen, checked on the pixels of runner screenshots on both
// screen heights.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace pelmira
