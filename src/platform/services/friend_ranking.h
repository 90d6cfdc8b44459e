// The friend-ranking service stand-in: set up once with the account, numeric boards, the invitation
// message and a delegate; takes scores per board; presents its ranking screen (a panel listing the
// boards and the scores sent in this run) from the key window's root view controller.
// Owned by the Application; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/services/service_delegate.h"

namespace pelmira {

struct RankingBoard {
  std::string id;
  std::string name;
  int order = 1;  // 1: the higher score ranks first
  std::string unitName;
  int decimals = 0;
};

struct RankingSetup {
  std::string appId;
  std::string appKey;
  std::vector<RankingBoard> boards;
  std::string invitation;
  ServiceDelegate* delegate = nullptr;  // not owned
  bool testMode = false;
};

class FriendRanking {
 public:
  // Records "ranking_setup" {"app_id", "app_key", "boards": [{"id", "name", "order", "unit",
  // "decimals"}], "invitation", "delegate", "test_mode"}.
  void setup(RankingSetup setup);
  bool isSetUp() const { return setUp_; }
  const RankingSetup& currentSetup() const { return setup_; }

  // Records "ranking_score" {"board", "value"}. A board that was not set up keeps no score.
  void sendScore(const std::string& boardId, double value);
  // Records "ranking_show" and presents the ranking screen ("ranking") animated; nothing is shown
  // before the set-up or while there is no key window.
  void presentRanking();

  // A new process: not set up, no scores.
  void reset();

 private:
  struct Sent {
    std::string boardId;
    double value;
  };
  std::vector<std::string> panelLines() const;

  bool setUp_ = false;
  RankingSetup setup_;
  std::vector<Sent> scores_;
};

}  // namespace pelmira
