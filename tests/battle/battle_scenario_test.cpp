// The battle screen through the headless runner: the real launch, the generated pictures and the
// dumps the runner prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/rules/enemy_tables.h"
#include "battle/shop/item_lines.h"
#include "expected_layout.h"
#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::findNode;
using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

// The splash hands over after one second; 2.5 s is well into the battle screen.
constexpr const char* kLaunch = "launch\nwait 2.5\n";
// A later launch on the same store: the help picture is not asked for again.
constexpr const char* kRelaunch = "relaunch\nwait 2.5\n";

// Answers whether a named node is in a dump, for the case where its absence is a valid result, as
// with the enemy in the last test. Entries whose name is not a string are passed over before the
// name is read.
bool hasNode(const JsonValue& nodes, const std::string& name) {
  for (const JsonValue& n : nodes["nodes"].asArray()) {
    if (n["name"].isString() && n["name"].asString() == name) return true;
  }
  return false;
}

std::vector<int64_t> ints(const JsonValue& array) {
  std::vector<int64_t> out;
  for (const JsonValue& v : array.asArray()) out.push_back(v.asInt());
  return out;
}

// The dump holds doubles and Point holds floats; narrowing here lets the tests compare positions
// exactly with Point literals.
Point pos(const JsonValue& node) {
  return {static_cast<float>(node["pos"].asArray()[0].asDouble()),
          static_cast<float>(node["pos"].asArray()[1].asDouble())};
}

std::vector<int64_t> colour(const JsonValue& node) {
  return ints(node["color"]);
}

// A start of the wall clock (whole seconds) such that the launch `launchAfter` seconds later draws
// a first footer state of 0 or 2: the battle screen's first rotation step then shows a banner ad
// and leaves the house banner on show. The launch seeds with its whole second and throws one draw
// away; the next draw times 4 is the state.
double clockKeepingTheHouseBanner(int launchAfter) {
  // The loop has no upper bound: it tries one whole second after another until a seed fits, so the
  // result is the earliest fitting start from 1700000000 on.
  for (long start = 1700000000;; ++start) {
    // Seeding anew for each candidate makes its draws depend on that second alone, just as they do
    // in the launch being predicted.
    srandom(static_cast<unsigned>(start + launchAfter));
    random();
    // A draw of 1073741824 is 0.5 of 2^31, and 0.5 x 4 gives state 2, which is accepted. The very
    // largest draws round up to 2^31 as floats and give 4, which is refused along with 1 and 3.
    const int state = static_cast<int>(static_cast<float>(random()) * 0x1p-31f * 4.0f);
    if (state == 0 || state == 2) return static_cast<double>(start);
  }
}

