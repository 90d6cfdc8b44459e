// Hits on the enemy: the amount reaching hit points, coins and total, the defeat test of the life
// bar and its colours, the rings of damage numbers and tap flashes, the durations at both speeds,
// the support attack and the sounds of the hit kinds.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_layout.h"
#include "battle/tap_fixture.h"

namespace pelmira {
namespace {

using HitDisplayTest = TapTest;

// The enemy of the first screen stands at (50, 280); a point inside its picture.
const Point kOnEnemy{50.0f, 280.0f};

TEST_F(HitDisplayTest, AHitLeavingExactlyZeroIsNoDefeatTheNextHitDefeats) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setEnemy_hp(kHalfDrawTap);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  EXPECT_FALSE(game.battle.syouri_flg);
  EXPECT_TRUE(game.hits.life_bar[1]->isVisible());

  scriptTap(kDrawHalf, kDrawHalf, kDrawZero);  // the smallest tap: 18
  game.hits.enemyClick(kOnEnemy);
  EXPECT_TRUE(game.battle.syouri_flg);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
}

TEST_F(HitDisplayTest, AKillingHitAddsItsWholeAmountToCoinsAndTotal) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setEnemy_hp(5);
  app.progress().setGoald(1000);
  app.progress().setAll_damage(7000);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  EXPECT_EQ(app.progress().goald(), 1000 + kHalfDrawTap);
  EXPECT_EQ(app.progress().all_damage(), 7000 + kHalfDrawTap);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  EXPECT_TRUE(game.battle.syouri_flg);
  EXPECT_FALSE(game.hits.life_bar[0]->isVisible());
  EXPECT_FALSE(game.hits.life_bar[1]->isVisible());
  EXPECT_EQ(game.header.lbl_gold->string(), "1,020");
}

TEST_F(HitDisplayTest, HitsDuringTheDefeatStillPayAndLeaveZeroHitPoints) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setEnemy_hp(1);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  ASSERT_TRUE(game.battle.syouri_flg);
  run(5.0);
  const int64_t coins = app.progress().goald();
  // A unit's hit still lands during the sequence.
  Random::script({kDrawHalf});
  game.hits.drawDamage(2, {200.0f, 300.0f});
  EXPECT_GT(app.progress().goald(), coins);
  EXPECT_EQ(app.progress().enemy_hp(), 0);
  frame();
  EXPECT_TRUE(game.hits.lbl_damage[1]->isVisible());
}

TEST_F(HitDisplayTest, CoinsAndTotalStopAtTheCap) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setGoald(DamageModel::kHitTotalCap - 5);
  app.progress().setAll_damage(DamageModel::kHitTotalCap);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  EXPECT_EQ(app.progress().goald(), DamageModel::kHitTotalCap);
  EXPECT_EQ(app.progress().all_damage(), DamageModel::kHitTotalCap);
}

TEST_F(HitDisplayTest, TheBarColourComparesTheSinglePrecisionQuotient) {
  struct Case {
    int64_t full;
    int64_t left;
    Color3 colour;
  };
  const Case cases[] = {
      {100, 52, layout::kBlue},         {100, 51, layout::kYellow},      {100, 22, layout::kYellow},
      {100, 21, layout::kRed},          {200000, 102001, layout::kBlue}, {200000, 102000, layout::kYellow},
      {200000, 42001, layout::kYellow}, {200000, 42000, layout::kRed},   {200000, 200000, layout::kBlue},
      {200000, 0, layout::kRed},
  };
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  const float left = game.battle.enemy->position().x - 25.0f;
  for (const Case& c : cases) {
    game.battle.enemy_max_hp = c.full;
    app.progress().setEnemy_hp(c.left);
    game.hits.setLifeBar();
    const float r = static_cast<float>(static_cast<double>(c.left) / static_cast<double>(c.full));
    EXPECT_EQ(game.hits.life_bar[1]->color(), c.colour) << c.left << " of " << c.full;
    EXPECT_FLOAT_EQ(game.hits.life_bar[1]->scaleX(), r * 50.0f) << c.left << " of " << c.full;
    // The fill grows from a fixed left edge.
    EXPECT_FLOAT_EQ(game.hits.life_bar[1]->position().x - game.hits.life_bar[1]->scaleX() / 2.0f, left);
  }
}

TEST_F(HitDisplayTest, ADefeatWithAPageOpenClosesIt) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  tap(133.0f, 65.0f);  // the items tab
  ASSERT_EQ(game.menus.page_no, 10);
  ASSERT_TRUE(game.menus.menu_yajirusi[1]->isVisible());
  app.progress().setEnemy_hp(1);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  EXPECT_EQ(game.menus.page_no, 0);
  EXPECT_FALSE(game.menus.menu_yajirusi[0]->isVisible());
  EXPECT_FALSE(game.menus.menu_yajirusi[1]->isVisible());
  EXPECT_FALSE(game.menus.bg2->isVisible());
  EXPECT_TRUE(game.battle.syouri_flg);
}

