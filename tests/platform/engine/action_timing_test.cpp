// Timing of actions: carry-over of leftover time, instant steps, spawns, repeats, zero lengths.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/actions.h"

namespace pelmira::testing {
namespace {

// Tests here build a chain, step a known number of frames and compare the frames in which its
// calls ran.
class ActionTiming : public EngineTest {
 protected:
  // A call that records (frame, name).
  FiniteActionPtr mark(std::string name) {
    // The frame is read when the call runs, not when the action is built; the name is captured by
    // value because it must outlive this function.
    return CallFunc::create([this, name] { marks_.emplace_back(frame(), name); });
  }
  std::vector<std::pair<int, std::string>> marks_;
};

TEST_F(ActionTiming, ForeverDelayThenCallFiresEverySixtySecondsForAnHourWithoutDrift) {
  std::vector<int> fired;
  addNode()->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(60.0), CallFunc::create([&] { fired.push_back(frame()); })})));
  // Stops on the very frame where round 60 falls due (216000), so a last call even one frame late
  // would fail the size check.
  step(60 * 60 * 60);
  ASSERT_EQ(fired.size(), 60u);
  for (std::size_t k = 0; k < fired.size(); ++k) {
    const double due = 60.0 * static_cast<double>(k + 1);
    // Bounds the drift in seconds; the next check is stricter and demands the exact frame, 3600
    // for round 1 and 7200 for round 2.
    EXPECT_LE(std::abs(fired[k] * kFrame - due), kFrame) << "round " << k + 1;
    EXPECT_EQ(fired[k], 3600 * static_cast<int>(k + 1)) << "round " << k + 1;
  }
}

TEST_F(ActionTiming, LeftoverTimeCarriesIntoTheNextStepAndTheNextRound) {
  // Steps of 0.25 s stepped at 0.1 s fall due at 0.25, 0.5, 0.75, 1.0: frames 3, 5, 8, 10.
  // Without carry-over they would come at frames 3, 6, 9, 12.
  Node* sequenceNode = addNode();
  sequenceNode->runAction(
      Sequence::create({DelayTime::create(0.25), mark("s"), DelayTime::create(0.25), mark("s"),
                        DelayTime::create(0.25), mark("s"), DelayTime::create(0.25), mark("s")}));
  Node* repeatNode = addNode();
  // Four rounds of one delay and call must match the same steps written out by hand above, so
  // leftover time has to cross round boundaries as well.
  repeatNode->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25), mark("r")}), 4));
  step(12, 0.1);
  std::vector<int> sequenceFrames, repeatFrames;
  // Both nodes write to one log, so it is split by name before the frames are compared.
  for (const auto& [at, name] : marks_) (name == "s" ? sequenceFrames : repeatFrames).push_back(at);
  EXPECT_EQ(sequenceFrames, (std::vector<int>{3, 5, 8, 10}));
  EXPECT_EQ(repeatFrames, (std::vector<int>{3, 5, 8, 10}));
  EXPECT_EQ(sequenceNode->numberOfRunningActions(), 0u);
  EXPECT_EQ(repeatNode->numberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, InstantStepsRunInTheFrameTheirMomentIsReachedInSequenceOrder) {
  addNode()->runAction(
      Sequence::create({mark("a"), DelayTime::create(0.5), mark("b"), mark("c"), DelayTime::create(0.01),
                        mark("d"), DelayTime::create(0.5), mark("e")}));
  // "e" is due at 1.01 s; frame 10 ends at 1.0 s, so it comes in frame 11.
  step(12, 0.1);
  // "d" is 0.01 s after "b" and "c": the frame that reaches 0.5 s has 0.0 s left, the next 0.1.
  const std::vector<std::pair<int, std::string>> expected{{1, "a"}, {5, "b"}, {5, "c"}, {6, "d"}, {11, "e"}};
  EXPECT_EQ(marks_, expected);
}