// A failed exit code is recorded together with the run's error text, but the run is still returned
// and the caller goes on. The ASSERT macros cannot be used here because they need a function that
// returns void.
HeadlessRun runOk(HeadlessRunner& runner, const std::string& script, const HeadlessOptions& options = {}) {
  HeadlessRun run = runner.run(script, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

TEST(BattleScenario, FirstLaunchShowsEnemyOneUnderTheHelpPicture) {
  HeadlessRunner runner;
  // Dumps are numbered in the order the script asks for them: 0 is the game state, 1 the nodes.
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "dump game\ndump nodes\n");
  const JsonValue& game = run.dump(0);
  EXPECT_EQ(game["scene"].asString(), "game");
  EXPECT_EQ(game["enemy_no"].asInt(), 1);
  EXPECT_EQ(game["enemy_hp"].asInt(), 200000);
  EXPECT_EQ(game["enemy_max_hp"].asInt(), 200000);
  EXPECT_EQ(ints(game["unit_damage"]), (std::vector<int64_t>{20, 100, 600, 3500, 20000, 150000}));
  EXPECT_EQ(game["bonus_time"].asDouble(), 60.0);
  EXPECT_EQ(game["feaver_time"].asInt(), 30);
  EXPECT_TRUE(game["start_flg"].asBool());
  EXPECT_EQ(game["speed"].asDouble(), 1.0);
  EXPECT_EQ(game["korvel_cnt"].asInt(), 1);

  const JsonValue& nodes = run.dump(1);
  EXPECT_EQ(pos(findNode(nodes, "enemy")), (Point{50, 280}));
  EXPECT_EQ(findNode(nodes, "enemy")["texture"].asString(), "mon_013.png");
  for (const char* host : {"twitter", "star", "twitter_freand"}) {
    EXPECT_EQ(findNode(nodes, host)["actions"].asInt(), 0) << host;  // no support timer
  }
  EXPECT_TRUE(findNode(nodes, "setumei")["visible"].asBool());
  EXPECT_TRUE(findNode(nodes, "bg2")["visible"].asBool());
  for (const char* back : {"modoru[0]", "modoru[1]", "lbl_modoru"}) {
    EXPECT_FALSE(findNode(nodes, back)["visible"].asBool()) << back;
  }
}

TEST(BattleScenario, AllItemsOwnedRaiseDamageAndStartTheSupportTimers) {
  HeadlessRunner runner;
  std::string script = kLaunch;
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) script += "set int " + itemKey(line.name, tier) + " 1\n";
  }
  // Both dumps come after the relaunch, so they show what a launch makes of the stored items.
  script += std::string(kRelaunch) + "dump game\ndump nodes\n";
  HeadlessRun run = runOk(runner, script);
  const JsonValue& game = run.dump(0);
  // The first value, 20, stays as it is without items; the other five are 3.24 times their bare
  // values, as in 100 to 324 and 150000 to 486000.
  EXPECT_EQ(ints(game["unit_damage"]), (std::vector<int64_t>{20, 324, 1944, 11340, 64800, 486000}));
  // Owning all three tiers halves both times seen on a first launch: 60 to 30 here, and 30 to 15
  // below.
  EXPECT_EQ(game["bonus_time"].asDouble(), 30.0);
  EXPECT_EQ(game["feaver_time"].asInt(), 15);
  for (const ItemLine& line : kItemLines) {
    EXPECT_EQ(ints(game["items"][line.name]), (std::vector<int64_t>{1, 1, 1})) << line.name;
  }
  const JsonValue& nodes = run.dump(1);
  for (const char* host : {"twitter", "star", "twitter_freand"}) {
    EXPECT_EQ(findNode(nodes, host)["actions"].asInt(), 1) << host;
  }
}

TEST(BattleScenario, EnemiesStandAtTheirColumnAndTheEncyclopediaTintsThoseNotReached) {
  HeadlessRunner runner;
  struct Case {
    int enemy_no;
    float x;
  };
  // Most of these enemies stand at x 50; 5, 6 and 16 are the exceptions, and 7 checks that the
  // column returns to 50 after 6.
  const Case cases[] = {{1, 50}, {5, 60}, {6, 60}, {7, 50}, {16, 40}};
  std::string script = kLaunch;
  for (const Case& c : cases) {
    // Each case adds one relaunch and one dump, so dump i belongs to cases[i].
    script += "set int key_enemy_no " + std::to_string(c.enemy_no) + "\n" + kRelaunch + "dump nodes\n";
  }
  HeadlessRun run = runOk(runner, script);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const JsonValue& nodes = run.dump(i);
    const JsonValue& enemy = findNode(nodes, "enemy");
    EXPECT_EQ(pos(enemy), (Point{c.x, 280})) << c.enemy_no;
    // Enemy numbers start at 1 and the table at 0: enemy 1 has the picture enemy_file[0].
    EXPECT_EQ(enemy["texture"].asString(), enemy_file[static_cast<std::size_t>(c.enemy_no - 1)]);
    EXPECT_EQ(enemy["z"].asInt(), 3);
    // The bar hangs 16 points under the enemy's picture.
    const double h = enemy["rect"].asArray()[3].asDouble();
    // Half the picture's height leads from its middle to its lower edge. A picture 100 points high
    // would put the bar at 280 - 50 - 16 = 214.
    EXPECT_EQ(pos(findNode(nodes, "life_bar[0]")), (Point{c.x, static_cast<float>(280.0 - h / 2.0 - 16.0)}));
    for (int k = 0; k < 16; ++k) {
      const std::vector<int64_t> tint = colour(findNode(nodes, at("zukan_enemy", k)));
      // Picture k stands for enemy k + 1, so the current enemy counts as reached. With enemy 5,
      // pictures 0 to 4 are white and 5 to 15 black.
      const std::vector<int64_t> expected =
          k < c.enemy_no ? std::vector<int64_t>{255, 255, 255} : std::vector<int64_t>{0, 0, 0};
      EXPECT_EQ(tint, expected) << c.enemy_no << " " << k;
    }
  }
}

