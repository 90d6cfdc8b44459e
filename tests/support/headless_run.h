// Runs the headless runner (PELMIRA_HEADLESS_BIN) on a script and reads what it prints: scenario
// tests write a script, run it on a data folder of their own and look at the JSON lines of the dumps.
//
//   HeadlessRunner runner;                       // a fresh temporary data folder
//   HeadlessRun run = runner.run("launch\nwait 2.5\ndump store\n");
//   ASSERT_EQ(run.exitCode, 0) << run.err;
//   EXPECT_EQ(run.dump(0)["key_enemy_no"]["value"].asInt(), 1);
//
// Successive run() calls share the data folder, like launches of one installed game.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/json_reader.h"
#include "support/temp_folder.h"

namespace pelmira::testing {

struct HeadlessOptions {
  std::optional<int> screenHeight;  // --screen-height
  std::optional<double> clock;      // --clock: the virtual wall clock's start, seconds since the epoch
  std::optional<std::string> tz;    // TZ of the runner's process
  std::vector<std::string> extraArgs;
};

struct HeadlessRun {
  int exitCode = -1;
  std::string out;               // standard output
  std::string err;               // standard error
  std::vector<JsonValue> dumps;  // each line of standard output, parsed

  // The i-th dump, with a readable failure when there are fewer.
  const JsonValue& dump(size_t i) const {
    if (i >= dumps.size())
      throw std::out_of_range("headless run printed " + std::to_string(dumps.size()) +
                              " dumps; stderr: " + err);
    return dumps[i];
  }
};

class HeadlessRunner {
 public:
  HeadlessRunner() : data_("pelmira-headless") {}

  const std::filesystem::path& dataDir() const { return data_.path(); }
  // A path inside the runner's own scratch folder (not the data folder), e.g. for screenshots.
  std::filesystem::path scratchFile(const std::string& name) const { return scratch_ / name; }

  HeadlessRun run(const std::string& script, const HeadlessOptions& options = {}) {
#ifndef PELMIRA_HEADLESS_BIN
    (void)script;
    (void)options;
    throw std::logic_error("PELMIRA_HEADLESS_BIN is not defined for this test program");
#else
    const std::filesystem::path scriptFile = scratch_ / ("script" + std::to_string(runs_) + ".txt");
    const std::filesystem::path outFile = scratch_ / ("out" + std::to_string(runs_) + ".txt");
    const std::filesystem::path errFile = scratch_ / ("err" + std::to_string(runs_) + ".txt");
    ++runs_;
    {
      std::ofstream s(scriptFile, std::ios::binary);
      s << script;
    }
    // Written into a stream, not joined with operator+: GCC 12 at -O3 warns falsely (-Wrestrict)
    // on "literal" + std::string temporaries.
    std::ostringstream command;
    if (options.tz) command << "TZ=" << quote(*options.tz) << ' ';
    command << quote(PELMIRA_HEADLESS_BIN);
    command << " --data-dir " << quote(data_.path().string());
    command << " --script " << quote(scriptFile.string());
    if (options.screenHeight) command << " --screen-height " << *options.screenHeight;
    if (options.clock) {
      command.precision(17);
      command << " --clock " << *options.clock;
    }
    for (const std::string& arg : options.extraArgs) command << ' ' << quote(arg);
    command << " >" << quote(outFile.string()) << " 2>" << quote(errFile.string()) << " </dev/null";

    HeadlessRun result;
    const int status = std::system(command.str().c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(outFile);
    result.err = readFile(errFile);
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty()) result.dumps.push_back(JsonValue::parse(line));
    }
    return result;
#endif
  }

 private:
  static std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }
  static std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempFolder data_;
  TempFolder scratchFolder_{"pelmira-headless-scratch"};
  std::filesystem::path scratch_ = scratchFolder_.path();
  int runs_ = 0;
};

}  // namespace pelmira::testing
