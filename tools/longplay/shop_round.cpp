// The scripted player's visit to the shop: the companions, levels and four item pages in turn, the
// cheapest open row of each bought, and every purchase checked against what its row showed.
#include <optional>

#include "tools/longplay/player.h"
#include "tools/play/touch_points.h"

namespace pelmira::longplay {
namespace {

constexpr int kCompanionsPage = 1;
constexpr int kLevelsPage = 2;
constexpr int kFirstItemsPage = 10;
constexpr int kLastItemsPage = 13;

std::string indexed(const char* name, int i) {
  return std::string(name) + "[" + std::to_string(i) + "]";
}

struct Offer {
  int row = -1;
  int64_t price = 0;
};

// The cheapest row that offers something (its price with the coin icon beside it) under no cover:
// the only rows a tap buys.
std::optional<Offer> cheapestOpenRow(const play::ScreenProbe& probe) {
  std::optional<Offer> best;
  for (int i = 0; i < play::kRowCount; ++i) {
    if (!probe.shown(indexed("menu2_bg", i)) || !probe.shown(indexed("menu_coin", i)) ||
        probe.shown(indexed("menu2_bg2", i))) {
      continue;
    }
    const std::optional<int64_t> price = play::amountInText(probe.text(indexed("lbl_nedan", i)));
    if (price && (!best || *price < best->price)) best = Offer{i, *price};
  }
  return best;
}

}  // namespace

void Player::shopRound() {
  const int buys = options_.profile == Profile::Saves ? std::max(options_.buysPerPage, play::kRowCount)
                                                      : options_.buysPerPage;
  announce("purchase");
  for (const int tab : {play::kCompanionsTab, play::kLevelsTab}) {
    tapAndPause(play::tabPoint(tab));
    if (!buyOnPage(buys)) return;
    tapAndPause(play::kBackButton);
  }
  tapAndPause(play::tabPoint(play::kItemsTab));
  for (int page = kFirstItemsPage; page <= kLastItemsPage; ++page) {
    if (!buyOnPage(buys)) return;
    if (page == kLastItemsPage) break;
    const std::optional<Point> arrow = play::ScreenProbe::take().position(play::kRightArrow);
    if (!arrow) return;
    tapAndPause(*arrow);
  }
  tapAndPause(play::kBackButton);
}

bool Player::buyOnPage(int buys) {
  for (int b = 0; b < buys; ++b) {
    const play::GameSnapshot before = play::snapshotGame();
    const int page = before.page_no.value_or(0);
    const bool shopPage =
        page == kCompanionsPage || page == kLevelsPage || (page >= kFirstItemsPage && page <= kLastItemsPage);
    if (!before.battle() || !shopPage) return false;  // a defeat closed the page
    const std::optional<Offer> offer = cheapestOpenRow(play::ScreenProbe::take());
    if (!offer) return true;

    session_.tap(play::rowPoint(offer->row));
    const play::GameSnapshot after = play::snapshotGame();
    const auto k = static_cast<std::size_t>(offer->row);
    const std::string what = "page " + std::to_string(page) + " row " + std::to_string(offer->row);
    if (page == kCompanionsPage && after.cnt[k] == before.cnt[k] + 1) {
      ++tally_.hires[k];
    } else if (page == kLevelsPage && after.lv[k] == before.lv[k] + 1) {
      ++tally_.levelUps[k];
    } else if (page >= kFirstItemsPage && after.itemsOwned() == before.itemsOwned() + 1) {
      ++tally_.items;
    } else {
      failure("an open row bought nothing: " + what);
    }
    if (after.goald != before.goald - offer->price) {
      failure(what + " showed the price " + std::to_string(offer->price) + " but took " +
              std::to_string(before.goald - after.goald));
    }
    session_.frames(framesBetween(0.2, 0.6));
  }
  return true;
}

}  // namespace pelmira::longplay
