// The treasure chest: when its draws come and what they show, and the tap on it with its reward.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_layout.h"
#include "battle/menu_taps.h"
#include "battle/rules/item_catalogue.h"

namespace pelmira {
namespace {

const Point kOnEnemy{50.0f, 280.0f};
// Where draws of 0.5 and 0.5 place the chest: (0.5 x 320, 0.5 x 350 + 100).
const Point kMiddle{160.0f, 275.0f};

// The raw values whose draws give reward kinds 1 to 5 (u = 0, 0.25, 0.5, 0.75, 1.0).
constexpr long kKind1 = 0;
constexpr long kKind2 = 536870912;
constexpr long kKind3 = 1073741824;
constexpr long kKind4 = 1610612736;
constexpr long kKind5 = 2147483647;

class ChestTest : public MenuTapTest {
 protected:
  static Progress& progress() { return AppController::shared().progress(); }
  Sprite& chest() const { return *current().chest.bonus_enemy; }
  bool chestShown() const { return chest().isVisible(); }

  // Every draw from now on is 0: each chest draw shows the chest, at (0, 100), with reward 1.
  static void drawZeroForever() {
    for (int i = 0; i < 20000; ++i) Random::script({kDrawZero});
  }

  // Stops the units' cycles, so that the chest's draws are the only ones taken.
  void stopTheUnits() {
    for (Sprite* unit : current().formation.korvel) {
      if (unit) unit->stopAllActions();
    }
  }

  // Shows the chest at kMiddle with the reward of `kindRaw`.
  void showChest(long kindRaw) {
    Random::script({kDrawZero, kDrawHalf, kDrawHalf, kindRaw});
    current().chest.bonusHantei();
    ASSERT_TRUE(chestShown());
  }

