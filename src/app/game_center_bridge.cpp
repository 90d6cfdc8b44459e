// Game Center: the sign-in at launch, the three scores and the leaderboard view.
#include <memory>

#include "app/app_controller.h"
#include "platform/services/game_center.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"

namespace pelmira {

void AppController::authenticateLocalPlayer() {
  // The system may call the handler at any time, also more than once; no error is looked at.
  Application::shared().gameCenter().setAuthenticateHandler(
      [this](const std::shared_ptr<ViewController>& signInView) {
        if (signInView && navController_) navController_->presentViewController(signInView, true);
      });
}

void AppController::showGameCenter() {
  // Reported whether or not a player is signed in; the results are not looked at.
  GameCenter& gameCenter = Application::shared().gameCenter();
  gameCenter.reportScore({"tapcount", int64_t{progress_.tap_cnt()}}, [](bool) {});
  gameCenter.reportScore({"totaldamage", progress_.all_damage()}, [](bool) {});
  gameCenter.reportScore({"bonuscount", int64_t{progress_.bonus_cnt()}}, [](bool) {});
  auto leaderboard = std::make_shared<LeaderboardViewController>();
  leaderboard->setDelegate(this);
  if (navController_) navController_->presentViewController(leaderboard, true);
}

void AppController::leaderboardViewControllerDidFinish(LeaderboardViewController& /*view*/) {
  if (navController_) navController_->dismissViewController(true);
}

}  // namespace pelmira
