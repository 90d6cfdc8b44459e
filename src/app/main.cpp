// The desktop game: a 320-point-wide window with sound, the real clock and the desktop stand-ins
// of the phone services, driven at 60 frames a second.
//
//   pelmira [--screen-height 480|568]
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
#include "build_settings.h"
#include "platform/audio/mixer_sound_engine.h"
#include "platform/engine/director.h"
#include "platform/render/window_event_pump.h"
#include "platform/shell/application.h"
#include "platform/store/data_folder.h"
#include "platform/store/data_folder_lock.h"
#include "platform/system/clock.h"
#include "platform/system/system_clock.h"

namespace pelmira {
namespace {

constexpr const char* kUsage = "usage: pelmira [--screen-height 480|568]\n";

// Plays nothing: the game goes on without sound when the computer has no audio device.
class SilentSoundEngine : public SoundEngine {
 public:
  void preloadEffect(const std::string&) override {}
  void preloadBackgroundMusic(const std::string&) override {}
  void playEffect(const std::string&) override {}
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void setBackgroundMusicVolume(float) override {}
  void setEffectsVolume(float) override {}
};

std::optional<int> parseScreenHeight(int argc, char** argv) {
  int height = 568;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screen-height" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value != "480" && value != "568") return std::nullopt;
      height = std::stoi(value);
    } else {
      return std::nullopt;
    }
  }
  return height;
}

std::unique_ptr<SoundEngine> openSound() {
  try {
    return std::make_unique<MixerSoundEngine>(settings::kResourceDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira: %s; playing without sound\n", e.what());
    return std::make_unique<SilentSoundEngine>();
  }
}

WindowEvents lifecycleEvents() {
  Application& app = Application::shared();
  WindowEvents events;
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
  double next = last;
  while (pump.pollEvents()) {
    const double now = clock.frameTime();
    loop.frame(now - last);
    last = now;
    const double interval = Director::shared().animationInterval();
    next += interval;
    const double ahead = next - clock.frameTime();
    if (ahead > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    } else if (ahead < -4 * interval) {
      next = clock.frameTime();  // fell far behind: start counting again rather than rush
    }
  }
}

int run(int height) {
  Clock::setShared(std::make_shared<SystemClock>());
  const std::filesystem::path dataFolder = defaultDataFolder();
  // Two copies on one folder would save over each other.
  const DataFolderLock::Result locked = DataFolderLock::take(dataFolder);
  if (locked.inUse) {
    std::fprintf(stderr, "pelmira: %s\n", locked.problem.c_str());
    return 1;
  }
  if (!locked.lock) std::fprintf(stderr, "pelmira: %s; playing without the lock\n", locked.problem.c_str());
  ApplicationLoop loop([] { return Clock::shared().wallClock(); });

  WindowBackends window = openWindow(height);
  const int scale = window.scale;
  const Size points = window.sizeInPoints;

  PlatformBackends backends;
  backends.renderer = std::move(window.renderer);
  backends.textureLoader = std::move(window.textureLoader);
  backends.soundEngine = openSound();
  backends.system = SystemBackends::desktop(
      dataFolder, [] { return Clock::shared().wallClock(); },
      [&loop](const LocalNotification& n) { loop.showReminder(n); });
  backends.dataFolder = dataFolder;
  backends.screenHeight = static_cast<float>(height);
  startApplication(std::move(backends));

  WindowEventPump pump(lifecycleEvents(), points, scale);
  runFrames(loop, pump);
  dropApplication();
  return 0;
}

}  // namespace
}  // namespace pelmira

int main(int argc, char** argv) {
  const std::optional<int> height = pelmira::parseScreenHeight(argc, argv);
  if (!height) {
    std::fputs(pelmira::kUsage, stderr);
    return 2;
  }
  try {
    return pelmira::run(*height);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira: %s\n", e.what());
    return 1;
  }
}
