// Where every node of a fresh battle screen stands and how it looks when init ends, on both
// screen sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/shop/item_lines.h"
#include "expected_layout.h"
#include "game_fixture.h"

namespace pelmira {
namespace {

// Holds the look of a freshly built battle screen as tables of expected values and compares them
// with the real nodes. The table functions fill in the screen height where it matters; the tests
// then call build() and look nodes up by name among the screen's children. The parameterised tests
// run on both screen heights, while the plain GameTest ones keep the fixture's 568-point screen
// and change the saved state instead. Saved values have to be written before build(), because that
// is when the screen loads them.
constexpr Color3 kMenuBlue{90, 70, 255};
const Point kCentre{0.5f, 0.5f};
const Point kLeftMiddle{0.0f, 0.5f};

// A plain rectangle, drawn as dot_white.png stretched by its scale. The test therefore compares
// size with scaleX and scaleY, not with a picture size.
struct Box {
  std::string name;
  Size size;
  Color3 colour;
  int opacity;
};

// Font name, white colour and full opacity are the same for the labels listed, so the test checks
// them as constants and the table leaves them out.
struct Text {
  std::string name;
  std::string text;
  int fontSize;
  Point anchor;
};

// One scale serves both axes. Blend mode is not a column because it follows from the name:
// tap_effect sprites are additive, the others normal.
struct Picture {
  std::string name;
  std::string file;
  float scale;
  Color3 tint;
};

// The height h changes just two entries, taosu_bg and bg2, which cover the whole screen. A fill is
// two points smaller than its frame both ways, such as 52 x 6 around 50 x 4, which leaves a
// one-point rim when both share a centre.
std::vector<Box> expectedBoxes(float h) {
  std::vector<Box> b = {
      {"taosu_bg", {320, h}, kWhite, 255},
      {"life_bar[0]", {52, 6}, kBlack, 255},
      {"life_bar[1]", {50, 4}, Color3{0, 0, 255}, 255},
      {"coin_bg", {320, 24}, kBlack, 100},
      {"bg2", {320, h}, kBlack, 200},
      {"modoru[0]", {54, 30}, kWhite, 255},
      {"modoru[1]", {52, 28}, kMenuBlue, 255},
  };
  // Frames and fills share one array: the first half holds the white frames, the second half the
  // blue fills. So menu_bg[0] at 50 x 30 belongs with menu_bg[6] at 48 x 28, and zukan[0] with
  // zukan[16].
  for (int i = 0; i < 6; ++i) b.push_back({at("menu_bg", i), {50, 30}, kWhite, 255});
  for (int i = 6; i < 12; ++i) b.push_back({at("menu_bg", i), {48, 28}, kMenuBlue, 255});
  for (int i = 0; i < 6; ++i) b.push_back({at("menu2_bg", i), {200, 46}, kWhite, 255});
  for (int i = 6; i < 12; ++i) b.push_back({at("menu2_bg", i), {198, 44}, kMenuBlue, 255});
  // The covers have the size of the white frames, not of the fills, so that a shaded row is
  // darkened up to its rim.
  for (int i = 0; i < 6; ++i) b.push_back({at("menu2_bg2", i), {200, 46}, kBlack, 140});
  for (int i = 0; i < 16; ++i) b.push_back({at("zukan", i), {74, 74}, kWhite, 255});
  for (int i = 16; i < 32; ++i) b.push_back({at("zukan", i), {72, 72}, kMenuBlue, 255});
  return b;
}

// Both arrow labels carry the same glyph; the second one gets its direction from a horizontal
// flip, which the label test checks by name.
std::vector<Text> expectedTexts() {
  std::vector<Text> t = {
      {"lbl_gold", "0", 15, kLeftMiddle},          {"lbl_modoru", "返回", 16, kCentre},
      {"lbl_menu_name", "", 15, kCentre},          {"menu_yajirusi[0]", "◀︎", 32, kCentre},
      {"menu_yajirusi[1]", "◀︎", 32, kCentre}, {"lbl_comment", "", 20, kCentre},
  };
  for (int i = 0; i < 65; ++i) t.push_back({at("lbl_damage", i), "", 20, kCentre});
  const char* tabs[6] = {"同伴", "等级", "道具", "数据", "图鉴", "其他"};
  for (int i = 0; i < 6; ++i) t.push_back({at("menu_lbl", i), tabs[i], 12, kCentre});
  // The limits after the slashes add up to 1 + 14 + 4 * 10 = 55, the number of formation slots.
  // The zeros agree with the counts the first-launch state writes.
  const char* upper[6] = {"OTL攻击　　0/1", "战士　　0/14",   "魔法使　　0/10",
                          "剑士　　0/10",   "咒术士　　0/10", "魔导士　　0/10"};
  for (int i = 0; i < 6; ++i) {
    t.push_back({at("lbl_syouhinmei", i), upper[i], 10, kLeftMiddle});
    t.push_back({at("lbl_nedan", i), "10000", 10, kLeftMiddle});
    t.push_back({at("lbl_sec", i), "每秒100伤害", 10, kLeftMiddle});
    t.push_back({at("urikire_lbl", i), "卖出", 12, kCentre});
  }
  return t;
}

// Index 27 is the hero's slot. With the first-launch counts of zero he is the sole unit, so no
// other korvel, buki or effect sprite is expected. The korekara picture is the one entry whose
// file depends on the height.
std::vector<Picture> expectedPictures(float h) {
  std::vector<Picture> p = {
      {"banner", "banner.png", 1.0f, kWhite},
      {"bg", "bg.png", 1.0f, kWhite},
      {"enemy", "mon_013.png", 1.0f, kWhite},
      {"bonus_enemy", "mon_019.png", 1.0f, kWhite},
      {"coin", "coin_s.png", 1.0f, kWhite},
      {"twitter", "twitter.png", 0.9f, kWhite},
      {"twitter_freand", "twitter_rank.png", 0.9f, kWhite},
      {"star", "star.png", 0.9f, kWhite},
      {"sound[0]", "title_sound1.png", 0.9f, kWhite},
      {"sound[1]", "title_sound2.png", 0.9f, kWhite},
      {"othergame", "othergame.png", 0.9f, kWhite},
      {"setumei", "setumei.png", 0.94f, kWhite},
      {"ksk", "ksk.png", 1.0f, kWhite},
      {"korekara", h == 568.0f ? "korekara.png" : "korekara2.png", 1.0f, kWhite},
      {"korvel[27]", "korvel1_4.png", 1.0f, kWhite},
      {"buki[27]", "sord.png", 1.0f, kWhite},
      {"effect[27]", "kiru.png", 1.0f, kWhite},
  };
  // File numbers start at 1 while the index starts at 0: menu_kyara[0] shows korvel1_1.png and
  // menu_kyara[5] shows korvel6_1.png.
  for (int i = 0; i < 6; ++i) {
    p.push_back({at("menu_kyara", i), "korvel" + std::to_string(i + 1) + "_1.png", 1.0f, kWhite});
    p.push_back({at("menu_coin", i), "coin_s.png", 1.0f, kWhite});
  }
  for (int i = 0; i < 5; ++i) p.push_back({at("sp_ferver", i), "ferver.png", 1.0f, kWhite});
  for (int i = 0; i < 30; ++i) p.push_back({at("tap_effect", i), "tap_effect.png", 1.0f, kWhite});
  for (int i = 0; i < 16; ++i) {
    // Cells 8, 11 and 15 belong to enemies 9, 12 and 16, which are drawn at the smaller scale.
    const float scale = (i == 8 || i == 11 || i == 15) ? 0.4f : 0.5f;
    // The saved enemy number is 1 here, so the first cell alone is in colour and the other fifteen
    // are black shapes.
    p.push_back(
        {at("zukan_enemy", i), enemy_file[static_cast<std::size_t>(i)], scale, i == 0 ? kWhite : kBlack});
  }
  return p;
}

class GameLayoutTest : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  // The base SetUp has to come first: it resets AppController and sets the 568-point screen, which
  // would undo both calls below. The help picture is switched off because it would change which
  // nodes are visible.
  void SetUp() override {
    GameTest::SetUp();
    useScreen(GetParam());
    withoutHelp();
  }
  float height() const { return static_cast<float>(GetParam()); }
};

TEST_P(GameLayoutTest, EveryNodeStandsAtItsPlaceWithItsZAndVisibility) {
  Game& game = build();
  // The enemy picture's height goes in as well as the screen height, because the life bar hangs
  // below that picture.
  const std::vector<ExpectedPlace> places = expectedPlaces(height(), enemyPictureSize(1).height);
  // Comparing the totals catches extra nodes, which a lookup by expected name would miss. A
  // mismatch ends the test before the long loop.
  ASSERT_EQ(game.children().size(), places.size());
  for (const ExpectedPlace& e : places) {
    const Node* n = node(e.name);
    ASSERT_NE(n, nullptr) << e.name;
    EXPECT_FLOAT_EQ(n->position().x, e.pos.x) << e.name;
    EXPECT_FLOAT_EQ(n->position().y, e.pos.y) << e.name;
    EXPECT_EQ(n->zOrder(), e.z) << e.name;
    EXPECT_EQ(n->isVisible(), e.visible) << e.name;
  }
}

TEST_P(GameLayoutTest, BoxesHaveTheirSizeColourAndOpacity) {
  // The returned reference can be dropped, since the fixture remembers the game and sprite()
  // searches its children.
  build();
  for (const Box& e : expectedBoxes(height())) {
    const Sprite* box = sprite(e.name);
    ASSERT_NE(box, nullptr) << e.name;
    EXPECT_EQ(box->textureFile(), "dot_white.png") << e.name;
    EXPECT_FLOAT_EQ(box->scaleX(), e.size.width) << e.name;
    EXPECT_FLOAT_EQ(box->scaleY(), e.size.height) << e.name;
    EXPECT_EQ(box->color(), e.colour) << e.name;
    EXPECT_EQ(box->opacity(), e.opacity) << e.name;
    EXPECT_EQ(box->anchorPoint(), kCentre) << e.name;
  }
}

TEST_P(GameLayoutTest, LabelsHaveTheirTextFontAndAnchor) {
  build();
  for (const Text& e : expectedTexts()) {
    const Label* text = label(e.name);
    ASSERT_NE(text, nullptr) << e.name;
    EXPECT_EQ(text->string(), e.text) << e.name;
    EXPECT_EQ(text->fontName(), "Helvetica") << e.name;
    EXPECT_EQ(text->fontSize(), e.fontSize) << e.name;
    EXPECT_EQ(text->anchorPoint(), e.anchor) << e.name;
    EXPECT_EQ(text->color(), kWhite) << e.name;
    EXPECT_EQ(text->opacity(), 255) << e.name;
    EXPECT_EQ(text->isFlipX(), e.name == "menu_yajirusi[1]") << e.name;
  }
}

TEST_P(GameLayoutTest, PicturesHaveTheirFileScaleTintAndBlend) {
  build();
  for (const Picture& e : expectedPictures(height())) {
    const Sprite* picture = sprite(e.name);
    ASSERT_NE(picture, nullptr) << e.name;
    EXPECT_EQ(picture->textureFile(), e.file) << e.name;
    EXPECT_FLOAT_EQ(picture->scaleX(), e.scale) << e.name;
    EXPECT_FLOAT_EQ(picture->scaleY(), e.scale) << e.name;
    EXPECT_EQ(picture->color(), e.tint) << e.name;
    EXPECT_EQ(picture->opacity(), 255) << e.name;
    EXPECT_EQ(picture->anchorPoint(), kCentre) << e.name;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test that covers tap_effect[0] to tap_effect[29].
    const bool additive = e.name.rfind("tap_effect", 0) == 0;
    EXPECT_EQ(picture->blend(), additive ? BlendMode::Additive : BlendMode::Normal) << e.name;
    EXPECT_FALSE(picture->isFlipX()) << e.name;
  }
}

TEST_P(GameLayoutTest, RectSpritesShowTheirCells) {
  build();
  for (int i = 0; i < 30; ++i) {
    // The extra parentheses around the Rect are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(sprite(at("tap_effect", i))->textureRect(), (Rect{{0, 0}, {1, 1}}));
  }
  for (int i = 0; i < 6; ++i) {
    // An x origin of 32 with cells 32 wide is the second cell of the top row. The hero in the
    // formation uses the second cell of the second row, at {32, 32}.
    EXPECT_EQ(sprite(at("menu_kyara", i))->textureRect(), (Rect{{32, 0}, {32, 32}}));
  }
  EXPECT_EQ(sprite("korvel[27]")->textureRect(), (Rect{{32, 32}, {32, 32}}));
  EXPECT_EQ(sprite("buki[27]")->textureRect(), (Rect{{0, 0}, {24, 24}}));
  EXPECT_EQ(sprite("effect[27]")->textureRect(), (Rect{{0, 0}, {24, 24}}));
  // Whole pictures.
  EXPECT_EQ(sprite("enemy")->textureRect(), (Rect{{0, 0}, enemyPictureSize(1)}));
}

TEST_P(GameLayoutTest, RowCoversAreDrawnOverTheirRowsAndTheSwordUnderItsUnit) {
  Game& game = build();
  // Returns a node's index among the children, which stands for drawing order in the comparisons
  // below. A name that is not found gives the number of children, one past the last valid index.
  auto order = [&](const std::string& name) {
    const auto& children = game.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i]->name() == name) return i;
    }
    return children.size();
  };
  for (int i = 0; i < 6; ++i) {
    for (const char* field :
         {"menu2_bg", "menu_kyara", "lbl_syouhinmei", "menu_coin", "lbl_nedan", "lbl_sec"}) {
      EXPECT_LT(order(at(field, i)), order(at("menu2_bg2", i))) << field << i;
    }
    // The sold-out label must come after the cover, or the cover would darken it along with the
    // row.
    EXPECT_LT(order(at("menu2_bg2", i)), order(at("urikire_lbl", i)));
  }
  EXPECT_LT(order("buki[27]"), order("korvel[27]"));
  EXPECT_LT(order("korvel[27]"), order("effect[27]"));
}

