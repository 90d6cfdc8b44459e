// One turn of the application loop, shared by the window and the headless runner: the reminders
// that fell due, the system timers that are due, a notice when the progress stopped reaching the
// disk, the drawing of the system views, then the engine's frame. Main thread only.
#pragma once

#include <functional>

#include "platform/services/local_notification.h"
#include "platform/shell/system_overlay.h"

namespace pelmira {

class ApplicationLoop {
 public:
  // `wallClock`: seconds since the epoch, for how long reminder messages stay.
  explicit ApplicationLoop(std::function<double()> wallClock);

  // One frame that advances the engine by `dt` seconds.
  void frame(double dt);
  // Brings the system views' drawing up to date without a frame (before a screenshot).
  void syncSystemViews() { overlay_.sync(); }
  // Shows a reminder that fell due as an in-game message (the window's notification centre).
  void showReminder(const LocalNotification& notification) { overlay_.showReminder(notification); }

 private:
  // Tells the player once when the store stops saving; again only after a save has succeeded.
  void noticeUnsavedProgress();

  SystemOverlay overlay_;
  bool unsavedNoticed_ = false;
};

}  // namespace pelmira
