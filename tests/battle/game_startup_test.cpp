// Building a battle screen from the saved state: the first launch, owned items, the battle music,
// the damage done while away, the stock, the banner timer and saved states that play never writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "battle/rules/unit_tables.h"
#include "battle/shop/item_lines.h"
#include "game_fixture.h"

namespace pelmira {
namespace {

// Checks what building a battle screen makes of the saved state. A test writes values into the
// store, calls build(), which loads them and applies items, refill and damage done while away, and
// then reads the game's parts and AppController's progress. Tests about timers also play frames on
// the virtual clock. Table tests call restart() before writing a case, because it restores the
// first-launch state and would wipe anything written earlier. The last group feeds in values
// outside their normal range and expects a screen that still builds.
constexpr long kDrawZero = 0;
// 1073741824 is a hair over half of 2147483647, the draw that counts as 1.0, so u is about 0.5.
constexpr long kDrawHalf = 1L << 30;
constexpr long kDrawNine = 1932735283;  // u = 0.9
constexpr long kDrawOne = 2147483647;   // u = 1.0

// Sets the flag to exactly 1, the value that counts as owned; the support timers, for one, do not
// start on other values. Call it before build(), which reads the flags.
void ownEveryItem(UserDefaults& d) {
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) d.setInteger(1, itemKey(line.name, tier));
  }
}

TEST_F(GameTest, FirstLaunchBuildsEnemyOneWithTheHelpPictureOverTheBackdrop) {
  Game& game = build();
  AppController& app = AppController::shared();
  ASSERT_NE(game.battle.enemy, nullptr);
  EXPECT_EQ(game.battle.enemy->position(), (Point{50, 280}));
  EXPECT_EQ(game.battle.enemy->textureFile(), "mon_013.png");
  EXPECT_EQ(game.battle.enemy_max_hp, 200000);
  // The hit points left come from the saved pair, the maximum above from the enemy table. They
  // agree here because the first launch saves a full 200000.
  EXPECT_EQ(app.progress().enemy_hp(), 200000);
  EXPECT_EQ(game.damage_model.unitDamage(), base_damage);
  EXPECT_EQ(game.chest.bonus_time, 60.0f);
  EXPECT_EQ(app.progress().feaver_time(), 30);
  EXPECT_EQ(game.battle.speed, 1.0f);
  EXPECT_EQ(game.menus.page_no, 0);
  EXPECT_FALSE(game.battle.syouri_flg);
  EXPECT_TRUE(app.start_flg());
  // These three nodes host the support attack timers. Without a tap item none of them may have an
  // action running.
  for (Sprite* host : {game.header.twitter, game.header.star, game.header.twitter_freand}) {
    EXPECT_EQ(host->numberOfRunningActions(), 0u) << host->name();
  }
  // The help picture brings the dark backdrop with it but leaves the return button and its label
  // hidden, unlike an opened menu page would suggest.
  EXPECT_TRUE(game.menus.setumei->isVisible());
  EXPECT_TRUE(game.menus.bg2->isVisible());
  EXPECT_FALSE(game.menus.modoru[0]->isVisible());
  EXPECT_FALSE(game.menus.modoru[1]->isVisible());
  EXPECT_FALSE(game.menus.lbl_modoru->isVisible());
  // The hero alone, in the middle of the formation.
  EXPECT_EQ(game.formation.korvel_cnt, 1);
  EXPECT_EQ(game.formation.korvel_kbn[27], 1);
  // The 247 nodes include the enemy and do not depend on the party. Each placed unit adds three
  // sprites: the unit, its weapon and its effect.
  EXPECT_EQ(game.children().size(), 247u + 3u);
}

TEST_F(GameTest, InitStopsTheMusicFirstAndStartsOneBattleTrack) {
  build();
  // Stops the test here if too little was recorded, since front() and back() must not be called on
  // an empty vector.
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard.front(), "stop_music");
  EXPECT_EQ(heard.back().rfind("music battle0", 0), 0u) << heard.back();
  // Exactly two calls also means that building the screen preloads no sound and plays no effect.
  EXPECT_EQ(heard.size(), 2u);
}

