// The battle screen's calls on the advertising placements: the two menu icon grids of the data page
// and the offer wall.
#include "app/app_controller.h"
#include "build_settings.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"

namespace pelmira {
namespace {

void runLoader(const std::shared_ptr<AdIconLoader>& loader, bool running) {
  if (!loader) return;
  if (running)
    loader->resume();
  else
    loader->pause();
}

// A view the launch did not make (the top grid on the 480 screen) is left alone.
void showView(const std::shared_ptr<AdIconView>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

}  // namespace

void AppController::showBanner(bool show) {
  if (disp_kbn_ == 1) runLoader(ralto_iconLoader_, show);
  for (int number = 1; number <= 4; ++number) showView(menuIconView(number), show);
}

void AppController::showBanner2(bool show) {
  for (int number = 5; number <= 8; ++number) showView(menuIconView(number), show);
  runLoader(ralto_iconLoader2_, show);
}

void AppController::showPivlor() {
  if (!navController_) return;
  Application::shared().offerWall().present(*navController_, settings::kOfferWallSiteId, this);
}

}  // namespace pelmira
