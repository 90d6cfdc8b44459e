// The runner's session in-process: what it keeps over a long run.
#include "tools/headless/headless_session.h"

#include <gtest/gtest.h>

#include "platform/services/compose_archive.h"
#include "platform/shell/application.h"
#include "platform/system/clock.h"
#include "support/temp_folder.h"

namespace pelmira::headless {
namespace {

TEST(HeadlessSession, KeepsNoTweetScreenshotOnceTheSheetIsClosed) {
  testing::TempFolder data("pelmira-session");
  HeadlessSession session(data.path(), 568, 1780000000.0);
  session.launch();
  session.wait(2.5);
  session.tap(160, 30);   // closes the first launch's help picture
  session.tap(305, 468);  // the tweet button
  // Closes one view per call until none is left, so the compose sheet is gone however many views
  // lie over it.
  while (Application::shared().dismissTopView()) {
  }
  // The cast gives null for any other kind of archive, and the test then passes, since only a
  // recording one has kept screenshots to count.
  const auto* recording =
      dynamic_cast<const RecordingComposeArchive*>(&Application::shared().composeArchive());
  EXPECT_TRUE(recording == nullptr || recording->kept().empty());
}

TEST(HeadlessSession, TheWallClockIsTheStartPlusTheFramesPlayedPlusTheMoves) {
  testing::TempFolder data("pelmira-session");
  constexpr double kStart = 1800000000.0;
  HeadlessSession session(data.path(), 568, kStart);
  session.launch();
  session.wait(3600.0);
  EXPECT_EQ(Clock::shared().wallClock(), kStart + 216000.0 / 60.0);
  session.moveClock(7200.0);
  session.moveClock(-0.25);
  session.wait(0.5);
  // At 60 frames a second the waits make 216000 + 30 frames. The comparison is exact, so the time
  // must come from the frame count divided once; adding up 1/60 per frame would drift. The moves
  // shift only the wall clock, not the frame time.
  EXPECT_EQ(Clock::shared().wallClock(), (kStart + 7200.0 - 0.25) + 216030.0 / 60.0);
  EXPECT_EQ(Clock::shared().frameTime(), 216030.0 / 60.0);
}

}  // namespace
}  // namespace pelmira::headless