// The expected tracks fit a pick of 7 * u cut to a whole number: 0.5 gives 3, the fourth track,
// and 0.9 gives 6, the seventh.
TEST_F(GameTest, MusicDrawPicksTheTrack) {
  struct Case {
    long draw;
    const char* heard;
  };
  const Case cases[] = {
      {kDrawZero, "music battle01.mp3 loop"},
      {kDrawHalf, "music battle04.mp3 loop"},
      {kDrawNine, "music battle07.mp3 loop"},
      {kDrawOne, "music battle01.mp3 loop"},  // pick 7 plays the first track
  };
  for (const Case& c : cases) {
    // The list belongs to the fixture object and survives restart(), so entries of the previous
    // case are dropped here.
    heard.clear();
    restart();
    // The script has to be set after restart(), which resets Random. Its order is the order in
    // which the screen draws, so a new draw during init before the music would shift the track.
    Random::script({kDrawZero, c.draw});  // the hero's wait offset, then the music
    build();
    EXPECT_EQ(heard.back(), c.heard) << c.draw;
  }
}

TEST_F(GameTest, EveryItemOwnedRaisesDamageShortensIntervalsAndStartsThreeSupportTimers) {
  ownEveryItem(store());
  store().synchronize();
  Game& game = build();
  // The three tiers multiply by 1.2, 1.5 and 1.8, together 3.24: 100 becomes 324 and 150000
  // becomes 486000. The hero's 20 stays as it is.
  const std::array<int32_t, kKindCount> expected = {20, 324, 1944, 11340, 64800, 486000};
  EXPECT_EQ(game.damage_model.unitDamage(), expected);
  // The tiers take 5, 10 and 15 off the starting 60, leaving 30.
  EXPECT_EQ(game.chest.bonus_time, 30.0f);
  // The tiers take 2, 5 and 8 minutes off the starting 30, leaving 15.
  EXPECT_EQ(AppController::shared().progress().feaver_time(), 15);
  for (Sprite* host : {game.header.twitter, game.header.star, game.header.twitter_freand}) {
    EXPECT_EQ(host->numberOfRunningActions(), 1u) << host->name();
  }
  for (const auto* flags : {&game.items.item_sensi, &game.items.item_tap, &game.items.item_bonus}) {
    EXPECT_EQ(*flags, (std::array<int32_t, 3>{1, 1, 1}));
  }
}

TEST_F(GameTest, SingleTiersApplyInTierOrder) {
  // The arrays hold the flags of tiers 1 to 3. In the last case the warrior goes 100 -> 120 ->
  // 180, the same result that tier 3 alone gives in the first case.
  struct Case {
    std::array<int32_t, 3> sensi;
    std::array<int32_t, 3> bonus;
    std::array<int32_t, 3> ksk;
    int32_t warrior;
    float bonus_time;
    int feaver_time;
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}, 180, 55.0f, 28},
      {{1, 0, 1}, {0, 1, 0}, {0, 1, 0}, 216, 50.0f, 25},  // 100 -> 120 -> 216
      {{1, 1, 0}, {0, 0, 1}, {0, 0, 1}, 180, 45.0f, 22},
  };
  for (const Case& c : cases) {
    restart();
    // Writes the zeros too, so that a case states the full set of flags for these three items.
    for (int t = 1; t <= 3; ++t) {
      const auto i = static_cast<std::size_t>(t - 1);
      store().setInteger(c.sensi[i], itemKey("sensi", t));
      store().setInteger(c.bonus[i], itemKey("bonus", t));
      store().setInteger(c.ksk[i], itemKey("ksk", t));
    }
    Game& game = build();
    // Index 1 is the warrior, the kind whose damage the "sensi" item raises.
    EXPECT_EQ(game.damage_model.unitDamage()[1], c.warrior);
    EXPECT_EQ(game.chest.bonus_time, c.bonus_time);
    EXPECT_EQ(AppController::shared().progress().feaver_time(), c.feaver_time);
  }
}

