/*
 * Stands in for a banner advertisement: each call is written to the record first and then changes
 * a plain field, with no order required between calls. The spot and the paused state feed the
 * placeholder label.
 */
#include "platform/services/ad_banner_view.h"

#include <utility>

namespace pelmira {

void AdBannerView::setLogging(bool enabled) {
  record("banner_logging", Json::object().set("enabled", enabled));
  logging_ = enabled;
}

void AdBannerView::setAccount(std::string apiKey, std::string spotId) {
  // Recorded before the moves below, which leave both strings with unspecified contents.
  record("banner_account", Json::object().set("api_key", apiKey).set("spot", spotId));
  apiKey_ = std::move(apiKey);
  spot_ = std::move(spotId);
}

void AdBannerView::setDelegate(ServiceDelegate* delegate) {
  record("banner_delegate", Json::object().set("set", delegate != nullptr));
  delegate_ = delegate;
}

void AdBannerView::load() {
  record("banner_load");
  loaded_ = true;
}

void AdBannerView::pause() {
  record("banner_pause");
  paused_ = true;
}

void AdBannerView::resume() {
  record("banner_resume");
  paused_ = false;
}

std::string AdBannerView::placeholderText() const {
  // For example, a paused banner without a spot reads "Banner ad (no spot) (paused)".
  std::string text = "Banner ad " + (spot_.empty() ? std::string("(no spot)") : spot_);
  if (paused_) text += " (paused)";
  return text;
}

}  // namespace pelmira
