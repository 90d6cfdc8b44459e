// The tweet: a screenshot of the running scene, the daily reward's test and the compose sheet.
#include <memory>
#include <utility>

#include "app/app_controller.h"
#include "app/tweet_day.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/render/render_texture.h"
#include "platform/services/compose_view_controller.h"
#include "platform/shell/navigation_controller.h"
#include "platform/system/clock.h"

namespace pelmira {

std::shared_ptr<const RgbaImage> AppController::takeGrabScreenImage() {
  Director& director = Director::shared();
  director.setNextDeltaTimeZero(true);
  const Size size = director.winSize();
  RenderTexture target(static_cast<int>(size.width), static_cast<int>(size.height));
  if (const Scene* scene = director.runningScene())
    return std::make_shared<const RgbaImage>(target.drawScene(*scene));
  return std::make_shared<const RgbaImage>(target.drawScene(*Node::create()));  // nothing runs: black
}

bool AppController::getTweetCoin() {
  return tweet_day::rewardDue(progress_.tweet_date(), Clock::shared().wallClock());
}

void AppController::twitter(const std::string& text, const std::string& url,
                            std::shared_ptr<const RgbaImage> img) {
  auto sheet = ComposeViewController::forTwitter();
  sheet->setInitialText(text);
  sheet->addImage(std::move(img));
  sheet->addUrl(url);
  // Whether the player posts or cancels is not observed.
  if (navController_) navController_->presentViewController(sheet, false);
}

}  // namespace pelmira
