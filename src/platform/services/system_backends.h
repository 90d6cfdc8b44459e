// The parts of the system stand-ins that differ between the window and headless runs. The driver
// builds one set and installs it into the Application before the launch.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/services/compose_archive.h"
#include "platform/services/local_notification.h"
#include "platform/services/notification_center.h"
#include "platform/services/url_opener.h"

namespace pelmira {

struct SystemBackends {
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<NotificationCenter> notifications;
  std::unique_ptr<ComposeArchive> composeArchive;

  // Headless: open nothing, show nothing, keep everything in memory.
  static SystemBackends recording();

  // Window: SDL_OpenURL; reminders in dataDir, handed to showReminder when they fall due by the clock
  // (seconds since the epoch); compose sheets saved in dataDir.
  static SystemBackends desktop(const std::filesystem::path& dataDir, std::function<double()> clock,
                                std::function<void(const LocalNotification&)> showReminder);
};

}  // namespace pelmira
