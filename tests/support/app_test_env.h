// Launches the game in-process for unit tests, the way the headless runner does but with test
// doubles: a NullRenderer, a FakeTextureLoader that knows the pictures added to it, a sound engine
// that records into the CallLog without reading files, the recording system backends, a virtual
// clock and a temporary data folder; frames go through the same ApplicationLoop. Drops everything again when
// destroyed. Main thread only.
//
//   AppTestEnv env;                   // before launch: env.addPicture("enemy1.png", {200, 200})
//   env.launch();                     // AppController::shared() is launched
//   env.runFrames(1.5);               // frames of 1/60 s; frame time and wall clock both move
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_launch.h"
#include "app/application_loop.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/fake_texture_loader.h"
#include "platform/engine/renderer.h"
#include "platform/shell/application.h"
#include "platform/system/call_log.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/system/virtual_clock.h"
#include "support/battle_pictures.h"
#include "support/temp_folder.h"

namespace pelmira::testing {

// Records the sound ops the headless runner's engine records, without touching any file.
class FakeSoundEngine : public SoundEngine {
 public:
  void preloadEffect(const std::string& file) override { record("preload_effect", file); }
  void preloadBackgroundMusic(const std::string& file) override { record("preload_music", file); }
  void playEffect(const std::string& file) override { record("effect", file); }
  void playBackgroundMusic(const std::string& file, bool loop) override {
    CallLog::shared().record("music", Json::object().set("file", file).set("loop", loop));
  }
  void stopBackgroundMusic() override { CallLog::shared().record("stop_music"); }
  void setBackgroundMusicVolume(float volume) override {
    CallLog::shared().record("music_volume", Json::object().set("value", volume));
  }
  void setEffectsVolume(float volume) override {
    CallLog::shared().record("effects_volume", Json::object().set("value", volume));
  }

 private:
  static void record(const char* op, const std::string& file) {
    CallLog::shared().record(op, Json::object().set("file", file));
  }
};

class AppTestEnv {
 public:
  static constexpr double kDefaultWallClock = 1700000000.0;  // 2023-11-14 22:13:20 UTC
  static constexpr double kFrame = 1.0 / 60.0;

  explicit AppTestEnv(double wallStart = kDefaultWallClock)
      : clock_(std::make_shared<VirtualClock>(wallStart)) {
    Clock::setShared(clock_);
    CallLog::shared().clear();
    for (int i = 1; i <= 6; ++i) addPicture("Default" + std::to_string(i) + ".png", {320, 568});
    // The splash fades into a battle screen.
    for (const auto& [file, size] : battlePictures()) addPicture(file, size);
  }
  ~AppTestEnv() {
    dropApplication();
    Application::shared().installBackends(SystemBackends::recording());  // forgets pending reminders
    Application::shared().setDialogAdContentAvailable(true);
    Clock::setShared(nullptr);
    Random::reset();
    CallLog::shared().clear();
  }
  AppTestEnv(const AppTestEnv&) = delete;
  AppTestEnv& operator=(const AppTestEnv&) = delete;

  // Pictures the texture loader of the next launch knows (sizes in points).
  void addPicture(const std::string& file, Size size) { pictures_.emplace_back(file, size); }

  // Starts the application as the runner does; `screenHeight` is the application frame's height.
  bool launch(float screenHeight = 568.0f) { return start(screenHeight, SystemBackends::recording()); }
  // Drops the application as a killed process would and launches again on the same data folder;
  // what the system keeps across processes (pending reminders, the badge) stays.
  bool relaunch() {
    dropApplication();
    return start(screenHeight_, SystemBackends{});
  }

  // Runs frames of 1/60 s for `seconds` (rounded to whole frames), moving both clocks.
  void runFrames(double seconds) {
    const long frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long i = 0; i < frames; ++i) {
      clock_->advanceFrame(kFrame);
      loop_.frame(kFrame);
    }
  }

  VirtualClock& clock() { return *clock_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }

 private:
  bool start(float screenHeight, SystemBackends system) {
    screenHeight_ = screenHeight;
    auto loader = std::make_unique<FakeTextureLoader>();
    for (const auto& [file, size] : pictures_) loader->add(file, size);
    PlatformBackends backends;
    backends.renderer = std::make_unique<NullRenderer>();
    backends.textureLoader = std::move(loader);
    backends.soundEngine = std::make_unique<FakeSoundEngine>();
    backends.system = std::move(system);
    backends.dataFolder = data_.path();
    backends.screenHeight = screenHeight;
    return startApplication(std::move(backends));
  }

  TempFolder data_{"pelmira-app"};
  std::shared_ptr<VirtualClock> clock_;
  ApplicationLoop loop_{[this] { return clock_->wallClock(); }};
  std::vector<std::pair<std::string, Size>> pictures_;
  float screenHeight_ = 568.0f;
};

}  // namespace pelmira::testing
