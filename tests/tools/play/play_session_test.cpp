// The scripted player's session: what it keeps over a long run.
#include "tools/play/play_session.h"

#include <gtest/gtest.h>

#include "platform/system/call_log.h"
#include "support/temp_folder.h"

namespace pelmira::play {
namespace {

// Every hit plays a sound and every sound is a call record; a day of play would pile up millions
// of records that nothing reads.
TEST(PlaySession, KeepsNoCallRecordsOnceFramesHavePlayed) {
  testing::TempFolder data("pelmira-play-session");
  PlaySession session(data.path(), 568, 1780000000.0);
  session.launch();
  session.seconds(2.5);
  session.tap({160, 30});  // closes the first launch's help picture
  for (int i = 0; i < 20; ++i) {
    session.tap({160, 300});  // the enemy
    session.frames(6);
  }
  EXPECT_TRUE(CallLog::shared().calls().empty()) << CallLog::shared().calls().size() << " records kept";
}

}  // namespace
}  // namespace pelmira::play
