/*
 * Drives score reporting, the ranking screen and the compose sheet through the shared Application,
 * with a window up before each test. The tests send something to a service and then read it back
 * as panel lines or from a recording backend. Nothing pumps a loop in between, so the results must
 * be there as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "platform/services/compose_view_controller.h"
#include "platform/services/game_center.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

class GameServicesTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    makeWindow();
  }
};

TEST_F(GameServicesTest, LeaderboardShowsTheLastScoreOfEachBoard) {
  GameCenter& gc = Application::shared().gameCenter();
  LeaderboardViewController board;
  EXPECT_EQ(board.panel().lines, (std::vector<std::string>{"No scores reported yet"}));
  bool completed = false;
  gc.reportScore({"tapcount", 5}, [&](bool ok) { completed = ok; });
  // Close to the int64 limit of about 9.22e18, so a score cut to 32 bits on the way would change
  // the printed digits.
  gc.reportScore({"totaldamage", 9000000000000000000LL});
  gc.reportScore({"tapcount", 7});
  EXPECT_TRUE(completed);
  // The board was made before the scores, so its lines must follow later reports.
  EXPECT_EQ(board.panel().lines,
            (std::vector<std::string>{"tapcount: 7", "totaldamage: 9000000000000000000"}));
}

TEST_F(GameServicesTest, RankingScreenListsTheBoardsWithTheScoresSent) {
  FriendRanking& ranking = Application::shared().friendRanking();
  ranking.presentRanking();  // before the set-up: nothing
  EXPECT_EQ(nav->presentedViewController(), nullptr);
  ranking.setup({"id",
                 "key",
                 {{"damage_rank", "总伤害", 1, "伤害", 0}, {"tap_rank", "tap回数", 1, "回", 0}},
                 "",
                 nullptr,
                 false});
  ranking.sendScore("damage_rank", 1e18);
  // Neither board has this identifier, so it must add no line; tap_rank, which gets no score,
  // shows a dash.
  ranking.sendScore("unknown", 3);
  ranking.presentRanking();
  auto* view = dynamic_cast<PanelViewController*>(nav->presentedViewController());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "ranking");
  EXPECT_EQ(view->panel().lines,
            (std::vector<std::string>{"总伤害: 1000000000000000000 伤害", "tap回数: -"}));
}

TEST_F(GameServicesTest, ComposeSheetIsKeptOnceWhenPresented) {
  auto archive = std::make_unique<RecordingComposeArchive>();
  // Taken before the move, since the unique_ptr is empty afterwards.
  RecordingComposeArchive* kept = archive.get();
  Application::shared().installBackends({nullptr, nullptr, std::move(archive)});
  auto sheet = ComposeViewController::forTwitter();
  sheet->setInitialText("text");
  sheet->addUrl("https://example.com");
  EXPECT_TRUE(kept->kept().empty());
  nav->presentViewController(sheet, false);
  ASSERT_EQ(kept->kept().size(), 1u);
  EXPECT_EQ(kept->kept()[0].text, "text");
  EXPECT_EQ(kept->kept()[0].url, "https://example.com");
  EXPECT_TRUE(Application::shared().dismissTopView());
  // The same sheet shown again must not be kept a second time.
  nav->presentViewController(sheet, false);
  EXPECT_EQ(kept->kept().size(), 1u);
}

}  // namespace
}  // namespace pelmira
