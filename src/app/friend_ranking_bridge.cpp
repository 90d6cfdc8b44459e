// The friend ranking: its three boards set up at launch, and the scores sent when its screen opens.
#include <string>
#include <utility>

#include "app/app_controller.h"
#include "build_settings.h"
#include "platform/engine/director.h"
#include "platform/services/friend_ranking.h"
#include "platform/shell/application.h"

namespace pelmira {
namespace {

constexpr int kHigherRanksFirst = 1;
constexpr int kWholeNumbers = 0;

// One sentence of invitation, the game's full name, then the store link without a space.
std::string invitation() {
  return std::string("快来和我一起玩Pelmi吧！") + "完全免费游戏「Pelmira」" + settings::kStoreUrl;
}

}  // namespace

void AppController::setUpFriendRanking() {
  t_boards_ = {
      {"damage_rank", "总伤害", kHigherRanksFirst, "伤害", kWholeNumbers},
      {"tap_rank", "tap回数", kHigherRanksFirst, "回", kWholeNumbers},
      {"bonus_rank", "宝箱获得回数", kHigherRanksFirst, "回", kWholeNumbers},
  };
  RankingSetup setup;
  setup.appId = settings::kRankingAppId;
  setup.appKey = settings::kRankingAppKey;
  setup.boards = t_boards_;
  setup.invitation = invitation();
  setup.delegate = this;
  setup.testMode = false;  // production
  Application::shared().friendRanking().setup(std::move(setup));
}

void AppController::showTwitterRank() {
  FriendRanking& ranking = Application::shared().friendRanking();
  ranking.sendScore("damage_rank", static_cast<double>(progress_.all_damage()));  // the nearest double
  ranking.sendScore("tap_rank", static_cast<double>(progress_.tap_cnt()));
  ranking.sendScore("bonus_rank", static_cast<double>(progress_.bonus_cnt()));
  ranking.presentRanking();
  if (director_ != nullptr) director_->resume();
}

}  // namespace pelmira
