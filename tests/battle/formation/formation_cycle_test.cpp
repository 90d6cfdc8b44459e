// One attack of every unit kind, played in-process with scripted draws at speed 1 and 2: the stance,
// the landing point, the hit effect, the weapon, the hits with their amounts, sounds and numbers,
// the way home and the next idle phase, each at its moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_layout.h"
#include "battle/formation/formation_fixture.h"

namespace pelmira {
namespace {

// A weapon's expected state at a moment after the attack starts (seconds at speed 1).
struct WeaponAt {
  double t;
  bool shown;
  Point offset;  // from the unit's position at the weapon's call
  bool flip;
};

// One attack, at speed 1 (every moment in seconds from the attack's start).
struct KindAttack {
  int slotKind;
  int slot;
  double length;
  std::vector<double> hits;
  int64_t amount;  // each hit's amount at speed 1 for a draw of 0.5
  const char* hitSound;
  std::vector<std::pair<std::string, double>> otherSounds;
  bool farReach;    // lands 64 to 96 points right of the enemy's centre
  bool wideSpread;  // lands up to 64 points beyond the picture's edges
  double effectAt;
  bool effectInBox;    // at a random point of the enemy box, else beside the unit
  Point effectOffset;  // from the unit, beside it
  const char* effectPicture;
  double effectLength;
  Rect effectLastCell;
  double weaponAt;
  Point unitAtWeapon;  // the unit's position at the weapon's call, from the landing point
  std::vector<WeaponAt> weapon;
  double flipOn, flipOff;
  std::vector<long> eventDraws;  // draws of the effect and the hits, in the order they are taken
};

const std::vector<WeaponAt> kSwordSwing = {{0.85, false, {}, false},
                                           {0.95, true, {-14, 16}, false},
                                           {1.05, true, {-20, 2}, false},
                                           {1.55, true, {-20, 2}, false},
                                           {1.65, false, {-20, 2}, false}};
const std::vector<WeaponAt> kDoubleSlash = {{1.65, true, {-20, 6}, false}, {2.23, false, {-20, 6}, false},
                                            {2.33, true, {16, 4}, true},   {2.53, true, {18, 2}, true},
                                            {2.95, true, {18, 2}, true},   {3.05, false, {18, 2}, true}};
const std::vector<WeaponAt> kSpellCircle = {{1.25, false, {}, false},
                                            {1.35, true, {0, 32}, false},
                                            {2.35, true, {0, 32}, false},
                                            {2.45, false, {0, 32}, false}};

std::vector<KindAttack> kindAttacks() {
  const long h = kDrawHalf;
  const std::vector<long> box = {kDrawThreeQuarters, kDrawQuarter};
  auto concat = [](std::vector<long> a, const std::vector<long>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  return {
      {1,   27,    2.7,       {0.8},      100, "se_kiru2.mp3", {},  false, false,  //
       0.8, false, {-32, 32}, "kiru.png", 0.6, kBlank,         0.8, {},    kSwordSwing, 1.6, 2.2, {h}},
      {2,   32,    2.7,       {0.8},      100, "se_kiru2.mp3", {},  false, false,  //
       0.8, false, {-32, 32}, "kiru.png", 0.6, kBlank,         0.8, {},    kSwordSwing, 1.6, 2.2, {h}},
      {3,
       32,
       4.6,
       {2.6},
       600,
       "se_bakuha.mp3",
       {{"se_eisyou.mp3", 0.8}},
       true,
       true,  //
       2.6,
       true,
       {},
       "honoo.png",
       0.8,
       kBlank,
       0.8,
       {},
       kSpellCircle,
       3.5,
       4.1,
       concat(box, {h})},
      {4,   32,    4.1,       {1.5, 2.2},  1750, "se_kiru3.mp3", {},  true,     false,  //
       1.5, false, {-64, 16}, "kiru3.png", 1.34, kBlank,         1.6, {-96, 0}, kDoubleSlash,
       2.2, 3.6,   {h, h}},
      {5,
       32,
       4.9,
       {2.7, 2.85, 3.0, 3.15, 3.3},
       4000,
       nullptr,
       {{"se_eisyou.mp3", 0.8}, {"se_yami.mp3", 2.6}},
       true,
       true,  //
       2.6,
       true,
       {},
       "yamimahou.png",
       1.5,
       {{384, 192}, {96, 96}},
       0.8,
       {},
       kSpellCircle,
       3.8,
       4.4,
       concat(box, {h, h, h, h, h})},
      {6,
       32,
       8.55,
       {4.25, 5.25, 6.25},
       50000,
       "se_bakuha2.mp3",
       {{"se_eisyou.mp3", 0.8}, {"se_tameru.mp3", 2.6}},
       true,
       true,  //
       2.6,
       true,
       {},
       "bakuhatu.png",
       4.7,
       kBlank,
       0.8,
       {},
       kSpellCircle,
       7.45,
       8.05,
       concat(box, {kDrawQuarter, kDrawThreeQuarters, kDrawThreeQuarters, kDrawQuarter, h, h, kDrawOne,
                    kDrawZero, h, h, h})},
  };
}

// Where a moment t (seconds at speed 1 from the attack's start) lies, in frames, with the attack
// built at the end of frame `start`.
double frameOf(int start, double t, float speed) {
  return start + t * 60.0 / speed;
}

// The frame in which that moment falls: the first whose end reaches it.
int frameOfMoment(int start, double t, float speed) {
  return static_cast<int>(std::ceil(frameOf(start, t, speed) - 1e-4));
}

using FormationCycleTest = FormationTest;

TEST_F(FormationCycleTest, EveryKindAttacksAtItsMomentsAtSpeedOneAndTwo) {
  for (const float speed : {1.0f, 2.0f}) {
    for (const KindAttack& k : kindAttacks()) {
      restart();
      const std::string what =
          "slot kind " + std::to_string(k.slotKind) + " at speed " + std::to_string(speed);
      SCOPED_TRACE(what);
      const bool hero = k.slotKind == 1;
      Game& game = buildWithHeroWait(hero ? kDrawOne : kDrawZero);
      game.battle.speed = speed;
      // A draw of 1.0: the wait is the whole idle period, so the stance starts at once.
      if (!hero) {
        Random::script({kDrawOne});
        game.formation.addKorvel(k.slotKind - 1);
        ASSERT_EQ(game.formation.korvel_kbn[static_cast<std::size_t>(k.slot)], k.slotKind);
      }
      const auto slot = static_cast<std::size_t>(k.slot);
      const Point home = game.formation.korvel[slot]->position();
      EXPECT_EQ(home, layout::slotUnitPoint(k.slot));
      // The landing point draws (0.5, 0.25), the next wait 0.75, then the effect's and the hits'.
      Random::script({kDrawHalf, kDrawQuarter, kDrawThreeQuarters});
      for (long raw : k.eventDraws) Random::script({raw});

      // The stance begins with the screen and lasts 48 frames (24 at speed 2): the attack is built
      // at the end of that frame.
      const int start = static_cast<int>(48 / speed);
      std::vector<SlotFrame> rec = record(game, k.slot, start);
      // The next wait is drawn as the attack starts: 0.4 x (10 x 0.75) - 2 = 1, an idle phase of 9 s.
      EXPECT_FLOAT_EQ(game.formation.korvel_wait[slot], 1.0f);
      const int framesToRecord = static_cast<int>(std::ceil((0.8 + k.length + 9.0) * 60.0 / speed)) + 10;
      for (SlotFrame& f : record(game, k.slot, framesToRecord - start)) rec.push_back(std::move(f));
      auto state = [&](double t) -> const SlotFrame& {
        return rec.at(static_cast<std::size_t>(std::floor(frameOf(start, t, speed) + 1e-6)) - 1);
      };
      EXPECT_EQ(Random::scriptedLeft(), 0u) << "draws left over after the attack";

      // The stance: three turning cells from the first frame on, then the ready cell, before the
      // attack's first frame.
      EXPECT_EQ(rec.at(0).unitSheet, "korvel" + std::to_string(k.slotKind) + "_1.png");
      EXPECT_EQ(rec.at(static_cast<std::size_t>(start - 2)).unitSheet,
                "korvel" + std::to_string(k.slotKind) + "_4.png");
      EXPECT_EQ(rec.at(static_cast<std::size_t>(start - 2)).unit, home);

      // Landing point.
      const Sprite& enemy = *game.battle.enemy;
      const Point e = enemy.position();
      const Size box = enemy.textureRect().size;
      const float margin = k.wideSpread ? 64.0f : 0.0f;
      const Point target{
          e.x + (k.farReach ? 80.0f : 48.0f),
          (e.y - box.height / 2.0f - margin) + std::trunc(0.25f * (box.height + 2.0f * margin))};
      EXPECT_EQ(state(0.6).unit, target);
      EXPECT_GT(state(0.35).unit.y, std::max(home.y, target.y));  // in the air

      // The hit effect.
      const Point random{e.x - box.width / 2.0f + box.width * 0.75f,
                         e.y - box.height / 2.0f + box.height * 0.25f};
      const Point effectPoint = k.effectInBox ? random : target + k.effectOffset;
      const SlotFrame& effectStart = state(k.effectAt + 0.05);
      EXPECT_TRUE(effectStart.effectShown);
      EXPECT_EQ(effectStart.effectPos, effectPoint);
      EXPECT_EQ(effectStart.effectPicture, k.effectPicture);
      EXPECT_EQ(effectStart.effectRect.origin, (Point{0, 0}));
      EXPECT_EQ(effectStart.effectBlend, k.slotKind == 6 ? BlendMode::Additive : BlendMode::Normal);
      EXPECT_FALSE(state(k.effectAt - 0.05).effectShown);
      std::size_t hidden = static_cast<std::size_t>(std::floor(frameOf(start, k.effectAt + 0.05, speed)));
      while (hidden < rec.size() && rec[hidden].effectShown) ++hidden;
      ASSERT_LT(hidden, rec.size());
      EXPECT_EQ(static_cast<int>(hidden + 1), frameOfMoment(start, k.effectAt + k.effectLength, speed));
      EXPECT_EQ(rec[hidden - 1].effectRect, k.effectLastCell);

      // The weapon, placed from the unit's position at its call.
      const Point unitAtWeapon = target + k.unitAtWeapon;
      for (const WeaponAt& w : k.weapon) {
        const SlotFrame& f = state(w.t);
        EXPECT_EQ(f.weaponShown, w.shown) << "weapon at " << w.t;
        if (w.shown) {
          EXPECT_EQ(f.weaponPos, unitAtWeapon + w.offset) << "weapon at " << w.t;
          EXPECT_EQ(f.weaponFlip, w.flip) << "weapon at " << w.t;
        }
      }
      if (k.slotKind == 3 || k.slotKind == 5 || k.slotKind == 6) {
        EXPECT_EQ(state(1.35).weaponRect, (Rect{{0, 0}, {120, 120}}));
        EXPECT_EQ(state(1.35).weaponBlend, BlendMode::Additive);
      }

      // The hits: amounts, numbers 24 points above the effect, sounds; nothing else is heard.
      const int end = frameOfMoment(start, k.length, speed);
      std::vector<std::pair<std::string, int>> sounds;
      std::vector<int> hitFrames;
      std::size_t hitIndex = 0;
      for (std::size_t f = 0; f < rec.size() && static_cast<int>(f + 1) <= end; ++f) {
        for (const std::string& s : rec[f].sounds) sounds.emplace_back(s, static_cast<int>(f + 1));
        const int64_t before = f == 0 ? 0 : rec[f - 1].allDamage;
        if (rec[f].allDamage == before) continue;
        hitFrames.push_back(static_cast<int>(f + 1));
        const int64_t amount = k.amount * static_cast<int64_t>(speed);
        EXPECT_EQ(rec[f].allDamage - before, amount) << "hit " << hitIndex;
        ASSERT_EQ(rec[f].numbers.size(), 1u) << "hit " << hitIndex;
        EXPECT_EQ(rec[f].numbers[0].first, std::to_string(amount));
        // The number rises from 24 points above the effect from the hit's moment on (after a fade-in
        // of 0.01 s, by 32 points in 0.7 s): a hit inside a frame shows the rest of that frame's rise.
        ASSERT_LT(hitIndex, k.hits.size());
        const double t = k.hits[hitIndex];
        const double left = (frameOfMoment(start, t, speed) - frameOf(start, t, speed)) / 60.0;
        const double rise = 32.0 * std::clamp((left - 0.01 / speed) / (0.7 / speed), 0.0, 1.0);
        const Point base = rec[f].effectPos + Point{0, 24};
        EXPECT_EQ(rec[f].numbers[0].second.x, base.x) << "hit " << hitIndex;
        EXPECT_NEAR(rec[f].numbers[0].second.y, base.y + rise, 1e-3) << "hit " << hitIndex;
        ++hitIndex;
      }
      ASSERT_EQ(hitFrames.size(), k.hits.size());
      for (std::size_t i = 0; i < k.hits.size(); ++i) {
        EXPECT_EQ(hitFrames[i], frameOfMoment(start, k.hits[i], speed)) << "hit " << i;
      }
      std::vector<std::pair<std::string, double>> expectedSounds = k.otherSounds;
      if (k.hitSound) {
        for (double t : k.hits) expectedSounds.emplace_back(k.hitSound, t);
      }
      std::sort(expectedSounds.begin(), expectedSounds.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; });
      ASSERT_EQ(sounds.size(), expectedSounds.size());
      for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].first, expectedSounds[i].first);
        EXPECT_EQ(sounds[i].second, frameOfMoment(start, expectedSounds[i].second, speed)) << sounds[i].first;
      }
      if (k.slotKind == 6) {
        // Each burst at its own spot, drawn at the call around the first point.
        EXPECT_EQ(state(4.3).effectPos, (random + Point{-16, 16}));
        EXPECT_EQ(state(5.3).effectPos, (random + Point{16, -16}));
        EXPECT_EQ(state(6.3).effectPos, random);
        EXPECT_EQ(rec[hidden].effectPos, (random + Point{32, -32}));
      }

