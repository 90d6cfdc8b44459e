// A second copy of the game on a data folder in use refuses to start, naming the folder, whether
// it is the window game or the runner; once the first copy is killed, the folder is free again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace pelmira {
namespace {

using testing::TempFolder;

// A runner on `folder` that has launched the game and waits for more of its script.
class RunningCopy {
 public:
  explicit RunningCopy(const std::filesystem::path& folder) {
    int script[2], told[2];
    if (pipe(script) != 0 || pipe(told) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(script[0], STDIN_FILENO);
      dup2(told[1], STDOUT_FILENO);
      close(script[1]);
      close(told[0]);
      execl(PELMIRA_HEADLESS_BIN, PELMIRA_HEADLESS_BIN, "--data-dir", folder.c_str(), "--clock", "1780000000",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(script[0]);
    close(told[1]);
    script_ = script[1];
    // The first dump comes once the launch is done.
    const std::string lines = "launch\nwait 1\ndump game\n";
    if (write(script_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) return;
    char c = 0;
    while (read(told[0], &c, 1) == 1 && c != '\n') {
    }
    close(told[0]);
    running_ = c == '\n';
  }
  ~RunningCopy() { killNow(); }

  bool running() const { return running_; }
  pid_t pid() const { return pid_; }
  void killNow() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    close(script_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int script_ = -1;
  bool running_ = false;
};

struct Outcome {
  int status = -1;
  std::string err;
};

Outcome runShell(const std::string& command, const std::filesystem::path& errFile) {
  Outcome outcome;
  const int status = std::system((command + " </dev/null >/dev/null 2>'" + errFile.string() + "'").c_str());
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(errFile);
  outcome.err.assign(std::istreambuf_iterator<char>(in), {});
  return outcome;
}

TEST(SecondCopy, IsRefusedWhileTheFirstRunsAndWelcomeOnceItIsKilled) {
  TempFolder home;
  const auto folder = home / "pelmira";
  RunningCopy first(folder);
  ASSERT_TRUE(first.running());
  const std::string inUse = "the data folder " + folder.string() +
                            " is in use by another copy of the game (process " + std::to_string(first.pid()) +
                            "); close that one first";

  const Outcome runner = runShell(
      std::string("'") + PELMIRA_HEADLESS_BIN + "' --data-dir '" + folder.string() + "' --script /dev/null",
      home / "runner.err");
  EXPECT_EQ(runner.status, 1);
  EXPECT_EQ(runner.err, "pelmira-headless: " + inUse + "\n");

#ifdef PELMIRA_GAME_BIN
  // The window game finds its folder through XDG_DATA_HOME, and refuses before it opens a window.
  const Outcome game =
      runShell("XDG_DATA_HOME='" + home.path().string() + "' '" + PELMIRA_GAME_BIN + "'", home / "game.err");
  EXPECT_EQ(game.status, 1);
  EXPECT_EQ(game.err, "pelmira: " + inUse + "\n");
#endif

  first.killNow();
  const Outcome after = runShell(std::string("printf 'launch\\nwait 1\\n' | '") + PELMIRA_HEADLESS_BIN +
                                     "' --data-dir '" + folder.string() + "'",
                                 home / "after.err");
  EXPECT_EQ(after.status, 0) << after.err;
}

}  // namespace
}  // namespace pelmira
