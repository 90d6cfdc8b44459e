// The application object: the loop's state (frame, version, idle timer, badge), the key window and
// the alerts shown over it, and the system services the game calls. The driver (window event loop or
// headless runner) installs the backends, sets the screen, launches the delegate and then delivers
// lifecycle events and touches. One per process, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/alert_view.h"
#include "platform/services/friend_ranking.h"
#include "platform/services/game_center.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/offer_wall.h"
#include "platform/services/system_backends.h"
#include "platform/shell/application_delegate.h"
#include "platform/shell/view_geometry.h"
#include "platform/system/link.h"
#include "platform/system/run_loop.h"

namespace pelmira {

class Window;

class Application {
 public:
  static constexpr float kScreenWidth = 320;
  static constexpr float kDefaultScreenHeight = 568;
  static constexpr const char* kDefaultSystemVersion = "7.0";

  static Application& shared();

  // ---- Driver side ----

  // Replaces the backends; a null member keeps the one installed. Recording backends until then.
  void installBackends(SystemBackends backends);
  // The application frame becomes (0, 0, 320, height) points.
  void setScreenHeight(float height);
  void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }
  // Not owned; must outlive the run (or the next reset).
  void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
  // Calls the delegate's didFinishLaunching; false without a delegate.
  bool launch();
  // Calls the delegate's callback for the event. The window sends EnterBackground then Terminate
  // when it closes.
  void deliver(LifecycleEvent event);
  // A touch began at p (system view coordinates: points, top left, y down). The top alert takes it;
  // otherwise the key window's root view controller routes it (presented view, else the director).
  void deliverTouch(ViewPoint p);
  // Once per frame: lets the reminders that fell due show themselves (window only).
  void update();
  // Answers the top alert with button index; false when there is none or no such button.
  bool answerAlert(int64_t index);
  // Presses the close button of the top presented view; false when there is none to close.
  bool dismissTopView();
  // Whether the dialog advertisement network has content for the agents that load from now on
  // (default: it has; kept across processes like the backends). A test's way to a dialog that never
  // loads.
  void setDialogAdContentAvailable(bool available) { dialogAdContent_ = available; }
  bool dialogAdContentAvailable() const { return dialogAdContent_; }
  // Forgets everything a killed process loses: delegate, key window, alerts, idle timer, the run
  // loop's timers, the Game Center handler and scores, the ranking set-up, the offer wall and
  // interstitial registration. Kept, as the system keeps them: the backends (with pending
  // reminders), the badge, the screen, the dialog advertisement network.
  void reset();

  // ---- Game side ----

  ApplicationDelegate* delegate() const { return delegate_; }
  ViewRect applicationFrame() const { return {0, 0, kScreenWidth, screenHeight_}; }
  const std::string& systemVersion() const { return systemVersion_; }

  // Records "idle_timer" {"disabled"}. True: the screen neither dims nor locks.
  void setIdleTimerDisabled(bool disabled);
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  // Records "badge" {"value"}.
  void setApplicationIconBadgeNumber(int64_t value);
  int64_t applicationIconBadgeNumber() const { return badge_; }

  // Records "open_url" {"url"} and opens the link's build-setting address; false if it failed.
  bool openURL(Link link);

  // Records "schedule_notification" {"fire_date", "time_zone", "body", "sound", "badge", "delay"}
  // ("sound" null when silent; "delay" the seconds from now the caller made the fire date from, null
  // when not given).
  void scheduleLocalNotification(const LocalNotification& notification,
                                 std::optional<double> delay = std::nullopt);
  // Records "cancel_all_notifications".
  void cancelAllLocalNotifications();
  std::vector<LocalNotification> scheduledLocalNotifications() const { return notifications_->pending(); }

  Window* keyWindow() const { return keyWindow_.get(); }
  // The main thread's run loop: system timers (RepeatingTimer), ticked by the application loop.
  RunLoop& runLoop() { return runLoop_; }
  GameCenter& gameCenter() { return gameCenter_; }
  FriendRanking& friendRanking() { return friendRanking_; }
  OfferWall& offerWall() { return offerWall_; }
  InterstitialAd& interstitial() { return interstitial_; }
  ComposeArchive& composeArchive() { return *composeArchive_; }
  UrlOpener& urlOpener() { return *urls_; }
  NotificationCenter& notificationCenter() { return *notifications_; }

  // ---- Used by Window and AlertView ----

  void setKeyWindow(std::shared_ptr<Window> window) { keyWindow_ = std::move(window); }
  void showAlert(std::shared_ptr<AlertView> alert);
  void removeAlert(const AlertView& alert);
  // The alert on top (the last shown), or null.
  AlertView* topAlert() const { return alerts_.empty() ? nullptr : alerts_.back().get(); }
  const std::vector<std::shared_ptr<AlertView>>& alerts() const { return alerts_; }

 private:
  Application();

  ApplicationDelegate* delegate_ = nullptr;
  float screenHeight_ = kDefaultScreenHeight;
  std::string systemVersion_ = kDefaultSystemVersion;
  bool idleTimerDisabled_ = false;
  int64_t badge_ = 0;
  std::shared_ptr<Window> keyWindow_;
  std::vector<std::shared_ptr<AlertView>> alerts_;
  RunLoop runLoop_;
  bool dialogAdContent_ = true;

  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<NotificationCenter> notifications_;
  std::unique_ptr<ComposeArchive> composeArchive_;
  GameCenter gameCenter_;
  FriendRanking friendRanking_;
  OfferWall offerWall_;
  InterstitialAd interstitial_;
};

}  // namespace pelmira
