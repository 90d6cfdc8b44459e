/*
 * Remembers the site id and options given at activation and, from then on, puts an information
 * panel on the presenter it is handed. Both calls are logged first, so a show request made before
 * activation leaves a record but no panel.
 */
#include "platform/services/offer_wall.h"

#include <memory>
#include <utility>

#include "platform/shell/navigation_controller.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/system/call_log.h"

namespace pelmira {

void OfferWall::activate(std::string siteId, OfferWallOptions options) {
  CallLog::shared().record("offer_wall_activate", Json::object()
                                                      .set("site", siteId)
                                                      .set("custom_view", options.customView)
                                                      .set("icon", options.icon)
                                                      .set("popup", options.popup));
  site_ = std::move(siteId);
  options_ = options;
  activated_ = true;
}

void OfferWall::present(NavigationController& presenter, const std::string& siteId,
                        ServiceDelegate* delegate) {
  // Only whether a delegate was given is logged; the pointer is neither kept nor called.
  CallLog::shared().record("offer_wall_show",
                           Json::object().set("site", siteId).set("delegate", delegate != nullptr));
  if (!activated_) return;
  presenter.presentViewController(
      std::make_shared<InfoPanelViewController>("offer_wall", "Recommended games",
                                                std::vector<std::string>{"Offer wall, site " + siteId}),
      true);
}

// Assigning a fresh object also clears activated_, so present shows nothing until activate is
// called again.
void OfferWall::reset() {
  *this = OfferWall();
}

}  // namespace pelmira
