// The Game Center stand-in: a local player that is signed in without a sign-in view, scores reported
// per leaderboard, and the leaderboard view (a panel listing the scores reported in this run).
// Owned by the Application; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/panel_view_controller.h"

namespace pelmira {

struct GameScore {
  std::string leaderboard;
  int64_t value = 0;
};

class GameCenter {
 public:
  // Receives the sign-in view to present, or null when none is needed. The stand-in never has one.
  using AuthenticateHandler = std::function<void(std::shared_ptr<ViewController> signInView)>;
  using ReportCompletion = std::function<void(bool reported)>;

  // Records "gc_authenticate_handler", then calls the handler once, without a sign-in view.
  void setAuthenticateHandler(AuthenticateHandler handler);
  bool isAuthenticated() const { return authenticated_; }
  // Driver side: the system calls the installed handler again, with `signInView` (the player has to
  // sign in) or without. False when no handler is installed.
  bool callAuthenticateHandler(std::shared_ptr<ViewController> signInView);

  // Records "report_score" {"leaderboard", "value"}; the completion (if any) runs at once.
  void reportScore(const GameScore& score, const ReportCompletion& completion = {});
  // The last value reported to each leaderboard, in the order the leaderboards were first reported.
  const std::vector<GameScore>& reportedScores() const { return scores_; }

  // A new process: no handler, no scores.
  void reset();

 private:
  AuthenticateHandler handler_;
  bool authenticated_ = false;
  std::vector<GameScore> scores_;
};

class LeaderboardViewController;

class LeaderboardViewControllerDelegate {
 public:
  virtual ~LeaderboardViewControllerDelegate() = default;
  // The player closed the view; the delegate dismisses it.
  virtual void leaderboardViewControllerDidFinish(LeaderboardViewController& view) = 0;
};

class LeaderboardViewController : public PanelViewController {
 public:
  static constexpr const char* kDoneButton = "Done";

  std::string name() const override { return "leaderboard"; }
  // Records "leaderboard_delegate" {"set"}. Not owned.
  void setDelegate(LeaderboardViewControllerDelegate* delegate);
  Panel panel() const override;
  // Tells the delegate; without one the view dismisses itself.
  bool close() override;

 private:
  LeaderboardViewControllerDelegate* delegate_ = nullptr;
};

}  // namespace pelmira
