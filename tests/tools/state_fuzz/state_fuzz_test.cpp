// Saved-state fuzzing: random saved states (random_saved_state.h) played through the game by the
// state tour (state_tour.h), plus every state that ever failed, kept under fixtures/.
//
// The run is fixed by two environment variables: PELMIRA_FUZZ_STATES (how many states, default 300)
// and PELMIRA_FUZZ_SEED (default 19). The states are dealt to kShards test cases so that ctest runs
// them side by side. Before a state is played its fixture text is written to
// PELMIRA_FUZZ_FAILURES (default "state-fuzz-failures" in the working folder) and removed once it
// played through, so a state that fails, or crashes the program, is left there to be kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/state_fuzz/random_saved_state.h"
#include "tools/state_fuzz/state_tour.h"

namespace pelmira::testing {
namespace {

constexpr int kShards = 12;

uint64_t fromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::stoull(text) : fallback;
}

std::filesystem::path failuresFolder() {
  const char* folder = std::getenv("PELMIRA_FUZZ_FAILURES");
  return folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : "state-fuzz-failures";
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

void expectPlaysThrough(const SavedStateScript& state, const std::string& text) {
  TempFolder data("pelmira-fuzz");
  const std::vector<std::string> problems = playStateTour(state, data.path());
  EXPECT_TRUE(problems.empty()) << joined(problems) << "state:\n" << text;
}

class StateFuzz : public ::testing::TestWithParam<int> {};

TEST_P(StateFuzz, RandomSavedStatesPlayThrough) {
  const uint64_t seed = fromEnvironment("PELMIRA_FUZZ_SEED", 19);
  const uint64_t count = fromEnvironment("PELMIRA_FUZZ_STATES", 300);
  const std::filesystem::path folder = failuresFolder();
  std::filesystem::create_directories(folder);
  for (uint64_t index = static_cast<uint64_t>(GetParam()); index < count; index += kShards) {
    const SavedStateScript state = randomSavedState(seed, index);
    const std::string origin = "seed " + std::to_string(seed) + " state " + std::to_string(index);
    const std::string text = toFixtureText(state, origin);
    const std::filesystem::path pending =
        folder / ("state-" + std::to_string(seed) + "-" + std::to_string(index) + ".txt");
    std::ofstream(pending) << text;
    SCOPED_TRACE(origin + " (" + pending.string() + ")");
    expectPlaysThrough(state, text);
    if (!::testing::Test::HasFailure()) std::filesystem::remove(pending);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, StateFuzz, ::testing::Range(0, kShards));

std::vector<std::string> keptFixtures() {
  std::vector<std::string> files;
  const std::filesystem::path folder =
      std::filesystem::path(PELMIRA_SOURCE_DIR) / "tests/tools/state_fuzz/fixtures";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class KeptState : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptState, PlaysThrough) {
  const std::filesystem::path file =
      std::filesystem::path(PELMIRA_SOURCE_DIR) / "tests/tools/state_fuzz/fixtures" / GetParam();
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  expectPlaysThrough(fromFixtureText(text), text);
}

// "state-19-7.txt" runs as KeptState/state_19_7.
std::string testNameOf(const ::testing::TestParamInfo<std::string>& kept) {
  std::string name = kept.param.substr(0, kept.param.size() - 4);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, KeptState, ::testing::ValuesIn(keptFixtures()), testNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptState);

}  // namespace
}  // namespace pelmira::testing
