// The game as the headless runner drives it: launched exactly as the window launches it, but on a
// virtual clock, with the recording sound engine and service stand-ins, and with frames drawn into
// nothing (a screenshot paints the current picture through the offscreen renderer). Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/application_loop.h"
#include "platform/shell/application_delegate.h"
#include "platform/system/virtual_clock.h"

namespace pelmira::headless {

// A command that cannot be carried out as written (the run stops with status 2).
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessSession {
 public:
  static constexpr double kFrameSeconds = VirtualClock::kFrameSeconds;

  // `screenshotScale`: pixels per point of the screenshots.
  HeadlessSession(std::filesystem::path dataDir, int screenHeight, double wallClockStart,
                  float screenshotScale = 1.0f);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  bool isLaunched() const { return launched_; }
  // Starts the application (main, then the launch method). ScriptError when it already runs.
  void launch();
  // Drops the application as a killed process would and launches it again on the same folder.
  void relaunch();

  // Frames of 1/60 s for `seconds` (rounded to whole frames); frame time and wall clock both move.
  void wait(double seconds);
  // Moves only the wall clock. ScriptError when it would leave the dates the calendar converts.
  void moveClock(double seconds);
  // A touch began at (x, y) points in engine coordinates (origin bottom left).
  void tap(float x, float y);
  void deliver(LifecycleEvent event);
  // ScriptError when there is no alert or no such button.
  void answer(int64_t button);
  // ScriptError when no presented view can be closed.
  void dismiss();
  // Writes a PNG of what the window would show now. ScriptError when the file cannot be written.
  void screenshot(const std::filesystem::path& file);

  const std::filesystem::path& dataDir() const { return dataDir_; }
  int screenHeight() const { return screenHeight_; }

 private:
  void requireLaunched(const char* command) const;
  void start(bool firstLaunch);

  std::filesystem::path dataDir_;
  int screenHeight_;
  float screenshotScale_;
  std::string resources_;  // the folder of the generated pictures and sounds
  std::shared_ptr<VirtualClock> clock_;
  ApplicationLoop loop_;
  bool launched_ = false;
};

}  // namespace pelmira::headless