// Support attacks counted over 10.3 s (each plays the hit sound; the hero's hits sound otherwise):
// tier 1 every 2.1 s, tier 2 every 1.1 s, tier 3 every 0.5 s, the first one interval after the
// start, each on its own host; a flag other than 1 starts nothing.
TEST_F(GameTest, SupportTierTimersCallAtTheirIntervals) {
  // The counts follow from whole intervals in 10.3 s: 10.3 / 2.1 gives 4, 10.3 / 1.1 gives 9 and
  // 10.3 / 0.5 gives 20. With the three tiers owned they add up to 4 + 9 + 20 = 33.
  struct Case {
    std::array<int32_t, 3> tap;
    int hits;
    std::array<size_t, 3> running;  // actions on twitter, star and twitter_freand
  };
  const Case cases[] = {
      {{1, 0, 0}, 4, {1, 0, 0}},       {{0, 1, 0}, 9, {0, 1, 0}}, {{0, 0, 1}, 20, {0, 0, 1}},
      {{1, 1, 1}, 33, {1, 1, 1}},      {{2, 0, 0}, 0, {0, 0, 0}}, {{0, -1, 0}, 0, {0, 0, 0}},
      {{0, 0, INT_MAX}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    restart();
    withoutHelp();
    for (int t = 1; t <= 3; ++t) store().setInteger(c.tap[static_cast<size_t>(t - 1)], itemKey("tap", t));
    Game& game = build();
    const std::string what =
        std::to_string(c.tap[0]) + "," + std::to_string(c.tap[1]) + "," + std::to_string(c.tap[2]);
    EXPECT_EQ(game.header.twitter->numberOfRunningActions(), c.running[0]) << what;
    EXPECT_EQ(game.header.star->numberOfRunningActions(), c.running[1]) << what;
    EXPECT_EQ(game.header.twitter_freand->numberOfRunningActions(), c.running[2]) << what;
    // Drops the calls made while the screen was built, so that the count covers just the frames
    // played below.
    heard.clear();
    run(10.3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "effect se_bakuha2.mp3"), c.hits) << what;
    // Support attacks must not raise the player's own tap count.
    EXPECT_EQ(AppController::shared().progress().tap_cnt(), 0) << what;
  }
}

TEST_F(GameTest, TimersRunOnTheirHostNodes) {
  Game& game = build();
  EXPECT_EQ(game.battle.bg->numberOfRunningActions(), 1u);          // refill and save every 60 s
  EXPECT_EQ(game.header.banner->numberOfRunningActions(), 1u);      // footer rotation every 180 s
  EXPECT_EQ(game.chest.bonus_enemy->numberOfRunningActions(), 1u);  // first chest draw
  // The 60-second timer saves: the time of the save lands in the store.
  run(59.9);
  // After 59.9 s the store still has the date written by SetUp, so no save has happened early.
  EXPECT_EQ(store().dateForKey(keys::kEndDate), std::optional<double>(kStart));
  run(0.2);
  ASSERT_TRUE(store().dateForKey(keys::kEndDate).has_value());
  // The clock moves in steps of 1/60 s, so the save can land a frame off the full minute. The
  // tolerance of 0.05 s covers about three frames.
  EXPECT_NEAR(*store().dateForKey(keys::kEndDate), kStart + 60.0, 0.05);
  // end_date keeps the time the screen loaded.
  EXPECT_EQ(AppController::shared().progress().end_date(), std::optional<double>(kStart));
}

TEST_F(GameTest, ChangeBannerShowsTheHouseBannerWhileNoIconRowShows) {
  AppController::shared().setBanner_kbn(1);  // the next footer step shows banner 2
  Game& game = build();
  // Hidden by hand, so that finding it visible after one frame proves that the footer step showed
  // it.
  game.header.banner->setVisible(false);
  run(1.0 / 60.0);  // the first answer comes with the first frame
  EXPECT_TRUE(game.header.banner->isVisible());
  game.header.changeBanner();  // icon row B
  EXPECT_FALSE(game.header.banner->isVisible());
  game.header.changeBanner();  // banner 1
  EXPECT_TRUE(game.header.banner->isVisible());
  game.header.changeBanner();  // icon row A
  EXPECT_FALSE(game.header.banner->isVisible());
}

