// Driving the shop through the headless runner: the taps that open, turn and close the menu pages,
// and lookups in the dumps it prints. Runs start at a fixed clock, so every draw repeats.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"

namespace pelmira::shop {

using testing::HeadlessOptions;
using testing::HeadlessRun;
using testing::HeadlessRunner;
using testing::JsonValue;

// The splash hands over after one second and fades for one more; 2.5 s is well into the battle.
inline constexpr const char* kLaunch = "launch\nwait 2.5\n";
// A later launch on the same store, with what the script set before it.
inline constexpr const char* kRelaunch = "relaunch\nwait 2.5\n";
inline constexpr double kClock = 1800000000.0;

inline std::string tapAt(float x, float y) {
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
// Tab i (0 companions, 1 levels, 2 items, 3 data, 4 encyclopedia, 5 other).
inline std::string tab(int i) {
  return tapAt(27.0f + 53.0f * static_cast<float>(i), 65.0f);
}
inline std::string row(int i) {
  return tapAt(160.0f, 410.0f - 60.0f * static_cast<float>(i));
}
inline std::string back() {
  return tapAt(160.0f, 65.0f);
}
inline std::string rightArrow() {
  return tapAt(290.0f, 260.0f);
}
inline std::string leftArrow() {
  return tapAt(30.0f, 260.0f);
}
// From the battle: the item page of shop index n, then a tap on its row.
inline std::string buyItem(int n) {
  std::string s = tab(2);
  for (int p = 0; p < n / 6; ++p) s += rightArrow();
  return s + row(n % 6);
}
// Coins as the saved pair holds them: "_1" the value modulo 10^9, "_2" the quotient.
inline std::string setCoins(int64_t coins) {
  return "set int key_goald_1 " + std::to_string(coins % 1000000000) + "\nset int key_goald_2 " +
         std::to_string(coins / 1000000000) + "\n";
}

inline HeadlessRun runOk(HeadlessRunner& runner, const std::string& script, int screenHeight = 568) {
  HeadlessOptions options;
  options.screenHeight = screenHeight;
  options.clock = kClock;
  HeadlessRun run = runner.run(script, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

using testing::findNode;

inline bool hasNode(const JsonValue& nodes, const std::string& name) {
  for (const JsonValue& n : nodes["nodes"].asArray()) {
    if (n["name"].isString() && n["name"].asString() == name) return true;
  }
  return false;
}

inline bool visible(const JsonValue& nodes, const std::string& name) {
  return findNode(nodes, name)["visible"].asBool();
}

inline std::string text(const JsonValue& nodes, const std::string& name) {
  return findNode(nodes, name)["text"].asString();
}

inline std::vector<int64_t> ints(const JsonValue& array) {
  std::vector<int64_t> out;
  for (const JsonValue& v : array.asArray()) out.push_back(v.asInt());
  return out;
}

// The effect files a `dump calls` holds, in order.
inline std::vector<std::string> effects(const JsonValue& calls) {
  std::vector<std::string> out;
  for (const JsonValue& c : calls["calls"].asArray()) {
    if (c["op"].asString() == "effect") out.push_back(c["file"].asString());
  }
  return out;
}

inline std::string at(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

}  // namespace pelmira::shop
