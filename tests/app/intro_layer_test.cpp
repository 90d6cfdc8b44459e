// The splash: its picture, its place and its hand-over to the battle scene.
#include "app/intro_layer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battle/game.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/system/random.h"
#include "support/app_test_env.h"

namespace pelmira {
namespace {

// Checks the splash at three levels: the bare choice of a picture from a draw, the sprite a real
// launch puts on screen, and the timed change to the battle scene. The launch tests run frames and
// then inspect the Director's running scene through splashSprite and runsBattleScreen. The splash
// takes its random draw in the first frame after the launch, so a scripted draw has to be set
// between the two.
struct DrawCase {
  float u;
  const char* picture;
};

// Found by GoogleTest through the parameter's type, so a failing case prints its draw instead of
// raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << "u " << c.u;
}

class SplashPictureForDraw : public ::testing::TestWithParam<DrawCase> {};

// The pictures divide the range 0 to 1 into sixths: 0.1666 is still in the first, 1/6 opens the
// second and 0.5 opens the fourth. A draw of exactly 1.0 would be a seventh picture, so it is held
// at the sixth.
TEST_P(SplashPictureForDraw, PicksOneOfSix) {
  EXPECT_STREQ(IntroLayer::splashPictureFor(GetParam().u), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Draws, SplashPictureForDraw,
                         ::testing::Values(DrawCase{0.0f, "Default1.png"}, DrawCase{0.1666f, "Default1.png"},
                                           DrawCase{1.0f / 6.0f, "Default2.png"},
                                           DrawCase{0.5f, "Default4.png"}, DrawCase{0.9f, "Default6.png"},
                                           DrawCase{0.99999994f, "Default6.png"},
                                           DrawCase{1.0f, "Default6.png"}));

// Returns the first child of the splash layer, or null if there is no scene, the layer is another
// type or it is still empty. The scene owns the sprite, so the pointer is good only while that
// scene lives.
const Sprite* splashSprite() {
  const Scene* scene = Director::shared().runningScene();
  if (scene == nullptr || scene->children().empty()) return nullptr;
  const Node& layer = *scene->children()[0];
  if (dynamic_cast<const IntroLayer*>(&layer) == nullptr || layer.children().empty()) return nullptr;
  return dynamic_cast<const Sprite*>(layer.children()[0].get());
}

struct RawDrawCase {
  long raw;  // the value random() hands the splash
  const char* picture;
};

void PrintTo(const RawDrawCase& c, std::ostream* os) {
  *os << "raw " << c.raw;
}

class SplashOnLaunch : public ::testing::TestWithParam<RawDrawCase> {};

TEST_P(SplashOnLaunch, ShowsThePictureOfItsDraw) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  // Scripted after the launch, since the launch makes draws of its own that would use the value
  // up.
  Random::script({GetParam().raw});
  env.runFrames(1.0 / 60.0);
  const Sprite* splash = splashSprite();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->textureFile(), GetParam().picture);
  EXPECT_EQ(splash->name(), "splash");
  // Nothing left over means the splash really took the scripted value.
  EXPECT_EQ(Random::scriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Draws, SplashOnLaunch,
                         ::testing::Values(RawDrawCase{0, "Default1.png"},
                                           RawDrawCase{1073741824, "Default4.png"},  // 0.5
                                           RawDrawCase{1932735283, "Default6.png"},  // 0.9
                                           RawDrawCase{2147483647, "Default6.png"}   // 1.0: index 6
                                           ));

class SplashPlacement : public ::testing::TestWithParam<float> {};

// The vertical centre is half of 568 on both screens. On the 480 screen the picture's centre is
// therefore 44 points away from the screen's own middle at 240.
TEST_P(SplashPlacement, CentresThePictureAt160By284OnBothScreens) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch(GetParam()));
  env.runFrames(1.0 / 60.0);
  const Sprite* splash = splashSprite();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->position(), (Point{160.0f, 284.0f}));
  EXPECT_EQ(splash->zOrder(), 0);
  EXPECT_EQ(splash->anchorPoint(), (Point{0.5f, 0.5f}));
}

INSTANTIATE_TEST_SUITE_P(Screens, SplashPlacement, ::testing::Values(480.0f, 568.0f));

// True once the running scene's first child is the battle layer. During the fade the incoming
// scene already counts as the running one.
bool runsBattleScreen() {
  const Scene* scene = Director::shared().runningScene();
  return scene != nullptr && !scene->children().empty() &&
         dynamic_cast<const Game*>(scene->children()[0].get()) != nullptr;
}

// Frame by frame at 1/60 s: the splash enters in the first frame and is drawn alone in 60
// frames; the fade starts in the 61st (drawn at its start) and is drawn in 60 frames.
TEST(SplashTransition, WaitsOneSecondThenFadesThroughWhiteForOneSecond) {
  testing::AppTestEnv env;
  ASSERT_TRUE(env.launch());
  Director& director = Director::shared();

  // The one-second wait is checked on every frame, so a fade that starts early names the frame.
  for (int frame = 1; frame <= 60; ++frame) {
    env.runFrames(1.0 / 60.0);
    ASSERT_NE(splashSprite(), nullptr) << "frame " << frame;
    ASSERT_FALSE(director.isInTransition()) << "frame " << frame;
  }

  env.runFrames(1.0 / 60.0);  // frame 61: the one-second call has fired
  ASSERT_TRUE(director.isInTransition());
  EXPECT_TRUE(runsBattleScreen());
  EXPECT_EQ(director.transition()->color(), kWhite);
  EXPECT_DOUBLE_EQ(director.transition()->duration(), 1.0);
  // The fade has begun but no time has passed in it yet, so its first drawn frame is the splash
  // unchanged.
  EXPECT_DOUBLE_EQ(director.transition()->elapsed(), 0.0);
  ASSERT_NE(director.outgoingScene(), nullptr);

  // 0.6 s is 36 frames, which brings the count to frame 97 and the fade past its midpoint at 0.5
  // s.
  env.runFrames(0.6);  // past the middle: the battle scene shows under the fading white
  ASSERT_TRUE(director.isInTransition());
  EXPECT_TRUE(director.transition()->showsIncomingScene());

  // 97 + 23 = 120. The fade is still running here and ends with the next frame.
  env.runFrames(23.0 / 60.0);  // frame 120: the fade's 60th frame
  EXPECT_TRUE(director.isInTransition());
  env.runFrames(1.0 / 60.0);
  EXPECT_FALSE(director.isInTransition());
  // The splash scene is held for the length of the fade and let go when it ends.
  EXPECT_EQ(director.outgoingScene(), nullptr);
  ASSERT_TRUE(runsBattleScreen());
  // The static_cast relies on runsBattleScreen, which has just confirmed the type of this child.
  const auto& game = static_cast<const Game&>(*director.runningScene()->children()[0]);
  ASSERT_NE(game.battle.bg, nullptr);
  EXPECT_EQ(game.battle.bg->name(), "bg");
  EXPECT_EQ(game.battle.bg->textureFile(), "bg.png");
}

}  // namespace
}  // namespace pelmira