      // Mirrored for the way home, upright again at home when the idle phase starts.
      EXPECT_FALSE(state(k.flipOn - 0.05).unitFlip);
      EXPECT_TRUE(state(k.flipOn + 0.05).unitFlip);
      EXPECT_FALSE(state(k.flipOff + 0.05).unitFlip);
      std::size_t idle = static_cast<std::size_t>(start);
      const std::string idleSheet = "korvel" + std::to_string(k.slotKind) + "_2.png";
      while (idle < rec.size() && rec[idle].unitSheet != idleSheet) ++idle;
      ASSERT_LT(idle, rec.size());
      // The idle phase starts in the frame of the attack's last call and shows its first cell there.
      EXPECT_EQ(static_cast<int>(idle + 1), end) << "attack length";
      EXPECT_EQ(rec[idle].unit, home);
      EXPECT_FALSE(rec[idle].unitFlip);

      // The idle phase that follows lasts 9 s.
      std::size_t stance = idle;
      const std::string turnSheet = "korvel" + std::to_string(k.slotKind) + "_1.png";
      while (stance < rec.size() && rec[stance].unitSheet != turnSheet) ++stance;
      ASSERT_LT(stance, rec.size());
      EXPECT_EQ(static_cast<int>(stance + 1), frameOfMoment(start, k.length + 9.0, speed))
          << "next idle phase";
    }
  }
}

}  // namespace
}  // namespace pelmira