TEST(BattleScenario, SoundPictureFollowsTheEffectsVolume) {
  HeadlessRunner runner;
  // One script covers both states: dump 0 is taken before any volume is stored, dump 1 after a
  // relaunch with volume 0.
  HeadlessRun run = runOk(
      runner, std::string(kLaunch) + "dump nodes\nset float key_se_vol 0\n" + kRelaunch + "dump nodes\n");
  EXPECT_TRUE(findNode(run.dump(0), "sound[0]")["visible"].asBool());
  EXPECT_FALSE(findNode(run.dump(0), "sound[1]")["visible"].asBool());
  EXPECT_FALSE(findNode(run.dump(1), "sound[0]")["visible"].asBool());
  EXPECT_TRUE(findNode(run.dump(1), "sound[1]")["visible"].asBool());
}

TEST(BattleScenario, AStockOfThreeShowsThreeIcons) {
  HeadlessRunner runner;
  HeadlessRun run =
      runOk(runner, std::string(kLaunch) + "set int key_ferver_cnt 3\n" + kRelaunch + "dump nodes\n");
  // The icons stand 24 points apart. All five are in the dump whatever the stock; only their
  // visibility depends on it.
  const float x[5] = {14, 38, 62, 86, 110};
  for (int i = 0; i < 5; ++i) {
    const JsonValue& icon = findNode(run.dump(0), at("sp_ferver", i));
    EXPECT_EQ(pos(icon), (Point{x[i], 442}));
    EXPECT_EQ(icon["visible"].asBool(), i < 3) << i;
  }
}

class BattleScenarioScreen : public ::testing::TestWithParam<int> {};

// Every node at its place, z and visibility; equal z drawn in the order of creation.
TEST_P(BattleScenarioScreen, EveryNodeStandsAtItsPlace) {
  const int height = GetParam();
  HeadlessRunner runner;
  HeadlessOptions options;
  options.screenHeight = height;
  // The start is a whole second, so a launch 2.5 s later falls in second start + 2, the one the
  // seed is taken from.
  options.clock = clockKeepingTheHouseBanner(2);  // the relaunch comes 2.5 s after the start
  HeadlessRun run = runOk(runner, std::string(kLaunch) + kRelaunch + "dump nodes\n", options);
  const JsonValue& nodes = run.dump(0);
  // The height is read from the dump because some expected places depend on the size of the
  // enemy's picture.
  const double enemyH = findNode(nodes, "enemy")["rect"].asArray()[3].asDouble();
  std::vector<ExpectedPlace> expected =
      expectedPlaces(static_cast<float>(height), static_cast<float>(enemyH));
  for (const ExpectedPlace& e : expected) {
    const JsonValue& n = findNode(nodes, e.name);
    EXPECT_EQ(pos(n), e.pos) << e.name;
    EXPECT_EQ(n["z"].asInt(), e.z) << e.name;
    EXPECT_EQ(n["visible"].asBool(), e.visible) << e.name;
  }
  EXPECT_EQ(findNode(nodes, "korekara")["texture"].asString(),
            height == 568 ? "korekara.png" : "korekara2.png");
  EXPECT_EQ(ints(findNode(nodes, "taosu_bg")["scale"]), (std::vector<int64_t>{320, height}));
  EXPECT_EQ(ints(findNode(nodes, "bg2")["scale"]), (std::vector<int64_t>{320, height}));

  // The dump lists the screen's nodes in drawing order: by z, then in the order created.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const ExpectedPlace& a, const ExpectedPlace& b) { return a.z < b.z; });
  std::vector<std::string> drawn;
  for (const JsonValue& n : nodes["nodes"].asArray()) {
    if (n["name"].isString()) drawn.push_back(n["name"].asString());
  }
  std::vector<std::string> names;
  // Nodes of equal z keep the order expectedPlaces gives them, so that list has to be in order of
  // creation.
  for (const ExpectedPlace& e : expected) names.push_back(e.name);
  // Comparing the whole lists also catches a named node that nobody expected, which the loop over
  // the expected places would miss.
  EXPECT_EQ(drawn, names);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, BattleScenarioScreen, ::testing::Values(480, 568));

