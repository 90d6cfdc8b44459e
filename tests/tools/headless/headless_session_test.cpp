// The runner's session in-process: what it keeps over a long run.
#include "tools/headless/headless_session.h"

#include <gtest/gtest.h>

#include "platform/services/compose_archive.h"
#include "platform/shell/application.h"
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
  while (Application::shared().dismissTopView()) {
  }
  const auto* recording =
      dynamic_cast<const RecordingComposeArchive*>(&Application::shared().composeArchive());
  EXPECT_TRUE(recording == nullptr || recording->kept().empty());
}

}  // namespace
}  // namespace pelmira::headless
