/*
 * Joins the driver to the game: lifecycle events go to the delegate, touches to the top alert or
 * else to the key window's root, and badge, link and reminder requests are logged before they take
 * effect. Alerts form a stack whose last element is on top. Calls that may remove an alert or
 * replace the root hold it by shared pointer until they return.
 */
#include "platform/shell/application.h"

#include <algorithm>
#include <utility>

#include "platform/shell/window.h"
#include "platform/system/call_log.h"
#include "platform/system/heap_upkeep.h"

namespace pelmira {

Application& Application::shared() {
  static Application application;
  return application;
}

Application::Application() {
  // Fills all three backends at once. As installBackends ignores null members, they stay non-null,
  // which update, openURL and the reference getters rely on when they dereference without a check.
  installBackends(SystemBackends::recording());
}

void Application::installBackends(SystemBackends backends) {
  // A replaced backend is destroyed here with whatever it held, so a reference from urlOpener or
  // its sibling getters must not be kept across this call.
  if (backends.urls) urls_ = std::move(backends.urls);
  if (backends.notifications) notifications_ = std::move(backends.notifications);
  if (backends.composeArchive) composeArchive_ = std::move(backends.composeArchive);
}

void Application::setScreenHeight(float height) {
  screenHeight_ = height;
}

bool Application::launch() {
  // The delegate's own answer is passed on, so false can also mean that it declined the launch.
  return delegate_ != nullptr && delegate_->didFinishLaunching(*this);
}

void Application::deliver(LifecycleEvent event) {
  // Without a delegate the event is dropped whole, including the heap step of EnterBackground.
  if (delegate_ == nullptr) return;
  switch (event) {
    case LifecycleEvent::ResignActive:
      delegate_->willResignActive(*this);
      break;
    case LifecycleEvent::BecomeActive:
      delegate_->didBecomeActive(*this);
      break;
    case LifecycleEvent::EnterBackground:
      delegate_->didEnterBackground(*this);
      returnFreeHeapPages();  // nobody looks; what the game let go of goes back to the system
      break;
    case LifecycleEvent::EnterForeground:
      delegate_->willEnterForeground(*this);
      break;
    case LifecycleEvent::Terminate:
      delegate_->willTerminate(*this);
      break;
    case LifecycleEvent::MemoryWarning:
      delegate_->didReceiveMemoryWarning(*this);
      break;
    case LifecycleEvent::SignificantTimeChange:
      delegate_->significantTimeChange(*this);
      break;
  }
}

void Application::deliverTouch(ViewPoint p) {
  // While an alert is up the touch ends here, whether or not it hits a button, so nothing below
  // the alert receives it.
  if (!alerts_.empty()) {
    std::shared_ptr<AlertView> top = alerts_.back();  // answering removes it
    top->touchBegan(p);
    return;
  }
  if (!keyWindow_) return;
  // A touch may replace the key window or its root; hold the one that takes it.
  if (auto root = keyWindow_->sharedRootViewController()) root->touchBegan(p);
}

void Application::update() {
  notifications_->deliverDue();
}

bool Application::answerAlert(int64_t index) {
  if (alerts_.empty()) return false;
  // The copy keeps the alert alive while it answers, since answering takes it out of alerts_.
  std::shared_ptr<AlertView> top = alerts_.back();
  return top->answer(index);
}

bool Application::dismissTopView() {
  if (!keyWindow_) return false;
  auto root = keyWindow_->sharedRootViewController();
  return root && root->closeTop();
}

void Application::reset() {
  delegate_ = nullptr;
  keyWindow_.reset();
  alerts_.clear();
  idleTimerDisabled_ = false;
  runLoop_.clear();
  gameCenter_.reset();
  friendRanking_.reset();
  offerWall_.reset();
  interstitial_.reset();
}

void Application::setIdleTimerDisabled(bool disabled) {
  CallLog::shared().record("idle_timer", Json::object().set("disabled", disabled));
  idleTimerDisabled_ = disabled;
}

void Application::setApplicationIconBadgeNumber(int64_t value) {
  CallLog::shared().record("badge", Json::object().set("value", value));
  badge_ = value;
}

bool Application::openURL(Link link) {
  const char* url = linkAddress(link);
  CallLog::shared().record("open_url", Json::object().set("url", url));
  return urls_->open(url);
}

void Application::scheduleLocalNotification(const LocalNotification& n, std::optional<double> delay) {
  // A missing delay is logged as null, which keeps it distinct from a delay of 0.
  CallLog::shared().record("schedule_notification",
                           Json::object()
                               .set("fire_date", n.fireDate)
                               .set("time_zone", n.timeZone)
                               .set("body", n.alertBody)
                               .set("sound", n.soundName.empty() ? Json() : Json(n.soundName))
                               .set("badge", n.badgeNumber)
                               .set("delay", delay ? Json(*delay) : Json()));
  notifications_->schedule(n);
}

void Application::cancelAllLocalNotifications() {
  CallLog::shared().record("cancel_all_notifications");
  notifications_->cancelAll();
}

void Application::showAlert(std::shared_ptr<AlertView> alert) {
  if (!alert) return;
  // Showing an alert again neither raises it nor adds a second entry.
  if (std::find(alerts_.begin(), alerts_.end(), alert) != alerts_.end()) return;
  alerts_.push_back(std::move(alert));
}

void Application::removeAlert(const AlertView& alert) {
  // Matches by address; an alert not in the list changes nothing. If the list held the last
  // reference, the alert is destroyed here, so a caller that goes on using it must hold its own.
  std::erase_if(alerts_, [&](const auto& a) { return a.get() == &alert; });
}

}  // namespace pelmira
