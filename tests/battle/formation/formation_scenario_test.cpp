// The hero fighting by itself through the headless runner: a first launch left alone for a minute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

constexpr double kStep = 0.05;  // seconds between two looks
constexpr double kSlack = 0.1;  // two looks

TEST(FormationScenario, AFirstLaunchLeftAloneIsHitByTheHeroAloneAtItsPace) {
  constexpr int kLooks = 70 * 20;
  std::string script = "launch\n";
  for (int i = 0; i < kLooks; ++i) script += "wait 0.05\ndump game\ndump calls\n";
  HeadlessOptions options;
  options.clock = 1800000000.0;
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(script, options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u * kLooks);

  std::optional<double> screenStart;
  int64_t dealt = 0;
  std::vector<double> hits;
  for (int i = 0; i < kLooks; ++i) {
    const double t = (i + 1) * kStep;
    const JsonValue& game = run.dump(2 * static_cast<std::size_t>(i));
    const JsonValue& calls = run.dump(2 * static_cast<std::size_t>(i) + 1);
    if (!screenStart && game["scene"].asString() == "game") screenStart = t;
    int heroHits = 0;
    for (const JsonValue& call : calls["calls"].asArray()) {
      if (call["op"].asString() == "effect" && call["file"].asString() == "se_kiru2.mp3") ++heroHits;
    }
    const int64_t total = game.has("all_damage") ? game["all_damage"].asInt() : 0;
    ASSERT_LE(heroHits, 1) << "at " << t;
    if (heroHits == 1) {
      // Five times a tap of 18 to 22.
      EXPECT_GE(total - dealt, 90) << "at " << t;
      EXPECT_LE(total - dealt, 110) << "at " << t;
      hits.push_back(t);
    } else {
      EXPECT_EQ(total, dealt) << "nothing else hits, at " << t;
    }
    dealt = total;
  }
  ASSERT_TRUE(screenStart.has_value());
  ASSERT_GE(hits.size(), 4u);
  // Idle 0 to 10 s, the stance 0.8 s, the strike 0.8 s into the attack.
  EXPECT_GE(hits[0] - *screenStart, 1.6 - kSlack);
  EXPECT_LE(hits[0] - *screenStart, 11.6 + kSlack);
  // The rest of the attack (1.9 s), idle 8 to 12 s, stance, strike.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    EXPECT_GE(hits[i] - hits[i - 1], 11.5 - kSlack) << "hit " << i;
    EXPECT_LE(hits[i] - hits[i - 1], 15.5 + kSlack) << "hit " << i;
  }
}

}  // namespace
}  // namespace pelmira
