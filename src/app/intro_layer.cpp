/*
 * Shows a random splash picture and then hands over to the battle. Entering the layer picks and
 * places the picture and arms a single timer, which calls makeTransition to replace the scene.
 */
#include "app/intro_layer.h"

#include "app/battle_scene_factory.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr const char* kSplashPictures[] = {
    "Default1.png", "Default2.png", "Default3.png", "Default4.png", "Default5.png", "Default6.png",
};
constexpr int kSplashPictureCount = 6;
// On the 480-point screen the picture sits this far above the window's centre (points).
constexpr float kShortScreenLift = 44.0f;

}  // namespace

std::shared_ptr<Scene> IntroLayer::scene() {
  auto scene = Scene::create();
  scene->addChild(std::make_shared<IntroLayer>());
  return scene;
}

const char* IntroLayer::splashPictureFor(float u) {
  // A draw of 0.5 gives 3.0, so index 3 and "Default4.png".
  int index = static_cast<int>(u * 6.0f);
  if (index >= kSplashPictureCount) index = kSplashPictureCount - 1;
  return kSplashPictures[index];
}

void IntroLayer::onEnter() {
  Layer::onEnter();
  const Size win = Director::shared().winSize();

  // The seed comes from the clock, so entering twice at the same clock value shows the same
  // picture.
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  const float u = Random::uniform();

  auto splash = Sprite::create(splashPictureFor(u));
  splash->setName("splash");
  if (win.height == 480.0f) {
    // At height 480 this is 240 + 44 = 284, the same distance from the bottom as the centre of a
    // 568-point window.
    splash->setPosition({win.width * 0.5f, win.height * 0.5f + kShortScreenLift});
  } else {
    splash->setPosition({win.width * 0.5f, win.height * 0.5f});
  }
  addChild(splash, 0);

  scheduleOnce([this] { makeTransition(static_cast<float>(kSplashSeconds)); }, kSplashSeconds);
}

void IntroLayer::makeTransition(float /*dt*/) {
  Director::shared().replaceScene(makeBattleScene(), kFadeSeconds, kWhite);
}

}  // namespace pelmira