TEST_F(ActionTiming, SeveralStepsThatFallDueInOneLongFrameAllRunInOrder) {
  addNode()->runAction(
      Sequence::create({DelayTime::create(0.1), mark("a"), DelayTime::create(0.1), mark("b"),
                        DelayTime::create(0.1), mark("c"), DelayTime::create(1.0), mark("d")}));
  // One frame of 0.35 s passes the moments 0.1, 0.2 and 0.3 s; the remaining 0.05 s goes into the
  // last delay, so "d" must not appear.
  step(1, 0.35);
  const std::vector<std::pair<int, std::string>> expected{{1, "a"}, {1, "b"}, {1, "c"}};
  EXPECT_EQ(marks_, expected);
}

TEST_F(ActionTiming, GameDurationsInSinglePrecisionLandOnTheirFrames) {
  // The hero's attack at speed 1 and 2 as the game builds it: float durations divided by speed.
  for (const float speed : {1.0f, 2.0f}) {
    // The frame counter runs on between speeds, so each pass clears the log and measures from its
    // own begin.
    marks_.clear();
    Node* unit = addNode();
    const int begin = frame();
    unit->runAction(
        Sequence::create({DelayTime::create(0.1f / speed), JumpTo::create(0.5f / speed, {100, 100}, 72, 1),
                          DelayTime::create(0.2f / speed), mark("hit"), DelayTime::create(0.3f / speed),
                          DelayTime::create(0.5f / speed), mark("hide"), FlipX::create(true),
                          DelayTime::create(0.1f / speed), JumpTo::create(0.5f / speed, {0, 0}, 72, 1),
                          FlipX::create(false), DelayTime::create(0.5f / speed), mark("idle")}));
    step(200);
    ASSERT_EQ(marks_.size(), 3u);
    // Frames per second of unscaled time. The marks come after 0.8, 1.6 and 2.7 s: frames 48, 96
    // and 162 at speed 1, and 24, 48 and 81 at speed 2. 0.1f and 0.2f widen to slightly more than
    // 0.1 and 0.2, so a strict comparison of times would put the hit one frame late.
    const double scale = 60.0 / speed;
    EXPECT_EQ(marks_[0].first - begin, std::lround(0.8 * scale)) << "speed " << speed;
    EXPECT_EQ(marks_[1].first - begin, std::lround(1.6 * scale)) << "speed " << speed;
    EXPECT_EQ(marks_[2].first - begin, std::lround(2.7 * scale)) << "speed " << speed;
  }
}

TEST_F(ActionTiming, DefeatFlashesEndWithTheirCallAtEightPointEightSeconds) {
  Node* flash = addNode();
  flash->setVisible(false);
  flash->runAction(
      Sequence::create({DelayTime::create(6.0), Show::create(), FadeIn::create(0.2), FadeOut::create(0.2),
                        DelayTime::create(1.0), FadeIn::create(0.2), FadeOut::create(0.2), Hide::create(),
                        DelayTime::create(1.0), mark("delEnemy")}));
  // One frame short of 6.0 s, which is frame 360.
  step(359);
  EXPECT_FALSE(flash->isVisible());
  step(1);  // 6.0 s
  EXPECT_TRUE(flash->isVisible());
  // Show takes no time, so the fade begins in the same frame with nothing elapsed and the node
  // appears fully transparent.
  EXPECT_EQ(flash->opacity(), 0);
  step(12);  // 6.2 s: fully faded in
  EXPECT_EQ(flash->opacity(), 255);
  // The durations add up to 8.8 s, and 8.8 * 60 = 528. Subtracting the current frame keeps this
  // target right if the steps above change.
  step(528 - frame());
  ASSERT_EQ(marks_.size(), 1u);
  EXPECT_EQ(marks_[0].first, 528);
  EXPECT_FALSE(flash->isVisible());
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongerMember) {
  // The short member's call is due at 0.3 s, but "after" has to wait for the full 1.0 s, frame 10.
  const auto spawn =
      Spawn::create({Sequence::create({DelayTime::create(0.3), mark("short")}), DelayTime::create(1.0)});
  EXPECT_DOUBLE_EQ(spawn->duration(), 1.0);
  addNode()->runAction(Sequence::create({spawn, mark("after")}));
  // The longer member's leftover goes on: 0.25 + 0.25 = 0.5 s.
  addNode()->runAction(Sequence::create({Spawn::create({DelayTime::create(0.15), DelayTime::create(0.25)}),
                                         DelayTime::create(0.25), mark("chained")}));
  step(12, 0.1);
  const std::vector<std::pair<int, std::string>> expected{{3, "short"}, {5, "chained"}, {10, "after"}};
  EXPECT_EQ(marks_, expected);
}

