// pelmira-headless: runs the game without a display on a virtual clock, driven by a script of
// commands, and prints what it is asked to dump. Exit status: 0 done, 2 bad option, unreadable
// script or script line (named on stderr), 1 the game failed or another copy uses the data folder.
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/store/data_folder_lock.h"
#include "platform/system/heap_upkeep.h"
#include "platform/system/system_clock.h"
#include "tools/headless/headless_options.h"
#include "tools/headless/headless_session.h"
#include "tools/headless/script_runner.h"
#include "tools/support/temporary_folder.h"

namespace pelmira::headless {
namespace {

int runScript(const Options& options, std::istream& script) {
  std::optional<TemporaryFolder> temporary;
  if (!options.dataDir) temporary.emplace("pelmira-headless");
  const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : temporary->path();
  // The game's own rule: one copy per data folder.
  const pelmira::DataFolderLock::Result locked = pelmira::DataFolderLock::take(dataDir);
  if (locked.inUse) {
    std::fprintf(stderr, "pelmira-headless: %s\n", locked.problem.c_str());
    return 1;
  }
  if (!locked.lock)
    std::fprintf(stderr, "pelmira-headless: %s; running without the lock\n", locked.problem.c_str());
  const double start = options.clock ? *options.clock : SystemClock().wallClock();

  HeadlessSession session(dataDir, options.screenHeight, start, options.scale);
  ScriptRunner runner(session, std::cout);
  try {
    runner.run(script);
    if (script.bad()) {
      std::fprintf(stderr, "pelmira-headless: the script could not be read past line %d\n",
                   runner.lineNumber());
      return 2;
    }
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "pelmira-headless: line %d: %s\n", runner.lineNumber(), e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira-headless: line %d: the game failed: %s\n", runner.lineNumber(), e.what());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace pelmira::headless

int main(int argc, char** argv) {
  using namespace pelmira::headless;
  pelmira::mapLargeBlocksSeparately();
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "pelmira-headless: %s\n%s\n", e.what(), kUsage);
    return 2;
  }
  try {
    if (options.script) {
      std::ifstream file(*options.script);
      std::error_code ignored;
      // A folder opens like a file but reads as nothing at all.
      if (!file || std::filesystem::is_directory(*options.script, ignored)) {
        std::fprintf(stderr, "pelmira-headless: cannot read the script %s\n", options.script->c_str());
        return 2;
      }
      return runScript(options, file);
    }
    return runScript(options, std::cin);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelmira-headless: %s\n", e.what());
    return 1;
  }
}
