/*
 * Runs one application inside the tool's process and turns script commands into calls on it. The
 * constructor installs the virtual clock and the store's folder; launch() or relaunch() then goes
 * through start(), which builds fresh backends, and later commands reach the game through
 * Application::shared(). launched_ guards every command that needs the game, while moveClock()
 * also works before the launch. Frames run only inside wait(), so between waits the game stands
 * still. A command that cannot be carried out throws ScriptError.
 */
#include "tools/headless/headless_session.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "app/app_launch.h"
#include "platform/audio/recording_sound_engine.h"
#include "platform/engine/director.h"
#include "platform/render/sdl_texture_loader.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "platform/system/calendar.h"
#include "platform/system/heap_upkeep.h"
#include "platform/system/resource_folder.h"
#include "tools/headless/screenshot.h"
#include "tools/headless/unkept_compose_archive.h"

namespace pelmira::headless {

// loop_ reads the time through a lambda that holds `this`: clock_ is declared before loop_ and so
// exists first, and the deleted copy operations keep the pointer valid.
HeadlessSession::HeadlessSession(std::filesystem::path dataDir, int screenHeight, double wallClockStart,
                                 float screenshotScale)
    : dataDir_(std::move(dataDir)),
      screenHeight_(screenHeight),
      screenshotScale_(screenshotScale),
      resources_(findResourceFolder(runningExecutable()).string()),
      clock_(std::make_shared<VirtualClock>(wallClockStart)),
      loop_([this] { return clock_->wallClock(); }) {
  Clock::setShared(clock_);
  // `set` and `dump store` may come before the launch.
  UserDefaults::setStandardFolder(dataDir_);
}

// The application goes first, while the virtual clock is still the shared one, so teardown code
// that asks for the time still gets virtual time.
HeadlessSession::~HeadlessSession() {
  dropApplication();
  Clock::setShared(nullptr);
}

void HeadlessSession::launch() {
  if (launched_) throw ScriptError("the application is already running (use relaunch)");
  start(true);
}

// dataDir_, clock_ and loop_ carry over, so the new launch finds the old store and virtual time
// does not jump back.
void HeadlessSession::relaunch() {
  requireLaunched("relaunch");
  dropApplication();
  returnFreeHeapPages();  // a new process would start on an empty heap
  launched_ = false;
  start(false);
}

void HeadlessSession::start(bool firstLaunch) {
  PlatformBackends backends;
  // Frames draw into nothing and build no draw list; screenshot() builds one and paints it
  // through the offscreen renderer when asked.
  backends.renderer = std::make_unique<NullRenderer>(NullRenderer::kSkipDrawLists);
  backends.textureLoader = std::make_unique<SdlTextureLoader>(resources_, screenshotScale_);
  backends.soundEngine = std::make_unique<RecordingSoundEngine>(resources_);
  // A relaunch keeps what the system keeps across processes (pending reminders).
  if (firstLaunch) {
    // recording() fills the whole group of system backends, so the archive must be replaced after
    // it or it would be overwritten.
    backends.system = SystemBackends::recording();
    backends.system.composeArchive = std::make_unique<UnkeptComposeArchive>();
  }
  backends.dataFolder = dataDir_;
  backends.screenHeight = static_cast<float>(screenHeight_);
  // Set before the call: if startApplication() throws, the session still counts as launched and a
  // second launch() is refused.
  launched_ = true;
  startApplication(std::move(backends));
}

void HeadlessSession::requireLaunched(const char* command) const {
  if (!launched_) throw ScriptError(std::string(command) + " needs a running application (launch first)");
}

void HeadlessSession::wait(double seconds) {
  requireLaunched("wait");
  if (seconds < 0) throw ScriptError("wait needs seconds of 0 or more");
  // llround has no answer for a count beyond 64 bits: such a wait would silently run no frame.
  const double exactFrames = seconds / kFrameSeconds;
  // Written as a negated comparison so that NaN, which passes the check for negative seconds, is
  // refused here too.
  if (!(exactFrames < 0x1p63)) throw ScriptError("wait is too long to count in frames");
  // Halves round away from zero. At 60 frames a second, 0.01 s is 0.6 of a frame and runs one;
  // 0.005 s is 0.3 and runs none.
  const long long frames = std::llround(exactFrames);
  for (long long i = 0; i < frames; ++i) {
    // The clock moves before the frame, one frame at a time, so each frame sees the time at its
    // own end.
    clock_->advanceFrames(1);
    loop_.frame(kFrameSeconds);
  }
}

void HeadlessSession::moveClock(double seconds) {
  const double moved = clock_->wallClock() + seconds;
  if (!Calendar::covers(moved)) {
    std::ostringstream text;
    // The default six digits would round a value near 2^55 (36028797018963968) and hide by how
    // much it is out of range.
    text.precision(17);
    text << "the wall clock would move to " << moved
         << ", outside the dates the game can keep (within 2^55 seconds of the epoch either way)";
    throw ScriptError(text.str());
  }
  clock_->moveWallClock(seconds);
}

void HeadlessSession::tap(float x, float y) {
  requireLaunched("tap");
  Application& application = Application::shared();
  // Scripts count y from the bottom, touches from the top: in a frame 568 points high, y 100 is
  // delivered as 468.
  application.deliverTouch({x, application.applicationFrame().height - y});
}

void HeadlessSession::deliver(LifecycleEvent event) {
  requireLaunched("event");
  Application::shared().deliver(event);
}

void HeadlessSession::answer(int64_t button) {
  requireLaunched("answer");
  // Tested apart from the button, so the script's author learns which of the two was missing.
  if (Application::shared().topAlert() == nullptr) throw ScriptError("no alert is open");
  if (!Application::shared().answerAlert(button)) {
    throw ScriptError("the open alert has no button " + std::to_string(button));
  }
}

void HeadlessSession::dismiss() {
  requireLaunched("dismiss");
  if (!Application::shared().dismissTopView()) throw ScriptError("no presented system view to close");
}

void HeadlessSession::screenshot(const std::filesystem::path& file) {
  requireLaunched("screenshot");
  loop_.syncSystemViews();
  // Painting stays outside the try: an error here is not turned into ScriptError, so the run ends
  // as a failed game (status 1).
  const RgbaImage picture = paintScreenshot(screenshotScale_);
  // A file that cannot be written is the script's fault (a bad path), not the game's.
  try {
    picture.savePng(file.string());
  } catch (const std::runtime_error& e) {
    throw ScriptError(e.what());
  }
}

}  // namespace pelmira::headless