TEST_F(GameTest, LoadsTheSavedStateIntoAppController) {
  // SetUp's end date and stock date equal the clock's start. No time has passed, so neither away
  // damage nor a refill alters the values written here.
  UserDefaults& d = store();
  d.setInteger(3, keys::korvelKbnCnt(1));
  d.setInteger(2, keys::korvelKbnLv(0));
  d.setInteger(77, keys::kTapCnt);
  // Too large for 32 bits, as is the negative coin amount below, so both check that a saved pair
  // carries the full value and its sign.
  writeSavedPair(d, keys::kDamagePair, 123456789012);
  writeSavedPair(d, keys::kGoaldPair, -5000000001);
  d.setInteger(4, keys::kEnemyNo);
  writeSavedPair(d, keys::kEnemyHpPair, 7654321);
  d.setInteger(2, keys::kFerverCnt);
  d.setDate(kStart - 100.0, keys::kTweetDate);
  d.setInteger(9, keys::kBonusCnt);
  d.synchronize();
  Game& game = build();
  AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().getCnt(1), 3);
  EXPECT_EQ(app.progress().getLv(0), 2);
  EXPECT_EQ(app.progress().tap_cnt(), 77);
  EXPECT_EQ(app.progress().all_damage(), 123456789012);
  EXPECT_EQ(app.progress().goald(), -5000000001);
  EXPECT_EQ(app.progress().enemy_no(), 4);
  // The maximum comes from the table for enemy 4 and not from the saved hit points, which are
  // lower.
  EXPECT_EQ(game.battle.enemy_max_hp, 9999999);
  EXPECT_EQ(app.progress().enemy_hp(), 7654321);
  EXPECT_EQ(app.progress().ferver_cnt(), 2);
  EXPECT_EQ(app.progress().tweet_date(), std::optional<double>(kStart - 100.0));
  EXPECT_EQ(app.progress().bonus_cnt(), 9);
  EXPECT_EQ(app.progress().defaults(), &store());
  EXPECT_EQ(game.header.lbl_gold->string(), "-5,000,000,001");
}

// Counts 1, 3, 1, 0, 0, 0 and levels 2, 2, 1, 1, 1, 1: 73 damage per second, 7 per second away.
void awayParty(UserDefaults& d) {
  const int cnt[6] = {1, 3, 1, 0, 0, 0};
  const int lv[6] = {2, 2, 1, 1, 1, 1};
  for (int k = 0; k < 6; ++k) {
    d.setInteger(cnt[k], keys::korvelKbnCnt(k));
    d.setInteger(lv[k], keys::korvelKbnLv(k));
  }
}

TEST_F(GameTest, DamageWhileAwayLowersHitPointsAddsCoinsAndShowsTheMessage) {
  awayParty(store());
  // One hour before the clock's start, which is the moment at which the screen is built.
  store().setDate(kStart - 3600.0, keys::kEndDate);
  Game& game = build();
  AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().sec_damage(), 7);
  // 3600 s at 7 damage per second make 25200. The same amount is taken from the hit points and
  // added to the coins and the total damage.
  EXPECT_EQ(app.progress().enemy_hp(), 200000 - 25200);
  EXPECT_EQ(app.progress().goald(), 25200);
  EXPECT_EQ(app.progress().all_damage(), 25200);
  EXPECT_EQ(game.header.lbl_gold->string(), "25,200");
  EXPECT_EQ(game.hits.lbl_comment->string(), "25,200 的伤害");
  EXPECT_EQ(game.hits.lbl_comment->numberOfRunningActions(), 1u);
  // The bar follows the hit points left: 174800 / 200000 of its length.
  EXPECT_FLOAT_EQ(game.hits.life_bar[1]->scaleX(), 0.874f * 50.0f);
}

TEST_F(GameTest, DamageWhileAwayBeyondTheHitPointsLeavesOneHitPoint) {
  awayParty(store());
  writeSavedPair(store(), keys::kEnemyHpPair, 100);
  store().setDate(kStart - 3600.0, keys::kEndDate);
  Game& game = build();
  AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().enemy_hp(), 1);
  // An hour would bring 25200, but the enemy has 100 hit points and must keep 1. Coins and message
  // count the 99 really taken, not the full amount.
  EXPECT_EQ(app.progress().goald(), 99);
  EXPECT_EQ(game.hits.lbl_comment->string(), "99 的伤害");
}