TEST_F(HitDisplayTest, AnOpenCompanionsLevelsOrDataPageIsDrawnAgainAfterAHit) {
  for (int page : {1, 2, 3, 4, 5, 10}) {
    restart();
    Game& game = buildPlaying();
    game.menus.page_no = page;  // as if opened, with the overlay not drawn yet
    scriptTap();
    game.hits.enemyClick(kOnEnemy);
    EXPECT_EQ(game.menus.bg2->isVisible(), page <= 3) << "page " << page;
  }
}

TEST_F(HitDisplayTest, TheDamageNumberRisesFromAboveTheFlashInPlainDecimal) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  // Jitter 0 and 1: the flash 48 points left of and 48 above the touch.
  Random::script({kDrawZero, kDrawOne, kDrawHalf});
  app.progress().setGoald(1234567);
  game.hits.enemyClick({60.0f, 270.0f});
  EXPECT_EQ(game.hits.tap_effect[0]->position(), (Point{12.0f, 318.0f}));
  EXPECT_EQ(game.hits.lbl_damage[0]->position(), (Point{12.0f, 350.0f}));
  EXPECT_EQ(game.hits.lbl_damage[0]->string(), "20");
  EXPECT_EQ(game.header.lbl_gold->string(), "1,234,587");
  EXPECT_EQ(game.hits.damage_no, 1);
  EXPECT_EQ(game.hits.tap_anm_cnt, 1);
  // Four digits and more show without separators; the coins keep theirs.
  Random::script({kDrawZero});
  game.hits.drawDamage(5, {100.0f, 300.0f});  // a curse-user's hit: 18000 / 5
  EXPECT_EQ(game.hits.lbl_damage[1]->string(), "3600");
  EXPECT_EQ(game.header.lbl_gold->string(), "1,238,187");
}

TEST_F(HitDisplayTest, The66thHitReusesTheFirstLabelAndThe31stTapTheFirstFlash) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setEnemy_hp(1000000);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  run(0.3);  // the first number is on its way up, the first flash half played
  for (int hit = 2; hit <= 30; ++hit) {
    scriptTap();
    game.hits.enemyClick(kOnEnemy);
  }
  EXPECT_EQ(game.hits.tap_anm_cnt, 0);
  // The 31st tap: the first flash again, cut short and started over at the new spot.
  Random::script({kDrawZero, kDrawZero, kDrawZero});
  game.hits.enemyClick({100.0f, 300.0f});
  EXPECT_EQ(game.hits.tap_effect[0]->position(), (Point{52.0f, 252.0f}));
  EXPECT_EQ(game.hits.tap_effect[0]->numberOfRunningActions(), 1u);
  EXPECT_EQ(game.hits.tap_anm_cnt, 1);

  for (int hit = 32; hit <= 65; ++hit) {
    scriptTap();
    game.hits.enemyClick(kOnEnemy);
  }
  EXPECT_EQ(game.hits.damage_no, 0);
  EXPECT_TRUE(game.hits.lbl_damage[0]->isVisible());  // still running from the first hit
  // The 66th hit: the first label, cut short, with the new amount at the new point.
  Random::script({kDrawHalf});
  game.hits.drawDamage(0, {200.0f, 200.0f});
  EXPECT_EQ(game.hits.damage_no, 1);
  EXPECT_EQ(game.hits.lbl_damage[0]->position(), (Point{200.0f, 200.0f}));
  EXPECT_EQ(game.hits.lbl_damage[0]->string(), "20");
  EXPECT_EQ(game.hits.lbl_damage[0]->numberOfRunningActions(), 1u);
  // It rises its full 32 points again from there.
  run(1.0);
  EXPECT_FLOAT_EQ(game.hits.lbl_damage[0]->position().y, 232.0f);
}

// When the number, the flash and the squash reach their moments after one tap at `speed`.
struct Timeline {
  double risen;       // the number has moved its 32 points
  double fadedOut;    // opacity 0
  double hidden;      // the number is hidden
  double flashEnded;  // the flash is hidden
};

TEST_F(HitDisplayTest, DurationsFollowTheSpeedExceptTheSquashAndTheFadeDelay) {
  struct Case {
    float speed;
    Timeline at;
  };
  const Case cases[] = {
      {1.0f, {0.71, 0.7, 1.21, 0.55}},
      {2.0f, {0.355, 0.45, 0.605, 0.275}},
  };
  for (const Case& c : cases) {
    restart();
    Game& game = buildPlaying();
    game.battle.speed = c.speed;
    scriptTap();
    game.hits.enemyClick(kOnEnemy);
    Label* number = game.hits.lbl_damage[0];
    Sprite* flash = game.hits.tap_effect[0];
    const float startY = number->position().y;
    SCOPED_TRACE(c.speed);
    double risenAt = -1.0, fadedAt = -1.0, hiddenAt = -1.0, flashAt = -1.0;
    // The first frame shows both (a hidden label before it); the moments are looked for after it.
    frame();
    ASSERT_TRUE(number->isVisible());
    ASSERT_TRUE(flash->isVisible());
    for (int f = 1; f <= 120; ++f) {
      const double t = f * kFrame;
      if (risenAt < 0.0 && number->position().y >= startY + 32.0f - 1e-4f) risenAt = t;
      if (fadedAt < 0.0 && number->opacity() == 0) fadedAt = t;
      if (hiddenAt < 0.0 && !number->isVisible()) hiddenAt = t;
      if (flashAt < 0.0 && !flash->isVisible()) flashAt = t;
      // The squash keeps its 0.1 s steps at any speed.
      if (f == 6) {
        EXPECT_NEAR(game.battle.enemy->scale(), 1.2f, 1e-4f);
      }
      if (f == 12) {
        EXPECT_NEAR(game.battle.enemy->scale(), 1.0f, 1e-4f);
      }
      frame();
    }
    EXPECT_WITHIN_A_FRAME(std::optional<double>(risenAt), c.at.risen);
    EXPECT_WITHIN_A_FRAME(std::optional<double>(fadedAt), c.at.fadedOut);
    EXPECT_WITHIN_A_FRAME(std::optional<double>(hiddenAt), c.at.hidden);
    EXPECT_WITHIN_A_FRAME(std::optional<double>(flashAt), c.at.flashEnded);
  }
}

