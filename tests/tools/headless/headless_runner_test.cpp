// The headless runner end to end: its options, commands and dumps, and the application shell as
// it shows through them (first launch, migration, splash, hand-over to the battle scene).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"
#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

constexpr double kClock = 1700000000.0;  // 2023-11-14 22:13:20 UTC

// The zone is pinned to UTC so that day arithmetic does not depend on the machine: the previous
// day is then exactly 86400 seconds back, which the first-launch test relies on.
HeadlessOptions at(double clock, int screenHeight = 568) {
  HeadlessOptions options;
  options.clock = clock;
  options.screenHeight = screenHeight;
  options.tz = "UTC";
  return options;
}

// Returns the first node of that name in a node dump, skipping nodes without a string name. The
// pointer looks into the dump itself, so the HeadlessRun that holds it must outlive every use.
const JsonValue* nodeOrNull(const JsonValue& nodes, const std::string& name) {
  for (const JsonValue& node : nodes["nodes"].asArray()) {
    if (node["name"].isString() && node["name"].asString() == name) return &node;
  }
  return nullptr;
}

// Compares one stored entry by type and exact value; ints, floats and dates all go through double.
// The ASSERT leaves only this helper, guarding the lookups below it, so the calling test carries
// on and reports its other entries too.
void expectEntry(const JsonValue& store, const std::string& key, const char* type, double value) {
  ASSERT_TRUE(store.has(key)) << key;
  EXPECT_EQ(store[key]["type"].asString(), type) << key;
  EXPECT_EQ(store[key]["value"].asDouble(), value) << key;
}

// The 2.5 seconds take the game past the splash and the fade, about one second each, so the node
// and game dumps show the settled battle scene.
TEST(HeadlessRunner, LaunchWaitAndDumpShowTheFirstLaunchStoreAndTheBattleScene) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run("launch\nwait 2.5\ndump store\ndump nodes\ndump game\n", at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u) << run.out;

  const JsonValue& store = run.dump(0);
  // These are exactly the entries checked below: 3 for the setup flag and the volumes, 6 pairs
  // from the loop, and 16 more. A key added to the first launch fails here until it gets a check
  // of its own.
  EXPECT_EQ(store.size(), 31u);
  expectEntry(store, "key_init_kbn", "int", 1);
  expectEntry(store, "key_bgm_vol", "float", 0.5);
  expectEntry(store, "key_se_vol", "float", 0.5);
  for (int k = 1; k <= 6; ++k) {
    expectEntry(store, "key_korvel_kbn_cnt_" + std::to_string(k), "int", 0);
    expectEntry(store, "key_korvel_kbn_lv_" + std::to_string(k), "int", 1);
  }
  expectEntry(store, "key_tap_cnt", "int", 0);
  expectEntry(store, "key_damage_1", "int", 0);
  expectEntry(store, "key_damage_2", "int", 0);
  expectEntry(store, "key_goald_1", "int", 0);
  expectEntry(store, "key_goald_2", "int", 0);
  expectEntry(store, "key_enemy_no", "int", 1);
  expectEntry(store, "key_enemy_hp_1", "int", 200000);
  expectEntry(store, "key_enemy_hp_2", "int", 0);
  expectEntry(store, "key_ferver_cnt", "int", 0);
  expectEntry(store, "key_ferver_date", "date", kClock);
  expectEntry(store, "key_end_date", "date", kClock);
  expectEntry(store, "key_play_cnt", "int", 1);  // written as 0, then this launch counted
  expectEntry(store, "key_review", "int", 0);
  expectEntry(store, "key_tweet_date", "date", kClock - 86400);  // the previous day in UTC
  expectEntry(store, "key_bonus_cnt", "int", 0);
  // The store keeps single precision and the comparison is exact: 1.2f widened to double is about
  // 1.20000005, so a plain 1.2 would not match.
  expectEntry(store, "key_version", "float", static_cast<double>(1.2f));

  const JsonValue* bg = nodeOrNull(run.dump(1), "bg");
  ASSERT_NE(bg, nullptr) << run.out;
  EXPECT_EQ((*bg)["kind"].asString(), "sprite");
  EXPECT_EQ((*bg)["texture"].asString(), "bg.png");
  EXPECT_TRUE((*bg)["visible"].asBool());

  const JsonValue& game = run.dump(2);
  EXPECT_EQ(game["scene"].asString(), "game");
  EXPECT_FALSE(game["transition"].asBool());
  EXPECT_TRUE(game["setumei_flg"].asBool());
  EXPECT_EQ(game["disp_kbn"].asInt(), 1);
  EXPECT_EQ(game["disp_h"].asInt(), 568);
  EXPECT_EQ(game["tweet_date"].asDouble(), kClock - 86400);
  // This and the help flag above come from the running game, not from the store dump, so they also
  // show that the values just written were taken up in the same launch.
  EXPECT_EQ(game["end_date"].asDouble(), kClock);  // loaded from the store by the battle screen
  EXPECT_EQ(game["lv"].size(), 6u);
  EXPECT_EQ(game["cnt"].size(), 6u);
}