TEST_F(GameTest, NoTimeAwayShowsNoMessage) {
  Game& game = build();
  // SetUp saves an end date equal to the current time, so the time away is zero and the message
  // animation never starts.
  EXPECT_EQ(game.hits.lbl_comment->numberOfRunningActions(), 0u);
  EXPECT_FALSE(game.hits.lbl_comment->isVisible());
}

TEST_F(GameTest, ShowCommentRisesFromTheLowerMiddleAndHides) {
  withoutHelp();
  Game& game = build();
  game.hits.showComment("hello");
  // The label climbs about 50 points per second, so this first frame lifts it by less than one
  // point. That is within the tolerance around the starting height of 100.
  run(1.0 / 60.0);
  EXPECT_TRUE(game.hits.lbl_comment->isVisible());
  EXPECT_NEAR(game.hits.lbl_comment->position().x, 160.0f, 1e-4);
  EXPECT_NEAR(game.hits.lbl_comment->position().y, 100.0f, 1.0f);
  run(1.0);
  EXPECT_NEAR(game.hits.lbl_comment->position().y, 150.0f, 1.5f);
  // Brings the total to just over 2.1 s, past the end of the two-second climb from 100 to 200,
  // where the label fades out and hides.
  run(1.1);
  EXPECT_FALSE(game.hits.lbl_comment->isVisible());
  EXPECT_NEAR(game.hits.lbl_comment->position().y, 200.0f, 1e-3);
  EXPECT_EQ(game.hits.lbl_comment->opacity(), 0);
}

TEST_F(GameTest, StockIconsShowTheStockAfterTheRefill) {
  // The date moves on by whole periods and keeps the remainder. 75 minutes are two periods of 30
  // with 15 left; with a full stock, 100 minutes still move the date by 90 and leave 10.
  struct Case {
    int stock;
    double minutesAgo;
    int expectedStock;
    double expectedDateAgo;  // minutes
  };
  const Case cases[] = {
      {3, 0.0, 3, 0.0},
      {2, 75.0, 4, 15.0},   // two periods of 30 minutes pass, 15 minutes count on
      {5, 100.0, 5, 10.0},  // a full stock banks nothing
      {0, 29.9, 0, 29.9},
  };
  for (const Case& c : cases) {
    restart();
    store().setInteger(c.stock, keys::kFerverCnt);
    store().setDate(kStart - 60.0 * c.minutesAgo, keys::kFerverDate);
    Game& game = build();
    AppController& app = AppController::shared();
    EXPECT_EQ(app.progress().ferver_cnt(), c.expectedStock) << c.stock;
    ASSERT_TRUE(app.progress().ferver_date().has_value());
    EXPECT_NEAR(*app.progress().ferver_date(), kStart - 60.0 * c.expectedDateAgo, 1e-3);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(game.acceleration.sp_ferver[i]->isVisible(), i < c.expectedStock) << i;
    // A refill that changes the stock must already have written it to the store when build()
    // returns, without waiting for the 60-second save.
    if (c.expectedStock != c.stock) {
      EXPECT_EQ(store().integerForKey(keys::kFerverCnt), c.expectedStock);
    }
  }
}

