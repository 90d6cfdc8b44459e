// What each action does to its node, and frame animations.
#include <cmath>

#include "engine_fixture.h"
#include "platform/engine/actions.h"

namespace pelmira::testing {
namespace {

using IntervalActions = EngineTest;

TEST_F(IntervalActions, JumpToArcsAboveTheLineAndEndsExactlyOnItsTarget) {
  Node* unit = addNode();
  unit->setPosition({220.3f, 268.7f});
  const Point target{57.0f, 301.0f};
  unit->runAction(JumpTo::create(0.5, target, 72.0f, 1));
  step(15);  // half way: the top of the arc
  EXPECT_NEAR(unit->position().x, (220.3f + 57.0f) / 2.0f, 1e-3);
  // At half time a single jump adds its full height of 72 to the midpoint of the line, 284.85,
  // giving 356.85.
  EXPECT_NEAR(unit->position().y, (268.7f + 301.0f) / 2.0f + 72.0f, 1e-3);
  step(15);
  // Compared exactly, not nearly: the last step must leave no rounding residue from the arc.
  EXPECT_EQ(unit->position(), target);
}

TEST_F(IntervalActions, JumpWithSeveralJumpsTouchesTheLineBetweenThem) {
  Node* node = addNode();
  node->runAction(JumpTo::create(1.0, {60, 0}, 10.0f, 2));
  // Two jumps in 1 s take 30 frames each, so here the first has just landed, half way along the
  // line.
  step(30);
  EXPECT_NEAR(node->position().y, 0.0f, 1e-3);
  EXPECT_NEAR(node->position().x, 30.0f, 1e-3);
}

TEST_F(IntervalActions, RotateToTakesTheShortWayRound) {
  struct Case {
    // The third value is the angle after half the time. From 0 to 270 the short way is -90, so
    // half is -45. From 350 to 10 it is +20, so half is 360, not folded back to 0.
    float from, to, half;
  };
  for (const Case c : {Case{0, 90, 45}, Case{0, 270, -45}, Case{350, 10, 360}, Case{-90, 0, -45}}) {
    Node* node = addNode();
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1.0, c.to));
    step(30);
    EXPECT_NEAR(node->rotation(), c.half, 1e-3) << c.from << " -> " << c.to;
    step(30);
    // The final angle may be a whole turn away from the one asked for: 0 to 270 ends at -90.
    // Adding 720 makes both sides positive before they are reduced, so -90 becomes 630 and then
    // 270.
    EXPECT_NEAR(std::fmod(node->rotation() + 720.0f, 360.0f), std::fmod(c.to + 720.0f, 360.0f), 1e-3);
  }
}

TEST_F(IntervalActions, ScaleToReachesItsScaleFromTheCurrentOne) {
  Node* enemy = addNode();
  // The second action has to take its start from the node when its turn comes, at 1.2, and not
  // when the sequence is built.
  enemy->runAction(Sequence::create({ScaleTo::create(0.1, 1.2f), ScaleTo::create(0.1, 1.0f)}));
  step(6);
  EXPECT_FLOAT_EQ(enemy->scale(), 1.2f);
  step(6);
  EXPECT_FLOAT_EQ(enemy->scale(), 1.0f);
  Node* box = addNode();
  box->runAction(ScaleTo::create(0.5, 50.0f, 2.0f));
  step(30);
  EXPECT_FLOAT_EQ(box->scaleX(), 50.0f);
  EXPECT_FLOAT_EQ(box->scaleY(), 2.0f);
}

TEST_F(IntervalActions, FadesGoBetweenTransparentAndOpaqueWhateverTheStart) {
  Node* label = addNode();
  label->setOpacity(200);
  label->runAction(FadeIn::create(1.0));
  // A step of no length starts the action and applies its first value, which shows that the
  // opacity of 200 is ignored.
  step(1, 0.0);
  EXPECT_EQ(label->opacity(), 0);
  step(1, 0.5);
  // Half of 255 is 127.5, cut down to 127; the scene fade's quad rounds the same value up to 128.
  EXPECT_EQ(label->opacity(), 127);
  step(1, 0.5);
  EXPECT_EQ(label->opacity(), 255);
  label->setOpacity(10);
  label->runAction(FadeOut::create(1.0));
  step(1, 0.25);
  // The start is 255 and not the 10 just set: three quarters of 255 is 191.25, cut to 191.
  EXPECT_EQ(label->opacity(), 191);
  // This runs 0.25 s past the end; the opacity stops at 0.
  step(1, 1.0);
  EXPECT_EQ(label->opacity(), 0);
}

TEST_F(IntervalActions, InstantActionsSetTheirAttribute) {
  Node* node = addNode();
  node->setVisible(false);
  // Instant actions take no time, so the whole sequence is done within one frame.
  node->runAction(Sequence::create({Show::create(), Place::create({160, 100}), FlipX::create(true)}));
  step();
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->position(), (Point{160, 100}));
  EXPECT_TRUE(node->isFlipX());
  node->runAction(Sequence::create({Hide::create(), FlipX::create(false)}));
  step();
  EXPECT_FALSE(node->isVisible());
  EXPECT_FALSE(node->isFlipX());
}