TEST(HeadlessRunner, TheSplashShowsOnePictureCentredOnBothScreens) {
  // Each height gets a fresh runner, so both passes are first launches and neither sees the
  // other's store.
  for (int height : {480, 568}) {
    HeadlessRunner runner;
    const HeadlessRun run = runner.run("launch\nwait 0.5\ndump game\ndump nodes\n", at(kClock, height));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump(0)["scene"].asString(), "intro");
    EXPECT_EQ(run.dump(0)["disp_h"].asInt(), height == 568 ? 568 : 480);
    const JsonValue* splash = nodeOrNull(run.dump(1), "splash");
    ASSERT_NE(splash, nullptr) << run.out;
    const std::string picture = (*splash)["texture"].asString();
    EXPECT_EQ(picture.substr(0, 7), "Default") << picture;
    // The picture is drawn at random, so each of the digits 1 to 6 after the seven letters of
    // "Default" passes. The test of the random command below pins the two ends of that range.
    EXPECT_GE(picture[7], '1');
    EXPECT_LE(picture[7], '6');
    EXPECT_EQ((*splash)["pos"][0].asDouble(), 160);
    // 284 is half of 568, and it is expected on the 480-point screen as well: the splash keeps
    // this position there and does not move to 240.
    EXPECT_EQ((*splash)["pos"][1].asDouble(), 284);
    EXPECT_EQ((*splash)["z"].asInt(), 0);
  }
}

// At 60 frames a second the four dumps fall after frames 57, 63, 117 and 123. The fade starts with
// frame 61 and lasts 60 more, so each pair of dumps straddles one edge of it with a few frames to
// spare on either side.
TEST(HeadlessRunner, TheSplashFadesThroughWhiteIntoTheBattleScene) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "launch\nwait 0.95\ndump game\nwait 0.1\ndump game\nwait 0.9\ndump game\nwait 0.1\ndump game\n",
      at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump(0)["scene"].asString(), "intro");
  EXPECT_FALSE(run.dump(0)["transition"].asBool());
  EXPECT_EQ(run.dump(1)["scene"].asString(), "game");  // the new scene runs from the fade's start
  EXPECT_TRUE(run.dump(1)["transition"].asBool());
  EXPECT_TRUE(run.dump(2)["transition"].asBool());
  EXPECT_FALSE(run.dump(3)["transition"].asBool());
  EXPECT_EQ(run.dump(3)["scene"].asString(), "game");
}

// The three seconds spent resigned would outlast the splash if they counted. Only the 0.5 before
// them and the 1 after do, and together these 1.5 seconds pass the splash's one second.
TEST(HeadlessRunner, APausedEngineHoldsTheSplash) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "launch\nwait 0.5\nevent resign\nwait 3\ndump game\nevent active\nwait 1\ndump game\n", at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump(0)["scene"].asString(), "intro");
  EXPECT_EQ(run.dump(1)["scene"].asString(), "game");
}

// Nothing launches here, so the commands work on the store alone.
TEST(HeadlessRunner, SetAndUnsetWriteTheStoreBeforeLaunch) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "# a comment line\n"
      "set int key_a -5   # trailing comment\n"
      "set float key_b 0.25\n"
      "set date key_c 1234.5\n"
      "set int key_d 1\n"
      "unset key_d\n"
      "dump store\n",
      at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const JsonValue& store = run.dump(0);
  // Three entries, not four, show that unset removed key_d, and that a run without a launch writes
  // none of the first-launch values.
  EXPECT_EQ(store.size(), 3u);
  expectEntry(store, "key_a", "int", -5);
  expectEntry(store, "key_b", "float", 0.25);
  expectEntry(store, "key_c", "date", 1234.5);
}