  std::optional<double> untilChest(bool shown, double limit) {
    return timeUntil([&] { return chestShown() == shown; }, limit);
  }
};

TEST_F(ChestTest, TheFirstDrawComesBonusTimeAfterTheScreenIsBuilt) {
  struct Case {
    bool allChestItems;
    double firstDraw;
  };
  for (const Case& c : {Case{false, 60.0}, Case{true, 30.0}}) {
    restart();
    if (c.allChestItems) {
      for (int tier = 1; tier <= 3; ++tier) store().setInteger(1, itemKey("bonus", tier));
    }
    buildPlaying();
    drawZeroForever();
    EXPECT_WITHIN_A_FRAME(untilChest(true, c.firstDraw + 1.0), c.firstDraw);
    EXPECT_EQ(chest().position(), (Point{0.0f, 100.0f}));
    EXPECT_EQ(current().chest.bonus_kbn, 1);
  }
}

TEST_F(ChestTest, AShownChestStaysThirteenSecondsAndTheNextDrawFollowsBonusTimeAfterEvenWhenTapped) {
  for (bool tapped : {false, true}) {
    restart();
    buildPlaying();
    drawZeroForever();
    EXPECT_WITHIN_A_FRAME(untilChest(true, 61.0), 60.0);
    if (tapped) {
      run(5.0);
      tap(0.0f, 100.0f);
      EXPECT_FALSE(chestShown());
      EXPECT_EQ(progress().bonus_cnt(), 1);
      EXPECT_WITHIN_A_FRAME(untilChest(true, 69.0), 68.0);  // 133 s after the start
    } else {
      EXPECT_WITHIN_A_FRAME(untilChest(false, 14.0), 13.0);
      EXPECT_WITHIN_A_FRAME(untilChest(true, 61.0), 60.0);
    }
  }
}

TEST_F(ChestTest, NoChestShowsWhileAnAccelerationRunsOrAfterADefeat) {
  Game& game = buildPlaying();
  drawZeroForever();
  run(50.0);
  game.acceleration.startAcceleration();  // until 110 s
  // None at 60 s; that draw came all the same, so the next one shows the chest at 120 s.
  EXPECT_WITHIN_A_FRAME(untilChest(true, 71.0), 70.0);

  restart();
  Game& defeated = buildPlaying();
  drawZeroForever();
  run(50.0);
  progress().setEnemy_hp(1);
  tap(kOnEnemy);
  ASSERT_TRUE(defeated.battle.syouri_flg);
  EXPECT_FALSE(untilChest(true, 20.0).has_value());
  EXPECT_EQ(&current(), &defeated);
  EXPECT_EQ(chest().numberOfRunningActions(), 1u);  // the draws go on
}

TEST_F(ChestTest, TheThirdDrawChoosesTheRewardAndTheNextTwoPlaceTheChest) {
  struct Case {
    long raw;
    int kind;
  };
  Game& game = buildPlaying();
  for (const Case& c :
       {Case{kKind1, 1}, Case{kKind2, 2}, Case{kKind3, 3}, Case{kKind4, 4}, Case{kKind5, 5}}) {
    Random::script({kDrawZero, kDrawHalf, kDrawHalf, c.raw});
    game.chest.bonusHantei();
    EXPECT_TRUE(chestShown());
    EXPECT_EQ(game.chest.bonus_kbn, c.kind) << c.raw;
    EXPECT_EQ(chest().position(), kMiddle);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
  }
}

TEST_F(ChestTest, TheFirstPlaceDrawGivesXAndTheSecondY) {
  Game& game = buildPlaying();
  // 0.25 x 320 and 0.75 x 350 + 100.
  Random::script({kDrawZero, kKind2, kKind4, kKind1});
  game.chest.bonusHantei();
  ASSERT_TRUE(chestShown());
  EXPECT_EQ(chest().position(), (Point{80.0f, 362.5f}));
}

TEST_F(ChestTest, OneDrawInFiveShowsTheChestAndTheDrawIsTakenWhateverHolds) {
  struct Case {
    long raw;
    bool shown;
  };
  // 429496704 / 2^31 x 5 is just below 1; 429496736 (the next value a float holds) is 1.
  Game& game = buildPlaying();
  for (const Case& c :
       {Case{429496704, true}, Case{429496736, false}, Case{kDrawHalf, false}, Case{kDrawOne, false}}) {
    chest().setVisible(false);
    Random::script({c.raw, kDrawHalf, kDrawHalf, kDrawZero});
    game.chest.bonusHantei();
    EXPECT_EQ(chestShown(), c.shown) << c.raw;
    EXPECT_EQ(Random::scriptedLeft(), c.shown ? 0u : 3u) << c.raw;
    Random::reset();
  }
  game.acceleration.startAcceleration();
  Random::script({kDrawZero});
  game.chest.bonusHantei();
  EXPECT_FALSE(chestShown());
  EXPECT_EQ(Random::scriptedLeft(), 0u);
}

TEST_F(ChestTest, ACharmBoughtDuringAPendingDrawShortensOnlyTheDrawsAfterIt) {
  storeCoins(priceOf("护符"));
  Game& game = buildPlaying();
  stopTheUnits();
  Random::script({kDrawHalf});  // no chest
  run(30.0);
  buyItem("护符");
  EXPECT_EQ(game.chest.bonus_time, 55.0f);
  tapBack();
  auto drawTaken = [] { return Random::scriptedLeft() == 0; };
  EXPECT_WITHIN_A_FRAME(timeUntil(drawTaken, 31.0), 30.0);  // still 60 s after the start
  Random::script({kDrawHalf});
  EXPECT_WITHIN_A_FRAME(timeUntil(drawTaken, 56.0), 55.0);
  EXPECT_FALSE(chestShown());
}

TEST_F(ChestTest, ATapPaysTheChestsReward) {
  struct Case {
    const char* name;
    long kindRaw;
    int64_t coinsBefore;
    int64_t coinsAfter;   // with the tap of 20
    const char* message;  // none when null
    bool accelerates;
  };
  const Case cases[] = {
      {"a tenth of the coins", kKind1, 1000, 1122, "102 硬币入手！", false},
      {"an acceleration", kKind2, 0, 20, "加速模式突入！！", true},
      {"300 s of damage", kKind3, 0, 2120, "2,100 硬币入手！", false},
      {"lucky coins", kKind4, 0, 7797, "7,777 硬币入手！", false},
      {"nothing", kKind5, 0, 20, nullptr, false},
  };
  for (const Case& c : cases) {
    restart();
    store().setInteger(2, keys::kFerverCnt);
    store().setDate(kStart - 600.0, keys::kFerverDate);
    Game& game = buildPlaying();
    progress().setGoald(c.coinsBefore);
    showChest(c.kindRaw);
    Random::script({kDrawHalf});  // the tap's amount: 20
    tap(kMiddle);
    EXPECT_EQ(heard, (std::vector<std::string>{"effect se_bakuha2.mp3"})) << c.name;
    EXPECT_FALSE(chestShown()) << c.name;
    EXPECT_EQ(progress().goald(), c.coinsAfter) << c.name;
    EXPECT_EQ(game.header.lbl_gold->string(), game.header.setKanma(c.coinsAfter)) << c.name;
    EXPECT_EQ(progress().enemy_hp(), 200000 - 20) << c.name;
    EXPECT_EQ(progress().bonus_cnt(), 1) << c.name;
    EXPECT_EQ(progress().tap_cnt(), 0) << c.name;
    // The flash exactly at the touch, the number 32 points above it.
    EXPECT_EQ(game.hits.tap_effect[0]->position(), kMiddle) << c.name;
    EXPECT_EQ(game.hits.tap_anm_cnt, 1) << c.name;
    EXPECT_EQ(game.hits.lbl_damage[0]->position(), (kMiddle + Point{0.0f, 32.0f})) << c.name;
    EXPECT_EQ(game.hits.lbl_damage[0]->string(), "20") << c.name;
    if (c.message) {
      EXPECT_EQ(game.hits.lbl_comment->string(), c.message) << c.name;
      EXPECT_EQ(game.hits.lbl_comment->numberOfRunningActions(), 1u) << c.name;
    } else {
      EXPECT_EQ(game.hits.lbl_comment->numberOfRunningActions(), 0u) << c.name;
    }
    EXPECT_EQ(game.battle.speed, c.accelerates ? 2.0f : 1.0f) << c.name;
    EXPECT_EQ(game.acceleration.ksk->isVisible(), c.accelerates) << c.name;
    EXPECT_EQ(game.battle.taosu_bg->isVisible(), c.accelerates) << c.name;
    // A chest's acceleration leaves the stock alone.
    EXPECT_EQ(progress().ferver_cnt(), 2) << c.name;
    EXPECT_EQ(progress().ferver_date(), kStart - 600.0) << c.name;
  }
}

TEST_F(ChestTest, AnAccelerationRewardDuringOneGivesNothingButTheMessage) {
  Game& game = buildPlaying();
  showChest(kKind2);
  game.acceleration.startAcceleration();  // a stock start while the chest shows
  run(10.0);
  Random::script({kDrawHalf});
  tap(kMiddle);
  EXPECT_EQ(game.hits.lbl_comment->string(), "什么都没有发生");
  EXPECT_EQ(progress().bonus_cnt(), 1);
  // The running acceleration keeps its end at 60 s.
  EXPECT_WITHIN_A_FRAME(timeUntil([&] { return !game.acceleration.ksk->isVisible(); }, 51.0), 50.0);
}

TEST_F(ChestTest, AChestHitThatDefeatsStillPays) {
  struct Case {
    long kindRaw;
    int64_t coinsAfter;
    float speedAfter;  // an acceleration started after the defeat's reset to 1.0
  };
  for (const Case& c : {Case{kKind4, 7797, 1.0f}, Case{kKind2, 20, 2.0f}}) {
    restart();
    Game& game = buildPlaying();
    progress().setEnemy_hp(1);
    showChest(c.kindRaw);
    Random::script({kDrawHalf});
    tap(kMiddle);
    EXPECT_TRUE(game.battle.syouri_flg);
    EXPECT_EQ(progress().goald(), c.coinsAfter);
    EXPECT_EQ(game.battle.speed, c.speedAfter);
    EXPECT_EQ(progress().bonus_cnt(), 1);
  }
}

TEST_F(ChestTest, TheChestCountStopsAtThe32BitLimit) {
  Game& game = buildPlaying();
  progress().setBonus_cnt(INT_MAX - 1);
  for (int i = 0; i < 2; ++i) {
    showChest(kKind5);
    Random::script({kDrawHalf});
    tap(kMiddle);
  }
  EXPECT_EQ(progress().bonus_cnt(), INT_MAX);
  EXPECT_EQ(game.hits.tap_anm_cnt, 2);
}

}  // namespace
}  // namespace pelmira
