// The comparisons that find lost progress across a background save and a relaunch.
#include "tools/play/saved_progress.h"

#include <gtest/gtest.h>

namespace pelmira::play {
namespace {

// The fields that the loss table lowers start above zero, so taking one away leaves a plausible
// value and not a negative one.
SavedProgress someProgress() {
  SavedProgress p;
  p.enemy_no = 3;
  p.enemy_hp = 1000;
  p.all_damage = 5000;
  p.goald = 4000;
  p.tap_cnt = 70;
  p.bonus_cnt = 2;
  p.ferver_cnt = 1;
  p.cnt = {0, 3, 1, 0, 0, 0};
  p.lv = {4, 2, 1, 1, 1, 1};
  p.items["tap"] = {1, 0, 0};
  return p;
}

TEST(SavedProgress, ARelaunchThatKeepsEverythingLosesNothing) {
  const SavedProgress p = someProgress();
  EXPECT_TRUE(lostAcrossRelaunch(p, p, p).empty());
  EXPECT_TRUE(unsavedProgress(p, p).empty());
}

// The comparison has a direction for each field: coins and damage may only grow and hit points may
// only fall. The same changes the other way round are losses in the table below.
TEST(SavedProgress, TimeAwayMayAddCoinsAndDamageAndTakeHitPoints) {
  const SavedProgress p = someProgress();
  SavedProgress after = p;
  after.goald += 900;
  after.all_damage += 900;
  after.enemy_hp -= 900;
  EXPECT_TRUE(lostAcrossRelaunch(p, p, after).empty());
}

TEST(SavedProgress, EachLossIsNamed) {
  const SavedProgress p = someProgress();
  struct Loss {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*apply)(SavedProgress&);
  };
  const Loss losses[] = {
      {"units of kind 1", [](SavedProgress& a) { a.cnt[1] = 2; }},
      {"level of kind 0", [](SavedProgress& a) { a.lv[0] = 3; }},
      {"item tap tier 1", [](SavedProgress& a) { a.items["tap"][0] = 0; }},
      {"coins", [](SavedProgress& a) { a.goald -= 1; }},
      {"total damage", [](SavedProgress& a) { a.all_damage -= 1; }},
      {"enemy hit points", [](SavedProgress& a) { a.enemy_hp += 1; }},
      {"enemy", [](SavedProgress& a) { a.enemy_no = 2; }},
      {"taps", [](SavedProgress& a) { a.tap_cnt -= 1; }},
      {"chests", [](SavedProgress& a) { a.bonus_cnt -= 1; }},
  };
  for (const Loss& loss : losses) {
    // Every case starts from a fresh copy, so exactly one field differs and exactly one line is
    // expected.
    SavedProgress after = p;
    loss.apply(after);
    const std::vector<std::string> lines = lostAcrossRelaunch(p, p, after);
    ASSERT_EQ(lines.size(), 1u) << loss.what;
    EXPECT_NE(lines.front().find(loss.what), std::string::npos) << lines.front();
  }
}

TEST(SavedProgress, AStoreBehindTheGameAfterASaveIsNamed) {
  const SavedProgress game = someProgress();
  SavedProgress store = game;
  store.goald -= 10;
  store.ferver_cnt = 0;
  // Each differing field gives its own line: coins 10 short and ferver_cnt at 0 instead of 1 make
  // two.
  EXPECT_EQ(unsavedProgress(game, store).size(), 2u);
}

}  // namespace
}  // namespace pelmira::play
