// The director: runs one scene at a time, steps the frame loop, changes scenes, delivers
// touches and owns the engine's services (action manager, scheduler, texture cache, renderer).
//
// A process-wide singleton, main thread only. Director::resetShared() destroys it completely
// (scenes, nodes, actions, textures) so tests and the headless relaunch start afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/action_manager.h"
#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/fade_transition.h"
#include "platform/engine/geometry.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/touch.h"

namespace pelmira {

class Node;
class Scene;

class Director {
 public:
  static Director& shared();
  // The director if one exists, else null (never creates one).
  static Director* existing();
  // Destroys the director with every scene, node, action and texture it holds; the next
  // shared() makes a fresh one. Not from inside a frame or a touch handler (std::logic_error).
  static void resetShared();

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- Scenes ----------------------------------------------------------------------------------
  // Runs the first scene at once (it enters). Throws std::logic_error if a scene already runs.
  void runWithScene(std::shared_ptr<Scene> scene);
  // Replaces the running scene at the end of the current frame (or of the next one, when asked
  // for between frames), after that frame's actions: the old scene exits and is destroyed (with
  // all its nodes and actions, unless held elsewhere) and the new one enters and is drawn. What
  // it starts on entering takes its first step with the following frame, as an action started
  // during a frame does. A later request made before this one took effect wins.
  void replaceScene(std::shared_ptr<Scene> scene);
  // The same through a fade through `color` lasting `duration` seconds, which starts when the
  // new scene enters and also advances first with the following frame; the old one keeps
  // running until the transition is over and is then destroyed. No touch is delivered meanwhile.
  // A replacement asked for during a transition takes effect after it.
  void replaceScene(std::shared_ptr<Scene> scene, double duration, Color3 color);
  // The current scene: the incoming one from the start of a transition on. Null before the first.
  Scene* runningScene() const { return running_.get(); }
  // The outgoing scene while a transition runs, else null.
  Scene* outgoingScene() const { return outgoing_.get(); }
  bool isInTransition() const { return transition_.has_value(); }
  const std::optional<FadeTransition>& transition() const { return transition_; }

  // A node drawn over the scene and the transition, always running (its actions advance like
  // the scene's). System panels hang their nodes here.
  Node& overlay() const { return *overlay_; }

  // --- Frame loop ------------------------------------------------------------------------------
  // One frame: unless paused, advances actions and scheduled calls by `dt` seconds (0 after
  // setNextDeltaTimeZero) and the transition; applies scene changes; draws. Does nothing while
  // the animation is stopped or after end().
  void mainLoop(double dt);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_ && !ended_; }
  // The next frame advances by 0 s whatever its time step.
  void setNextDeltaTimeZero(bool zero) { nextDeltaZero_ = zero; }
  bool nextDeltaTimeZero() const { return nextDeltaZero_; }
  // The frame interval the application loop should use (seconds, default 1/60).
  double animationInterval() const { return animationInterval_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  std::uint64_t frameCount() const { return frames_; }
  // Ends the engine: the scenes exit and are destroyed (at the end of the current frame or touch
  // dispatch when called from one), and no frame runs again.
  void end();
  bool hasEnded() const { return ended_; }
  // The memory-warning purge: drops cached textures nothing uses.
  void purgeCachedData() { textureCache_.removeUnusedTextures(); }

  // --- Window and touches ----------------------------------------------------------------------
  // Window size in points (320 x 480 or 320 x 568), set by the application.
  Size winSize() const { return winSize_; }
  void setWinSize(Size size) { winSize_ = size; }
  // View point (origin top left, y down) to engine point (origin bottom left, y up).
  Point convertToGL(Point viewPoint) const { return {viewPoint.x, winSize_.height - viewPoint.y}; }
  // Hands touch-began events to the touch-enabled layers of the running scene, in drawing order.
  // Dropped during a transition. Call between frames.
  void dispatchTouchesBegan(const std::vector<Touch>& touches);

  // --- Services --------------------------------------------------------------------------------
  ActionManager& actionManager() { return actionManager_; }
  const ActionManager& actionManager() const { return actionManager_; }
  Scheduler& scheduler() { return scheduler_; }
  TextureCache& textureCache() { return textureCache_; }
  // Default: a NullRenderer.
  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer& renderer() { return *renderer_; }
  // The list drawn by the last frame.
  const DrawList& lastDrawList() const { return drawList_; }
  // Builds the draw list of what the window shows now, without drawing it.
  void buildDrawList(DrawList& list) const;

 private:
  Director();
  ~Director();

  void shutdown();
  void applyPendingChanges();
  void finishEnd();
  void startReplacement();
  void dropPendingExcept(const std::shared_ptr<Scene>& kept);
  void finishTransitionIfDone();
  static void retire(std::shared_ptr<Scene>& scene);

  // Declared first so they are destroyed last.
  TextureCache textureCache_;
  ActionManager actionManager_;
  Scheduler scheduler_;
  std::unique_ptr<Renderer> renderer_;

  std::shared_ptr<Node> overlay_;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> outgoing_;
  std::optional<FadeTransition> transition_;

  struct PendingReplacement {
    std::shared_ptr<Scene> scene;
    std::optional<FadeTransition> transition;
  };
  std::optional<PendingReplacement> pending_;
  bool endRequested_ = false;

  Size winSize_{320.0f, 568.0f};
  double animationInterval_ = 1.0 / 60.0;
  bool paused_ = false;
  bool animating_ = true;
  bool ended_ = false;
  bool nextDeltaZero_ = false;
  bool busy_ = false;  // inside mainLoop or touch dispatch
  std::uint64_t frames_ = 0;
  DrawList drawList_;
};

}  // namespace pelmira
