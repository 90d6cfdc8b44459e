// The acceleration stock and the chest through the headless runner: what reaches the store and
// when, what a kill keeps, the calls they make and a chest from scripted draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace pelmira {
namespace {

using testing::findNode;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

// The splash hands over after one second; 2.5 s is well into the battle screen.
constexpr const char* kLaunch = "launch\nwait 2.5\n";
// A later launch on the same store: the help picture is not asked for again.
constexpr const char* kRelaunch = "relaunch\nwait 2.5\n";

std::vector<int64_t> ints(const JsonValue& array) {
  std::vector<int64_t> out;
  for (const JsonValue& v : array.asArray()) out.push_back(v.asInt());
  return out;
}

std::vector<std::string> calls(const JsonValue& dump) {
  std::vector<std::string> out;
  for (const JsonValue& call : dump["calls"].asArray()) {
    std::string line = call["op"].asString();
    if (call.has("file")) line += " " + call["file"].asString();
    out.push_back(line);
  }
  return out;
}

HeadlessRun runOk(HeadlessRunner& runner, const std::string& script) {
  HeadlessRun run = runner.run(script);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

TEST(StockScenario, StocksRefilledWhileAwayAreSavedAtOnceWhenTheScreenIsBuilt) {
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "event background\ndump store\nclock +5400\n" +
                                      kRelaunch + "dump store\nrelaunch\ndump store\n");
  const JsonValue& before = run.dump(0);
  const JsonValue& after = run.dump(1);
  EXPECT_EQ(before["key_ferver_cnt"]["value"].asInt(), 0);
  EXPECT_EQ(after["key_ferver_cnt"]["value"].asInt(), 3);  // 90 minutes of 30
  // No save since the background's: the refill wrote its keys itself.
  EXPECT_EQ(after["key_end_date"]["value"].asDouble(), before["key_end_date"]["value"].asDouble());
  EXPECT_GT(after["key_ferver_date"]["value"].asDouble(), before["key_ferver_date"]["value"].asDouble());
  // And synchronized: a kill right after keeps it.
  EXPECT_EQ(run.dump(2)["key_ferver_cnt"]["value"].asInt(), 3);
}

TEST(StockScenario, AStockStartStaysInMemoryUntilASaveAndAKillKeepsTheOldStock) {
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "set int key_ferver_cnt 3\n" + kRelaunch +
                                      "dump calls\ntap 14 442\ndump calls\ndump game\ndump nodes\n" +
                                      kRelaunch + "dump game\n");
  EXPECT_EQ(calls(run.dump(1)), (std::vector<std::string>{"effect se_select.mp3"}));
  const JsonValue& game = run.dump(2);
  EXPECT_EQ(game["ferver_cnt"].asInt(), 2);
  EXPECT_EQ(game["speed"].asDouble(), 2.0);
  const JsonValue& tint = findNode(run.dump(3), "taosu_bg");
  EXPECT_TRUE(tint["visible"].asBool());
  EXPECT_EQ(tint["opacity"].asInt(), 64);
  EXPECT_EQ(ints(tint["color"]), (std::vector<int64_t>{0, 0, 255}));
  EXPECT_TRUE(findNode(run.dump(3), "ksk")["visible"].asBool());
  EXPECT_FALSE(findNode(run.dump(3), "sp_ferver[0]")["visible"].asBool());
  EXPECT_EQ(run.dump(4)["ferver_cnt"].asInt(), 3);
  EXPECT_EQ(run.dump(4)["speed"].asDouble(), 1.0);
}

TEST(StockScenario, TheResetRowIsSavedAtOnceAndMakesNoCall) {
  HeadlessRunner runner;
  // The other tab, its acceleration-time row, then the reset button.
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "set int key_ferver_cnt 4\n" + kRelaunch +
                                      "tap 290 65\ntap 160 110\ndump calls\ntap 160 170\ndump calls\n"
                                      "dump nodes\n" +
                                      kRelaunch + "dump game\n");
  EXPECT_TRUE(calls(run.dump(1)).empty());
  const JsonValue& nodes = run.dump(2);
  EXPECT_EQ(findNode(nodes, "lbl_syouhinmei[0]")["text"].asString(), "加速力量数:0");
  EXPECT_EQ(findNode(nodes, "lbl_sec[0]")["text"].asString(), "离下次加速力量剩余:30分");
  EXPECT_EQ(findNode(nodes, "lbl_comment")["text"].asString(), "游戏内时间更新了");
  EXPECT_EQ(run.dump(3)["ferver_cnt"].asInt(), 0);
}

TEST(StockScenario, ThePageOpenTwoHoursInTheBackgroundWithAFullStockShowsAtMostFive) {
  HeadlessRunner runner;
  // The screen starts 1 s after the launch. The page opens 50 s into the screen, so after the
  // time away its own timer (at 110 s) rewrites the text before the refill (at 120 s) runs.
  HeadlessRun run = runOk(runner, std::string(kLaunch) + "set int key_ferver_cnt 5\n" + kRelaunch +
                                      "wait 48.5\ntap 290 65\ntap 160 110\nwait 15\ndump game\n"
                                      "event background\nclock +7200\nevent foreground\nwait 45.5\n"
                                      "dump nodes\ndump game\n");
  const JsonValue& nodes = run.dump(1);
  EXPECT_EQ(findNode(nodes, "lbl_syouhinmei[0]")["text"].asString(), "加速力量数:5");
  EXPECT_EQ(findNode(nodes, "lbl_sec[0]")["text"].asString(), "加速力量最大数");
  const JsonValue& after = run.dump(2);
  EXPECT_EQ(after["page_no"].asInt(), 8);
  // Not refilled yet: the four periods away are still to be used up.
  EXPECT_EQ(after["ferver_cnt"].asInt(), 5);
  EXPECT_EQ(after["ferver_date"].asDouble(), run.dump(0)["ferver_date"].asDouble());
}

TEST(StockScenario, ScriptedDrawsShowAChestWhoseTapIsOneHitAndOneCall) {
  std::string zeros = "random";
  for (int i = 0; i < 2000; ++i) zeros += " 0";
  HeadlessRunner runner;
  HeadlessRun run = runOk(runner, std::string(kLaunch) + zeros + "\n" + kRelaunch +
                                      "wait 60\ndump nodes\ndump game\ndump calls\ntap 0 100\ndump calls\n"
                                      "dump game\ndump nodes\n");
  const JsonValue& chest = findNode(run.dump(0), "bonus_enemy");
  EXPECT_TRUE(chest["visible"].asBool());
  EXPECT_EQ(ints(chest["pos"]), (std::vector<int64_t>{0, 100}));
  EXPECT_EQ(run.dump(1)["bonus_kbn"].asInt(), 1);
  EXPECT_EQ(calls(run.dump(3)), (std::vector<std::string>{"effect se_bakuha2.mp3"}));
  const JsonValue& game = run.dump(4);
  EXPECT_EQ(game["bonus_cnt"].asInt(), 1);
  EXPECT_EQ(game["tap_cnt"].asInt(), 0);
  EXPECT_LT(game["enemy_hp"].asInt(), run.dump(1)["enemy_hp"].asInt());
  EXPECT_FALSE(findNode(run.dump(5), "bonus_enemy")["visible"].asBool());
  EXPECT_NE(findNode(run.dump(5), "lbl_comment")["text"].asString().find(" 硬币入手！"), std::string::npos);
}

}  // namespace
}  // namespace pelmira
