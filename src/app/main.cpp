// The desktop game: a 320-point-wide window with sound, the real clock and the desktop stand-ins
// of the phone services, driven at 60 frames a second.
//
//   pelmira [--screen-height 480|568] [--scale S]
//
// --scale: pixels per point (a fraction such as 1.5 will do); by default the largest at which the
// window fits the display. The pictures and sounds are found beside the program (resource_folder.h).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app_launch.h"
#include "app/application_loop.h"
#include "app/window_backends.h"
#include "platform/audio/mixer_sound_engine.h"
#include "platform/audio/silent_sound_engine.h"
#include "platform/engine/director.h"
#include "platform/render/window_event_pump.h"
#include "platform/shell/application.h"
#include "platform/store/data_folder.h"
#include "platform/store/data_folder_lock.h"
#include "platform/system/clock.h"
#include "platform/system/heap_upkeep.h"
#include "platform/system/resource_folder.h"
#include "platform/system/system_clock.h"

namespace pelmira {
namespace {

constexpr const char* kUsage =
    "usage: pelmira [--screen-height 480|568] [--scale S]  (S above 0, at most 16)\n";

struct Options {
  int height = 568;
  float scale = 0.0f;  // 0: fit the display
};

// Accepts a value only if the whole text is a number in range: "1.5" passes, while "1.5x" stops
// after three of four characters and is refused. Text without a number, or one too large for a
// float, makes stof throw and ends in nullopt too.
std::optional<float> parseScale(const std::string& value) {
  std::size_t used = 0;
  float scale = 0.0f;
  try {
    scale = std::stof(value, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Written as a negated range test so that NaN, which fails every comparison, is refused as well.
  if (used != value.size() || !(scale > 0.0f && scale <= 16.0f)) return std::nullopt;
  return scale;
}

// Gives nullopt for an unknown argument, a bad value or an option that comes last without its
// value. If an option is repeated, the last one counts.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screen-height" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value != "480" && value != "568") return std::nullopt;
      // Cannot throw, as only the two exact texts get this far.
      options.height = std::stoi(value);
    } else if (arg == "--scale" && i + 1 < argc) {
      const std::optional<float> scale = parseScale(argv[++i]);
      if (!scale) return std::nullopt;
      options.scale = *scale;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Sound is optional: if the mixer cannot be opened, the reason is printed and the game runs with a
// silent engine, so the result is never null.
std::unique_ptr<SoundEngine> openSound(const std::filesystem::path& resources) {
  try {
    return std::make_unique<MixerSoundEngine>(resources.string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira: %s; playing without sound\n", e.what());
    return std::make_unique<SilentSoundEngine>();
  }
}

WindowEvents lifecycleEvents() {
  Application& app = Application::shared();
  WindowEvents events;
  // The lambdas refer to the shared Application itself, not to a local of this function, so they
  // stay valid after it returns.
  events.touchBegan = [&app](const Touch& t) { app.deliverTouch({t.locationInView.x, t.locationInView.y}); };
  events.resignActive = [&app] { app.deliver(LifecycleEvent::ResignActive); };
  events.becomeActive = [&app] { app.deliver(LifecycleEvent::BecomeActive); };
  events.enterBackground = [&app] { app.deliver(LifecycleEvent::EnterBackground); };
  events.enterForeground = [&app] { app.deliver(LifecycleEvent::EnterForeground); };
  events.terminate = [&app] { app.deliver(LifecycleEvent::Terminate); };
  return events;
}

// Frames at the director's interval; each advances the engine by the time that really passed.
void runFrames(ApplicationLoop& loop, WindowEventPump& pump) {
  const Clock& clock = Clock::shared();
  double last = clock.frameTime();
  // `last` measures the time handed to the engine, while `next` is the deadline the sleep aims
  // for.
  double next = last;
  while (pump.pollEvents()) {
    const double now = clock.frameTime();
    loop.frame(now - last);
    last = now;
    // Read anew each turn, so a changed interval takes effect at once.
    const double interval = Director::shared().animationInterval();
    // The deadline moves on from the previous deadline and not from the present time, so a sleep
    // that runs slightly long is made up in the next frame.
    next += interval;
    const double ahead = next - clock.frameTime();
    if (ahead > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    } else if (ahead < -4 * interval) {
      next = clock.frameTime();  // fell far behind: start counting again rather than rush
    }
  }
}

int run(const Options& options) {
  const int height = options.height;
  const std::filesystem::path resources = findResourceFolder(runningExecutable());
  // Installed before the loop and the launch, which both read the shared clock.
  Clock::setShared(std::make_shared<SystemClock>());
  const std::filesystem::path dataFolder = defaultDataFolder();
  // Two copies on one folder would save over each other.
  const DataFolderLock::Result locked = DataFolderLock::take(dataFolder);
  // A folder in use by another copy ends the program, whereas a lock that fails for another reason
  // only prints a warning. `locked` stays in scope until run returns, past the last save.
  if (locked.inUse) {
    std::fprintf(stderr, "pelmira: %s\n", locked.problem.c_str());
    return 1;
  }
  if (!locked.lock) std::fprintf(stderr, "pelmira: %s; playing without the lock\n", locked.problem.c_str());
  // The reminder callback below keeps a reference to this loop, so it must outlive the frames that
  // can deliver reminders.
  ApplicationLoop loop([] { return Clock::shared().wallClock(); });

  WindowBackends window = openWindow(height, options.scale, resources);
  const Size points = window.sizeInPoints;
  const SDL_Point windowSize = window.windowSize;

  PlatformBackends backends;
  backends.renderer = std::move(window.renderer);
  backends.textureLoader = std::move(window.textureLoader);
  backends.soundEngine = openSound(resources);
  backends.system = SystemBackends::desktop(
      dataFolder, [] { return Clock::shared().wallClock(); },
      [&loop](const LocalNotification& n) { loop.showReminder(n); });
  backends.dataFolder = dataFolder;
  backends.screenHeight = static_cast<float>(height);
  startApplication(std::move(backends));

  WindowEventPump pump(lifecycleEvents(), points, windowSize);
  runFrames(loop, pump);
  // Called while the window, the loop and the lock are still in scope; these locals are destroyed
  // only when run returns.
  dropApplication();
  return 0;
}

}  // namespace
}  // namespace pelmira

int main(int argc, char** argv) {
  pelmira::mapLargeBlocksSeparately();
  const std::optional<pelmira::Options> options = pelmira::parseOptions(argc, argv);
  if (!options) {
    std::fputs(pelmira::kUsage, stderr);
    // Exit codes: 2 for bad arguments, 1 for a folder in use or an exception, 0 after a normal
    // end.
    return 2;
  }
  try {
    return pelmira::run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira: %s\n", e.what());
    return 1;
  }
}
