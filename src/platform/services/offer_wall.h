// The game-recommendation offer wall stand-in: activated once with a site id, then presents itself
// modally (a panel with a close button) from the view controller it is given.
// Owned by the Application; main thread only.
#pragma once

#include <string>

#include "platform/services/service_delegate.h"

namespace pelmira {

class NavigationController;

struct OfferWallOptions {
  bool customView = false;
  bool icon = false;
  bool popup = false;
};

class OfferWall {
 public:
  // Records "offer_wall_activate" {"site", "custom_view", "icon", "popup"}.
  void activate(std::string siteId, OfferWallOptions options);
  bool isActivated() const { return activated_; }
  const std::string& siteId() const { return site_; }
  const OfferWallOptions& options() const { return options_; }

  // Records "offer_wall_show" {"site", "delegate"} and presents "offer_wall" animated from presenter.
  // Before the activation nothing is shown.
  void present(NavigationController& presenter, const std::string& siteId, ServiceDelegate* delegate);

  void reset();

 private:
  bool activated_ = false;
  std::string site_;
  OfferWallOptions options_;
};

}  // namespace pelmira
