/*
 * Plays the game service locally: setting a handler signs the player in at once, and the last
 * score for each leaderboard is kept until reset(). LeaderboardViewController reads those scores
 * through the Application each time its panel is built.
 */
#include "platform/services/game_center.h"

#include <algorithm>
#include <utility>

#include "platform/shell/application.h"
#include "platform/system/call_log.h"

namespace pelmira {

void GameCenter::setAuthenticateHandler(AuthenticateHandler handler) {
  CallLog::shared().record("gc_authenticate_handler");
  handler_ = std::move(handler);
  // Set before the handler runs, so that it already finds the player signed in.
  authenticated_ = true;
  if (handler_) {
    AuthenticateHandler call = handler_;  // the handler may replace itself
    // No view controller means that there is no sign-in screen to present.
    call(nullptr);
  }
}

bool GameCenter::callAuthenticateHandler(std::shared_ptr<ViewController> signInView) {
  if (!handler_) return false;
  // Copied for the same reason as above: replacing handler_ during the call would destroy the
  // function being run.
  AuthenticateHandler call = handler_;
  call(std::move(signInView));
  return true;
}

void GameCenter::reportScore(const GameScore& score, const ReportCompletion& completion) {
  CallLog::shared().record("report_score",
                           Json::object().set("leaderboard", score.leaderboard).set("value", score.value));
  auto it = std::find_if(scores_.begin(), scores_.end(),
                         [&](const GameScore& s) { return s.leaderboard == score.leaderboard; });
  if (it == scores_.end())
    scores_.push_back(score);
  else
    it->value = score.value;
  // Called last, so the completion already finds the new score among the reported ones.
  if (completion) completion(true);
}

void GameCenter::reset() {
  handler_ = nullptr;
  authenticated_ = false;
  scores_.clear();
}

void LeaderboardViewController::setDelegate(LeaderboardViewControllerDelegate* delegate) {
  CallLog::shared().record("leaderboard_delegate", Json::object().set("set", delegate != nullptr));
  delegate_ = delegate;
}

Panel LeaderboardViewController::panel() const {
  Panel p;
  p.title = "Game Center";
  const auto& scores = Application::shared().gameCenter().reportedScores();
  if (scores.empty()) p.lines.push_back("No scores reported yet");
  for (const auto& s : scores) p.lines.push_back(s.leaderboard + ": " + std::to_string(s.value));
  p.buttons.push_back(kDoneButton);
  return p;
}

bool LeaderboardViewController::close() {
  if (presentingController() == nullptr) return false;
  if (delegate_ != nullptr) {
    // With a delegate the leaderboard does not dismiss itself; that is left to the delegate, and
    // true means only that it was told.
    delegate_->leaderboardViewControllerDidFinish(*this);
    return true;
  }
  return PanelViewController::close();
}

}  // namespace pelmira
