// Playing the game through the headless runner: a first launch tapped from the first tap to the
// second enemy, a defeat that the process does not live through, and a look at a battle in full swing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::findNode;
using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

constexpr double kClock = 1800000000.0;  // a fixed start, so that every run draws the same numbers
constexpr const char* kLaunch = "launch\nwait 2.5\n";
constexpr const char* kOnEnemy = "tap 50 280\n";

HeadlessRun runOk(HeadlessRunner& runner, const std::string& script) {
  HeadlessOptions options;
  options.clock = kClock;
  HeadlessRun run = runner.run(script, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

int64_t savedPair(const JsonValue& store, const std::string& key) {
  return store[key + "_1"]["value"].asInt() + store[key + "_2"]["value"].asInt() * 1000000000;
}

int countOps(const JsonValue& calls, const std::string& op, const std::string& file) {
  int n = 0;
  for (const JsonValue& call : calls["calls"].asArray()) {
    if (call["op"].asString() == op && call.has("file") && call["file"].asString() == file) ++n;
  }
  return n;
}

TEST(TapScenario, AFirstLaunchTappedFromTheFirstTapToTheSecondEnemy) {
  // More taps than the first enemy can take (200000 hit points, 18 to 22 a tap): those after the
  // killing hit count nothing. The hero attacks by itself meanwhile: each of its hits ("se_kiru2.mp3")
  // is 5 taps' worth, 90 to 110.
  constexpr int kTaps = 12000;
  constexpr int64_t kHeroLeast = 90, kHeroMost = 110;
  std::string script = std::string(kLaunch) + "dump calls\n" + kOnEnemy + "dump game\ndump calls\n";
  for (int i = 1; i <= kTaps; ++i) {
    script += kOnEnemy;
    if (i % 50 == 0) script += "wait 0.05\n";
  }
  // 18 s: the old screen's last attack has ended and the next screen (23 s after the killing hit) has
  // not started; then on to 26 s, when the next screen's fade is over.
  script += "dump game\ndump calls\nwait 18\ndump calls\nwait 8\ndump store\ndump game\ndump calls\n";
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 9u) << run.err;

  // The first tap only closes the help picture: no hit, no sound, no tap counted.
  const JsonValue& afterHelp = run.dump(1);
  EXPECT_FALSE(afterHelp["setumei_flg"].asBool());
  EXPECT_EQ(afterHelp["tap_cnt"].asInt(), 0);
  EXPECT_EQ(afterHelp["enemy_hp"].asInt(), 200000);
  EXPECT_EQ(countOps(run.dump(2), "effect", "se_bakuha2.mp3"), 0);

  const JsonValue& defeated = run.dump(3);
  const int64_t taps = defeated["tap_cnt"].asInt();
  const int64_t dealt = defeated["all_damage"].asInt();
  const int64_t heroHits = countOps(run.dump(4), "effect", "se_kiru2.mp3");
  EXPECT_TRUE(defeated["syouri_flg"].asBool());
  EXPECT_EQ(defeated["enemy_hp"].asInt(), 0);
  // Coins are exactly the damage dealt, the killing hit counted in full.
  EXPECT_EQ(defeated["goald"].asInt(), dealt);
  EXPECT_GE(dealt, 200001);
  EXPECT_LE(dealt, 200000 + 22 + kHeroMost * heroHits);
  EXPECT_GE(dealt, 18 * taps + kHeroLeast * heroHits);
  EXPECT_LE(dealt, 22 * taps + kHeroMost * heroHits);
  EXPECT_LT(taps, kTaps);
  // One hit sound for each counted tap and none after the killing hit.
  EXPECT_EQ(countOps(run.dump(4), "effect", "se_bakuha2.mp3"), taps);

  // An attack under way at the defeat still lands its hit: coins and total rise.
  const int64_t lateHits = countOps(run.dump(5), "effect", "se_kiru2.mp3");
  EXPECT_LE(lateHits, 1);
  // The next enemy's save, then its screen.
  const JsonValue& store = run.dump(6);
  const int64_t saved = savedPair(store, "key_goald");
  EXPECT_EQ(store["key_enemy_no"]["value"].asInt(), 2);
  EXPECT_EQ(savedPair(store, "key_enemy_hp"), 520000);
  EXPECT_GE(saved, dealt + kHeroLeast * lateHits);
  EXPECT_LE(saved, dealt + kHeroMost * lateHits);
  EXPECT_EQ(savedPair(store, "key_damage"), saved);
  EXPECT_EQ(store["key_tap_cnt"]["value"].asInt(), taps);
  // The next screen's hero may already have hit in its first 3 s.
  const JsonValue& next = run.dump(7);
  const int64_t newHits = countOps(run.dump(8), "effect", "se_kiru2.mp3");
  EXPECT_EQ(next["scene"].asString(), "game");
  EXPECT_FALSE(next["transition"].asBool());
  EXPECT_FALSE(next["syouri_flg"].asBool());
  EXPECT_EQ(next["enemy_no"].asInt(), 2);
  EXPECT_LE(next["enemy_hp"].asInt(), 520000 - kHeroLeast * newHits);
  EXPECT_GE(next["enemy_hp"].asInt(), 520000 - kHeroMost * newHits);
  EXPECT_EQ(next["enemy_max_hp"].asInt(), 520000);
  EXPECT_EQ(next["goald"].asInt(), saved + (520000 - next["enemy_hp"].asInt()));
}

TEST(TapScenario, ADefeatSavedInTheBackgroundIsWonAgainByTheNextLaunchsFirstHit) {
  const std::string script = std::string(kLaunch) +
                             // A later launch with the enemy nearly beaten.
                             "set int key_enemy_hp_1 5\nset int key_enemy_hp_2 0\nrelaunch\nwait 2.5\n" +
                             kOnEnemy +
                             "dump game\nwait 5\nevent background\ndump store\n"
                             // The process dies before the next enemy is stored. The third launch
                             // shows the dialog advertisement, which is closed first.
                             "relaunch\nwait 2.5\ndismiss\ndump game\n" +
                             kOnEnemy + "dump game\n";
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 4u) << run.err;
  EXPECT_TRUE(run.dump(0)["syouri_flg"].asBool());
  const JsonValue& store = run.dump(1);
  EXPECT_EQ(store["key_enemy_no"]["value"].asInt(), 1);
  EXPECT_EQ(savedPair(store, "key_enemy_hp"), 0);
  EXPECT_EQ(store["key_tap_cnt"]["value"].asInt(), 1);

  const JsonValue& relaunched = run.dump(2);
  EXPECT_EQ(relaunched["enemy_no"].asInt(), 1);
  EXPECT_EQ(relaunched["enemy_hp"].asInt(), 0);
  EXPECT_FALSE(relaunched["syouri_flg"].asBool());
  const JsonValue& won = run.dump(3);
  EXPECT_TRUE(won["syouri_flg"].asBool());
  EXPECT_EQ(won["enemy_hp"].asInt(), 0);
  EXPECT_EQ(won["tap_cnt"].asInt(), 2);
}

TEST(TapScenario, MidBattleTheNumbersTheFlashAndTheBarShow) {
  HeadlessRunner runner;
  const std::filesystem::path shot = runner.scratchFile("mid-battle.png");
  std::string script = std::string(kLaunch) + kOnEnemy;
  for (const char* spot : {"tap 40 275\n", "tap 62 290\n", "tap 48 262\n", "tap 55 284\n"}) {
    script += spot;
    script += "wait 0.12\n";
  }
  script += "screenshot " + shot.string() + "\ndump nodes\n";
  HeadlessRun run = runOk(runner, script);
  ASSERT_EQ(run.dumps.size(), 1u) << run.err;
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  const JsonValue& nodes = run.dump(0);
  int numbers = 0;
  for (int i = 0; i < 4; ++i) {
    const JsonValue& number = findNode(nodes, "lbl_damage[" + std::to_string(i) + "]");
    if (number["visible"].asBool() && number["opacity"].asInt() > 0) ++numbers;
  }
  EXPECT_GE(numbers, 2);
  EXPECT_TRUE(findNode(nodes, "tap_effect[3]")["visible"].asBool());
  EXPECT_TRUE(findNode(nodes, "life_bar[1]")["visible"].asBool());
}

}  // namespace
}  // namespace pelmira
