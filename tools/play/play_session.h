// The game driven in-process the way a player drives it: taps, lifecycle events, time away and
// whole frames on the runner's virtual clock, counting the game time played. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>

#include "platform/engine/geometry.h"
#include "platform/shell/application_delegate.h"
#include "tools/headless/headless_session.h"

namespace pelmira::play {

class PlaySession {
 public:
  static constexpr int kFramesPerSecond = 60;

  PlaySession(std::filesystem::path dataDir, int screenHeight, double wallClockStart);

  void launch() { session_.launch(); }
  // Drops the game as a killed process would and starts it again on the same folder.
  void relaunch() { session_.relaunch(); }
  bool isLaunched() const { return session_.isLaunched(); }

  // Plays whole frames of 1/60 s.
  void frames(int64_t count);
  void seconds(double s) { frames(static_cast<int64_t>(s * kFramesPerSecond + 0.5)); }
  int64_t framesPlayed() const { return frames_; }
  double gameSeconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }

  void tap(Point p) { session_.tap(p.x, p.y); }
  void deliver(LifecycleEvent event) { session_.deliver(event); }
  // Time spent away: the wall clock moves, no frame is played.
  void away(double seconds) { session_.moveClock(seconds); }

  // Closes what the game opened over itself: answers each alert with a button drawn from `rng` and
  // closes every presented view. Returns how many it closed.
  int closeSystemViews(std::mt19937_64& rng);

  // The runner's session underneath, for its script commands.
  headless::HeadlessSession& headless() { return session_; }
  const std::filesystem::path& dataDir() const { return session_.dataDir(); }
  std::filesystem::path storeFile() const;

 private:
  headless::HeadlessSession session_;
  int64_t frames_ = 0;
};

}  // namespace pelmira::play
