// Playing a battle screen in-process: taps in engine points, scripted uniform draws, the screen
// that runs now (also after a scene change) and frame stepping that watches for a moment.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/engine/touch.h"

namespace pelmira {

// Raw random() values whose uniform draws are exactly 0, 0.5 and 1.0.
inline constexpr long kDrawZero = 0;
inline constexpr long kDrawHalf = 1L << 30;
inline constexpr long kDrawOne = 2147483647;

// A tap at u = 0.5 on a fresh first enemy: tap base 20, spread 0.9 x 20 + 0.2 x 10.
inline constexpr int64_t kHalfDrawTap = 20;

class TapTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // A battle screen of a later launch (no help picture), with no draw left scripted.
  Game& buildPlaying() {
    withoutHelp();
    Game& g = build();
    Random::reset();
    heard.clear();
    return g;
  }

  // The battle screen the director runs now: the incoming one during a scene change.
  Game& current() const {
    return *static_cast<Game*>(Director::shared().runningScene()->children().front().get());
  }

  // A touch beginning at (x, y) in engine points, as the window delivers it.
  void tap(float x, float y) {
    const float height = Director::shared().winSize().height;
    Director::shared().dispatchTouchesBegan({Touch{{x, height - y}}});
  }
  void tap(Point p) { tap(p.x, p.y); }

  // Queues the uniform draws of one tap on the enemy: the flash jitter u1, u2, then the amount.
  static void scriptTap(long jitter1 = kDrawHalf, long jitter2 = kDrawHalf, long amount = kDrawHalf) {
    Random::script({jitter1, jitter2, amount});
  }

  // One frame of 1/60 s.
  void frame() { run(kFrame); }

  // Steps frames until `seen` holds or `limit` seconds have passed; the time stepped, or nothing.
  std::optional<double> timeUntil(const std::function<bool()>& seen, double limit) {
    int frames = 0;
    while (static_cast<double>(frames) * kFrame < limit + 1e-9) {
      if (seen()) return static_cast<double>(frames) * kFrame;
      frame();
      ++frames;
    }
    return std::nullopt;
  }

  // How often `line` was heard since the last clear.
  int heardCount(const std::string& line) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
  }
};

// `actual` is the first frame at or after `expected` (seconds), with a frame of slack.
#define EXPECT_WITHIN_A_FRAME(actual, expected)                                   \
  do {                                                                            \
    const std::optional<double> seen_at = (actual);                               \
    ASSERT_TRUE(seen_at.has_value()) << "never seen; expected at " << (expected); \
    EXPECT_GE(*seen_at, (expected)-1e-6);                                         \
    EXPECT_LE(*seen_at, (expected) + TapTest::kFrame + 1e-6);                     \
  } while (0)

}  // namespace pelmira