TEST(BattleScenario, AMusicDrawOfExactlyOnePlaysTheFirstTrack) {
  // The screen seeds with the whole second it is built in: 1780369075 here, whose second draw
  // (after the hero's wait offset) is one of the 64 largest values, a uniform draw of 1.0.
  constexpr unsigned kSeed = 1780369075u;
  srandom(kSeed);
  random();
  // Checks that this platform's random() gives the value the test relies on, and stops here if
  // not. From 2147483584, which is 2^31 - 64, a float rounds up to 2^31, so the uniform draw is
  // exactly 1.0.
  ASSERT_GE(random(), 2147483584L);
  HeadlessOptions options;
  // One second after this start the clock reads kSeed + 0.25, whose whole second is kSeed. The
  // handover may come from 0.75 s to just under 1.75 s after launch and still give that seed.
  options.clock = kSeed - 0.75;  // the splash hands over about one second after launch
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "dump calls\n", options);
  std::vector<std::string> music;
  for (const JsonValue& call : run.dump(0)["calls"].asArray()) {
    const std::string op = call["op"].asString();
    if (op == "music") music.push_back(call["file"].asString() + (call["loop"].asBool() ? " loop" : ""));
    if (op == "stop_music") music.push_back("stop");
  }
  // The list keeps the order of the calls, so a missing stop, a second start or a track played
  // without looping fails.
  EXPECT_EQ(music, (std::vector<std::string>{"stop", "battle01.mp3 loop"}));
}

TEST(BattleScenario, HouseBannerShowsFromTheFirstFrameWhileNoIconRowShows) {
  HeadlessRunner runner;
  HeadlessOptions options;
  // Zero because the first launch itself is the one observed, at the very start of the clock.
  options.clock = clockKeepingTheHouseBanner(0);
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "dump nodes\n", options);
  const JsonValue& banner = findNode(run.dump(0), "banner");
  EXPECT_TRUE(banner["visible"].asBool());
  EXPECT_EQ(banner["actions"].asInt(), 1);
  EXPECT_EQ(pos(banner), (Point{160, 25}));
}

TEST(BattleScenario, SavedStatesThatPlayNeverWritesDoNotStopTheGame) {
  struct Case {
    const char* name;
    const char* set;
  };
  // The values -2147483648 and 2147483647 are the ends of a 32-bit int, where negating the one or
  // adding to the other would overflow.
  const Case cases[] = {
      {"enemy 0", "set int key_enemy_no 0\n"},
      {"enemy 17", "set int key_enemy_no 17\n"},
      {"enemy -3", "set int key_enemy_no -3\n"},
      {"counts above the caps",
       "set int key_korvel_kbn_cnt_2 500\nset int key_korvel_kbn_cnt_6 99\nset int key_korvel_kbn_cnt_1 "
       "-4\n"},
      {"negative counts", "set int key_korvel_kbn_cnt_2 -7\nset int key_korvel_kbn_cnt_3 -2147483648\n"},
      {"levels below 1", "set int key_korvel_kbn_lv_1 0\nset int key_korvel_kbn_lv_2 -9\n"},
      {"negative stock", "set int key_ferver_cnt -3\n"},
      {"stock above five", "set int key_ferver_cnt 2147483647\n"},
  };
  for (const Case& c : cases) {
    HeadlessRunner runner;
    // Waiting 65 s goes past the first chest draw, due 60 s after the screen is built, so the
    // stored values meet running play as well as the launch.
    HeadlessRun run =
        runOk(runner, std::string(kLaunch) + c.set + kRelaunch + "wait 65\ndump game\ndump nodes\n");
    // The checks below read both dumps, so the test stops here if the run ended before printing
    // them.
    ASSERT_EQ(run.dumps.size(), 2u) << c.name << ": " << run.err;
    const JsonValue& game = run.dump(0);
    EXPECT_EQ(game["scene"].asString(), "game") << c.name;
    EXPECT_LE(game["korvel_cnt"].asInt(), 55) << c.name;
    EXPECT_LE(game["ferver_cnt"].asInt(), 5) << c.name;
    // The number is taken from the game's own dump, so the checks below follow whatever the launch
    // made of the stored one.
    const int enemy_no = static_cast<int>(game["enemy_no"].asInt());
    // An enemy node must be there exactly when the number is valid; without one the game goes on
    // with no enemy and a maximum of 0 hit points.
    EXPECT_EQ(hasNode(run.dump(1), "enemy"), isEnemyNumber(enemy_no)) << c.name;
    if (!isEnemyNumber(enemy_no)) {
      EXPECT_EQ(game["enemy_max_hp"].asInt(), 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace pelmira
