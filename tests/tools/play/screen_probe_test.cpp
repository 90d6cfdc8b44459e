// Reading amounts off the battle screen's labels, and finding its nodes by their dump names.
#include "tools/play/screen_probe.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tools/play/play_session.h"

namespace pelmira::play {
namespace {

// The whole text must be an amount: one that merely starts with a digit gives nothing. Twenty
// nines exceed a 64-bit integer, and the result is nothing here too, not a wrapped number.
TEST(AmountInText, ReadsGroupedDigitsAndNothingElse) {
  EXPECT_EQ(amountInText("1,234,567"), 1234567);
  EXPECT_EQ(amountInText("10000"), 10000);
  EXPECT_EQ(amountInText("0"), 0);
  EXPECT_EQ(amountInText(""), std::nullopt);
  EXPECT_EQ(amountInText("1秒 7 的伤害"), std::nullopt);
  EXPECT_EQ(amountInText("99,999,999,999,999,999,999"), std::nullopt);
}

TEST(ScreenProbe, FindsTheBattleScreensNodesUntilAnotherSceneRuns) {
  testing::TempFolder data("pelmira-probe");
  PlaySession session(data.path(), 480, 1780000000.0);
  session.launch();
  session.seconds(0.5);
  EXPECT_EQ(ScreenProbe::take().screen(), "intro");
  session.seconds(2.0);
  // Taken 2.5 s after launch, once the intro seen at 0.5 s has given way to the battle. This probe
  // is kept on purpose until after the relaunch.
  const ScreenProbe probe = ScreenProbe::take();
  EXPECT_EQ(probe.screen(), "game");
  EXPECT_TRUE(probe.shown("enemy"));
  EXPECT_TRUE(probe.shown("setumei"));  // the help picture of a first launch
  EXPECT_FALSE(probe.shown("menu2_bg2[5]"));
  EXPECT_FALSE(probe.shown("no such node"));
  ASSERT_TRUE(probe.position("twitter").has_value());
  EXPECT_EQ(probe.position("twitter")->x, 305.0f);
  ASSERT_TRUE(probe.halfPicture("enemy").has_value());
  EXPECT_GT(probe.halfPicture("enemy")->width, 0.0f);

  session.relaunch();
  // The old probe notices that its scene is gone and answers false even for the enemy, which it
  // found before.
  EXPECT_FALSE(probe.current());
  EXPECT_FALSE(probe.shown("enemy"));
}

}  // namespace
}  // namespace pelmira::play
