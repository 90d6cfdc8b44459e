// The window's reminders: kept in a small file in the player's data folder so that they outlive the
// process, and shown as an in-game message when one falls due while the game runs. Each reminder is
// shown at most once: it leaves the file before it is shown. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/services/notification_center.h"

namespace pelmira {

class DesktopNotificationCenter : public NotificationCenter {
 public:
  using Clock = std::function<double()>;  // wall clock, seconds since the epoch
  using Show = std::function<void(const LocalNotification&)>;

  static constexpr const char* kFileName = "notifications.txt";

  // Reads the reminders left by an earlier run. A file that is not ours is moved aside (never
  // overwritten) and reported on stderr.
  DesktopNotificationCenter(std::filesystem::path dataDir, Clock now, Show show);

  void schedule(const LocalNotification& notification) override;
  void cancelAll() override;
  std::vector<LocalNotification> pending() const override { return pending_; }
  // Shows, in fire-date order, every reminder whose fire date is now or earlier.
  void deliverDue() override;

 private:
  void load();
  void save() const;
  std::filesystem::path file() const { return dataDir_ / kFileName; }

  std::filesystem::path dataDir_;
  Clock now_;
  Show show_;
  std::vector<LocalNotification> pending_;
};

}  // namespace pelmira