// Runs the six parameterised tests once per height, twelve cases in all.
INSTANTIATE_TEST_SUITE_P(BothScreens, GameLayoutTest, ::testing::Values(568, 480));

TEST_F(GameTest, EnemiesStandAtTheirColumn) {
  for (int n = 1; n <= 16; ++n) {
    // The fixture is rebuilt for each enemy so that nothing loaded for the previous one remains.
    // That also brings the help request back, hence withoutHelp() again.
    restart();
    withoutHelp();
    store().setInteger(n, keys::kEnemyNo);
    // Enemy numbers count from 1 and the tables from 0. Saving the table's full hit points lets
    // the enemy start undamaged.
    writeSavedPair(store(), keys::kEnemyHpPair, enemy_hp_table[static_cast<std::size_t>(n - 1)]);
    Game& game = build();
    const float x = (n == 5 || n == 6) ? 60.0f : (n == 16 ? 40.0f : 50.0f);
    ASSERT_NE(game.battle.enemy, nullptr);
    EXPECT_EQ(game.battle.enemy->position(), (Point{x, 280})) << n;
    EXPECT_EQ(game.battle.enemy->textureFile(), enemy_file[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(game.battle.enemy->zOrder(), 3);
    EXPECT_EQ(game.battle.enemy_max_hp, enemy_hp_table[static_cast<std::size_t>(n - 1)]);
    // The bar hangs 16 points under the picture, whatever its height.
    const float barY = 280.0f - enemyPictureSize(n).height / 2.0f - 16.0f;
    EXPECT_EQ(game.hits.life_bar[0]->position(), (Point{x, barY})) << n;
  }
}

TEST_F(GameTest, EncyclopediaShowsReachedEnemiesInColour) {
  for (int n : {1, 16}) {
    restart();
    store().setInteger(n, keys::kEnemyNo);
    Game& game = build();
    for (int i = 0; i < 16; ++i) {
      // Cell i shows enemy i + 1, so n = 1 colours cell 0 alone and n = 16 colours the whole grid.
      EXPECT_EQ(game.menus.zukan_enemy[i]->color(), i < n ? kWhite : kBlack) << n << " " << i;
    }
  }
  // Enemy 16 in the last cell, drawn smaller.
  EXPECT_EQ(sprite("zukan_enemy[15]")->position(), (Point{280, 150}));
  EXPECT_FLOAT_EQ(sprite("zukan_enemy[15]")->scale(), 0.4f);
}

TEST_F(GameTest, SoundPictureFollowsTheEffectsVolume) {
  for (float volume : {0.5f, 0.0f}) {
    restart();
    // Must follow restart(), which writes the first-launch volume of 0.5 again.
    AppController::shared().progress().setSe_vol(volume);
    Game& game = build();
    EXPECT_EQ(game.header.sound[0]->isVisible(), volume != 0.0f) << volume;
    EXPECT_EQ(game.header.sound[1]->isVisible(), volume == 0.0f) << volume;
  }
}

TEST_F(GameTest, AStockOfThreeShowsTheFirstThreeIcons) {
  store().setInteger(3, keys::kFerverCnt);
  Game& game = build();
  // The icons stand 24 points apart, starting at 14: the fifth is at 14 + 4 * 24 = 110.
  const float x[5] = {14, 38, 62, 86, 110};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(game.acceleration.sp_ferver[i]->position().x, x[i]);
    EXPECT_EQ(game.acceleration.sp_ferver[i]->isVisible(), i < 3) << i;
  }
}

TEST_F(GameTest, FormationSpritesFollowTheKindOfEachSlot) {
  // Two warriors, one mage, one swordsman, one curse-user and one sorcerer.
  const int counts[6] = {0, 2, 1, 1, 1, 1};
  for (int k = 0; k < 6; ++k) store().setInteger(counts[k], keys::korvelKbnCnt(k));
  Game& game = build();
  // 2 + 1 + 1 + 1 + 1 gives six units, and the hero makes seven. He is placed although counts[0]
  // is 0.
  EXPECT_EQ(game.formation.korvel_cnt, 7);
  // Slot s lies in column s % 5 and row s / 5. The kind counts from 1, so it is one more than the
  // index into counts.
  struct Slot {
    int s;
    int kind;
    const char* weapon;
    const char* effect;
    int effectZ;
    float effectScale;
    BlendMode weaponBlend;
    Rect weaponCell;
  };
  const Rect small{{0, 0}, {24, 24}};
  const Slot slots[] = {
      {32, 2, "sord2.png", "kiru.png", 13, 1.0f, BlendMode::Normal, small},
      {22, 2, "sord2.png", "kiru.png", 13, 1.0f, BlendMode::Normal, small},
      {31, 3, "eisyou.png", "honoo.png", 11, 1.0f, BlendMode::Additive, {{0, 0}, {120, 120}}},
      {21, 4, "sord3.png", "kiru.png", 13, 1.0f, BlendMode::Normal, small},
      {26, 5, "eisyou2.png", "yamimahou.png", 12, 1.5f, BlendMode::Additive, small},
      {28, 6, "eisyou3.png", "bakuhatu.png", 12, 1.5f, BlendMode::Additive, small},
  };
  for (const Slot& e : slots) {
    const std::size_t s = static_cast<std::size_t>(e.s);
    EXPECT_EQ(game.formation.korvel_kbn[s], e.kind) << e.s;
    ASSERT_NE(game.formation.korvel[s], nullptr) << e.s;
    // Slot 32 is column 2 of row 6: x = 168 + 2 * 34 = 236 and y = 98 + 6 * 34 = 302.
    const Point base{168.0f + 34.0f * static_cast<float>(e.s % 5),
                     98.0f + 34.0f * static_cast<float>(e.s / 5)};
    // Odd rows have s % 10 of 5 or more and shift the unit 16 points left, while its weapon and
    // effect stay at the base point. Slot 26 has its base at x = 202 and its unit at 186.
    const float unitX = e.s % 10 >= 5 ? base.x - 16.0f : base.x;
    EXPECT_EQ(game.formation.korvel[s]->position(), (Point{unitX, base.y})) << e.s;
    EXPECT_EQ(game.formation.korvel[s]->textureFile(), "korvel" + std::to_string(e.kind) + "_4.png");
    EXPECT_TRUE(game.formation.korvel[s]->isVisible());
    EXPECT_EQ(game.formation.buki[s]->textureFile(), e.weapon);
    EXPECT_EQ(game.formation.buki[s]->textureRect(), e.weaponCell);
    EXPECT_EQ(game.formation.buki[s]->blend(), e.weaponBlend);
    EXPECT_EQ(game.formation.buki[s]->position(), base);
    EXPECT_FALSE(game.formation.buki[s]->isVisible());
    EXPECT_EQ(game.formation.effect[s]->textureFile(), e.effect);
    EXPECT_EQ(game.formation.effect[s]->zOrder(), e.effectZ);
    EXPECT_FLOAT_EQ(game.formation.effect[s]->scale(), e.effectScale);
    EXPECT_EQ(game.formation.effect[s]->position(), base);
    EXPECT_FALSE(game.formation.effect[s]->isVisible());
  }
  // Wait offsets of units placed at start-up lie in -3..7, the hero's in 0..10.
  EXPECT_GE(game.formation.korvel_wait[27], 0.0f);
  EXPECT_LE(game.formation.korvel_wait[27], 10.0f);
  for (const Slot& e : slots) {
    EXPECT_GE(game.formation.korvel_wait[static_cast<std::size_t>(e.s)], -3.0f);
    EXPECT_LE(game.formation.korvel_wait[static_cast<std::size_t>(e.s)], 7.0f);
  }
}

TEST_F(GameTest, InspectionListsTheNumberFields) {
  // Tier 2 lands at index 1 of the item's list, which is why "tap" reads [0, 1, 0] below.
  store().setInteger(1, itemKey("tap", 2));
  Game& game = build();
  Json out = Json::object();
  game.appendFields(out);
  // Comparing the dumped text also fixes the number format: the float 60 must come out as "60",
  // without a decimal part.
  EXPECT_EQ(out["enemy_max_hp"].dump(), "200000");
  EXPECT_EQ(out["bonus_time"].dump(), "60");
  EXPECT_EQ(out["speed"].dump(), "1");
  EXPECT_EQ(out["items"]["tap"].dump(), "[0, 1, 0]");
  EXPECT_EQ(out["items"]["sensi"].dump(), "[0, 0, 0]");
  EXPECT_EQ(out["unit_damage"].dump(), "[20, 100, 600, 3500, 20000, 150000]");
  EXPECT_EQ(out["korvel_kbn"].asArray().size(), 55u);
  EXPECT_EQ(game.screenName(), std::string("game"));
}

}  // namespace
}  // namespace pelmira
