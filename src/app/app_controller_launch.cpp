// AppController's launch and lifecycle handlers.
#include "app/app_controller.h"
#include "app/intro_layer.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/shell/application.h"
#include "platform/shell/director_view_controller.h"
#include "platform/shell/navigation_controller.h"
#include "platform/shell/window.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr double kFrameInterval = 1.0 / 60.0;  // seconds
constexpr float kTallScreenHeight = 568.0f;    // points

constexpr const char* kPreloadedEffects[] = {
    "se_select.mp3", "se_kiru2.mp3",   "se_kiru3.mp3", "se_eisyou.mp3", "se_tameru.mp3",
    "se_bakuha.mp3", "se_bakuha2.mp3", "se_tap.mp3",   "se_yami.mp3",
};
constexpr const char* kVictoryMusic = "syouri.mp3";

}  // namespace

// The order of these steps matters. createWindow comes first because setUpEngine reads the
// window's bounds, setUpEngine makes the directorView_ that showWindow wraps, and applyVolumes
// must follow reloadAndMigrate because it takes both volumes from progress_.
bool AppController::didFinishLaunching(Application& application) {
  createWindow(application);
  setUpEngine();
  presentSplash();
  showWindow();
  application.setIdleTimerDisabled(true);
  preloadSounds();
  measureScreen(application);
  clearReminders(application);
  setumei_flg_ = false;
  if (progress_.writeFirstLaunchValuesIfDue()) setumei_flg_ = true;  // the first screen shows the help
  progress_.reloadAndMigrate();
  applyVolumes();
  seedRandom();
  // setUpAdvertising runs before the count, as its argument. The agent it returns is used only if
  // this launch starts the dialog wait.
  countLaunch(setUpAdvertising());
  setUpFriendRanking();
  authenticateLocalPlayer();
  return true;
}

bool AppController::shouldAutorotateToInterfaceOrientation(int orientation) const {
  // Orientation codes 1 and 2 are accepted and any other, such as 3 or 4 for landscape, is
  // refused.
  constexpr int kPortrait = 1;
  constexpr int kPortraitUpsideDown = 2;
  return orientation == kPortrait || orientation == kPortraitUpsideDown;
}

void AppController::createWindow(Application& application) {
  const ViewRect screen = application.applicationFrame();
  // Only the size of the application frame is used; the window's own origin stays at 0, 0.
  window_ = Window::create({0, 0, screen.width, screen.height});
}

void AppController::setUpEngine() {
  // The engine draws through the installed renderer into the window; it has no colour-buffer,
  // depth, multisampling or file-suffix settings of its own (the texture loader picks "-hd"
  // pictures for the window's scale).
  director_ = &Director::shared();
  director_->setWinSize({window_->bounds().width, window_->bounds().height});
  director_->setAnimationInterval(kFrameInterval);
  // Stands for the director among the system's view controllers; hands touches to it.
  directorView_ = std::make_shared<DirectorViewController>();
}

void AppController::presentSplash() {
  // Like a pushed first scene, the splash enters with the first frame, after the launch.
  director_->replaceScene(IntroLayer::scene());
}

void AppController::showWindow() {
  // directorView_ is the root here, which is what directorIsVisible later compares against.
  navController_ = std::make_shared<NavigationController>(directorView_);
  navController_->setNavigationBarHidden(true);
  window_->setRootViewController(navController_);
  window_->makeKeyAndVisible();
}

void AppController::preloadSounds() {
  SoundEngine& sound = SoundEngine::shared();
  for (const char* effect : kPreloadedEffects) sound.preloadEffect(effect);
  sound.preloadBackgroundMusic(kVictoryMusic);
}

void AppController::measureScreen(Application& application) {
  disp_kbn_ = 0;
  disp_w_ = 320;
  disp_h_ = 480;
  // The comparison is exact: a height of 568 gives disp_kbn_ 1 and disp_h_ 568, while any other
  // height keeps 0 and 480. The width is 320 either way.
  if (application.applicationFrame().height == kTallScreenHeight) {
    disp_kbn_ = 1;
    disp_h_ = 568;
  }
}

void AppController::clearReminders(Application& application) {
  application.setApplicationIconBadgeNumber(0);
  application.cancelAllLocalNotifications();
}

void AppController::applyVolumes() {
  SoundEngine& sound = SoundEngine::shared();
  sound.setBackgroundMusicVolume(progress_.bgm_vol());
  sound.setEffectsVolume(progress_.se_vol());
}

void AppController::seedRandom() {
  // Seeds from the clock, then draws one number and throws it away. IntroLayer::onEnter seeds
  // again when the splash enters, so this sequence lasts only until then.
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  Random::random();
}

// False before showWindow has run and while another view controller is the visible one; the pause,
// resume, stop and start handlers then leave the director alone. A true result also means
// director_ is set, since setUpEngine runs before showWindow.
bool AppController::directorIsVisible() const {
  return navController_ && navController_->visibleViewController() == directorView_.get();
}

void AppController::applicationWillResignActive(Application& /*application*/) {
  if (directorIsVisible()) director_->pause();
}

void AppController::applicationDidBecomeActive(Application& /*application*/) {
  if (directorIsVisible()) director_->resume();
}

void AppController::applicationDidEnterBackground(Application& application) {
  // Reminders are scheduled and progress saved only once start_flg_ is set; the steps below run
  // either way.
  if (start_flg_) {
    scheduleReminders();
    progress_.dataSave();
  }
  // Takes back the launch's setting, so the device may dim and lock by itself again.
  application.setIdleTimerDisabled(false);
  if (directorIsVisible()) director_->stopAnimation();
}

void AppController::applicationWillEnterForeground(Application& /*application*/) {
  if (directorIsVisible()) director_->startAnimation();
}

void AppController::applicationWillTerminate(Application& /*application*/) {
  // Unlike the pause and resume handlers, this one and the two below act even when another view
  // covers the director. They need only the null check, for an event that arrives before
  // setUpEngine.
  if (director_ != nullptr) director_->end();
}

void AppController::applicationDidReceiveMemoryWarning(Application& /*application*/) {
  if (director_ != nullptr) director_->purgeCachedData();
}

void AppController::applicationSignificantTimeChange(Application& /*application*/) {
  // Makes the next frame count as no time passed, so a jump of the clock does not push running
  // actions ahead.
  if (director_ != nullptr) director_->setNextDeltaTimeZero(true);
}

}  // namespace pelmira
