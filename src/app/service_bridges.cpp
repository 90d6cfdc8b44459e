// Minimal bodies of AppController's service bridges: the battle screen can call them before the
// advertising, Game Center, ranking and tweet services are wired to them.
#include "app/app_controller.h"
#include "platform/render/rgba_image.h"

namespace pelmira {

void AppController::showBanner(bool /*show*/) {}
void AppController::showBanner2(bool /*show*/) {}
// No footer rotation yet: never an icon row, so the house banner stays.
bool AppController::showFutterBanner() {
  return false;
}
void AppController::showPivlor() {}
void AppController::showGameCenter() {}
void AppController::showTwitterRank() {}
std::shared_ptr<const RgbaImage> AppController::takeGrabScreenImage() {
  return nullptr;
}
void AppController::twitter(const std::string& /*text*/, const std::string& /*url*/,
                            std::shared_ptr<const RgbaImage> /*img*/) {}
// No reward until the daily test is wired.
bool AppController::getTweetCoin() {
  return false;
}
void AppController::volChange() {}

}  // namespace pelmira
