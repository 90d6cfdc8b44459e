/*
 * Keeps a table of ad spots and decides for each show request whether a panel goes up over the key
 * window's root view controller. A spot has to be registered, then started; after that, requests
 * are passed over until its skip count is used up. Requests are logged before they are checked, so
 * refused ones appear in the log too.
 */
#include "platform/services/interstitial_ad.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/shell/application.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/shell/window.h"
#include "platform/system/call_log.h"

namespace pelmira {

void InterstitialAd::registerIds(std::string publisherId, std::string mediaId, std::string spotId) {
  // The log entry is built first because the moves below take the strings' contents.
  CallLog::shared().record(
      "interstitial_register",
      Json::object().set("publisher", publisherId).set("media", mediaId).set("spot", spotId));
  publisher_ = std::move(publisherId);
  media_ = std::move(mediaId);
  // Registering a known spot again keeps its started flag and counters.
  spots_.try_emplace(std::move(spotId));
}

void InterstitialAd::startSpot(const std::string& spotId) {
  CallLog::shared().record("interstitial_start", Json::object().set("spot", spotId));
  auto it = spots_.find(spotId);
  if (it != spots_.end()) it->second.started = true;
}

void InterstitialAd::setSkipCount(const std::string& spotId, int count) {
  CallLog::shared().record("interstitial_skip_count", Json::object().set("spot", spotId).set("count", count));
  auto it = spots_.find(spotId);
  if (it != spots_.end()) it->second.skipCount = count < 0 ? 0 : count;
}

bool InterstitialAd::showSpot(const std::string& spotId) {
  CallLog::shared().record("interstitial_show", Json::object().set("spot", spotId));
  auto it = spots_.find(spotId);
  if (it == spots_.end() || !it->second.started) return false;
  Spot& spot = it->second;
  // With skipCount 2, the first two requests raise skipped to 1 and 2 and return false; the third
  // finds 2 < 2 false, sets skipped back to 0 and goes on to show.
  if (spot.skipped < spot.skipCount) {
    ++spot.skipped;
    return false;
  }
  spot.skipped = 0;
  Window* window = Application::shared().keyWindow();
  if (window == nullptr || window->rootViewController() == nullptr) return false;
  window->rootViewController()->presentViewController(
      std::make_shared<InfoPanelViewController>("interstitial", "Advertisement",
                                                std::vector<std::string>{"Interstitial, spot " + spotId}),
      true);
  return true;
}

void InterstitialAd::reset() {
  *this = InterstitialAd();
}

}  // namespace pelmira