TEST_F(ActionTiming, ZeroLengthStepsCompleteAtOnceEvenWithAZeroTimeStep) {
  Node* node = addNode();
  node->setPosition({10, 10});
  node->runAction(Sequence::create({MoveBy::create(0.0, {5, 0}), DelayTime::create(0.0), mark("done")}));
  Node* moving = addNode();
  moving->setPosition({0, 0});
  moving->runAction(MoveBy::create(1.0, {60, 0}));
  // With no time passing, the zero-length chain still runs to its end and applies its whole move,
  // 10 to 15, while the one-second move neither advances nor finishes.
  step(1, 0.0);
  EXPECT_EQ(node->position(), (Point{15, 10}));
  ASSERT_EQ(marks_.size(), 1u);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(moving->position(), (Point{0, 0}));
  EXPECT_EQ(moving->numberOfRunningActions(), 1u);
  // A negative duration is treated as zero.
  EXPECT_DOUBLE_EQ(MoveBy::create(-2.0, {1, 1})->duration(), 0.0);
}

TEST_F(ActionTiming, NextDeltaTimeZeroHoldsOneFrame) {
  Node* node = addNode();
  node->runAction(MoveBy::create(1.0, {60, 0}));
  step(30);
  // The move covers one unit per frame, so x is 30 here. The flag holds it there for the next
  // frame and then clears itself, as the step to 31 shows.
  director().setNextDeltaTimeZero(true);
  step(1);
  EXPECT_FLOAT_EQ(node->position().x, 30.0f);
  step(1);
  EXPECT_FLOAT_EQ(node->position().x, 31.0f);
}

TEST_F(ActionTiming, RepeatOfAZeroLengthActionRunsOneRoundPerFrame) {
  int forever = 0, counted = 0;
  Node* node = addNode();
  // A round that takes no time would never use up a frame, so the limit of one round per frame is
  // what lets the step return.
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++forever; })));
  // Finishes in its third frame and is removed, which leaves only the endless action running after
  // five.
  node->runAction(Repeat::create(CallFunc::create([&] { ++counted; }), 3));
  step(5);
  EXPECT_EQ(forever, 5);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, RepeatCountsUpToTheLargestUnsigned) {
  // The total, 2147483647.5 s, is exact in a double but would be rounded in single precision.
  const auto repeat = Repeat::create(DelayTime::create(0.5), 4294967295u);
  EXPECT_DOUBLE_EQ(repeat->duration(), 0.5 * 4294967295.0);
  addNode()->runAction(repeat);
  step(600);  // 10 s
  // 10 s at 0.5 s a round; the twentieth round ends on the last frame stepped, so it must already
  // count.
  EXPECT_EQ(repeat->roundsDone(), 20u);
  EXPECT_FALSE(repeat->isDone());
}

TEST_F(ActionTiming, ShakeOfMovesReturnsExactlyToItsStart) {
  Node* enemy = addNode();
  enemy->setPosition({50, 280});
  enemy->runAction(
      RepeatForever::create(Sequence::create({MoveBy::create(0.05, {-4, 0}), MoveBy::create(0.05, {4, 0})})));
  // A round lasts 0.1 s, or 6 frames, so 600 frames end exactly on round 100. The position is
  // compared for equality, so any rounding error left behind by a round would show.
  step(600);
  EXPECT_EQ(enemy->position(), (Point{50, 280}));
}

}  // namespace
}  // namespace pelmira::testing
