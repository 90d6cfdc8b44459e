// The full-screen interstitial stand-in: registered with publisher, media and spot ids, a spot
// started and given a skip count, then shown by spot id over the key window's root view controller
// (a panel with a close button). Owned by the Application; main thread only.
#pragma once

#include <map>
#include <string>

namespace pelmira {

class InterstitialAd {
 public:
  // Records "interstitial_register" {"publisher", "media", "spot"}.
  void registerIds(std::string publisherId, std::string mediaId, std::string spotId);
  // Records "interstitial_start" {"spot"}.
  void startSpot(const std::string& spotId);
  // Records "interstitial_skip_count" {"spot", "count"}: that many show requests are passed over
  // before each one that shows.
  void setSkipCount(const std::string& spotId, int count);
  // Records "interstitial_show" {"spot"}. Shows "interstitial" animated when the spot is registered
  // and started and its skip count is used up; true when it showed.
  bool showSpot(const std::string& spotId);

  const std::string& publisherId() const { return publisher_; }
  const std::string& mediaId() const { return media_; }

  void reset();

 private:
  struct Spot {
    bool started = false;
    int skipCount = 0;
    int skipped = 0;
  };
  std::string publisher_;
  std::string media_;
  std::map<std::string, Spot> spots_;
};

}  // namespace pelmira