TEST_F(IntervalActions, CallWithObjectHandsOverTheSameObjectAndKeepsItAlive) {
  auto slot = std::make_shared<std::string>("27");
  std::weak_ptr<std::string> weak = slot;
  // Addresses are stored rather than texts, so a copy of the string would be noticed.
  std::vector<const std::string*> seen;
  auto call = CallFuncWithObject<std::string>::create(
      [&](const std::shared_ptr<std::string>& text) { seen.push_back(text.get()); }, slot);
  const std::string* original = slot.get();
  slot.reset();
  EXPECT_FALSE(weak.expired());
  // One action object stands twice in the sequence and must run both times.
  addNode()->runAction(Sequence::create({DelayTime::create(0.1), call, call}));
  // The sequence is now the last owner. It ends after 6 of the 10 frames, and the string has to go
  // with it.
  call.reset();
  step(10);
  EXPECT_EQ(seen, (std::vector<const std::string*>{original, original}));
  EXPECT_TRUE(weak.expired());
}

class AnimateTest : public EngineTest {
 protected:
  Sprite* addSprite() {
    // The cast holds because addChild returns the node it was given, which is a sprite. It starts
    // with a 1 x 1 rectangle, so a change of frame shows.
    return static_cast<Sprite*>(scene_->addChild(Sprite::create("tap_effect.png", {{0, 0}, {1, 1}})));
  }
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLastOne) {
  Sprite* flash = addSprite();
  const std::vector<Rect> cells{
      {{0, 0}, {120, 120}}, {{120, 0}, {120, 120}}, {{240, 0}, {120, 120}}, {{0, 0}, {1, 1}}};
  flash->runAction(Animate::create(Animation::fromCells("tap_effect.png", cells, 0.05)));
  std::vector<float> xs;
  for (int i = 0; i < 14; ++i) {
    step();
    xs.push_back(flash->textureRect().origin.x);
  }
  // Frames change every 3 steps of 1/60 s; the blank last cell stays.
  const std::vector<float> expected{0, 0, 120, 120, 120, 240, 240, 240, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(xs, expected);
  // The first and last cells both begin at x 0, so the list of x values can't tell them apart; the
  // full rectangle can.
  EXPECT_EQ(flash->textureRect(), cells.back());
  EXPECT_EQ(flash->contentSize(), (Size{1, 1}));
  EXPECT_EQ(flash->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, StoppedAnimationLeavesTheFrameShown) {
  Sprite* unit = addSprite();
  const std::vector<Rect> cells{
      {{0, 0}, {32, 32}}, {{32, 0}, {32, 32}}, {{64, 0}, {32, 32}}, {{32, 0}, {32, 32}}};
  // The loop count is far too high to be reached here, so only stopAllActions() can end the
  // animation.
  unit->runAction(Animate::create(Animation::fromCells("tap_effect.png", cells, 0.3, 4294967295u)));
  step(40);  // 0.667 s: third frame
  unit->stopAllActions();
  step(40);
  // Had it gone on, 80 frames or 1.33 s would be in the second round of 1.2 s and show the first
  // cell.
  EXPECT_EQ(unit->textureRect(), cells[2]);
}

TEST_F(AnimateTest, LoopsCycleThroughTheFramesAgain) {
  Sprite* unit = addSprite();
  const std::vector<Rect> cells{{{0, 0}, {32, 32}}, {{32, 0}, {32, 32}}};
  unit->runAction(Animate::create(Animation::fromCells("tap_effect.png", cells, 0.1, 3)));
  // One cell lasts 6 steps, one round 12 and all three rounds 36.
  step(6 * 2);  // 0.2 s: second round, first frame
  EXPECT_EQ(unit->textureRect(), cells[0]);
  step(6 * 3);
  // Step 30 is 0.5 s: third round, second cell. The action still has 6 steps to run.
  EXPECT_EQ(unit->textureRect(), cells[1]);
  EXPECT_EQ(unit->numberOfRunningActions(), 1u);
  step(6);
  EXPECT_EQ(unit->numberOfRunningActions(), 0u);
  EXPECT_EQ(unit->textureRect(), cells[1]);
}

TEST_F(AnimateTest, FramesMaySpanSeveralPictures) {
  Sprite* swordsman = addSprite();
  Animation lunge;
  lunge.delayPerFrame = 0.1;
  lunge.frames = {SpriteFrame::fromFile("korvel4_3.png", {{0, 32}, {32, 32}}),
                  SpriteFrame::fromFile("korvel4_4.png", {{0, 64}, {32, 32}})};
  swordsman->runAction(Animate::create(lunge));
  step();
  EXPECT_EQ(swordsman->textureFile(), "korvel4_3.png");
  // Seven steps are 0.117 s, just past the first frame's 0.1 s, so the picture file changes along
  // with the rectangle.
  step(6);
  EXPECT_EQ(swordsman->textureFile(), "korvel4_4.png");
  EXPECT_EQ(swordsman->textureRect(), (Rect{{0, 64}, {32, 32}}));
}

TEST_F(AnimateTest, RefusesANodeThatIsNotASprite) {
  // The refusal comes while the action is being made or started, before any frame is stepped.
  EXPECT_THROW(addNode()->runAction(Animate::create(Animation{})), std::logic_error);
}

}  // namespace
}  // namespace pelmira::testing