// The bar is blue above 0.51, yellow above 0.21 and red from there down. Both limits belong to the
// lower colour: 102000 of 200000 is exactly 0.51 and yellow, while one hit point more is blue.
TEST_F(GameTest, LifeBarColoursFollowTheSinglePrecisionQuotient) {
  struct Case {
    int64_t max;
    int64_t hp;
    Color3 colour;
  };
  const Color3 blue{0, 0, 255}, yellow{255, 255, 0}, red{255, 0, 0};
  const Case cases[] = {
      {100, 52, blue},      {100, 51, yellow},      {100, 22, yellow},        {100, 21, red},
      {100, 0, red},        {200000, 102001, blue}, {200000, 102000, yellow}, {200000, 42001, yellow},
      {200000, 42000, red}, {200000, 200000, blue},
  };
  withoutHelp();
  Game& game = build();
  const Point e = game.battle.enemy->position();
  const float barY = e.y - enemyPictureSize(1).height / 2.0f - 16.0f;
  for (const Case& c : cases) {
    // One screen serves all the cases, because setLifeBar() works out the bar anew from these two
    // values.
    game.battle.enemy_max_hp = c.max;
    AppController::shared().progress().setEnemy_hp(c.hp);
    game.hits.setLifeBar();
    EXPECT_EQ(game.hits.life_bar[1]->color(), c.colour) << c.max << " " << c.hp;
    // Divides in double precision, then narrows to float before multiplying, so that the expected
    // length is rounded the same way as the quotient. 52 of 100 gives 26 points; the bar's centre
    // then lies at 50 - 25 + 13 = 38.
    const float length = static_cast<float>(static_cast<double>(c.hp) / static_cast<double>(c.max)) * 50.0f;
    EXPECT_FLOAT_EQ(game.hits.life_bar[1]->scaleX(), length);
    // The left edge stays 25 points left of the enemy's centre.
    EXPECT_FLOAT_EQ(game.hits.life_bar[1]->position().x - length / 2.0f, e.x - 25.0f);
    EXPECT_FLOAT_EQ(game.hits.life_bar[1]->position().y, barY);
    EXPECT_EQ(game.hits.life_bar[0]->position(), (Point{e.x, barY}));
  }
}

// --- Saved states that play never writes ----------------------------------------------------------

TEST_F(GameTest, EnemyNumberOutsideTheTableBuildsAScreenWithoutEnemy) {
  // Covers the numbers just outside 1 to 16 on both sides, a negative one and the two ends of the
  // int range.
  for (int enemy_no : {0, 17, -3, INT_MAX, INT_MIN}) {
    restart();
    withoutHelp();
    store().setInteger(enemy_no, keys::kEnemyNo);
    Game& game = build();
    EXPECT_EQ(game.battle.enemy, nullptr) << enemy_no;
    EXPECT_EQ(node("enemy"), nullptr);
    // With no table row to read, the maximum stays 0, and drawing the bar must not divide by it.
    EXPECT_EQ(game.battle.enemy_max_hp, 0);
    EXPECT_FALSE(game.hits.life_bar[0]->isVisible());
    EXPECT_FALSE(game.hits.life_bar[1]->isVisible());
    EXPECT_TRUE(AppController::shared().start_flg());
    EXPECT_EQ(game.battle.korekara->isVisible(), false);  // init went on to its end
    for (int i = 0; i < 16; ++i) {
      // The grid compares the raw number: 17 and INT_MAX colour all sixteen cells, while 0 and the
      // negative numbers leave them black.
      EXPECT_EQ(game.menus.zukan_enemy[i]->color() == kBlack, i >= enemy_no) << enemy_no << " " << i;
    }
    // Called directly because there is neither an enemy to hang the bar on nor a maximum; it has
    // to return without touching either.
    game.hits.setLifeBar();
    run(61.0);  // the chest draw, the refill and the save come and go
  }
}

TEST_F(GameTest, CountsBeyondTheSlotsFillAllFiftyFiveAndNoMore) {
  // Asks for 5000 units. Kinds are placed in order, so the warriors use up the slots before the
  // next kind gets a turn.
  for (int k = 1; k < 6; ++k) store().setInteger(1000, keys::korvelKbnCnt(k));
  Game& game = build();
  EXPECT_EQ(game.formation.korvel_cnt, 55);
  // Checks the kind and the sprite together: a slot marked as taken without a sprite, or the
  // reverse, would fail here.
  for (int s = 0; s < 55; ++s) {
    EXPECT_NE(game.formation.korvel_kbn[s], 0) << s;
    EXPECT_NE(game.formation.korvel[s], nullptr) << s;
  }
  // The hero in the middle; every later slot went to warriors, the first kind placed.
  EXPECT_EQ(game.formation.korvel_kbn[27], 1);
  EXPECT_EQ(game.formation.korvel_kbn[25], 2);
}

