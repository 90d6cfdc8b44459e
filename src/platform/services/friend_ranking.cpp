/*
 * Holds the boards given to setup() and the last score sent for each, and lists them on a ranking
 * panel. sendScore() keeps a value only for a board of the current set-up, and panelLines() walks
 * the boards in set-up order, looking up the score of each. A new set-up or reset() drops the
 * scores.
 */
#include "platform/services/friend_ranking.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/shell/application.h"
#include "platform/shell/panel_view_controller.h"
#include "platform/shell/window.h"
#include "platform/system/call_log.h"

namespace pelmira {

void FriendRanking::setup(RankingSetup setup) {
  Json boards = Json::array();
  for (const auto& b : setup.boards) {
    boards.push(Json::object()
                    .set("id", b.id)
                    .set("name", b.name)
                    .set("order", b.order)
                    .set("unit", b.unitName)
                    .set("decimals", b.decimals));
  }
  // Recorded before the move below empties the argument. The delegate is noted only as present or
  // not.
  CallLog::shared().record("ranking_setup", Json::object()
                                                .set("app_id", setup.appId)
                                                .set("app_key", setup.appKey)
                                                .set("boards", boards)
                                                .set("invitation", setup.invitation)
                                                .set("delegate", setup.delegate != nullptr)
                                                .set("test_mode", setup.testMode));
  setup_ = std::move(setup);
  setUp_ = true;
  scores_.clear();
}

void FriendRanking::sendScore(const std::string& boardId, double value) {
  CallLog::shared().record("ranking_score", Json::object().set("board", boardId).set("value", value));
  bool known = std::any_of(setup_.boards.begin(), setup_.boards.end(),
                           [&](const RankingBoard& b) { return b.id == boardId; });
  // The call is already recorded by now, even when its score is ignored.
  if (!setUp_ || !known) return;
  auto it = std::find_if(scores_.begin(), scores_.end(), [&](const Sent& s) { return s.boardId == boardId; });
  if (it == scores_.end())
    scores_.push_back({boardId, value});
  else
    it->value = value;
}

std::vector<std::string> FriendRanking::panelLines() const {
  std::vector<std::string> lines;
  for (const auto& board : setup_.boards) {
    auto it =
        std::find_if(scores_.begin(), scores_.end(), [&](const Sent& s) { return s.boardId == board.id; });
    if (it == scores_.end()) {
      lines.push_back(board.name + ": -");
      continue;
    }
    char number[64];
    // The precision comes from the board, held to 0 to 9: with 2 decimals and the unit "s", 12.5
    // becomes "12.50 s". A number too long for the buffer is cut short, not written past its end.
    std::snprintf(number, sizeof number, "%.*f", std::clamp(board.decimals, 0, 9), it->value);
    lines.push_back(board.name + ": " + number + " " + board.unitName);
  }
  return lines;
}

void FriendRanking::presentRanking() {
  CallLog::shared().record("ranking_show");
  Window* window = Application::shared().keyWindow();
  if (!setUp_ || window == nullptr || window->rootViewController() == nullptr) return;
  // The lines are built at this moment; a score sent later appears the next time the ranking is
  // presented.
  window->rootViewController()->presentViewController(
      std::make_shared<InfoPanelViewController>("ranking", "Friend ranking", panelLines()), true);
}

void FriendRanking::reset() {
  setUp_ = false;
  setup_ = RankingSetup{};
  scores_.clear();
}

}  // namespace pelmira
