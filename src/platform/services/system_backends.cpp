/*
 * Builds the two complete sets of system services, one that only records and one for the desktop;
 * ownership passes to the caller with the returned struct.
 */
#include "platform/services/system_backends.h"

#include <utility>

#include "platform/services/desktop_notification_center.h"

namespace pelmira {

SystemBackends SystemBackends::recording() {
  SystemBackends b;
  b.urls = std::make_unique<RecordingUrlOpener>();
  b.notifications = std::make_unique<RecordingNotificationCenter>();
  b.composeArchive = std::make_unique<RecordingComposeArchive>();
  return b;
}

SystemBackends SystemBackends::desktop(const std::filesystem::path& dataDir, std::function<double()> clock,
                                       std::function<void(const LocalNotification&)> showReminder) {
  SystemBackends b;
  b.urls = std::make_unique<DesktopUrlOpener>();
  // The clock is copied here because the archive on the next line needs it too; only that last use
  // may move it.
  b.notifications = std::make_unique<DesktopNotificationCenter>(dataDir, clock, std::move(showReminder));
  b.composeArchive = std::make_unique<DesktopComposeArchive>(dataDir, std::move(clock));
  return b;
}

}  // namespace pelmira