TEST_F(HitDisplayTest, TheFlashPlaysTenCellsThenTheBlankCornerAndHides) {
  Game& game = buildPlaying();
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  Sprite* flash = game.hits.tap_effect[0];
  frame();
  EXPECT_TRUE(flash->isVisible());
  std::vector<Rect> shown;
  for (int f = 0; f < 40 && flash->isVisible(); ++f) {
    if (shown.empty() || !(shown.back() == flash->textureRect())) shown.push_back(flash->textureRect());
    frame();
  }
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown[0], (Rect{{0, 0}, {120, 120}}));
  EXPECT_EQ(shown[4], (Rect{{480, 0}, {120, 120}}));
  EXPECT_EQ(shown[5], (Rect{{0, 120}, {120, 120}}));
  EXPECT_EQ(shown[9], (Rect{{480, 120}, {120, 120}}));
  EXPECT_EQ(shown[10], (Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(flash->blend(), BlendMode::Additive);
}

TEST_F(HitDisplayTest, ASupportAttackTapsAWholePointOfThePictureAndCountsNoTap) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  // Enemy 1's picture is 64 x 52 at (50, 280): draws 0 and 0 give its corner (18, 254); the
  // flash jitter of 0.5 leaves it there.
  Random::script({kDrawZero, kDrawZero, kDrawHalf, kDrawHalf, kDrawHalf});
  game.hits.autoTap();
  EXPECT_EQ(game.hits.tap_effect[0]->position(), (Point{18.0f, 254.0f}));
  EXPECT_EQ(app.progress().enemy_hp(), 200000 - kHalfDrawTap);
  EXPECT_EQ(app.progress().tap_cnt(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect se_bakuha2.mp3"}));

  // Draws of 0.99 truncate toward zero: 18 + 63.36 and 254 + 51.48.
  Random::script({2126008812, 2126008812, kDrawHalf, kDrawHalf, kDrawHalf});
  game.hits.autoTap();
  EXPECT_EQ(game.hits.tap_effect[1]->position(), (Point{81.0f, 305.0f}));
}

TEST_F(HitDisplayTest, ASupportAttackDoesNothingOnceTheEnemyIsDefeated) {
  Game& game = buildPlaying();
  AppController& app = AppController::shared();
  app.progress().setEnemy_hp(1);
  scriptTap();
  game.hits.enemyClick(kOnEnemy);
  ASSERT_TRUE(game.battle.syouri_flg);
  heard.clear();
  const int64_t coins = app.progress().goald();
  Random::script({kDrawHalf});
  game.hits.autoTap();
  EXPECT_EQ(app.progress().goald(), coins);
  EXPECT_EQ(app.progress().tap_cnt(), 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Random::scriptedLeft(), 1u);  // not even a draw
  EXPECT_EQ(game.hits.damage_no, 1);
}

TEST_F(HitDisplayTest, EachHitKindPlaysItsSound) {
  const char* const expected[] = {nullptr,        "se_kiru2.mp3", "se_kiru2.mp3",  "se_bakuha.mp3",
                                  "se_kiru3.mp3", nullptr,        "se_bakuha2.mp3"};
  Game& game = buildPlaying();
  for (int kind = 0; kind <= 6; ++kind) {
    heard.clear();
    Random::script({kDrawHalf});
    game.hits.drawDamage(kind, {200.0f, 300.0f});
    if (expected[kind]) {
      EXPECT_EQ(heard, (std::vector<std::string>{std::string("effect ") + expected[kind]})) << kind;
    } else {
      EXPECT_TRUE(heard.empty()) << kind;
    }
  }
}

TEST_F(HitDisplayTest, HitsReuseTheRingsAndMakeNoNodes) {
  Game& game = buildPlaying();
  const std::size_t nodes = game.children().size();
  for (int hit = 0; hit < 100; ++hit) {
    scriptTap();
    game.hits.enemyClick(kOnEnemy);
    if (hit % 10 == 0) frame();
  }
  EXPECT_EQ(game.children().size(), nodes);
}

}  // namespace
}  // namespace pelmira