TEST_F(GameTest, NegativeCountsAndLevelsBelowOneBuildTheHeroAlone) {
  for (int k = 0; k < 6; ++k) {
    store().setInteger(-5, keys::korvelKbnCnt(k));
    // Even kinds get level 0 and odd ones -7, so that both zero and negative levels go through the
    // damage calculation, including the one for the hour away set below.
    store().setInteger(k % 2 == 0 ? 0 : -7, keys::korvelKbnLv(k));
  }
  store().setDate(kStart - 3600.0, keys::kEndDate);
  Game& game = build();
  EXPECT_EQ(game.formation.korvel_cnt, 1);
  EXPECT_EQ(game.formation.korvel_kbn[27], 1);
  // Plays a second of frames, so that the odd values also pass through the hero's attacks and not
  // just through init.
  run(1.0);
}

TEST_F(GameTest, StockOutsideItsRangeShowsNoMoreThanFiveIcons) {
  struct Case {
    int stock;
    double minutesAgo;
    int shown;
  };
  const double aYear = 60.0 * 24 * 365;
  // Three periods in 90 minutes lift -2 to 1. A year holds 17520 periods, far too few to bring
  // INT_MIN above zero, and adding them to INT_MAX must not wrap round to a negative stock.
  for (const Case& c : {Case{-2, 0, 0}, Case{INT_MIN, 0, 0}, Case{INT_MIN, aYear, 0}, Case{-2, 90, 1},
                        Case{99, 0, 5}, Case{INT_MAX, 0, 5}, Case{INT_MAX, aYear, 5}}) {
    restart();
    store().setInteger(c.stock, keys::kFerverCnt);
    store().setDate(kStart - 60.0 * c.minutesAgo, keys::kFerverDate);
    Game& game = build();
    int shown = 0;
    for (Sprite* icon : game.acceleration.sp_ferver) shown += icon->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.stock;
    // The stock itself is capped at five, not just the number of icons shown.
    EXPECT_LE(AppController::shared().progress().ferver_cnt(), 5);
  }
}

TEST_F(GameTest, ItemFlagsOtherThanOneDoNotOverflowAndAZeroPeriodDoesNotRefill) {
  // The largest int makes any sum or product over the flags overflow if it is done in 32 bits.
  for (const ItemLine& line : kItemLines) {
    for (int tier = 1; tier <= 3; ++tier) store().setInteger(INT_MAX, itemKey(line.name, tier));
  }
  store().setDate(kStart - 3600.0, keys::kFerverDate);
  Game& game = build();
  // The flag is loaded as it was saved and not cut down to 1, so code that reads it has to cope
  // with other values.
  EXPECT_EQ(game.items.item_madou[2], INT_MAX);
  EXPECT_EQ(AppController::shared().progress().ferver_cnt(), 0);
  run(1.0);

  // 30 - 5 * 6 = 0 minutes per stock.
  restart();
  store().setInteger(6, itemKey("ksk", 2));
  // An hour has passed, enough for two refills at the normal 30 minutes, so a stock of 0 below
  // shows that a period of zero stops refilling.
  store().setDate(kStart - 3600.0, keys::kFerverDate);
  build();
  EXPECT_EQ(AppController::shared().progress().feaver_time(), 0);
  EXPECT_EQ(AppController::shared().progress().ferver_cnt(), 0);
}

// The party would deal damage if time had passed. Unchanged hit points and stock show that a
// missing date is not read as one far in the past.
TEST_F(GameTest, MissingDatesCountAsNoTimePassed) {
  awayParty(store());
  store().setDate(std::nullopt, keys::kEndDate);
  store().setDate(std::nullopt, keys::kFerverDate);
  store().setInteger(1, keys::kFerverCnt);
  build();
  AppController& app = AppController::shared();
  EXPECT_EQ(app.progress().enemy_hp(), 200000);
  EXPECT_EQ(app.progress().ferver_cnt(), 1);
  // The damage per second away is still worked out; it does not depend on the dates.
  EXPECT_EQ(app.progress().sec_damage(), 7);
}

TEST_F(GameTest, NegativeSavedHitPointsAreSetToZeroByTheFirstBarDraw) {
  // Goes in through the saved pair, so the sign has to survive loading before the bar can correct
  // it.
  writeSavedPair(store(), keys::kEnemyHpPair, -5);
  build();
  EXPECT_EQ(AppController::shared().progress().enemy_hp(), 0);
}

}  // namespace
}  // namespace pelmira
