#include "tools/play/play_session.h"

#include <utility>

#include "platform/services/alert_view.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "platform/system/call_log.h"

namespace pelmira::play {
namespace {

// Enough for any stack of views the game can open; a view that will not close ends the loop.
constexpr int kMostViews = 16;

}  // namespace

PlaySession::PlaySession(std::filesystem::path dataDir, int screenHeight, double wallClockStart)
    : session_(std::move(dataDir), screenHeight, wallClockStart) {}

void PlaySession::frames(int64_t count) {
  if (count <= 0) return;
  session_.wait(static_cast<double>(count) / kFramesPerSecond);
  frames_ += count;
  // Nobody reads the record of sounds and service calls here; it would grow with every hit.
  CallLog::shared().drain();
}

int PlaySession::closeSystemViews(std::mt19937_64& rng) {
  Application& application = Application::shared();
  int closed = 0;
  for (int i = 0; i < kMostViews; ++i) {
    if (AlertView* alert = application.topAlert()) {
      const auto buttons = static_cast<int64_t>(alert->buttons().size());
      if (buttons == 0) break;
      const int64_t button = std::uniform_int_distribution<int64_t>(0, buttons - 1)(rng);
      if (!application.answerAlert(button)) break;
    } else if (!application.dismissTopView()) {
      break;
    }
    ++closed;
  }
  return closed;
}

std::filesystem::path PlaySession::storeFile() const {
  return session_.dataDir() / UserDefaults::kFileName;
}

}  // namespace pelmira::play
