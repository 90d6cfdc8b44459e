// While the progress does not reach the disk, the window says so once, naming the data folder; a
// save that succeeds ends it, and the next failure says so again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_controller.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/shell/system_overlay.h"
#include "support/app_test_env.h"

namespace pelmira {
namespace {

constexpr const char* kFirstLine = "Progress is not being saved.";

// How many notice texts the window shows that start with `text`.
int shown(const std::string& text) {
  int count = 0;
  for (const auto& view : Director::shared().overlay().children()) {
    for (const auto& child : view->children()) {
      const auto* label = dynamic_cast<const Label*>(child.get());
      if (label != nullptr && label->string().rfind(text, 0) == 0) ++count;
    }
  }
  return count;
}

// Like a full disk for this process: no file may grow.
class NoRoom {
 public:
  NoRoom() {
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
    getrlimit(RLIMIT_FSIZE, &normal_);
    rlimit full = normal_;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~NoRoom() {
    setrlimit(RLIMIT_FSIZE, &normal_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit normal_{};
};

TEST(UnsavedProgressNotice, IsShownOnceUntilASaveSucceedsAndAgainAtTheNextFailure) {
  testing::AppTestEnv env;
  // A file where the data folder should be: nothing can be saved.
  const std::filesystem::path folder = env.dataFolder();
  std::filesystem::remove_all(folder);
  { std::ofstream(folder) << "in the way"; }
  ::testing::internal::CaptureStderr();
  env.launch();
  env.runFrames(0.1);
  EXPECT_EQ(shown(kFirstLine), 1);
  EXPECT_EQ(shown("Data folder: " + folder.string()), 1);
  env.runFrames(SystemOverlay::kNoticeSeconds - 1);
  EXPECT_EQ(shown(kFirstLine), 1);  // the same notice, not a second one
  env.runFrames(2);
  EXPECT_EQ(shown(kFirstLine), 0);
  env.runFrames(65);  // the 60 s save fails again: nothing new is shown
  EXPECT_EQ(shown(kFirstLine), 0);

  std::filesystem::remove(folder);
  AppController::shared().progress().dataSave();
  env.runFrames(0.1);
  EXPECT_EQ(shown(kFirstLine), 0);
  {
    const NoRoom full;
    AppController::shared().progress().dataSave();
  }
  env.runFrames(0.1);
  EXPECT_EQ(shown(kFirstLine), 1);
  ::testing::internal::GetCapturedStderr();
}

TEST(UnsavedProgressNotice, IsNeverShownWhileSavesSucceed) {
  testing::AppTestEnv env;
  env.launch();
  env.runFrames(70);
  EXPECT_EQ(shown(kFirstLine), 0);
}

}  // namespace
}  // namespace pelmira
