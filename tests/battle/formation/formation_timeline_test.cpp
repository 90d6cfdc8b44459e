// A unit's cycles over many rounds keep the timeline of their durations: with every draw the same,
// each hit lands in the frame its moment falls in, however many cycles came before. The draw
// 1078215748 gives a first wait of 5.02 s and a redrawn wait of 1/120 s, so the idle phase ends
// half a frame into a frame (a quarter at speed 2) and every chain handed on after it starts
// inside a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/formation/formation_fixture.h"

namespace pelmira {
namespace {

constexpr long kSteadyDraw = 1078215748;

struct TimelineCase {
  const char* what;
  int hiredKind;  // kind index of the unit hired at the start, or 0 for the hero alone
  float speed;
  const char* hitSound;
  int hitsPerAttack;
  double firstHit;  // frames from the screen's start to the first hit
  double cycle;     // frames from one attack's first hit to the next one's
  double hitGap;    // frames between the hits of one attack
};

class FormationTimelineTest : public FormationTest {
 protected:
  // The frames (counted from the screen's start) in which `sound` is heard, over `frames` frames.
  std::vector<int> framesHearing(const std::string& sound, int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
      heard.clear();
      frame();
      for (const std::string& line : heard) {
        if (line == "effect " + sound) out.push_back(f);
      }
    }
    return out;
  }
};

TEST_F(FormationTimelineTest, TwentyCyclesLandEveryHitInTheFrameOfItsMoment) {
  constexpr int kCycles = 20;
  const std::vector<TimelineCase> cases = {
      // Idle 599.5 frames, stance 48, attack 162; the hit 48 frames into the attack.
      {"hero alone", 0, 1.0f, "se_kiru2.mp3", 1, 298.75 + 48 + 48, 809.5, 0},
      // Idle 299.75 frames, stance 24, attack 138; the hit 78 frames in.
      {"mage at speed 2", 2, 2.0f, "se_bakuha.mp3", 1, 149.375 + 24 + 78, 461.75, 0},
      // Idle 299.75 frames, stance 24, attack 256.5; the hits 127.5, 157.5 and 187.5 frames in.
      {"sorcerer at speed 2", 5, 2.0f, "se_bakuha2.mp3", 3, 149.375 + 24 + 127.5, 580.25, 30},
  };
  for (const TimelineCase& c : cases) {
    restart();
    SCOPED_TRACE(c.what);
    Game& game = buildWithHeroWait(kSteadyDraw);
    game.battle.speed = c.speed;
    for (int i = 0; i < 4000; ++i) Random::script({kSteadyDraw});
    if (c.hiredKind != 0) game.formation.addKorvel(c.hiredKind);
    const int frames = static_cast<int>(c.firstHit + c.cycle * kCycles + 2 * c.hitGap) + 60;
    const std::vector<int> hits = framesHearing(c.hitSound, frames);
    ASSERT_EQ(hits.size(), static_cast<std::size_t>((kCycles + 1) * c.hitsPerAttack));
    for (int n = 0; n <= kCycles; ++n) {
      for (int h = 0; h < c.hitsPerAttack; ++h) {
        const double moment = c.firstHit + n * c.cycle + h * c.hitGap;
        EXPECT_EQ(hits[static_cast<std::size_t>(n * c.hitsPerAttack + h)],
                  static_cast<int>(std::ceil(moment)))
            << "cycle " << n << ", hit " << h;
      }
    }
    EXPECT_EQ(hits.back() - hits.front(), std::lround(kCycles * c.cycle + (c.hitsPerAttack - 1) * c.hitGap));
  }
}

}  // namespace
}  // namespace pelmira
