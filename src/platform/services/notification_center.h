// Keeps the scheduled reminders. Installed into the Application, which records each call first.
// Main thread only.
#pragma once

#include <vector>

#include "platform/services/local_notification.h"

namespace pelmira {

class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;
  virtual void schedule(const LocalNotification& notification) = 0;
  virtual void cancelAll() = 0;
  // Scheduled and not yet delivered, in the order scheduled.
  virtual std::vector<LocalNotification> pending() const = 0;
  // Called once per frame by the window: shows what has fallen due. Headless runs show nothing.
  virtual void deliverDue() {}
};

// Headless: keeps the reminders in memory and never delivers them.
class RecordingNotificationCenter : public NotificationCenter {
 public:
  void schedule(const LocalNotification& notification) override { pending_.push_back(notification); }
  void cancelAll() override { pending_.clear(); }
  std::vector<LocalNotification> pending() const override { return pending_; }

 private:
  std::vector<LocalNotification> pending_;
};

}  // namespace pelmira