// Both runs share one runner and so one data folder. The second starts 60 seconds later, which
// makes any value written anew at launch tell itself apart from a kept one.
TEST(HeadlessRunner, TheStoreOutlivesTheRunAndTheFirstLaunchIsNotRepeated) {
  HeadlessRunner runner;
  ASSERT_EQ(runner.run("launch\nwait 0.1\nset int key_enemy_no 7\n", at(kClock)).exitCode, 0);
  const HeadlessRun run =
      runner.run("dump store\nlaunch\nwait 0.1\ndump store\ndump game\n", at(kClock + 60));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Dump 1 is the store after the second launch. A repeated first launch would have put the enemy
  // number back to 1 and set the end date to kClock + 60.
  expectEntry(run.dump(1), "key_enemy_no", "int", 7);
  expectEntry(run.dump(1), "key_end_date", "date", kClock);
  EXPECT_FALSE(run.dump(2)["setumei_flg"].asBool());
}

// The clock moves 100 seconds before the relaunch, so an end date still at kClock must have come
// from the store and not from a new first launch.
TEST(HeadlessRunner, RelaunchKeepsOnlyWhatWasSaved) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "launch\nwait 2\nclock +100\nrelaunch\ndump game\nwait 0.5\ndump game\ndump store\n", at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump(0)["scene"].asString(), "none");  // the splash enters with the first frame
  EXPECT_FALSE(run.dump(0)["setumei_flg"].asBool());
  EXPECT_EQ(run.dump(1)["scene"].asString(), "intro");
  expectEntry(run.dump(2), "key_end_date", "date", kClock);
}

// The set lines build the old store by hand; key_init_kbn at 1 is what keeps the launch from
// treating it as a first one. Moving the clock by 30 seconds shows that the migration stamps its
// date with the time of the launch, not the start of the run.
TEST(HeadlessRunner, MigratesAVersion11StoreAtLaunch) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "set int key_init_kbn 1\nset float key_version 1.1\nset int key_review 1\nset float key_bgm_vol 0.5\n"
      "clock +30\nlaunch\ndump store\ndump game\n",
      at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  expectEntry(run.dump(0), "key_version", "float", static_cast<double>(1.2f));
  expectEntry(run.dump(0), "key_ferver_cnt", "int", 5);
  expectEntry(run.dump(0), "key_ferver_date", "date", kClock + 30);
  expectEntry(run.dump(0), "key_review", "int", 0);
  EXPECT_EQ(run.dump(1)["review"].asInt(), 0);
  // The volume is left as it was, unlike in a store below version 1.1, which the next test covers.
  EXPECT_EQ(run.dump(1)["bgm_vol"].asDouble(), 0.5);
}

TEST(HeadlessRunner, AStoreBelowVersion11StartsMuted) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(
      "set int key_init_kbn 1\nset float key_bgm_vol 0.5\nset float key_se_vol 0.5\nlaunch\ndump game\ndump "
      "calls\n",
      at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump(0)["bgm_vol"].asDouble(), 0);
  EXPECT_EQ(run.dump(0)["se_vol"].asDouble(), 0);
  bool mutedMusic = false;
  for (const JsonValue& call : run.dump(1)["calls"].asArray()) {
    // A plain assignment, so the last music_volume call decides: a mute followed by a louder
    // setting would fail the test.
    if (call["op"].asString() == "music_volume") mutedMusic = call["value"].asDouble() == 0;
  }
  EXPECT_TRUE(mutedMusic);
}

