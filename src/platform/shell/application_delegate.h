// The game's side of the application loop: the launch and the lifecycle callbacks. Every callback
// runs on the main thread, delivered by the driver (the window's event loop or the headless runner).
#pragma once

#include <optional>
#include <string_view>

namespace pelmira {

class Application;

enum class LifecycleEvent {
  ResignActive,           // focus lost
  BecomeActive,           // focus regained
  EnterBackground,        // minimised, or the window is closing
  EnterForeground,        // restored
  Terminate,              // the process ends
  MemoryWarning,          //
  SignificantTimeChange,  // the wall clock jumped
};

// The headless runner's names: "resign", "active", "background", "foreground", "terminate",
// "memory", "timechange".
std::optional<LifecycleEvent> lifecycleEventFromName(std::string_view name);
const char* lifecycleEventName(LifecycleEvent event);

class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;

  // Launch options are not passed: a launch from a reminder is an ordinary launch.
  virtual bool didFinishLaunching(Application& application) = 0;
  virtual void willResignActive(Application&) {}
  virtual void didBecomeActive(Application&) {}
  virtual void didEnterBackground(Application&) {}
  virtual void willEnterForeground(Application&) {}
  virtual void willTerminate(Application&) {}
  virtual void didReceiveMemoryWarning(Application&) {}
  virtual void significantTimeChange(Application&) {}
};

}  // namespace pelmira