// One saved row that does not fit its type (here a coin count beyond 32 bits, written by hand)
// costs that row only: the next launch keeps the rest of the progress instead of starting over.
TEST(HeadlessRunner, ARowThatDoesNotFitLeavesTheRestOfTheProgress) {
  HeadlessRunner runner;
  // This run creates the rows that the updates below change. An UPDATE that matches no row still
  // returns SQLITE_OK, so without it they would pass and do nothing.
  ASSERT_EQ(runner.run("launch\nwait 2.5\n", at(kClock)).exitCode, 0);
  const auto store = runner.dataDir() / "defaults.sqlite3";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // EXPECT and not ASSERT, so that the connection is closed even when an update fails. The last
  // value, 1000000000000, is far above 2147483647, the largest 32-bit int.
  EXPECT_EQ(sqlite3_exec(db,
                         "UPDATE defaults SET value = 5 WHERE key = 'key_enemy_no';"
                         "UPDATE defaults SET value = 777 WHERE key = 'key_goald_1';"
                         "UPDATE defaults SET value = 1000000000000 WHERE key = 'key_goald_2';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  const HeadlessRun run = runner.run("launch\nwait 2.5\ndump game\n", at(kClock + 60));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump(0)["enemy_no"].asInt(), 5);
  EXPECT_EQ(run.dump(0)["goald"].asInt(), 777);
  EXPECT_FALSE(run.dump(0)["setumei_flg"].asBool()) << "the first-launch values were written again";
  // The run succeeds, yet its error output has to name the dropped key.
  EXPECT_NE(run.err.find("\"key_goald_2\""), std::string::npos) << run.err;
  bool copied = false;
  for (const auto& entry : std::filesystem::directory_iterator(runner.dataDir())) {
    // rfind with position 0 matches only at the start of the name, so this is a prefix test;
    // whatever follows the prefix is left open.
    copied |= entry.path().filename().string().rfind("defaults.sqlite3.bad-rows-", 0) == 0;
  }
  EXPECT_TRUE(copied);
}

TEST(HeadlessRunner, DumpCallsListsTheLaunchSoundsOnceInOrder) {
  HeadlessRunner runner;
  // There is no wait, so the sounds have to be preloaded within the launch itself.
  const HeadlessRun run = runner.run("launch\ndump calls\ndump calls\n", at(kClock));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> preloads;
  for (const JsonValue& call : run.dump(0)["calls"].asArray()) {
    const std::string op = call["op"].asString();
    if (op == "preload_effect" || op == "preload_music") preloads.push_back(call["file"].asString());
  }
  const std::vector<std::string> expected = {
      "se_select.mp3", "se_kiru2.mp3",   "se_kiru3.mp3", "se_eisyou.mp3", "se_tameru.mp3",
      "se_bakuha.mp3", "se_bakuha2.mp3", "se_tap.mp3",   "se_yami.mp3",   "syouri.mp3"};
  // Comparing whole lists catches a missing, repeated or reordered file. The empty second dump
  // below shows that dumping the calls also clears them.
  EXPECT_EQ(preloads, expected);
  EXPECT_EQ(run.dump(1)["calls"].size(), 0u);
}

TEST(HeadlessRunner, ScreenshotWritesWhatTheWindowShows) {
  HeadlessRunner runner;
  const std::filesystem::path shot = runner.scratchFile("shot.png");
  // The splash's 60 frames and the frame that starts the fade, then half of the fade's 60.
  const std::string script = "launch\nwait 1.0166667\nwait 0.5\nscreenshot " + shot.string() + "\n";
  const HeadlessRun run = runner.run(script, at(kClock, 480));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const RgbaImage image = RgbaImage::loadPng(shot.string());
  // Without a --scale option one point is one pixel, so the picture has the size of the view in
  // points.
  EXPECT_EQ(image.width(), 320);
  EXPECT_EQ(image.height(), 480);
  // In the middle of the fade through white.
  const Rgba middle = image.at(160, 240);
  EXPECT_EQ(middle, (Rgba{255, 255, 255, 255}));
}

TEST(HeadlessRunner, RandomQueuesRawValuesThatTheDrawsTakeBeforeTheGenerators) {
  // More values than the launch draws: the splash's draw is one of them whatever comes before it.
  struct Case {
    long raw;
    const char* splash;
  };
  // The two ends of the raw range: 0 has to give the first of the six pictures and 2147483647,
  // which is 2^31 - 1, the last one, without running past it.
  for (const Case& c : {Case{0, "Default1.png"}, Case{2147483647, "Default6.png"}}) {
    std::string queue = "random";
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + a temporary.
    for (int i = 0; i < 20; ++i) queue.append(" ").append(std::to_string(c.raw));
    HeadlessRunner runner;
    const HeadlessRun run = runner.run(queue + "\nlaunch\nwait 0.5\ndump nodes\n", at(kClock));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue* splash = nodeOrNull(run.dump(0), "splash");
    ASSERT_NE(splash, nullptr) << run.out;
    EXPECT_EQ((*splash)["texture"].asString(), c.splash) << "raw " << c.raw;
  }
}

struct BadLine {
  const char* script;
  int line;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine; without it a failing case would be shown as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << "line " << c.line << ": " << c.message;
}

class HeadlessRunnerBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(HeadlessRunnerBadLine, StopsTheRunWithItsLineNumberAndStatus2) {
  HeadlessRunner runner;
  const HeadlessRun run = runner.run(GetParam().script, at(kClock));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HeadlessRunnerBadLine,
    ::testing::Values(
        BadLine{"launch\nfly away\n", 2, "unknown command"}, BadLine{"# c\n\nwait 1\n", 3, "launch first"},
        BadLine{"launch\nlaunch\n", 2, "already running"}, BadLine{"relaunch\n", 1, "launch first"},
        BadLine{"launch\nwait soon\n", 2, "not a number"}, BadLine{"launch\nwait -1\n", 2, "0 or more"},
        BadLine{"launch\nwait 1e20\n", 2, "too long"}, BadLine{"set int k 2147483648\n", 1, "k"},
        BadLine{"set int k 1.5\n", 1, "not an integer"}, BadLine{"set float k nan\n", 1, "not a float"},
        BadLine{"set text k v\n", 1, "unknown type"}, BadLine{"set int k\n", 1, "expected"},
        BadLine{"launch\nevent sleep\n", 2, "unknown event"}, BadLine{"clock 5\n", 1, "signed"},
        BadLine{"launch\nanswer 0\n", 2, "no alert"}, BadLine{"launch\ndismiss\n", 2, "no presented"},
        BadLine{"launch\ntap 1\n", 2, "tap X Y"}, BadLine{"dump everything\n", 1, "unknown dump"},
        BadLine{"launch\nscreenshot /nonexistent-pelmira-folder/shot.png\n", 2, "cannot write"},
        BadLine{"launch\nscreenshot /dev/full\n", 2, "cannot write /dev/full: No space left on device"},
        BadLine{"random\n", 1, "random R1 R2"}, BadLine{"random 5 -1\n", 1, "\"-1\""},
        BadLine{"random 2147483648\n", 1, "raw random value"}, BadLine{"random 0.5\n", 1, "raw random value"},
        BadLine{"launch\nrandom 7 x\n", 2, "\"x\""},
        // Wall clocks the calendar and the store cannot keep, alone or added up.
        BadLine{"clock +1e17\n", 1, "outside the dates"},
        BadLine{"launch\nclock -1e17\n", 2, "outside the dates"},
        BadLine{"launch\nclock +1e308\nclock +1e308\n", 2, "outside the dates"},
        BadLine{"launch\nclock +3e16\nclock +3e16\n", 3, "outside the dates"}));

struct BadOption {
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const BadOption& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << ' ';
}

class HeadlessRunnerBadOption : public ::testing::TestWithParam<BadOption> {};

// The script is a valid one, so status 2 has to come from the option, and the empty output shows
// that its dump was never reached.
TEST_P(HeadlessRunnerBadOption, StopsBeforeTheGameWithStatus2) {
  HeadlessRunner runner;
  HeadlessOptions options;
  options.extraArgs = GetParam().args;
  const HeadlessRun run = runner.run("launch\ndump game\n", options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

// Doubles just beyond 2^55 are 8 apart, which is why the nearest refused date ends in 976 where
// the limit itself ends in 968.
INSTANTIATE_TEST_SUITE_P(Options, HeadlessRunnerBadOption,
                         ::testing::Values(BadOption{{"--screen-height", "500"}, "480 or 568"},
                                           BadOption{{"--clock", "1e17"}, "outside the dates"},
                                           // The first date below -2^55.
                                           BadOption{{"--clock", "-36028797018963976"}, "outside the dates"},
                                           BadOption{{"--clock", "soon"}, "seconds since the epoch"},
                                           BadOption{{"--scale", "0"}, "pixels per point"},
                                           BadOption{{"--scale", "big"}, "pixels per point"},
                                           // A folder opens like a file and reads as nothing.
                                           BadOption{{"--script", "/"}, "cannot read the script /"},
                                           BadOption{{"--script", "/nonexistent-pelmira-script"},
                                                     "cannot read the script"}));

// The calendar's last and first convertible dates still make a whole first launch and a save.
TEST(HeadlessRunner, RunsTheGameAtTheEdgesOfTheCalendar) {
  // Both limits are themselves allowed. Adding the 3.5 seconds of play to 2^55 rounds back to
  // 2^55, so the upper run does not drift over the edge.
  for (const double edge : {0x1p55, -0x1p55}) {
    HeadlessRunner runner;
    const HeadlessRun run =
        runner.run("launch\nwait 2.5\ntap 50 280\nwait 1\nevent background\ndump game\n", at(edge));
    ASSERT_EQ(run.exitCode, 0) << edge << ": " << run.err;
    EXPECT_EQ(run.dump(0)["scene"].asString(), "game") << edge;
  }
}

}  // namespace
}  // namespace pelmira
